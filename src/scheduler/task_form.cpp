#include "scheduler/task_form.h"

#include <algorithm>
#include <cstdint>

#include "core/text.h"
#include "scheduler/task_records.h"

namespace zevo {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Leading zeros go; nothing left is "0".
std::string WithoutLeadingZeros(const std::string& digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string TwoDigitNumber(int value) {
  return value < 10 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value);
}

using Writes = std::vector<TaskWrite>;
void Put(Writes& w, TaskField field, std::string_view value) {
  w.push_back({field, std::string(value)});
}

// The parts of the plan, by concern. Their order is the order of the writes, which decides the
// value of a field written twice ("xh" is written by the interval, the reminder, the end-process
// and the process-check rules, and the last one wins).
void PlanWhatAndWhen(Writes& w, const TaskForm& f) {
  Put(w, TaskField::Path, f.path);
  Put(w, TaskField::Name, f.name);
  Put(w, TaskField::Time, PaddedTaskTime(f.time));
  if (f.new_window_ticked) Put(w, TaskField::NewBrowserWindow, f.new_window_flag);
  Put(w, TaskField::Enabled, "1");
  Put(w, TaskField::EndProcessName, f.end_process_name);
  if (f.interval_mode) {
    Put(w, TaskField::RepeatKind, repeat_kind::kOpenPath);
    if (f.web_address_chosen) Put(w, TaskField::RepeatKind, repeat_kind::kOpenWebAddress);
    Put(w, TaskField::RepeatTotal, f.repeat_count);
  }
}

void PlanReminder(Writes& w, const TaskForm& f) {
  if (f.music_ticked) {
    Put(w, TaskField::MusicFile, f.music_file);
    Put(w, TaskField::PlayCount, f.play_count);
    Put(w, TaskField::Volume, std::to_string(f.volume));
  }
  if (f.reminder_text_ticked) Put(w, TaskField::ReminderText, f.reminder_text);
}

void PlanTrigger(Writes& w, const TaskForm& f) {
  switch (f.type) {
    case TaskType::MonthDay:
      Put(w, TaskField::Trigger, trigger_type::kMonthDay);
      break;
    case TaskType::Daily:
      Put(w, TaskField::Trigger, trigger_type::kDaily);
      break;
    case TaskType::Weekday:
      Put(w, TaskField::Trigger, trigger_type::kWeekday);
      break;
    case TaskType::DayOfMonth:
      Put(w, TaskField::Trigger, trigger_type::kDayOfMonth);
      Put(w, TaskField::DayOfMonth, f.day_of_month);
      break;
    case TaskType::AfterStartup:
      Put(w, TaskField::Trigger, trigger_type::kAfterStartup);
      break;
  }
  if (f.type == TaskType::Weekday) Put(w, TaskField::Weekday, f.weekday);
  if (f.type == TaskType::MonthDay) Put(w, TaskField::MonthDay, f.month_day);
  Put(w, TaskField::WindowMode, f.window_mode);
  if (f.delete_after_run) Put(w, TaskField::AfterRunRule, "1");
  if (f.disable_after_run) Put(w, TaskField::AfterRunRule, "0");
}

void PlanRepeatKindAndProcesses(Writes& w, const TaskForm& f) {
  if (f.reminder_text_ticked || (f.path == action_code::kReminder && f.music_ticked)) {
    Put(w, TaskField::RepeatKind, repeat_kind::kReminder);
  }
  if (!f.end_process_name.empty() && f.path == action_code::kEndProcess) {
    Put(w, TaskField::RepeatKind, repeat_kind::kEndProcess);
  }
  if (f.when_absent) {
    Put(w, TaskField::RepeatKind, repeat_kind::kCheckProcess);
    Put(w, TaskField::RunWhenAbsent, "1");
    Put(w, TaskField::CheckedProcess, CheckedProcessName(f.checked_process));
    Put(w, TaskField::AbsentProgram, f.absent_program);
  }
  if (f.when_present) {
    Put(w, TaskField::RunWhenPresent, "1");
    Put(w, TaskField::PresentProgram, f.present_program);
  }
}

// The boxes count in their units; the file keeps seconds.
void PlanDelays(Writes& w, const TaskForm& f) {
  if (f.interval_mode) {
    const auto unit = static_cast<std::size_t>(std::clamp(f.interval_unit, 0, 3));
    Put(w, TaskField::Interval,
        MultiplyDecimal(LeadingDigits(f.interval_value), kIntervalUnits[unit].seconds));
  }
  if (f.type == TaskType::AfterStartup) {
    std::string seconds = MultiplyDecimal(LeadingDigits(f.startup_days), 86400);
    seconds = AddDecimal(seconds, MultiplyDecimal(LeadingDigits(f.startup_hours), 3600));
    seconds = AddDecimal(seconds, MultiplyDecimal(LeadingDigits(f.startup_minutes), 60));
    seconds = AddDecimal(seconds, LeadingDigits(f.startup_seconds));
    Put(w, TaskField::StartupDelay, seconds);
  }
  if (f.countdown_ticked) Put(w, TaskField::Countdown, f.countdown);
}

void PlanFileAction(Writes& w, const TaskForm& f) {
  if (f.path == action_code::kDeleteFile) {
    Put(w, TaskField::FileSource, f.source);
    Put(w, TaskField::FileMode, f.delete_mode);
  } else if (f.path == action_code::kCopyFile || f.path == action_code::kMoveFile) {
    Put(w, TaskField::FileSource, f.source);
    Put(w, TaskField::Destination, f.destination);
    Put(w, TaskField::FileMode,
        f.path == action_code::kCopyFile ? file_mode::kCopy : file_mode::kMove);
    if (f.keep_existing) Put(w, TaskField::KeepExisting, "1");
  } else if (f.path == action_code::kEmptyFolder) {
    Put(w, TaskField::FileSource, f.destination + "\\*.*");
    Put(w, TaskField::FileMode, f.delete_mode);
  }
  if (f.no_progress) Put(w, TaskField::NoProgress, "0");
}

}  // namespace

