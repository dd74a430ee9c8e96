#pragma once
// The fields of a task record by name. A task's value lives under the task number followed by
// the field's letters ("12" + "ws"); everything that reads or writes a task names the field here
// instead of spelling its letters, so the letters are written down once.
#include <array>
#include <string>
#include <string_view>

#include "core/profile.h"

namespace zevo {

enum class TaskField {
  Path,              // "p": what the task runs: a path, a web address or an action code
  Name,              // "m": never empty; a record without it is not listed
  Time,              // "t": "hh:mm"; a number is in use exactly when this is not empty
  Enabled,           // "r": "1", or absent when disabled
  Trigger,           // "ms": the trigger type
  Weekday,           // "we": "1" Sunday .. "7" Saturday
  EndProcessName,    // "j": the process an end-process task ends
  ReminderText,      // "wz"
  WindowMode,        // "ws": the show command of what the task starts
  MonthDay,          // "zq": "m-d" without leading zeros
  RepeatKind,        // "sb": what each run of an interval task does
  DayOfMonth,        // "da": "1" .. "31"
  StartupDelay,      // "ST": seconds after start-up
  RepeatTotal,       // "qs": runs of an interval task, the first included; "-1" without end
  NewBrowserWindow,  // "e": "1" opens a web address in a new browser window
  Interval,          // "sj": seconds between the runs of an interval task
  AfterRunRule,      // "de": "1" delete after the run, "0" disable after the run
  RunWhenAbsent,     // "j1": "1" runs AbsentProgram when CheckedProcess is not running
  RunWhenPresent,    // "j2": "1" runs PresentProgram when it is
  AbsentProgram,     // "k"
  PresentProgram,    // "kk"
  CheckedProcess,    // "l": a process name ending in ".exe"
  MusicFile,         // "mp"
  PlayCount,         // "pc"
  Volume,            // "pv": -3000 (quiet) .. -1 (loud)
  FileSource,        // "sc"
  FileMode,          // "nl": "0" delete, "1" delete to the recycle bin, "3" copy, "4" move
  Countdown,         // "gj": seconds of warning before a power action
  KeepExisting,      // "h": "1" names a copy by date and time instead of replacing
  Destination,       // "mb"
  NoProgress,        // "jd": present ("0") hides the progress display
};

struct TaskFieldSpec {
  TaskField field;
  std::string_view letters;
};

// Every field, in the order a deletion removes them.
inline constexpr std::array<TaskFieldSpec, 31> kTaskFields{{
    {TaskField::Path, "p"},
    {TaskField::Name, "m"},
    {TaskField::Time, "t"},
    {TaskField::Enabled, "r"},
    {TaskField::Trigger, "ms"},
    {TaskField::Weekday, "we"},
    {TaskField::EndProcessName, "j"},
    {TaskField::ReminderText, "wz"},
    {TaskField::WindowMode, "ws"},
    {TaskField::MonthDay, "zq"},
    {TaskField::RepeatKind, "sb"},
    {TaskField::DayOfMonth, "da"},
    {TaskField::StartupDelay, "ST"},
    {TaskField::RepeatTotal, "qs"},
    {TaskField::NewBrowserWindow, "e"},
    {TaskField::Interval, "sj"},
    {TaskField::AfterRunRule, "de"},
    {TaskField::RunWhenAbsent, "j1"},
    {TaskField::RunWhenPresent, "j2"},
    {TaskField::AbsentProgram, "k"},
    {TaskField::PresentProgram, "kk"},
    {TaskField::CheckedProcess, "l"},
    {TaskField::MusicFile, "mp"},
    {TaskField::PlayCount, "pc"},
    {TaskField::Volume, "pv"},
    {TaskField::FileSource, "sc"},
    {TaskField::FileMode, "nl"},
    {TaskField::Countdown, "gj"},
    {TaskField::KeepExisting, "h"},
    {TaskField::Destination, "mb"},
    {TaskField::NoProgress, "jd"},
}};

constexpr std::string_view TaskFieldLetters(TaskField field) {
  for (const TaskFieldSpec& spec : kTaskFields) {
    if (spec.field == field) return spec.letters;
  }
  return {};
}

// "12" + "ws" = "12ws".
std::string TaskKey(int task, TaskField field);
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
