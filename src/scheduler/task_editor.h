#pragma once
// The task window's editing panel: the user puts one task together (what it runs, when, how
// often, what happens after it ran) and 确定 writes it as a new record of section "JH". Records
// are never edited in place; a change is a deletion in the list and a new task here.
//
// The boxes' texts and the check boxes' states live in the controls (read through PanelView at
// the moment they are needed); the values no control shows (window mode number, weekday, the
// interval and web-address marks, which part of the time the +/- buttons step) live here.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile.h"
#include "ports/clock_port.h"
#include "ports/music_port.h"
#include "ports/prompt_port.h"
#include "ports/shell_icon_port.h"
#include "ports/shortcut_port.h"
#include "scheduler/task_fields.h"
#include "scheduler/task_form.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

// Control ids of the editing panel (and the containers it shows and hides).
namespace task_editor_id {
enum : int {
  kPanel = 100,
  kPathLabel,
  kPathBox,
  kPathIcon,
  kAddPathButton,
  kWebButton,
  kWindowModeCombo,
  kNewWindowCheck,
  kTimeLabel,
  kTimeBox,
  kTimePlus,
  kTimeMinus,
  kNowButton,
  kReminderButton,
  kIntervalButton,
  kActionCombo,
  kNameLabel,
  kNameBox,
  kTypeFrame,
  kDailyOption,
  kWeekdayOption,
  kMonthDayOption,
  kDayOfMonthOption,
  kAfterStartupOption,
  kDeleteAfterRunCheck,
  kDisableAfterRunCheck,
  kSaveButton,
  kViewButton,
  // 间隔执行
  kIntervalPanel = 200,
  kEveryLabel,
  kIntervalValueBox,
  kIntervalUnitLabel,
  kOnceLabel,
  kUnitChoiceLabel,
  kIntervalUnitCombo,
  kRepeatCountLabel,
  kRepeatCountBox,
  kEndlessCheck,
  // 指定星期, 指定月日, 指定每号
  kWeekdayPanel = 220,
  kWeekdayCombo,
  kMonthDayPanel,
  kMonthCombo,
  kDayCombo,
  kDayOfMonthPanel,
  kDayOfMonthCombo,
  // 当ZEVO启动
  kStartupPanel = 240,
  kStartupDaysBox,
  kStartupDaysLabel,
  kStartupHoursBox,
  kStartupHoursLabel,
  kStartupMinutesBox,
  kStartupMinutesLabel,
  kStartupSecondsBox,
  kStartupSecondsLabel,
  // 系统提醒 and its music controls
  kReminderPanel = 260,
  kReminderTextCheck,
  kReminderTextBox,
  kMusicCheck,
  kMusicPanel,
  kMusicFileBox,
  kAddMusicButton,
  kPlayCountLabel,
  kPlayCountBox,
  kVolumeLabel,
  kVolumeBar,
  kTestMusicButton,
  kPauseMusicButton,
  // 判断进程
  kCheckProcessPanel = 280,
  kWhenAbsentCheck,
  kAbsentPanel,
  kAbsentLabel,
  kCheckedProcessBox,
  kPickCheckedProcess,
  kThenRunLabel,
  kAbsentProgramBox,
  kAbsentPathButton,
  kWhenPresentCheck,
  kPresentProgramBox,
  kPresentPathButton,
  // 文件操作
  kFilePanel = 300,
  kSourceFrame,
  kSourceBox,
  kSourceFileButton,
  kSourceFolderButton,
  kModeFrame,
  kDeleteDirectOption,
  kDeleteToBinOption,
  kDestinationFrame,
  kDestinationBox,
  kDestinationFolderButton,
  kKeepExistingCheck,
  kNoProgressCheck,
  // 添加要结束进程
  kEndProcessPanel = 320,
  kEndProcessLabel,
  kEndProcessBox,
  kPickEndProcess,
  // 倒计时提醒
  kCountdownFrame = 340,
  kCountdownCheck,
  kCountdownBox,
  kCountdownLabel,
};
}  // namespace task_editor_id

// Every control of the editing panel once: the window creates them from these rows.
ControlTable TaskEditorControls();

// The interval button's back colour, plain and while 间隔执行 is on.
inline constexpr Colour kIntervalButtonNormal = BgrColour(12230304);
inline constexpr Colour kIntervalButtonMarked = BgrColour(8421631);

// What a panel shows besides PanelView's vocabulary.
class TaskEditorExtras {
 public:
  virtual ~TaskEditorExtras() = default;
  // The picture beside the path box; null clears it.
  virtual void SetPicture(int id, IconRef icon) = 0;
  virtual void SetTooltip(int id, const std::string& text) = 0;
  virtual void SelectAllText(int id) = 0;
};

// Effects on the rest of the program and on the task window's frame.
class TaskEditorHost {
 public:
  virtual ~TaskEditorHost() = default;
  // The main window's minute stamp, "hh:mm".
  virtual std::string MinuteStamp() = 0;
  virtual void MakeMainWindowNotTopmost() = 0;
  virtual void MakeTaskDialogNotTopmost() = 0;
  // The process picker, modal; the picked name or nothing. `target`: 1 the process check's
  // box, 2 the end-process box.
  virtual std::optional<std::string> PickProcess(int target) = 0;
  // A task was written: the clock takes the new count and reloads soon, the list shows the
  // task's row.
  virtual void TaskSaved(int task, int task_count) = 0;
  // 查看: the list panel, refilled.
  virtual void ShowTaskList() = 0;
};

