#include "scheduler/task_editor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/lenient.h"
#include "launcher/path_names.h"
#include "scheduler/task_records.h"

namespace zevo {
namespace {

using namespace task_editor_id;

// Colours as the window's designer wrote them: 0x00BBGGRR.
constexpr Colour BgrColour(std::uint32_t bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

constexpr Colour kIntervalButtonNormal = BgrColour(12230304);
constexpr Colour kIntervalButtonMarked = BgrColour(8421631);
constexpr Colour kPathBoxGrey = BgrColour(0xE0E0E0);
constexpr Colour kTimeRed = BgrColour(0x0000FF);
constexpr FontSpec kTimeFont{"宋体", 12, true};

constexpr ControlSpec Row(int id, ControlKind kind, std::string_view caption, TwipsRect place,
                          int container, bool visible = true) {
  return {.id = id,
          .kind = kind,
          .caption = caption,
          .place = place,
          .container = container,
          .visible = visible};
}
constexpr ControlSpec Back(ControlSpec row, Colour colour) {
  row.back = colour;
  return row;
}
constexpr ControlSpec ReadOnly(ControlSpec row) {
  row.read_only = true;
  return row;
}

using K = ControlKind;
// The detail panels share one place below the type frame.
constexpr TwipsRect kDetailArea{0, 2400, 7620, 2280};

constexpr auto kControls = std::to_array<ControlSpec>({
    Row(kPathLabel, K::Label, "执行路径", {0, 60, 900, 255}, kPanel),
    Back(Row(kPathBox, K::Edit, "", {900, 0, 4300, 315}, kPanel), kPathBoxGrey),
    Row(kPathIcon, K::Picture, "", {5300, 0, 480, 480}, kPanel),
    Row(kAddPathButton, K::StyledButton, "添加", {5880, 0, 800, 330}, kPanel),
    Row(kWebButton, K::StyledButton, "网址", {6780, 0, 800, 330}, kPanel),
    Row(kWindowModeCombo, K::ComboBox, "", {900, 420, 1500, 300}, kPanel),
    Row(kNewWindowCheck, K::CheckBox, "新窗口打开", {2520, 420, 1400, 300}, kPanel, false),
    Row(kTimeLabel, K::Label, "执行时间", {0, 900, 900, 255}, kPanel),
    [] {
      ControlSpec row = Row(kTimeBox, K::Edit, "", {900, 840, 900, 375}, kPanel);
      row.fore = kTimeRed;
      row.font = kTimeFont;
      return row;
    }(),
    Row(kTimePlus, K::PushButton, "+", {1830, 840, 330, 375}, kPanel),
    Row(kTimeMinus, K::PushButton, "-", {2190, 840, 330, 375}, kPanel),
    Row(kNowButton, K::StyledButton, "当前时间", {2640, 855, 1000, 345}, kPanel),
    Row(kReminderButton, K::StyledButton, "系统提醒", {3720, 855, 1000, 345}, kPanel),
    Back(Row(kIntervalButton, K::StyledButton, "设置间隔时间", {4800, 855, 1300, 345}, kPanel),
         kIntervalButtonNormal),
    Row(kActionCombo, K::ComboBox, "添加系统操作", {6180, 855, 1440, 300}, kPanel),
    Row(kNameLabel, K::Label, "名称", {0, 1380, 900, 255}, kPanel),
    Row(kNameBox, K::Edit, "", {900, 1320, 3000, 315}, kPanel),
    Row(kTypeFrame, K::Frame, "类型", {0, 1740, 7620, 570}, kPanel),
    Row(kDailyOption, K::OptionButton, "每天时间", {120, 240, 1300, 255}, kTypeFrame),
    Row(kWeekdayOption, K::OptionButton, "指定星期", {1560, 240, 1300, 255}, kTypeFrame),
    Row(kMonthDayOption, K::OptionButton, "指定月日", {3000, 240, 1300, 255}, kTypeFrame),
    Row(kDayOfMonthOption, K::OptionButton, "指定每号", {4440, 240, 1300, 255}, kTypeFrame),
    Row(kAfterStartupOption, K::OptionButton, "当ZEVO启动", {5880, 240, 1600, 255}, kTypeFrame),
    Row(kDeleteAfterRunCheck, K::CheckBox, "运行一次后删除本任务", {0, 4800, 2500, 300}, kPanel),
    Row(kDisableAfterRunCheck, K::CheckBox, "运行一次后清空本任务", {2600, 4800, 2500, 300},
        kPanel),
    Row(kSaveButton, K::StyledButton, "确定", {5300, 4760, 1100, 390}, kPanel),
    Row(kViewButton, K::StyledButton, "查看", {6500, 4760, 1100, 390}, kPanel),

    Row(kIntervalPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kEveryLabel, K::Label, "每", {0, 60, 300, 255}, kIntervalPanel),
    Row(kIntervalValueBox, K::Edit, "30", {330, 0, 800, 315}, kIntervalPanel),
    Row(kIntervalUnitLabel, K::Label, "", {1160, 60, 600, 255}, kIntervalPanel),
    Row(kOnceLabel, K::Label, "执行一次", {1800, 60, 900, 255}, kIntervalPanel),
    Row(kUnitChoiceLabel, K::Label, "间隔选择", {0, 480, 900, 255}, kIntervalPanel),
    Row(kIntervalUnitCombo, K::ComboBox, "", {960, 420, 1200, 300}, kIntervalPanel),
    Row(kRepeatCountLabel, K::Label, "循环次数", {0, 900, 900, 255}, kIntervalPanel),
    Row(kRepeatCountBox, K::Edit, "2", {960, 840, 800, 315}, kIntervalPanel),
    Row(kEndlessCheck, K::CheckBox, "无限循环", {1900, 840, 1300, 300}, kIntervalPanel),

    Row(kWeekdayPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kWeekdayCombo, K::ComboBox, "", {0, 0, 1500, 300}, kWeekdayPanel),
    Row(kMonthDayPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kMonthCombo, K::ComboBox, "", {0, 0, 1100, 300}, kMonthDayPanel),
    Row(kDayCombo, K::ComboBox, "", {1200, 0, 1100, 300}, kMonthDayPanel),
    Row(kDayOfMonthPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kDayOfMonthCombo, K::ComboBox, "", {0, 0, 1100, 300}, kDayOfMonthPanel),

    Row(kStartupPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kStartupDaysBox, K::Edit, "0", {0, 0, 700, 315}, kStartupPanel),
    Row(kStartupDaysLabel, K::Label, "天", {730, 60, 300, 255}, kStartupPanel),
    Row(kStartupHoursBox, K::Edit, "0", {1100, 0, 700, 315}, kStartupPanel),
    Row(kStartupHoursLabel, K::Label, "时", {1830, 60, 300, 255}, kStartupPanel),
    Row(kStartupMinutesBox, K::Edit, "0", {2200, 0, 700, 315}, kStartupPanel),
    Row(kStartupMinutesLabel, K::Label, "分", {2930, 60, 300, 255}, kStartupPanel),
    Row(kStartupSecondsBox, K::Edit, "60", {3300, 0, 700, 315}, kStartupPanel),
    Row(kStartupSecondsLabel, K::Label, "秒", {4030, 60, 300, 255}, kStartupPanel),

    Row(kReminderPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kReminderTextCheck, K::CheckBox, "弹出提醒文字", {0, 0, 1800, 300}, kReminderPanel),
    Row(kReminderTextBox, K::MultiLineEdit, "", {0, 360, 3600, 1800}, kReminderPanel, false),
    Row(kMusicCheck, K::CheckBox, "音乐播放", {3800, 0, 1400, 300}, kReminderPanel),
    Row(kMusicPanel, K::Panel, "", {3800, 360, 3820, 1800}, kReminderPanel, false),
    Row(kMusicFileBox, K::Edit, "", {0, 0, 2700, 315}, kMusicPanel),
    Row(kAddMusicButton, K::StyledButton, "添加音乐", {2760, 0, 1000, 330}, kMusicPanel),
    Row(kPlayCountLabel, K::Label, "播放次数", {0, 480, 800, 255}, kMusicPanel),
    Row(kPlayCountBox, K::Edit, "1", {840, 420, 600, 315}, kMusicPanel),
    Row(kVolumeLabel, K::Label, "音量", {1560, 480, 500, 255}, kMusicPanel),
    [] {
      ControlSpec row = Row(kVolumeBar, K::Slider, "", {2100, 420, 1660, 300}, kMusicPanel);
      row.minimum = -3000;
      row.maximum = -1;
      return row;
    }(),
    Row(kTestMusicButton, K::StyledButton, "测试", {0, 960, 900, 345}, kMusicPanel),
    Row(kPauseMusicButton, K::StyledButton, "暂停", {1000, 960, 900, 345}, kMusicPanel),

    Row(kCheckProcessPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kWhenAbsentCheck, K::CheckBox, "当没此进程", {0, 0, 1600, 300}, kCheckProcessPanel),
    Row(kAbsentPanel, K::Panel, "", {0, 360, 7620, 900}, kCheckProcessPanel, false),
    Row(kAbsentLabel, K::Label, "当没进程", {0, 60, 900, 255}, kAbsentPanel),
    Row(kCheckedProcessBox, K::Edit, "", {900, 0, 1800, 315}, kAbsentPanel),
    Row(kPickCheckedProcess, K::PushButton, "+", {2740, 0, 330, 315}, kAbsentPanel),
    Row(kThenRunLabel, K::Label, "则运行", {3160, 60, 700, 255}, kAbsentPanel),
    ReadOnly(Row(kAbsentProgramBox, K::Edit, "", {3860, 0, 2800, 315}, kAbsentPanel)),
    Row(kAbsentPathButton, K::StyledButton, "路径", {6740, 0, 800, 330}, kAbsentPanel),
    Row(kWhenPresentCheck, K::CheckBox, "当有则运行", {0, 480, 1600, 300}, kAbsentPanel),
    ReadOnly(Row(kPresentProgramBox, K::Edit, "", {3860, 480, 2800, 315}, kAbsentPanel, false)),
    Row(kPresentPathButton, K::StyledButton, "路径", {6740, 480, 800, 330}, kAbsentPanel, false),

    Row(kFilePanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kSourceFrame, K::Frame, "", {0, 0, 5000, 700}, kFilePanel),
    Row(kSourceBox, K::Edit, "", {120, 260, 3200, 315}, kSourceFrame),
    Row(kSourceFileButton, K::StyledButton, "文件", {3400, 250, 700, 330}, kSourceFrame),
    Row(kSourceFolderButton, K::StyledButton, "目录", {4180, 250, 700, 330}, kSourceFrame),
    Row(kModeFrame, K::Frame, "", {5100, 0, 2520, 700}, kFilePanel, false),
    Row(kDeleteDirectOption, K::OptionButton, "直接删除", {120, 260, 1100, 300}, kModeFrame),
    Row(kDeleteToBinOption, K::OptionButton, "删除到回收站", {1240, 260, 1250, 300}, kModeFrame),
    Row(kDestinationFrame, K::Frame, "", {0, 780, 5000, 700}, kFilePanel, false),
    Row(kDestinationBox, K::Edit, "", {120, 260, 3900, 315}, kDestinationFrame),
    Row(kDestinationFolderButton, K::StyledButton, "目录", {4100, 250, 700, 330},
        kDestinationFrame),
    Row(kKeepExistingCheck, K::CheckBox, "不替换原有文件以时间命名", {0, 1560, 3000, 300},
        kFilePanel, false),
    Row(kNoProgressCheck, K::CheckBox, "不显示进度条", {3100, 1560, 1800, 300}, kFilePanel, false),

    Row(kEndProcessPanel, K::Panel, "", kDetailArea, kPanel, false),
    Row(kEndProcessLabel, K::Label, "添加要结束进程", {0, 60, 1500, 255}, kEndProcessPanel),
    Row(kEndProcessBox, K::Edit, "", {1500, 0, 2400, 315}, kEndProcessPanel),
    Row(kPickEndProcess, K::PushButton, "+", {3940, 0, 330, 315}, kEndProcessPanel),

    Row(kCountdownFrame, K::Frame, "", {0, 2400, 4400, 700}, kPanel, false),
    Row(kCountdownCheck, K::CheckBox, "倒计时提醒", {120, 260, 1400, 300}, kCountdownFrame),
    Row(kCountdownBox, K::Edit, "15", {1600, 250, 700, 315}, kCountdownFrame, false),
    Row(kCountdownLabel, K::Label, "秒倒计时提示", {2360, 300, 1600, 255}, kCountdownFrame, false),
});

constexpr std::array<int, 9> kDetailPanels = {kIntervalPanel,     kMonthDayPanel, kDayOfMonthPanel,
                                              kWeekdayPanel,      kStartupPanel,  kReminderPanel,
                                              kCheckProcessPanel, kFilePanel,     kEndProcessPanel};

constexpr std::array<std::string_view, 4> kWindowModes = {"常规窗口", "最小化", "最大化",
                                                          "隐藏窗口"};
constexpr std::array<std::string_view, 4> kWindowModeNumbers = {"1", "2", "3", "0"};

struct IntervalUnit {
  std::string_view caption;
  std::string_view initial_value;
  unsigned seconds;
};
constexpr std::array<IntervalUnit, 4> kIntervalUnits{{
    {"秒钟", "30", 1},
    {"分钟", "5", 60},
    {"小时", "1", 3600},
    {"天", "1", 86400},
}};

// The weekday list runs Monday to Sunday; the stored numbers count Sunday as 1.
constexpr std::array<std::string_view, 7> kWeekdayEntries = {"星期一", "星期二", "星期三", "星期四",
                                                             "星期五", "星期六", "星期日"};

enum class ActionPanels {
  None,
  Power,
  EndProcess,
  CheckProcess,
  DeleteFile,
  CopyFile,
  EmptyFolder,
  MoveFile
};
struct ActionEntry {
  std::string_view entry;
  std::string_view path;
  std::string_view name;
  bool hides_panels;  // runs HideDetailPanels first
  ActionPanels panels;
  std::string_view countdown_caption;
};
constexpr std::array<ActionEntry, 12> kActions{{
    {"系统关机", action_code::kShutDown, "系统关机", true, ActionPanels::Power, "关机前提醒"},
    {"系统重启", action_code::kRestart, "系统重启", true, ActionPanels::Power, "重启前提醒"},
    {"系统注销", action_code::kLogOff, "系统注销", true, ActionPanels::Power, "注销前提醒"},
    {"进程结束", action_code::kEndProcess, "进程结束", true, ActionPanels::EndProcess, ""},
    {"判断进程", action_code::kCheckProcess, "判断进程", true, ActionPanels::CheckProcess, ""},
    {"--------", "", "", false, ActionPanels::None, ""},
    {"删除文件", action_code::kDeleteFile, "删除文件", true, ActionPanels::DeleteFile, ""},
    {"复制文件", action_code::kCopyFile, "复制文件", true, ActionPanels::CopyFile, ""},
    {"清空目录", action_code::kEmptyFolder, "清空", true, ActionPanels::EmptyFolder, ""},
    {"移动文件", action_code::kMoveFile, "移动文件", true, ActionPanels::MoveFile, ""},
    {"--------", "", "", false, ActionPanels::None, ""},
    {"垃圾清理", action_code::kJunkCleanup, "垃圾清理", false, ActionPanels::None, ""},
}};

constexpr std::string_view kActionComboText = "添加系统操作";
constexpr std::string_view kProgramFilter = "所有文件|*.*";
constexpr std::string_view kProgramDialogTitle = "添加程序";
constexpr std::string_view kMusicFilter =
    "音乐文件  (*.mp3;*.wma;*.wav;*.mid)|*.mp3;*.wma;*.wav;*.mid";
constexpr std::string_view kPause = "暂停";
constexpr std::string_view kResume = "继续";

std::vector<std::string> Texts(std::span<const std::string_view> items) {
  return {items.begin(), items.end()};
}

std::vector<std::string> Numbered(int last, std::string_view unit) {
  std::vector<std::string> items;
  for (int i = 1; i <= last; ++i) items.push_back(std::to_string(i) + std::string(unit));
  return items;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first or last `count` characters (not bytes) of a UTF-8 text.
std::string FirstChars(const std::string& text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
    ++end;
    while (end < text.size() && IsContinuation(text[end])) ++end;
  }
  return text.substr(0, end);
}
std::string LastChars(const std::string& text, std::size_t count) {
  std::size_t begin = text.size();
  for (std::size_t chars = 0; begin > 0 && chars < count; ++chars) {
    --begin;
    while (begin > 0 && IsContinuation(text[begin])) --begin;
  }
  return text.substr(begin);
}
std::size_t CharCount(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return !IsContinuation(c); }));
}

