#pragma once
// Listing, counting and ending processes by name.
#include <string_view>
#include <vector>

#include "ports/process_port.h"

namespace zevo {

std::vector<ProcessEntry> ListProcesses(ProcessPort& processes);
// Ends the first running process whose name starts with `name`, compared without regard to
// letter case. True when one was ended.
bool EndProcessByName(ProcessPort& processes, std::string_view name);
// How many running processes match `name` as EndProcessByName matches it.
int CountProcesses(ProcessPort& processes, std::string_view name);

}  // namespace zevo
