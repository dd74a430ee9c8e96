#include "scheduler/task_fields.h"

#include "scheduler/task_records.h"

namespace zevo {
std::string TaskKey(int task, std::string_view letters) {
  return std::to_string(task) + std::string(letters);
}

std::string TaskKey(int task, TaskField field) { return TaskKey(task, TaskFieldLetters(field)); }

std::string ReadTaskField(Profile& profile, int task, TaskField field) {
  return ReadProfile(kTaskSection, TaskKey(task, field), profile);
}

bool WriteTaskField(Profile& profile, int task, TaskField field, std::string_view value) {
  return WriteProfile(kTaskSection, TaskKey(task, field), value, profile);
}

bool DeleteTaskField(Profile& profile, int task, TaskField field) {
  return DeleteProfileKey(kTaskSection, TaskKey(task, field), profile);
}

}  // namespace zevo
