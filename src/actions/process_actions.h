#pragma once
// Listing, counting and ending processes by name.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/process_port.h"

namespace zevo {

// Every running process in the order the system enumerates it, duplicates included. The list
// has no fixed capacity: a busy system is listed whole.
std::vector<ProcessEntry> ListProcesses(ProcessPort& processes);

// Ends the first running process, in enumeration order, whose executable name (blanks trimmed)
// starts with `name`, compared without regard to letter case: "NOTE" ends notepad.exe. A name
// longer than the executable's never matches. An empty name ends nothing: it would match every
// process, and only the idle pseudo-process listed first on Windows keeps that harmless. At most
// one process ends per call; when the first match cannot be ended nothing else is tried. True
// when a process was ended.
bool EndProcessByName(ProcessPort& processes, std::string_view name);

// How many running processes have exactly the executable name `name`, compared without regard
// to letter case (no prefix match: "notepad" counts no notepad.exe).
int CountProcesses(ProcessPort& processes, std::string_view name);

// The process picker's list: the names of the table, in table order. Double-clicking an entry
// yields the text the caller puts into its box (the task window's process boxes, the hotkey
// editor's path box).
class ProcessPickerModel {
 public:
  void Fill(const std::vector<ProcessEntry>& table);
  const std::vector<std::string>& Names() const { return names_; }
  // The chosen name, or nothing for an index outside the list (a double-click on empty space).
  [[nodiscard]] std::optional<std::string> Choose(int index) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace zevo
