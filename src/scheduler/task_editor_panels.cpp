// The editing panel's detail panels: 间隔执行, the day choices, 当ZEVO启动, 系统提醒 with its
// music, 判断进程, 文件操作, 添加要结束进程 and 倒计时提醒.
#include <string>
#include <string_view>

#include "core/text.h"
#include "launcher/path_names.h"
#include "scheduler/task_editor.h"
#include "scheduler/task_records.h"

namespace zevo {
namespace {

using namespace task_editor_id;

constexpr std::string_view kMusicFilter =
    "音乐文件  (*.mp3;*.wma;*.wav;*.mid)|*.mp3;*.wma;*.wav;*.mid";
constexpr std::string_view kPause = "暂停";
constexpr std::string_view kResume = "继续";

}  // namespace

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
  host_.MakeTaskDialogNotTopmost();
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

}  // namespace zevo
