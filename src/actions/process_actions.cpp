#include "actions/process_actions.h"

#include <cstddef>
#include <string>

#include "core/text.h"

namespace zevo {
namespace {}  // namespace

std::vector<ProcessEntry> ListProcesses(ProcessPort& processes) { return processes.List(); }

bool EndProcessByName(ProcessPort& processes, std::string_view name) {
  if (name.empty()) return false;
  const std::string wanted = AsciiLower(name);
  for (const ProcessEntry& entry : processes.List()) {
    const std::string listed =
        AsciiLower(Trim(entry.name));  // spaces only: tabs belong to the name
    if (listed.size() < wanted.size()) continue;
    if (std::string_view(listed).substr(0, wanted.size()) != wanted) continue;
    return processes.Terminate(entry.pid);
  }
  return false;
}

int CountProcesses(ProcessPort& processes, std::string_view name) {
  const std::string wanted = AsciiLower(name);
  int count = 0;
  for (const ProcessEntry& entry : ListProcesses(processes)) {
    if (AsciiLower(entry.name) == wanted) ++count;
  }
  return count;
}

void ProcessPickerModel::Fill(const std::vector<ProcessEntry>& table) {
  names_.clear();
  names_.reserve(table.size());
  for (const ProcessEntry& entry : table) names_.push_back(entry.name);
}

std::optional<std::string> ProcessPickerModel::Choose(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= names_.size()) return std::nullopt;
  return names_[static_cast<std::size_t>(index)];
}

}  // namespace zevo