// The number a text starts with, the way the boxes' old conversion reads it: blanks, a sign and
// digits; 0 when it starts with none. "8:" is 8, "abc" is 0.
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

// The leading digits of a box, without leading zeros; "0" when there are none.
std::string LeadingDigits(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::size_t end = i;
  while (end < text.size() && IsDigit(text[end])) ++end;
  std::string digits(text.substr(i, end - i));
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

std::string RemoveBlanks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

// "C:\Music\a.mp3" gives "a"; only the last extension goes.
std::string NameWithoutExtension(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

// A field's value as the task window's user knows it, for the message that refuses it.
std::string_view FieldNoun(TaskField field) {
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

bool IsShortcutFile(const std::string& path) {
  std::string ext = ExtensionOf(path);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return ext == "lnk";
}

std::string TwoDigitNumber(int value) {
  return value < 10 && value >= 0 ? "0" + std::to_string(value) : std::to_string(value);
}

}  // namespace

ControlTable TaskEditorControls() { return kControls; }

std::string MultiplyDecimal(std::string_view digits, unsigned factor) {
  std::string result(digits);
  std::uint64_t carry = 0;
  for (std::size_t i = result.size(); i-- > 0;) {
    const std::uint64_t product = static_cast<std::uint64_t>(result[i] - '0') * factor + carry;
    result[i] = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  for (; carry > 0; carry /= 10) result.insert(result.begin(), static_cast<char>('0' + carry % 10));
  const std::size_t first = result.find_first_not_of('0');
  return first == std::string::npos ? "0" : result.substr(first);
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
  const std::size_t first = result.find_first_not_of('0');
  return first == std::string::npos ? "0" : result.substr(first);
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

std::vector<TaskWrite> PlanTaskWrites(const TaskForm& f) {
  std::vector<TaskWrite> w;
  const auto put = [&w](TaskField field, std::string_view value) {
    w.push_back({field, std::string(value)});
  };
  put(TaskField::Path, f.path);
  put(TaskField::Name, f.name);
  put(TaskField::Time, PaddedTaskTime(f.time));
  if (f.new_window_ticked) put(TaskField::NewBrowserWindow, f.new_window_flag);
  put(TaskField::Enabled, "1");
  put(TaskField::EndProcessName, f.end_process_name);
  if (f.interval_mode) {
    put(TaskField::RepeatKind, repeat_kind::kOpenPath);
    if (f.web_address_chosen) put(TaskField::RepeatKind, repeat_kind::kOpenWebAddress);
  }
  if (f.interval_mode) put(TaskField::RepeatTotal, f.repeat_count);
  if (f.music_ticked) {
    put(TaskField::MusicFile, f.music_file);
    put(TaskField::PlayCount, f.play_count);
    put(TaskField::Volume, std::to_string(f.volume));
  }
  if (f.reminder_text_ticked) put(TaskField::ReminderText, f.reminder_text);
  switch (f.type) {
    case TaskType::MonthDay:
      put(TaskField::Trigger, trigger_type::kMonthDay);
      break;
    case TaskType::Daily:
      put(TaskField::Trigger, trigger_type::kDaily);
      break;
    case TaskType::Weekday:
      put(TaskField::Trigger, trigger_type::kWeekday);
      break;
    case TaskType::DayOfMonth:
      put(TaskField::Trigger, trigger_type::kDayOfMonth);
      put(TaskField::DayOfMonth, f.day_of_month);
      break;
    case TaskType::AfterStartup:
      put(TaskField::Trigger, trigger_type::kAfterStartup);
      break;
  }
  if (f.type == TaskType::Weekday) put(TaskField::Weekday, f.weekday);
  if (f.type == TaskType::MonthDay) put(TaskField::MonthDay, f.month_day);
  put(TaskField::WindowMode, f.window_mode);
  if (f.delete_after_run) put(TaskField::AfterRunRule, "1");
  if (f.disable_after_run) put(TaskField::AfterRunRule, "0");
  if (f.reminder_text_ticked || (f.path == action_code::kReminder && f.music_ticked)) {
    put(TaskField::RepeatKind, repeat_kind::kReminder);
  }
  if (!f.end_process_name.empty() && f.path == action_code::kEndProcess) {
    put(TaskField::RepeatKind, repeat_kind::kEndProcess);
  }
  if (f.when_absent) {
    put(TaskField::RepeatKind, repeat_kind::kCheckProcess);
    put(TaskField::RunWhenAbsent, "1");
    put(TaskField::CheckedProcess, CheckedProcessName(f.checked_process));
    put(TaskField::AbsentProgram, f.absent_program);
  }
  if (f.when_present) {
    put(TaskField::RunWhenPresent, "1");
    put(TaskField::PresentProgram, f.present_program);
  }
  if (f.interval_mode) {
    const auto unit = static_cast<std::size_t>(std::clamp(f.interval_unit, 0, 3));
    put(TaskField::Interval,
        MultiplyDecimal(LeadingDigits(f.interval_value), kIntervalUnits[unit].seconds));
  }
  if (f.type == TaskType::AfterStartup) {
    std::string seconds = MultiplyDecimal(LeadingDigits(f.startup_days), 86400);
    seconds = AddDecimal(seconds, MultiplyDecimal(LeadingDigits(f.startup_hours), 3600));
    seconds = AddDecimal(seconds, MultiplyDecimal(LeadingDigits(f.startup_minutes), 60));
    seconds = AddDecimal(seconds, LeadingDigits(f.startup_seconds));
    put(TaskField::StartupDelay, seconds);
  }
  if (f.countdown_ticked) put(TaskField::Countdown, f.countdown);
  if (f.path == action_code::kDeleteFile) {
    put(TaskField::FileSource, f.source);
    put(TaskField::FileMode, f.delete_mode);
  } else if (f.path == action_code::kCopyFile || f.path == action_code::kMoveFile) {
    put(TaskField::FileSource, f.source);
    put(TaskField::Destination, f.destination);
    put(TaskField::FileMode,
        f.path == action_code::kCopyFile ? file_mode::kCopy : file_mode::kMove);
    if (f.keep_existing) put(TaskField::KeepExisting, "1");
  } else if (f.path == action_code::kEmptyFolder) {
    put(TaskField::FileSource, f.destination + "\\*.*");
    put(TaskField::FileMode, f.delete_mode);
  }
  if (f.no_progress) put(TaskField::NoProgress, "0");
  return w;
}

TaskEditorModel::TaskEditorModel(const TaskEditorPorts& ports, PanelView& view,
                                 TaskEditorExtras& extras, UiTimers& timers, TaskEditorHost& host)
    : ports_(ports), view_(view), extras_(extras), timers_(timers), host_(host) {}

void TaskEditorModel::Load() {
  view_.SetItems(kWindowModeCombo, Texts(kWindowModes));
  std::vector<std::string> actions;
  for (const ActionEntry& a : kActions) actions.emplace_back(a.entry);
  view_.SetItems(kActionCombo, actions);
  view_.SetText(kActionCombo, std::string(kActionComboText));
  std::vector<std::string> units;
  for (const IntervalUnit& u : kIntervalUnits) units.emplace_back(u.caption);
  view_.SetItems(kIntervalUnitCombo, units);
  view_.SetItems(kWeekdayCombo, Texts(kWeekdayEntries));
  view_.SetItems(kMonthCombo, Numbered(12, "月"));
  view_.SetItems(kDayCombo, Numbered(31, "日"));
  view_.SetItems(kDayOfMonthCombo, Numbered(31, "日"));
  view_.SetChecked(kDailyOption, true);
  view_.SetChecked(kDeleteDirectOption, true);
  view_.SetValue(kVolumeBar, -1);

  SetTimeFromStamp(host_.MinuteStamp());
  view_.SelectItem(kWindowModeCombo, 0);
  OnWindowModeChosen(0);
}

void TaskEditorModel::Prefill(const std::string& path, const std::string& name,
                              const std::string& web_mark) {
  SetPath(path);
  view_.SetText(kNameBox, name);
  new_window_flag_ = web_mark;
}

void TaskEditorModel::SetPath(const std::string& path) {
  view_.SetText(kPathBox, path);
  OnPathChanged();
}

void TaskEditorModel::OnPathChanged() {
  const std::string path = view_.Text(kPathBox);
  extras_.SetTooltip(kPathBox, path);
  extras_.SetPicture(kPathIcon, path.empty() ? nullptr : ports_.icons.Load(path));
}

std::optional<std::string> TaskEditorModel::ChooseProgram() {
  return ports_.prompts.ChooseFileFrom(std::string(kProgramFilter),
                                       std::string(kProgramDialogTitle), ports_.program_folder);
}

std::optional<std::string> TaskEditorModel::ChooseFolder() {
  return ports_.prompts.ChooseFolder("");
}

void TaskEditorModel::OnAddPathClicked() {
  const auto file = ChooseProgram();
  if (file && !file->empty()) {
    SetPath(*file);
    view_.SetText(kNameBox, NameWithoutExtension(*file));
  }
  host_.MakeMainWindowNotTopmost();
}

void TaskEditorModel::OnWebClicked() {
  const std::string address = ports_.prompts.Input("请输入网址", "添加网页", "http://");
  if (address.find_first_not_of(' ') == std::string::npos || address == "http://") return;
  SetPath(address);
  web_address_chosen_ = true;
  view_.SetVisible(kNewWindowCheck, true);
}

void TaskEditorModel::OnPathDropped(const std::string& file) {
  if (!IsShortcutFile(file)) {
    SetPath(file);
  } else {
    SetPath(ports_.shortcuts.Target(file));
  }
  view_.SetText(kNameBox, NameWithoutExtension(file));
}

void TaskEditorModel::OnWindowModeChosen(int index) {
  if (index < 0 || index >= static_cast<int>(kWindowModeNumbers.size())) return;
  window_mode_ = std::string(kWindowModeNumbers[static_cast<std::size_t>(index)]);
}

void TaskEditorModel::OnNewWindowClicked() {
  new_window_flag_ = view_.Checked(kNewWindowCheck) ? "1" : "";
}

bool TaskEditorModel::AcceptsDigitKey(int character) {
  return character == '\b' || (character >= '0' && character <= '9');
}

void TaskEditorModel::OnTimeChanged() {
  const std::string text = view_.Text(kTimeBox);
  const std::string trimmed = RemoveBlanks(text);
  if (trimmed != text) view_.SetText(kTimeBox, trimmed);
}

void TaskEditorModel::SetTimeFromStamp(const std::string& stamp) {
  view_.SetText(kTimeBox, stamp);
  OnTimeChanged();
  time_part_ = TimePart::Minute;
  time_part_value_ = static_cast<int>(LeadingNumber(LastChars(stamp, 2)));
}

void TaskEditorModel::OnTimeBoxClicked(int caret) {
  const std::string text = view_.Text(kTimeBox);
  if (caret <= 2) {
    time_part_ = TimePart::Hour;
    time_part_value_ = static_cast<int>(LeadingNumber(FirstChars(text, 2)));
  } else {
    time_part_ = TimePart::Minute;
    time_part_value_ = static_cast<int>(LeadingNumber(LastChars(text, 2)));
  }
}

void TaskEditorModel::OnStepPressed(int direction) {
  timers_.Repeat(kStepTimer, kStepMs, [this, direction] { StepTime(direction); });
}

void TaskEditorModel::OnStepReleased() { timers_.Stop(kStepTimer); }

void TaskEditorModel::StepTime(int direction) {
  const int last = time_part_ == TimePart::Hour ? 23 : 59;
  int value = time_part_value_ + direction;
  if (value > last) value = 0;
  if (value < 0) value = last;
  time_part_value_ = value;
  const std::string text = view_.Text(kTimeBox);
  if (time_part_ == TimePart::Hour) {
    view_.SetText(kTimeBox, TwoDigitNumber(value) + LastChars(text, 3));
  } else {
    view_.SetText(kTimeBox, FirstChars(text, 3) + TwoDigitNumber(value));
  }
  OnTimeChanged();
}

void TaskEditorModel::OnNowClicked() { SetTimeFromStamp(host_.MinuteStamp()); }

void TaskEditorModel::HideDetailPanels() {
  interval_mode_ = false;
  view_.SetBackColour(kIntervalButton, kIntervalButtonNormal);
  for (int panel : kDetailPanels) view_.SetVisible(panel, false);
}

void TaskEditorModel::OnReminderClicked() {
  SetPath(std::string(action_code::kReminder));
  view_.SetText(kNameBox, "系统提醒");
  HideDetailPanels();
  view_.SetVisible(kReminderPanel, true);
}

void TaskEditorModel::OnIntervalClicked() {
  HideDetailPanels();
  view_.SetVisible(kIntervalPanel, true);
  view_.SelectItem(kIntervalUnitCombo, 1);
  OnIntervalUnitChosen(1);
  interval_mode_ = true;
  view_.SetBackColour(kIntervalButton, kIntervalButtonMarked);
}

void TaskEditorModel::ShowCountdown(std::string_view caption) {
  view_.SetText(kCountdownFrame, std::string(caption));
  view_.SetVisible(kCountdownFrame, true);
}

void TaskEditorModel::ShowFileOperation(std::string_view source_caption,
                                        std::string_view destination_caption, bool mode,
                                        bool keep_existing, bool no_progress) {
  view_.SetVisible(kFilePanel, true);
  view_.SetVisible(kSourceFrame, !source_caption.empty());
  if (!source_caption.empty()) view_.SetText(kSourceFrame, std::string(source_caption));
  if (!destination_caption.empty()) {
    view_.SetText(kDestinationFrame, std::string(destination_caption));
    view_.SetVisible(kDestinationFrame, true);
  }
  if (mode) view_.SetVisible(kModeFrame, true);
  if (keep_existing) view_.SetVisible(kKeepExistingCheck, true);
  if (no_progress) view_.SetVisible(kNoProgressCheck, true);
}

void TaskEditorModel::OnActionChosen(int index) {
  for (int id :
       {kCountdownFrame, kModeFrame, kDestinationFrame, kKeepExistingCheck, kNoProgressCheck}) {
    view_.SetVisible(id, false);
  }
  if (index < 0 || index >= static_cast<int>(kActions.size())) return;
  const ActionEntry& action = kActions[static_cast<std::size_t>(index)];
  if (action.path.empty()) return;  // a separator
  SetPath(std::string(action.path));
  view_.SetText(kNameBox, std::string(action.name));
  if (action.hides_panels) HideDetailPanels();
  switch (action.panels) {
    case ActionPanels::None:
      break;
    case ActionPanels::Power:
      ShowCountdown(action.countdown_caption);
      break;
    case ActionPanels::EndProcess:
      view_.SetVisible(kEndProcessPanel, true);
      break;
    case ActionPanels::CheckProcess:
      view_.SetVisible(kCheckProcessPanel, true);
      break;
    case ActionPanels::DeleteFile:
      ShowFileOperation("添加要删除的文件或文件夹", "", true, false, false);
      break;
    case ActionPanels::CopyFile:
      ShowFileOperation("添加要复制的文件或文件夹", "复制到此目录", false, true, true);
      break;
    case ActionPanels::EmptyFolder:
      ShowFileOperation("", "添加要清空的目录", true, false, false);
      break;
    case ActionPanels::MoveFile:
      ShowFileOperation("添加要移动的文件或文件夹", "移动到此目录", false, true, false);
      break;
  }
}

void TaskEditorModel::OnTypeChosen(TaskType type) {
  type_ = type;
  HideDetailPanels();
  const LocalTime today = ports_.clock.Now();
  switch (type) {
    case TaskType::Daily:
      break;
    case TaskType::Weekday: {
      view_.SetVisible(kWeekdayPanel, true);
      const int index = today.weekday == 1 ? 6 : today.weekday - 2;
      view_.SelectItem(kWeekdayCombo, index);
      OnWeekdayChosen(index);
      break;
    }
    case TaskType::MonthDay:
      view_.SetVisible(kMonthDayPanel, true);
      view_.SelectItem(kMonthCombo, today.month - 1);
      view_.SelectItem(kDayCombo, today.day - 1);
      OnMonthDayChosen();
      break;
    case TaskType::DayOfMonth:
      view_.SetVisible(kDayOfMonthPanel, true);
      view_.SelectItem(kDayOfMonthCombo, today.day - 1);
      OnDayOfMonthChosen(today.day - 1);
      break;
    case TaskType::AfterStartup:
      view_.SetVisible(kStartupPanel, true);
      break;
  }
}

void TaskEditorModel::OnDeleteAfterRunClicked() {
  if (view_.Checked(kDeleteAfterRunCheck)) view_.SetChecked(kDisableAfterRunCheck, false);
}

void TaskEditorModel::OnDisableAfterRunClicked() {
  if (view_.Checked(kDisableAfterRunCheck)) view_.SetChecked(kDeleteAfterRunCheck, false);
}

void TaskEditorModel::OnIntervalUnitChosen(int index) {
  if (index < 0 || index >= static_cast<int>(kIntervalUnits.size())) return;
  interval_unit_ = index;
  const IntervalUnit& unit = kIntervalUnits[static_cast<std::size_t>(index)];
  view_.SetText(kIntervalValueBox, std::string(unit.initial_value));
  view_.SetText(kIntervalUnitLabel, std::string(unit.caption));
}

void TaskEditorModel::OnIntervalValueChanged() {
  if (LeadingNumber(view_.Text(kIntervalValueBox)) == 0) view_.SetText(kIntervalValueBox, "1");
}

void TaskEditorModel::OnRepeatCountChanged() {
  if (LeadingNumber(view_.Text(kRepeatCountBox)) == 0) view_.SetText(kRepeatCountBox, "1");
}

void TaskEditorModel::OnEndlessClicked() {
  const bool endless = view_.Checked(kEndlessCheck);
  view_.SetText(kRepeatCountBox, endless ? "-1" : "1");
  view_.SetEnabled(kRepeatCountBox, !endless);
}

void TaskEditorModel::OnWeekdayChosen(int index) {
  if (index < 0 || index > 6) return;
  weekday_ = index == 6 ? "1" : std::to_string(index + 2);
}

void TaskEditorModel::OnMonthDayChosen() {
  const int month = view_.SelectedItem(kMonthCombo);
  const int day = view_.SelectedItem(kDayCombo);
  if (month < 0 || day < 0) return;
  month_day_ = std::to_string(month + 1) + "-" + std::to_string(day + 1);
}

void TaskEditorModel::OnDayOfMonthChosen(int index) {
  if (type_ != TaskType::DayOfMonth || index < 0) return;
  day_of_month_ = std::to_string(index + 1);
}

bool TaskEditorModel::AcceptsStartupKey(int character, std::string_view text) {
  if (character == '\b' || character == '\r') return true;
  if (character < '0' || character > '9') return false;
  return CharCount(text) <= 10;
}

void TaskEditorModel::OnStartupBoxClicked(int id) {
  if (view_.Text(id) == "0") extras_.SelectAllText(id);
}

void TaskEditorModel::SetReminderPathFromChecks() {
  if (view_.Checked(kReminderTextCheck) || view_.Checked(kMusicCheck)) {
    SetPath(std::string(action_code::kReminder));
  } else {
    SetPath("");
  }
}

void TaskEditorModel::OnReminderTextClicked() {
  view_.SetVisible(kReminderTextBox, view_.Checked(kReminderTextCheck));
  SetReminderPathFromChecks();
}

void TaskEditorModel::OnMusicClicked() {
  view_.SetVisible(kMusicPanel, view_.Checked(kMusicCheck));
  SetReminderPathFromChecks();
}

void TaskEditorModel::OnAddMusicClicked() {
  const auto file =
      ports_.prompts.ChooseFileFrom(std::string(kMusicFilter), "添加音乐", ports_.program_folder);
  if (file && !file->empty()) view_.SetText(kMusicFileBox, *file);
  host_.MakeMainWindowNotTopmost();
}

void TaskEditorModel::OnVolumeChanged() { ports_.music.SetVolume(view_.Value(kVolumeBar)); }

void TaskEditorModel::OnTestMusicClicked() {
  (void)ports_.music.Load(view_.Text(kMusicFileBox));
  ports_.music.SetVolume(view_.Value(kVolumeBar));
  if (const auto count = ParseWhole(view_.Text(kPlayCountBox))) {
    ports_.music.SetPlayCount(*count);
  }
}

void TaskEditorModel::OnPauseMusicClicked() {
  if (view_.Text(kPauseMusicButton) == kPause) {
    ports_.music.Pause();
    view_.SetText(kPauseMusicButton, std::string(kResume));
  } else {
    ports_.music.Play();
    view_.SetText(kPauseMusicButton, std::string(kPause));
  }
}

void TaskEditorModel::OnWhenAbsentClicked() {
  view_.SetVisible(kAbsentPanel, view_.Checked(kWhenAbsentCheck));
}

void TaskEditorModel::OnPickCheckedProcess() {
  if (const auto name = host_.PickProcess(1)) view_.SetText(kCheckedProcessBox, *name);
}

void TaskEditorModel::OnAbsentPathClicked() {
  if (const auto file = ChooseProgram(); file && !file->empty()) {
    view_.SetText(kAbsentProgramBox, *file);
  }
  host_.MakeMainWindowNotTopmost();
}

void TaskEditorModel::OnWhenPresentClicked() {
  const bool shown = view_.Checked(kWhenPresentCheck);
  view_.SetVisible(kPresentProgramBox, shown);
  view_.SetVisible(kPresentPathButton, shown);
}

void TaskEditorModel::OnPresentPathClicked() {
  if (const auto file = ChooseProgram(); file && !file->empty()) {
    view_.SetText(kPresentProgramBox, *file);
  }
  host_.MakeTaskWindowNotTopmost();
}

void TaskEditorModel::OnSourceFileClicked() {
  if (const auto file = ChooseProgram(); file && !file->empty()) {
    view_.SetText(kSourceBox, *file);
  }
  host_.MakeMainWindowNotTopmost();
}

void TaskEditorModel::OnSourceFolderClicked() {
  if (const auto folder = ChooseFolder(); folder && !folder->empty()) {
    view_.SetText(kSourceBox, *folder);
  }
}

void TaskEditorModel::OnDestinationFolderClicked() {
  if (const auto folder = ChooseFolder(); folder && !folder->empty()) {
    view_.SetText(kDestinationBox, *folder);
  }
}

void TaskEditorModel::OnSourceDropped(const std::string& file) { view_.SetText(kSourceBox, file); }

void TaskEditorModel::OnDestinationDropped(const std::string& item) {
  if (ports_.icons.Stamp(item).is_folder) {
    view_.SetText(kDestinationBox, item);
    return;
  }
  const std::size_t slash = item.find_last_of('\\');
  view_.SetText(kDestinationBox, slash == std::string::npos ? item : item.substr(0, slash));
}

void TaskEditorModel::OnDeleteModeChosen(bool to_recycle_bin) {
  delete_mode_ = std::string(to_recycle_bin ? file_mode::kDeleteToRecycleBin : file_mode::kDelete);
}

void TaskEditorModel::OnPickEndProcess() {
  if (const auto name = host_.PickProcess(2)) view_.SetText(kEndProcessBox, *name);
}

void TaskEditorModel::OnCountdownClicked() {
  const bool shown = view_.Checked(kCountdownCheck);
  view_.SetVisible(kCountdownBox, shown);
  view_.SetVisible(kCountdownLabel, shown);
}

void TaskEditorModel::OnCountdownChanged() {
  if (LeadingNumber(view_.Text(kCountdownBox)) < 1) view_.SetText(kCountdownBox, "10");
}

TaskForm TaskEditorModel::CurrentForm() {
  TaskForm f;
  f.path = view_.Text(kPathBox);
  f.name = view_.Text(kNameBox);
  f.time = view_.Text(kTimeBox);
  f.new_window_ticked = view_.Checked(kNewWindowCheck);
  f.new_window_flag = new_window_flag_;
  f.end_process_name = view_.Text(kEndProcessBox);
  f.interval_mode = interval_mode_;
  f.web_address_chosen = web_address_chosen_;
  f.repeat_count = view_.Text(kRepeatCountBox);
  f.music_ticked = view_.Checked(kMusicCheck);
  f.music_file = view_.Text(kMusicFileBox);
  f.play_count = view_.Text(kPlayCountBox);
  f.volume = view_.Value(kVolumeBar);
  f.reminder_text_ticked = view_.Checked(kReminderTextCheck);
  f.reminder_text = view_.Text(kReminderTextBox);
  f.type = type_;
  f.day_of_month = day_of_month_;
  f.weekday = weekday_;
  f.month_day = month_day_;
  f.window_mode = window_mode_;
  f.delete_after_run = view_.Checked(kDeleteAfterRunCheck);
  f.disable_after_run = view_.Checked(kDisableAfterRunCheck);
  f.when_absent = view_.Checked(kWhenAbsentCheck);
  f.checked_process = view_.Text(kCheckedProcessBox);
  f.absent_program = view_.Text(kAbsentProgramBox);
  f.when_present = view_.Checked(kWhenPresentCheck);
  f.present_program = view_.Text(kPresentProgramBox);
  f.interval_value = view_.Text(kIntervalValueBox);
  f.interval_unit = interval_unit_;
  f.startup_days = view_.Text(kStartupDaysBox);
  f.startup_hours = view_.Text(kStartupHoursBox);
  f.startup_minutes = view_.Text(kStartupMinutesBox);
  f.startup_seconds = view_.Text(kStartupSecondsBox);
  f.countdown_ticked = view_.Checked(kCountdownCheck);
  f.countdown = view_.Text(kCountdownBox);
  f.source = view_.Text(kSourceBox);
  f.destination = view_.Text(kDestinationBox);
  f.delete_mode = delete_mode_;
  f.keep_existing = view_.Checked(kKeepExistingCheck);
  f.no_progress = view_.Checked(kNoProgressCheck);
  return f;
}

void TaskEditorModel::OnSaveClicked() {
  const auto tell = [this](std::string_view text) {
    (void)ports_.prompts.Message(std::string(text), kProgramTitle, PromptIcon::None,
                                 PromptButtons::Ok);
  };
  const TaskForm form = CurrentForm();
  if (form.path.empty()) {
    tell("路径不能为空");
    return;
  }
  if (!IsTaskTime(form.time)) {
    tell("时间格式不正确");
    SetTimeFromStamp(host_.MinuteStamp());
    return;
  }
  if (form.name.empty()) {
    tell("名称不能为空");
    view_.Focus(kNameBox);
    return;
  }
  // A value the settings file would give back cut is refused before anything is written.
  const std::vector<TaskWrite> writes = PlanTaskWrites(form);
  for (const TaskWrite& write : writes) {
    if (FitsProfileValue(write.value)) continue;
    tell(ValueTooLongMessage(FieldNoun(write.field)));
    return;
  }
  // With every number in use a new task would overwrite an existing one: say so and keep both.
  bool full = true;
  for (int n = 1; n <= kMaxTaskNumber && full; ++n) full = TaskInUse(ports_.profile, n);
  if (full) {
    tell(kTaskTableFull);
    return;
  }

  int task = 0;
  int count = 0;
  {
    BatchScope batch(ports_.profile);
    const auto number = ChooseNewTaskNumber(ports_.profile);
    if (!number) return;
    task = *number;
    for (const TaskWrite& write : writes) {
      (void)WriteTaskField(ports_.profile, task, write.field, write.value);
    }
    UpdateTaskCountAfterAdd(ports_.profile, task);
    count = ReadTaskCount(ports_.profile);
  }

  if (form.new_window_ticked) {
    view_.SetChecked(kNewWindowCheck, false);
    OnNewWindowClicked();
    view_.SetVisible(kNewWindowCheck, false);
  }
  if (form.interval_mode) web_address_chosen_ = false;
  if (IsFileActionCode(form.path)) {
    view_.SetText(kSourceBox, "");
    view_.SetText(kDestinationBox, "");
    if (form.path == action_code::kCopyFile || form.path == action_code::kMoveFile) {
      view_.SetChecked(kKeepExistingCheck, false);
    }
  }
  if (form.no_progress) view_.SetChecked(kNoProgressCheck, false);

  host_.TaskSaved(task, count);
  ResetForm();
}

void TaskEditorModel::ResetForm() {
  const auto clear = [this](int id, void (TaskEditorModel::*handler)()) {
    view_.SetChecked(id, false);
    if (handler) (this->*handler)();
  };
  clear(kCountdownCheck, &TaskEditorModel::OnCountdownClicked);
  clear(kDeleteAfterRunCheck, nullptr);
  clear(kDisableAfterRunCheck, nullptr);
  clear(kWhenAbsentCheck, &TaskEditorModel::OnWhenAbsentClicked);
  clear(kWhenPresentCheck, &TaskEditorModel::OnWhenPresentClicked);
  clear(kMusicCheck, &TaskEditorModel::OnMusicClicked);
  clear(kReminderTextCheck, &TaskEditorModel::OnReminderTextClicked);
  SetPath("");
  view_.SetText(kNameBox, "");
  new_window_flag_.clear();
  view_.SetText(kEndProcessBox, "");
  interval_mode_ = false;
  view_.SetBackColour(kIntervalButton, kIntervalButtonNormal);
  view_.SelectItem(kActionCombo, -1);
  view_.SetText(kActionCombo, std::string(kActionComboText));
  view_.SelectItem(kWindowModeCombo, 0);
  OnWindowModeChosen(0);
}

void TaskEditorModel::OnViewClicked() { host_.ShowTaskList(); }

}  // namespace zevo
