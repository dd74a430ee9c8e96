#pragma once
// The fields of a task record by name. A task's value lives under the task number followed by
// the field's letters ("12" + "ws"); everything that reads or writes a task names the field here
// instead of spelling its letters, so the letters are written down once.
#include <array>
#include <string>
#include <string_view>

#include "core/profile.h"

namespace zevo {

// X(name, letters, what it holds), in the order a deletion removes them.
#define ZEVO_TASK_FIELDS(X)                                                                  \
  X(Path, "p", "what the task runs: a path, a web address or an action code")                \
  X(Name, "m", "never empty; a record without it is not listed")                             \
  X(Time, "t", "\"hh:mm\"; a number is in use exactly when this is not empty")               \
  X(Enabled, "r", "\"1\", or absent when disabled")                                          \
  X(Trigger, "ms", "the trigger type")                                                       \
  X(Weekday, "we", "\"1\" Sunday .. \"7\" Saturday")                                         \
  X(EndProcessName, "j", "the process an end-process task ends")                             \
  X(ReminderText, "wz", "the text a reminder shows")                                         \
  X(WindowMode, "ws", "the show command of what the task starts")                            \
  X(MonthDay, "zq", "\"m-d\" without leading zeros")                                         \
  X(RepeatKind, "sb", "what each run of an interval task does")                              \
  X(DayOfMonth, "da", "\"1\" .. \"31\"")                                                     \
  X(StartupDelay, "ST", "seconds after start-up")                                            \
  X(RepeatTotal, "qs", "runs of an interval task, the first included; \"-1\" without end")   \
  X(NewBrowserWindow, "e", "\"1\" opens a web address in a new browser window")              \
  X(Interval, "sj", "seconds between the runs of an interval task")                          \
  X(AfterRunRule, "de", "\"1\" delete after the run, \"0\" disable after the run")           \
  X(RunWhenAbsent, "j1", "\"1\" runs AbsentProgram when CheckedProcess is not running")      \
  X(RunWhenPresent, "j2", "\"1\" runs PresentProgram when it is")                            \
  X(AbsentProgram, "k", "what runs when CheckedProcess is not running")                      \
  X(PresentProgram, "kk", "what runs when it is")                                            \
  X(CheckedProcess, "l", "a process name ending in \".exe\"")                                \
  X(MusicFile, "mp", "the music a reminder plays")                                           \
  X(PlayCount, "pc", "how many times the music plays")                                       \
  X(Volume, "pv", "-3000 (quiet) .. -1 (loud)")                                              \
  X(FileSource, "sc", "the file or folder a file action works on")                           \
  X(FileMode, "nl", "\"0\" delete, \"1\" delete to the recycle bin, \"3\" copy, \"4\" move") \
  X(Countdown, "gj", "seconds of warning before a power action")                             \
  X(KeepExisting, "h", "\"1\" names a copy by date and time instead of replacing")           \
  X(Destination, "mb", "where a copy or a move goes")                                        \
  X(NoProgress, "jd", "present (\"0\") hides the progress display")

enum class TaskField {
#define ZEVO_TASK_FIELD_ENUM(name, letters, meaning) name,
  ZEVO_TASK_FIELDS(ZEVO_TASK_FIELD_ENUM)
#undef ZEVO_TASK_FIELD_ENUM
};

struct TaskFieldSpec {
  TaskField field;
  std::string_view letters;
  std::string_view meaning;
};

// Every field, in the order a deletion removes them.
inline constexpr std::array kTaskFields = {
#define ZEVO_TASK_FIELD_SPEC(name, letters, meaning) \
  TaskFieldSpec{TaskField::name, letters, meaning},
    ZEVO_TASK_FIELDS(ZEVO_TASK_FIELD_SPEC)
#undef ZEVO_TASK_FIELD_SPEC
};

constexpr std::string_view TaskFieldLetters(TaskField field) {
  return kTaskFields[static_cast<std::size_t>(field)].letters;
}

// "12" + "ws" = "12ws".
std::string TaskKey(int task, TaskField field);
// The same key spelled by its letters, for text that names a field that way.
std::string TaskKey(int task, std::string_view letters);
std::string ReadTaskField(Profile& profile, int task, TaskField field);
bool WriteTaskField(Profile& profile, int task, TaskField field, std::string_view value);
bool DeleteTaskField(Profile& profile, int task, TaskField field);

// Values of "sb" (RepeatKind).
namespace repeat_kind {
inline constexpr std::string_view kOpenPath = "0";
inline constexpr std::string_view kOpenWebAddress = "1";
inline constexpr std::string_view kEndProcess = "3";
inline constexpr std::string_view kCheckProcess = "4";
inline constexpr std::string_view kReminder = "5";
}  // namespace repeat_kind

// Values of "nl" (FileMode).
namespace file_mode {
inline constexpr std::string_view kDelete = "0";
inline constexpr std::string_view kDeleteToRecycleBin = "1";
inline constexpr std::string_view kCopy = "3";
inline constexpr std::string_view kMove = "4";
}  // namespace file_mode

}  // namespace zevo
