#pragma once
// Scheduled tasks in the settings file.
//
// Section "JH" holds one global key, "ALL" (the task count: every number in use is at most this
// number; numbers below it may be free), and per task numbered n the keys n + letters, number
// first: task 3's time is "3t", task 12's window mode "12ws". A task number is in use exactly
// when its "t" is not empty. Names match without regard to case: "jh", "5st", "5R" and "All" are
// the same keys as "JH", "5ST", "5r" and "ALL".
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/profile.h"
#include "scheduler/task_fields.h"
#include "shell/settings_keys.h"

namespace zevo {

inline constexpr std::string_view kTaskSection = SectionName(ProgramSection::Tasks);
inline constexpr std::string_view kTaskCountKey = "ALL";
// The highest task number; the task tables hold every number up to it.
inline constexpr int kMaxTaskNumber = 352;

// Built-in actions a task's "p" may name; compared exactly, so "&d" is never taken for "&".
namespace action_code {
inline constexpr std::string_view kShutDown = "*";
inline constexpr std::string_view kRestart = "(";
inline constexpr std::string_view kLogOff = "&";
inline constexpr std::string_view kEndProcess = ")";
inline constexpr std::string_view kCheckProcess = "**";
inline constexpr std::string_view kReminder = "+";
inline constexpr std::string_view kJunkCleanup = "-";
inline constexpr std::string_view kDeleteFile = "&d";
inline constexpr std::string_view kCopyFile = "!";
inline constexpr std::string_view kEmptyFolder = "%";
inline constexpr std::string_view kMoveFile = "@";
}  // namespace action_code

// Whether "p" names one of the four shell file operations.
bool IsFileActionCode(std::string_view p);

// Values of "ms".
namespace trigger_type {
inline constexpr std::string_view kWeekday = "0";
inline constexpr std::string_view kInterval = "1";
inline constexpr std::string_view kDaily = "2";
inline constexpr std::string_view kMonthDay = "3";
inline constexpr std::string_view kDayOfMonth = "4";
inline constexpr std::string_view kAfterStartup = "5";
}  // namespace trigger_type

// "ALL" as a whole number; 0 when absent or no number, never more than the highest task number.
int ReadTaskCount(Profile& profile);

bool TaskInUse(Profile& profile, int task);

// The number for a new task: the lowest free number. Writes "ALL" = "0" first when it reads
// empty. Nothing when all numbers are in use: the caller tells the user instead of letting the
// new task overwrite an existing one.
[[nodiscard]] std::optional<int> ChooseNewTaskNumber(Profile& profile);

// After the new task `task` has been written: raises "ALL" by one unless the number above the
// new task is already in use, so every number in use stays at or below "ALL".
void UpdateTaskCountAfterAdd(Profile& profile, int task);

void EnableTask(Profile& profile, int task);
void DisableTask(Profile& profile, int task);

// Removes the task's 31 keys in one write. Other tasks and "ALL" are untouched: the number
// becomes a hole the next new task may fill. No backup copy is kept here: the scheduler deletes
// a task after its run through this too, and the copies are for what a person confirmed.
void DeleteTask(Profile& profile, int task);

// A time of day a task can have: "hh:mm" or "h:mm", hours 0..23, minutes 0..59.
bool IsTaskTime(std::string_view text);
// The time as the clock compares it with the minute stamp: a one-digit hour gets its zero
// ("8:05" is "08:05"); any other text stays as it is and never comes due.
std::string PaddedTaskTime(std::string_view text);

// The process name a process check stores: every ".exe" removed, then ".exe" appended once
// ("notepad" and "notepad.exe" give notepad.exe; capitals are kept as typed).
std::string CheckedProcessName(std::string_view typed);

}  // namespace zevo
