#include "scheduler/task_fields.h"

#include "scheduler/task_records.h"

namespace zevo {
namespace {

constexpr bool LettersAgree() {
  for (std::size_t i = 0; i < kTaskFields.size(); ++i) {
    if (kTaskFields[i].letters != kTaskKeyLetters[i]) return false;
  }
  return true;
}
static_assert(LettersAgree(), "the field table and the deletion order name the same keys");

}  // namespace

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