struct TaskEditorPorts {
  Profile& profile;
  PromptPort& prompts;
  ShortcutPort& shortcuts;
  ShellIconPort& icons;
  MusicPort& music;
  ClockPort& clock;
  // Where the program choosers open.
  std::string program_folder;
};

inline constexpr int kStepTimer = timer_key::kTaskTimeStep;
inline constexpr int kStepMs = 80;
inline constexpr std::string_view kTaskTableFull = "计划任务已满 352 个，不能再添加。";

class TaskEditorModel {
 public:
  TaskEditorModel(const TaskEditorPorts& ports, PanelView& view, TaskEditorExtras& extras,
                  UiTimers& timers, TaskEditorHost& host);

  // The window's load: lists filled, time box = the minute stamp, 常规窗口.
  void Load();
  // Prefilled from the icon under the pointer.
  void Prefill(const std::string& path, const std::string& name, const std::string& web_mark);

  // Path, name, window mode.
  void OnPathChanged();
  void OnAddPathClicked();
  void OnWebClicked();
  void OnPathDropped(const std::string& file);
  void OnWindowModeChosen(int index);
  void OnNewWindowClicked();

  // Time box and its buttons.
  static bool AcceptsDigitKey(int character);  // digits and backspace
  void OnTimeChanged();
  void OnTimeBoxClicked(int caret);
  void OnStepPressed(int direction);  // +1 or -1
  void OnStepReleased();
  void StepTime(int direction);  // one step, as the timer makes it
  void OnNowClicked();

  // Buttons that choose a kind of task.
  void OnReminderClicked();
  void OnIntervalClicked();
  void OnActionChosen(int index);
  void OnTypeChosen(TaskType type);
  void OnDeleteAfterRunClicked();
  void OnDisableAfterRunClicked();

  // 间隔执行.
  void OnIntervalUnitChosen(int index);
  void OnIntervalValueChanged();
  void OnRepeatCountChanged();
  void OnEndlessClicked();
  // 指定星期, 指定月日, 指定每号.
  void OnWeekdayChosen(int index);
  void OnMonthDayChosen();
  void OnDayOfMonthChosen(int index);
  // 当ZEVO启动: digits, backspace and Enter, and no digit once a box holds more than 10.
  static bool AcceptsStartupKey(int character, std::string_view text);
  void OnStartupBoxClicked(int id);

  // 系统提醒.
  void OnReminderTextClicked();
  void OnMusicClicked();
  void OnAddMusicClicked();
  void OnVolumeChanged();
  void OnTestMusicClicked();
  void OnPauseMusicClicked();

  // 判断进程.
  void OnWhenAbsentClicked();
  void OnPickCheckedProcess();
  void OnAbsentPathClicked();
  void OnWhenPresentClicked();
  void OnPresentPathClicked();

  // 文件操作.
  void OnSourceFileClicked();
  void OnSourceFolderClicked();
  void OnDestinationFolderClicked();
  void OnSourceDropped(const std::string& file);
  void OnDestinationDropped(const std::string& item);
  void OnDeleteModeChosen(bool to_recycle_bin);

  // 添加要结束进程 and 倒计时提醒.
  void OnPickEndProcess();
  void OnCountdownClicked();
  void OnCountdownChanged();

  // 确定 (SaveTask) and 查看.
  void OnSaveClicked();
  void OnViewClicked();

  // Hides every detail panel before a type option or most buttons show theirs.
  void HideDetailPanels();

  TaskForm CurrentForm();
  bool IntervalMode() const { return interval_mode_; }
  bool WebAddressChosen() const { return web_address_chosen_; }
  TimePart CurrentTimePart() const { return time_part_; }
  int TimePartValue() const { return time_part_value_; }
  const std::string& WindowModeNumber() const { return window_mode_; }
  const std::string& NewWindowFlag() const { return new_window_flag_; }

 private:
  void SetPath(const std::string& path);
  void SetTimeFromStamp(const std::string& stamp);
  void ShowFileOperation(std::string_view source_caption, std::string_view destination_caption,
                         bool mode, bool keep_existing, bool no_progress);
  void ShowCountdown(std::string_view caption);
  void SetReminderPathFromChecks();
  void ResetForm();
  std::optional<std::string> ChooseProgram();
  std::optional<std::string> ChooseFolder();

  TaskEditorPorts ports_;
  PanelView& view_;
  TaskEditorExtras& extras_;
  UiTimers& timers_;
  TaskEditorHost& host_;

  bool interval_mode_ = false;
  bool web_address_chosen_ = false;
  TimePart time_part_ = TimePart::Minute;
  int time_part_value_ = 0;
  TaskType type_ = TaskType::Daily;
  std::string window_mode_ = "1";
  std::string weekday_ = "2";
  std::string month_day_;
  std::string day_of_month_ = "1";
  std::string delete_mode_ = "0";
  std::string new_window_flag_;
  int interval_unit_ = 1;
};

}  // namespace zevo
