#pragma once
// The task window's models over the scheduler rig's settings file and clock, with the panels'
// controls in memory and every prompt, picker and timer in the test's hand. Saving a task reaches
// the rig's real scheduler, so a test can let the task come due.
#include <initializer_list>
#include <optional>
#include <string>

#include "fakes/fake_panel_view.h"
#include "fakes/fake_shell_icon.h"
#include "fakes/fake_shortcut.h"
#include "fakes/fake_task_dialog_host.h"
#include "fakes/fake_task_dialog_view.h"
#include "fakes/fake_task_editor_extras.h"
#include "fakes/fake_task_list_view.h"
#include "scheduler/task_dialog.h"
#include "unit/scheduler_test_rig.h"

namespace zevo::testing {

inline constexpr const char* kProgramFolder = "C:\\ZEVO";

struct TaskDialogRig {
  SchedulerRig sched;
  FakePrompts prompts;
  FakeShortcuts shortcuts;
  FakeShellIcon icons;
  FakePanelView editor_view;
  FakeTaskEditorExtras extras;
  FakeTaskListView list_view;
  FakeTaskDialogView frame;
  FakeUiTimers timers;
  FakeTaskDialogHost host{sched.scheduler};
  TaskDialogModel dialog{TaskEditorPorts{sched.profile, prompts, shortcuts, icons, sched.music,
                                         sched.clock, kProgramFolder},
                         frame,
                         editor_view,
                         extras,
                         list_view,
                         timers,
                         host};
  TaskEditorModel& editor = dialog.Editor();
  TaskListModel& list = dialog.List();

  explicit TaskDialogRig(std::initializer_list<std::string> section = {}) {
    sched.Section(section);
    CreateControls(editor_view, TaskDialogControls());
    CreateControls(editor_view, TaskEditorControls());
  }

  // Opens the window as 计划任务 does.
  void Open(const std::optional<TaskPrefill>& prefill = std::nullopt) { dialog.Load(prefill); }

  // A user's typing and clicking on the editor's controls.
  void Type(int id, const std::string& text) { editor_view.controls[id].text = text; }
  std::string Text(int id) { return editor_view.controls[id].text; }
  bool Visible(int id) { return editor_view.controls[id].visible; }
  bool Checked(int id) { return editor_view.controls[id].checked; }
  void Tick(int id, bool checked = true) { editor_view.controls[id].checked = checked; }
  void Choose(int id, int index) { editor_view.controls[id].selected = index; }

  std::string Stored(int task, const std::string& letters) { return sched.Stored(task, letters); }
  std::string File() { return sched.File(); }
  int Writes() const { return sched.fs.writes; }
};

}  // namespace zevo::testing
