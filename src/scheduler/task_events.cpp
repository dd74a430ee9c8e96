#include "scheduler/task_events.h"

namespace zevo {

const EventTable<TaskEditorModel>& TaskEditorEvents() {
  using namespace task_editor_id;
  using enum ControlEvent;
  using M = TaskEditorModel;
  static const EventTable<M> rows = [] {
    EventTable<M> table = {
        With<&M::OnStepPressed>(kTimePlus, Press, 1),
        With<&M::OnStepPressed>(kTimeMinus, Press, -1),
        On<&M::OnStepReleased>(kTimePlus, Release),
        On<&M::OnStepReleased>(kTimeMinus, Release),
        On<&M::OnTimeBoxClicked, EventArg::Caret>(kTimeBox, Release),

        On<&M::OnPathChanged>(kPathBox, Change),
        On<&M::OnTimeChanged>(kTimeBox, Change),
        On<&M::OnIntervalValueChanged>(kIntervalValueBox, Change),
        On<&M::OnRepeatCountChanged>(kRepeatCountBox, Change),
        On<&M::OnVolumeChanged>(kVolumeBar, Change),
        On<&M::OnCountdownChanged>(kCountdownBox, Change),

        On<&M::OnWindowModeChosen, EventArg::Index>(kWindowModeCombo, Select),
        On<&M::OnActionChosen, EventArg::Index>(kActionCombo, Select),
        On<&M::OnIntervalUnitChosen, EventArg::Index>(kIntervalUnitCombo, Select),
        On<&M::OnWeekdayChosen, EventArg::Index>(kWeekdayCombo, Select),
        On<&M::OnMonthDayChosen>(kMonthCombo, Select),
        On<&M::OnMonthDayChosen>(kDayCombo, Select),
        On<&M::OnDayOfMonthChosen, EventArg::Index>(kDayOfMonthCombo, Select),

        With<&M::OnTypeChosen>(kDailyOption, Click, TaskType::Daily),
        With<&M::OnTypeChosen>(kWeekdayOption, Click, TaskType::Weekday),
        With<&M::OnTypeChosen>(kMonthDayOption, Click, TaskType::MonthDay),
        With<&M::OnTypeChosen>(kDayOfMonthOption, Click, TaskType::DayOfMonth),
        With<&M::OnTypeChosen>(kAfterStartupOption, Click, TaskType::AfterStartup),
        On<&M::OnAddPathClicked>(kAddPathButton, Click),
        On<&M::OnWebClicked>(kWebButton, Click),
        On<&M::OnNewWindowClicked>(kNewWindowCheck, Click),
        On<&M::OnNowClicked>(kNowButton, Click),
        On<&M::OnReminderClicked>(kReminderButton, Click),
        On<&M::OnIntervalClicked>(kIntervalButton, Click),
        On<&M::OnDeleteAfterRunClicked>(kDeleteAfterRunCheck, Click),
        On<&M::OnDisableAfterRunClicked>(kDisableAfterRunCheck, Click),
        On<&M::OnSaveClicked>(kSaveButton, Click),
        On<&M::OnViewClicked>(kViewButton, Click),
        On<&M::OnEndlessClicked>(kEndlessCheck, Click),
        On<&M::OnReminderTextClicked>(kReminderTextCheck, Click),
        On<&M::OnMusicClicked>(kMusicCheck, Click),
        On<&M::OnAddMusicClicked>(kAddMusicButton, Click),
        On<&M::OnTestMusicClicked>(kTestMusicButton, Click),
        On<&M::OnPauseMusicClicked>(kPauseMusicButton, Click),
        On<&M::OnWhenAbsentClicked>(kWhenAbsentCheck, Click),
        On<&M::OnPickCheckedProcess>(kPickCheckedProcess, Click),
        On<&M::OnAbsentPathClicked>(kAbsentPathButton, Click),
        On<&M::OnWhenPresentClicked>(kWhenPresentCheck, Click),
        On<&M::OnPresentPathClicked>(kPresentPathButton, Click),
        On<&M::OnSourceFileClicked>(kSourceFileButton, Click),
        On<&M::OnSourceFolderClicked>(kSourceFolderButton, Click),
        On<&M::OnDestinationFolderClicked>(kDestinationFolderButton, Click),
        With<&M::OnDeleteModeChosen>(kDeleteDirectOption, Click, false),
        With<&M::OnDeleteModeChosen>(kDeleteToBinOption, Click, true),
        On<&M::OnPickEndProcess>(kPickEndProcess, Click),
        On<&M::OnCountdownClicked>(kCountdownCheck, Click),
    };
    for (int box : {kStartupDaysBox, kStartupHoursBox, kStartupMinutesBox, kStartupSecondsBox}) {
      table.push_back(On<&M::OnStartupBoxClicked, EventArg::Id>(box, Release));
    }
    return table;
  }();
  return rows;
}

const EventTable<TaskListModel>& TaskListEvents() {
  using namespace task_list_id;
  using enum ControlEvent;
  using M = TaskListModel;
  static const EventTable<M> rows = {
      On<&M::OnAddClicked>(kAddButton, Click),
      On<&M::OnRefreshClicked>(kRefreshButton, Click),
      On<&M::OnDeleteClicked>(kDeleteButton, Click),
  };
  return rows;
}

}  // namespace zevo