std::vector<TaskWrite> PlanTaskWrites(const TaskForm& form) {
  Writes w;
  PlanWhatAndWhen(w, form);
  PlanReminder(w, form);
  PlanTrigger(w, form);
  PlanRepeatKindAndProcesses(w, form);
  PlanDelays(w, form);
  PlanFileAction(w, form);
  return w;
}

std::string_view TaskFieldNoun(TaskField field) {
  switch (field) {
    case TaskField::Path:
      return "路径";
    case TaskField::Name:
      return "名称";
    case TaskField::ReminderText:
      return "提醒文字";
    case TaskField::EndProcessName:
    case TaskField::CheckedProcess:
      return "进程名";
    case TaskField::AbsentProgram:
    case TaskField::PresentProgram:
      return "程序路径";
    case TaskField::MusicFile:
      return "音乐文件路径";
    case TaskField::FileSource:
      return "文件或目录路径";
    case TaskField::Destination:
      return "目录路径";
    default:
      return "数字";  // the count, interval, delay and countdown boxes
  }
}

std::string MultiplyDecimal(std::string_view digits, unsigned factor) {
  std::string result(digits);
  std::uint64_t carry = 0;
  for (std::size_t i = result.size(); i-- > 0;) {
    const std::uint64_t product = static_cast<std::uint64_t>(result[i] - '0') * factor + carry;
    result[i] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  for (; carry > 0; carry /= 10) result.insert(result.begin(), static_cast<char>('0' + carry % 10));
  return WithoutLeadingZeros(result);
}

std::string AddDecimal(std::string_view a, std::string_view b) {
  std::string result;
  int carry = 0;
  for (std::size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
    int sum = carry;
    if (i < a.size()) sum += a[a.size() - 1 - i] - '0';
    if (i < b.size()) sum += b[b.size() - 1 - i] - '0';
    result.insert(result.begin(), static_cast<char>('0' + sum % 10));
    carry = sum / 10;
  }
  return WithoutLeadingZeros(result);
}

std::string_view TaskTypeCaption(std::string_view ms) {
  if (ms == trigger_type::kWeekday) return "指定星期";
  if (ms == trigger_type::kInterval) return "间隔时间";
  if (ms == trigger_type::kDaily) return "每天时间";
  if (ms == trigger_type::kMonthDay) return "指定月日";
  if (ms == trigger_type::kDayOfMonth) return "指定每号";
  if (ms == trigger_type::kAfterStartup) return "当ZEVO启动";
  return {};
}

std::string_view WeekdayName(std::string_view number) {
  static constexpr std::array<std::string_view, 7> kNames = {"星期日", "星期一", "星期二", "星期三",
                                                             "星期四", "星期五", "星期六"};
  if (number.size() != 1 || number[0] < '1' || number[0] > '7') return {};
  return kNames[static_cast<std::size_t>(number[0] - '1')];
}

long long LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    if (value > 100000000000000LL) break;  // far beyond any box's meaning; stop before overflow
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

std::string LeadingDigits(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = i;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return WithoutLeadingZeros(std::string(text.substr(i, end - i)));
}

int TimePartValue(std::string_view time, TimePart part) {
  return static_cast<int>(
      LeadingNumber(part == TimePart::Hour ? FirstChars(time, 2) : LastChars(time, 2)));
}

std::string WithTimePart(std::string_view time, TimePart part, int value) {
  if (part == TimePart::Hour) return TwoDigitNumber(value) + std::string(LastChars(time, 3));
  return std::string(FirstChars(time, 3)) + TwoDigitNumber(value);
}

}  // namespace zevo
