#include "scheduler/task_editor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/lenient.h"
#include "core/text.h"
#include "launcher/path_names.h"
#include "scheduler/task_records.h"

namespace zevo {
namespace {

using namespace task_editor_id;

constexpr std::array<int, 9> kDetailPanels = {kIntervalPanel,     kMonthDayPanel, kDayOfMonthPanel,
                                              kWeekdayPanel,      kStartupPanel,  kReminderPanel,
                                              kCheckProcessPanel, kFilePanel,     kEndProcessPanel};

constexpr std::array<std::string_view, 4> kWindowModes = {"常规窗口", "最小化", "最大化",
                                                          "隐藏窗口"};
constexpr std::array<std::string_view, 4> kWindowModeNumbers = {"1", "2", "3", "0"};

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

std::vector<std::string> Texts(std::span<const std::string_view> items) {
  return {items.begin(), items.end()};
}

std::vector<std::string> Numbered(int last, std::string_view unit) {
  std::vector<std::string> items;
  for (int i = 1; i <= last; ++i) items.push_back(std::to_string(i) + std::string(unit));
  return items;
}

bool IsShortcutFile(const std::string& path) { return EqualsNoCase(ExtensionOf(path), "lnk"); }

}  // namespace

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
  const std::string trimmed = RemoveAll(text, " ");
  if (trimmed != text) view_.SetText(kTimeBox, trimmed);
}

void TaskEditorModel::SetTimeFromStamp(const std::string& stamp) {
  view_.SetText(kTimeBox, stamp);
  OnTimeChanged();
  time_part_ = TimePart::Minute;
  time_part_value_ = zevo::TimePartValue(stamp, time_part_);
}

void TaskEditorModel::OnTimeBoxClicked(int caret) {
  time_part_ = caret <= 2 ? TimePart::Hour : TimePart::Minute;
  time_part_value_ = zevo::TimePartValue(view_.Text(kTimeBox), time_part_);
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
  view_.SetText(kTimeBox, WithTimePart(view_.Text(kTimeBox), time_part_, value));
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
    tell(ValueTooLongMessage(TaskFieldNoun(write.field)));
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
