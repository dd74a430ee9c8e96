#pragma once
// What the task window's editing panel writes, apart from the panel: the form as read from the
// controls, the plan of keys 确定 writes for it, and the number and time rules of its boxes.
// Nothing here knows a control; the editor fills a TaskForm and asks.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "scheduler/task_fields.h"

namespace zevo {

enum class TaskType { Daily, Weekday, MonthDay, DayOfMonth, AfterStartup };
enum class TimePart { Hour = 1, Minute = 2 };

// Everything 确定 writes, as read from the controls and the panel's state.
struct TaskForm {
  std::string path, name, time;
  bool new_window_ticked = false;
  std::string new_window_flag;
  std::string end_process_name;
  bool interval_mode = false;
  bool web_address_chosen = false;
  std::string repeat_count;
  bool music_ticked = false;
  std::string music_file, play_count;
  int volume = -1;
  bool reminder_text_ticked = false;
  std::string reminder_text;
  TaskType type = TaskType::Daily;
  std::string day_of_month = "1", weekday = "2", month_day;
  std::string window_mode = "1";
  bool delete_after_run = false, disable_after_run = false;
  bool when_absent = false;
  std::string checked_process, absent_program;
  bool when_present = false;
  std::string present_program;
  std::string interval_value;
  int interval_unit = 1;  // 0 秒钟, 1 分钟, 2 小时, 3 天
  std::string startup_days, startup_hours, startup_minutes, startup_seconds;
  bool countdown_ticked = false;
  std::string countdown;
  std::string source, destination;
  std::string delete_mode = "0";
  bool keep_existing = false, no_progress = false;
};

struct TaskWrite {
  TaskField field;
  std::string value;
  bool operator==(const TaskWrite&) const = default;
};

// The keys 确定 writes for the form, in the order it writes them; a later write of the same
// field replaces the earlier one.
std::vector<TaskWrite> PlanTaskWrites(const TaskForm& form);

// A field's value as the task window's user knows it, for the message that refuses it.
std::string_view TaskFieldNoun(TaskField field);

// The units of 间隔执行, in the order of their list.
struct IntervalUnit {
  std::string_view caption;
  std::string_view initial_value;
  unsigned seconds;
};
inline constexpr std::array<IntervalUnit, 4> kIntervalUnits{{
    {"秒钟", "30", 1},
    {"分钟", "5", 60},
    {"小时", "1", 3600},
    {"天", "1", 86400},
}};

// Whole non-negative decimal texts, of any length (the boxes take digits without a limit).
std::string MultiplyDecimal(std::string_view digits, unsigned factor);
std::string AddDecimal(std::string_view a, std::string_view b);

// The number a text starts with, the way the boxes' old conversion reads it: blanks, a sign and
// digits; 0 when it starts with none. "8:" is 8, "abc" is 0.
long long LeadingNumber(std::string_view text);
// The leading digits of a box, without leading zeros; "0" when there are none.
std::string LeadingDigits(std::string_view text);

// The time box, "hh:mm": the value of one part, and the text with that part set to `value`
// (two digits, the rest of the text kept as it is).
int TimePartValue(std::string_view time, TimePart part);
std::string WithTimePart(std::string_view time, TimePart part, int value);

// The captions of the type options, by "ms" value; "" for an unknown value.
std::string_view TaskTypeCaption(std::string_view ms);
// "星期日" for "1" .. "星期六" for "7"; "" otherwise.
std::string_view WeekdayName(std::string_view number);

}  // namespace zevo
