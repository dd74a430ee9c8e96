#include "scheduler/task_records.h"

#include <algorithm>

#include "core/lenient.h"
#include "scheduler/task_fields.h"

namespace zevo {

bool IsFileActionCode(std::string_view p) {
  return p == action_code::kDeleteFile || p == action_code::kCopyFile ||
         p == action_code::kEmptyFolder || p == action_code::kMoveFile;
}

int ReadTaskCount(Profile& profile) {
  const int count = NumberOr(ReadProfile(kTaskSection, kTaskCountKey, profile), 0);
  return std::clamp(count, 0, kMaxTaskNumber);
}

bool TaskInUse(Profile& profile, int task) {
  return !ReadTaskField(profile, task, TaskField::Time).empty();
}

std::optional<int> ChooseNewTaskNumber(Profile& profile) {
  if (ReadProfile(kTaskSection, kTaskCountKey, profile).empty()) {
    (void)WriteProfile(kTaskSection, kTaskCountKey, "0", profile);
  }
  for (int n = 1; n <= kMaxTaskNumber; ++n) {
    if (!TaskInUse(profile, n)) return n;
  }
  return std::nullopt;
}

void UpdateTaskCountAfterAdd(Profile& profile, int task) {
  int count = 0;
  AssignIfWhole(count, ReadProfile(kTaskSection, kTaskCountKey, profile));
  if (TaskInUse(profile, task + 1)) return;
  (void)WriteProfile(kTaskSection, kTaskCountKey, std::to_string(count + 1), profile);
}

void EnableTask(Profile& profile, int task) {
  (void)WriteTaskField(profile, task, TaskField::Enabled, "1");
}

void DisableTask(Profile& profile, int task) {
  (void)DeleteTaskField(profile, task, TaskField::Enabled);
}

void DeleteTask(Profile& profile, int task) {
  BatchScope batch(profile);
  for (const TaskFieldSpec& spec : kTaskFields) (void)DeleteTaskField(profile, task, spec.field);
}

bool IsTaskTime(std::string_view text) {
  const auto digits = [](std::string_view part) {
    return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  const std::size_t colon = text.find(':');
  if (colon != 1 && colon != 2) return false;
  if (text.size() != colon + 3) return false;
  const std::string_view hour = text.substr(0, colon);
  const std::string_view minute = text.substr(colon + 1);
  if (!digits(hour) || !digits(minute)) return false;
  return std::stoi(std::string(hour)) <= 23 && std::stoi(std::string(minute)) <= 59;
}

std::string PaddedTaskTime(std::string_view text) {
  if (IsTaskTime(text) && text.find(':') == 1) return "0" + std::string(text);
  return std::string(text);
}

std::string CheckedProcessName(std::string_view typed) {
  std::string name(typed);
  for (std::size_t pos; (pos = name.find(".exe")) != std::string::npos;) name.erase(pos, 4);
  return name + ".exe";
}

}  // namespace zevo
