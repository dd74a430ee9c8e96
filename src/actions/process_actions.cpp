#include "actions/process_actions.h"

#include <cstddef>
#include <string>

namespace zevo {
namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Only blanks, as the classic trim does; tabs belong to the name.
std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::vector<ProcessEntry> ListProcesses(ProcessPort& processes) { return processes.List(); }

bool EndProcessByName(ProcessPort& processes, std::string_view name) {
  if (name.empty()) return false;
  const std::string wanted = AsciiLower(name);
  for (const ProcessEntry& entry : processes.List()) {
    const std::string listed = AsciiLower(TrimBlanks(entry.name));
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
