#pragma once
// "选择进程": the running processes' names in a list; a double-click picks one.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "actions/process_actions.h"
#include "shell/program_windows.h"

namespace zevo {

// Shows the picker modally over `owner` with the names of `table` (refresh it with
// ListProcesses just before) and returns the name double-clicked, or nothing when the picker was
// closed. The caller puts the name into its target box.
// While it is open it is in `registry` (when given), so it can be closed from outside.
std::optional<std::string> PickProcess(HWND owner, HICON icon,
                                       const std::vector<ProcessEntry>& table,
                                       ProgramWindows* registry = nullptr);

// Closes the open picker, if any, as its close box does (a text reminder makes room for itself).
void CloseProcessPicker();

// The open picker's window, for tests; null when none is open.
HWND OpenProcessPicker();

}  // namespace zevo
