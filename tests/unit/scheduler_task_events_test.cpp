#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scheduler/task_events.h"
#include "unit/task_dialog_rig.h"

namespace zevo::testing {
namespace {

using namespace task_editor_id;

// The window offers an event to the list's rows first: an editor row for a list control would
// never run.
TEST(TaskDialogEvents, NoEditorRowNamesAControlOfTheList) {
  for (const EventRow<TaskEditorModel>& row : TaskEditorEvents()) {
    EXPECT_EQ(FindControl(TaskListControls(), row.id), nullptr) << row.id;
  }
}

TEST(TaskDialogEvents, RowsHandTheirHandlersTheCaretDirectionAndChosenType) {
  TaskDialogRig rig;
  rig.host.stamp = "23:59";
  rig.Open();
  auto fire = [&](int id, ControlEvent event) {
    ASSERT_TRUE(DispatchEvent(TaskEditorEvents(), rig.editor, rig.editor_view, id, event)) << id;
  };
  rig.editor_view.controls[kTimeBox].caret = 4;
  fire(kTimeBox, ControlEvent::Release);
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Minute);
  rig.editor_view.controls[kTimeBox].caret = 1;
  fire(kTimeBox, ControlEvent::Release);
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Hour);

  fire(kTimeMinus, ControlEvent::Press);
  ASSERT_TRUE(rig.timers.IsPending(kStepTimer));
  rig.timers.Fire(kStepTimer);
  EXPECT_EQ(rig.Text(kTimeBox), "22:59") << "minus steps the hour down";
  fire(kTimeMinus, ControlEvent::Release);
  EXPECT_FALSE(rig.timers.IsPending(kStepTimer));

  fire(kWeekdayOption, ControlEvent::Click);
  EXPECT_TRUE(rig.Visible(kWeekdayPanel));
  fire(kAfterStartupOption, ControlEvent::Click);
  EXPECT_TRUE(rig.Visible(kStartupPanel));
  EXPECT_FALSE(rig.Visible(kWeekdayPanel));

  EXPECT_FALSE(
      DispatchEvent(TaskEditorEvents(), rig.editor, rig.editor_view, kPanel, ControlEvent::Click))
      << "the panel itself runs nothing";
}

}  // namespace
}  // namespace zevo::testing
