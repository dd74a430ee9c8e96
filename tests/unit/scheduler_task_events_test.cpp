#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "scheduler/task_events.h"
#include "unit/task_window_rig.h"

namespace zevo::testing {
namespace {

using ::testing::IsEmpty;
using namespace task_editor_id;

template <class Model>
bool HasRow(const EventTable<Model>& rows, int id) {
  return std::ranges::any_of(rows, [&](const EventRow<Model>& row) { return row.id == id; });
}

bool Clickable(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton ||
         kind == ControlKind::GraphicalOption || kind == ControlKind::StyledButton ||
         kind == ControlKind::PushButton;
}

TEST(TaskWindowEvents, EveryButtonBoxAndOptionHasARowAndThePanelsNeverShareAControl) {
  EXPECT_THAT(RepeatedRows<TaskEditorModel>(TaskEditorEvents()), IsEmpty());
  EXPECT_THAT(RepeatedRows<TaskListModel>(TaskListEvents()), IsEmpty());
  // Ticked or not, these are only read when the task is saved.
  const std::vector<int> read_at_save = {kKeepExistingCheck, kNoProgressCheck};
  for (ControlTable table : {TaskEditorControls(), TaskListControls()}) {
    for (const ControlSpec& spec : table) {
      if (!Clickable(spec.kind) || std::ranges::count(read_at_save, spec.id) != 0) continue;
      EXPECT_TRUE(HasRow(TaskEditorEvents(), spec.id) || HasRow(TaskListEvents(), spec.id))
          << spec.caption << " (" << spec.id << ")";
    }
  }
  // The window offers an event to the list's rows first: an editor row for a list control would
  // never run.
  for (const EventRow<TaskEditorModel>& row : TaskEditorEvents()) {
    EXPECT_EQ(FindControl(TaskListControls(), row.id), nullptr) << row.id;
  }
}

TEST(TaskWindowEvents, RowsHandTheirHandlersTheCaretDirectionAndChosenType) {
  TaskWindowRig rig;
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
