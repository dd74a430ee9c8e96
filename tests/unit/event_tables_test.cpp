// The event rows of every dialog model against its control table: each control a user acts on
// has a row, and no control answers the same event twice (the second row would never run).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "actions/process_picker_panel.h"
#include "hotkeys/hotkey_editor.h"
#include "scheduler/countdown_panel.h"
#include "scheduler/reminder_panel.h"
#include "scheduler/task_events.h"
#include "settings/advanced_panel.h"
#include "settings/group_panel.h"
#include "settings/options_panel.h"
#include "settings/property_editor.h"

namespace zevo::testing {
namespace {

using ::testing::IsEmpty;

bool ActedOn(ControlKind kind) {
  return kind == ControlKind::CheckBox || kind == ControlKind::OptionButton ||
         kind == ControlKind::GraphicalOption || kind == ControlKind::StyledButton ||
         kind == ControlKind::PushButton || kind == ControlKind::ListBox ||
         kind == ControlKind::ComboBox || kind == ControlKind::Picture;
}

// The controls of `table` a user acts on that no row of `rows` names, leaving out `read_later`
// (controls only read when something else runs, or only shown).
template <class Model>
std::vector<int> WithoutRow(const EventTable<Model>& rows, ControlTable table,
                            const std::vector<int>& read_later = {}) {
  std::vector<int> missing;
  for (const ControlSpec& control : table) {
    if (!ActedOn(control.kind) || std::ranges::count(read_later, control.id) != 0) continue;
    const bool named =
        std::ranges::any_of(rows, [&](const EventRow<Model>& row) { return row.id == control.id; });
    if (!named) missing.push_back(control.id);
  }
  return missing;
}

TEST(EventTables, EveryControlAUserActsOnHasItsRowAndNoRowIsRepeated) {
  EXPECT_THAT(RepeatedRows<GroupPanel>(GroupPanelEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(GroupPanelEvents(), kGroupPanelControls), IsEmpty());

  EXPECT_THAT(RepeatedRows<PropertyEditor>(PropertyEditorEvents()), IsEmpty());
  // How the target starts: read when the record is saved.
  const std::vector<int> read_when_saved = {property_editor_id::kWindowState,
                                            property_editor_id::kRunAsAdmin,
                                            property_editor_id::kSwitchToRunning};
  EXPECT_THAT(WithoutRow(PropertyEditorEvents(), kPropertyEditorControls, read_when_saved),
              IsEmpty());

  EXPECT_THAT(RepeatedRows<HotkeyEditor>(HotkeyEditorEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(HotkeyEditorEvents(), hotkey_editor::kControls), IsEmpty());

  EXPECT_THAT(RepeatedRows<OptionsPanel>(OptionsEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(OptionsEvents(), kOptionsControls), IsEmpty());

  // Two boxes only read when the task is saved, and the path's icon, which only shows.
  const std::vector<int> read_at_save = {task_editor_id::kKeepExistingCheck,
                                         task_editor_id::kNoProgressCheck,
                                         task_editor_id::kPathIcon};
  EXPECT_THAT(RepeatedRows<TaskEditorModel>(TaskEditorEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(TaskEditorEvents(), TaskEditorControls(), read_at_save), IsEmpty());
  EXPECT_THAT(RepeatedRows<TaskListModel>(TaskListEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(TaskListEvents(), TaskListControls()), IsEmpty());

  EXPECT_THAT(RepeatedRows<CountdownPanel>(CountdownEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(CountdownEvents(), kCountdownControls), IsEmpty());
  EXPECT_THAT(RepeatedRows<ProcessPickerPanel>(ProcessPickerEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(ProcessPickerEvents(), kProcessPickerControls), IsEmpty());

  // The boxes are read when 保存 is clicked.
  EXPECT_THAT(RepeatedRows<AdvancedPanel>(AdvancedEvents()), IsEmpty());
  EXPECT_THAT(
      WithoutRow(AdvancedEvents(), kAdvancedControls, {advanced::kQuiet, advanced::kCatchUp}),
      IsEmpty());

  // The history only shows; the minutes are read when 稍后提醒 is clicked.
  EXPECT_THAT(RepeatedRows<ReminderPanel>(ReminderEvents()), IsEmpty());
  EXPECT_THAT(WithoutRow(ReminderEvents(), kReminderControls,
                         {reminder::kHistory, reminder::kSnoozeMinutes}),
              IsEmpty());
}

}  // namespace
}  // namespace zevo::testing
