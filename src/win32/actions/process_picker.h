#pragma once
// "选择进程": the running processes' names in a list; a double-click picks one.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "actions/process_actions.h"

namespace zevo {

// Shows the picker modally over `owner` with the names of `table` (refresh it with
// ListProcesses just before) and returns the name double-clicked, or nothing when the picker was
// closed. The caller puts the name into its target box.
std::optional<std::string> PickProcess(HWND owner, HICON icon,
                                       const std::vector<ProcessEntry>& table);

// Closes the open picker, if any, as its close box does (a text reminder makes room for itself).
void CloseProcessPicker();

// The open picker's window, for tests; null when none is open.
HWND OpenProcessPicker();

}  // namespace zevo
