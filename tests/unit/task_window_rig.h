#pragma once
// The task window's models over the scheduler rig's settings file and clock, with the panels'
// controls in memory and every prompt, picker and timer in the test's hand. Saving a task reaches
// the rig's real scheduler, so a test can let the task come due.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_panel_view.h"
#include "fakes/fake_shell_icon.h"
#include "fakes/fake_shortcut.h"
#include "scheduler/task_dialog.h"
#include "unit/scheduler_test_rig.h"

namespace zevo::testing {

class FakeEditorExtras : public TaskEditorExtras {
 public:
  void SetPicture(int, IconRef icon) override { picture = std::move(icon); }
  void SetTooltip(int, const std::string& text) override { tooltip = text; }
  void SelectAllText(int id) override { selected_all.push_back(id); }
  IconRef picture;
  std::string tooltip;
  std::vector<int> selected_all;
};

class FakeTaskListView : public TaskListView {
 public:
  void SetRows(const std::vector<TaskRow>& shown) override {
    rows = shown;
    selected = -1;
    ++fills;
  }
  void SelectRow(int index) override { selected = index; }
  int SelectedRow() override { return selected; }
  void FocusList() override { focused = true; }
  std::vector<TaskRow> rows;
  int selected = -1;
  bool focused = false;
  int fills = 0;
};

class FakeFrame : public TaskFrameView {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void ShowPanel(TaskPanel shown) override { panel = shown; }
  std::string caption;
  std::optional<TaskPanel> panel;
};

class FakeDialogHost : public TaskDialogHost {
 public:
  explicit FakeDialogHost(Scheduler& clock) : scheduler(clock) {}
  std::string MinuteStamp() override { return stamp; }
  void MakeMainWindowNotTopmost() override { calls.push_back("main not topmost"); }
  void MakeTaskWindowNotTopmost() override { calls.push_back("task window not topmost"); }
  std::optional<std::string> PickProcess(int target) override {
    calls.push_back("pick " + std::to_string(target));
    if (picks.empty()) return std::nullopt;
    auto pick = picks.front();
    picks.pop_front();
    return pick;
  }
  void SetTaskCount(int count) override {
    calls.push_back("count " + std::to_string(count));
    scheduler.SetTaskCount(count);
  }
  void ReloadTasksSoon() override {
    calls.push_back("reload");
    scheduler.RequestReload();
  }
  Scheduler& scheduler;
  std::string stamp = "08:30";
  std::deque<std::optional<std::string>> picks;
  std::vector<std::string> calls;
};

inline constexpr const char* kProgramFolder = "C:\\ZEVO";

struct TaskWindowRig {
  SchedulerRig sched;
  FakePrompts prompts;
  FakeShortcuts shortcuts;
  FakeShellIcon icons;
  FakePanelView editor_view;
  FakeEditorExtras extras;
  FakeTaskListView list_view;
  FakeFrame frame;
  FakeUiTimers timers;
  FakeDialogHost host{sched.scheduler};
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

  explicit TaskWindowRig(std::initializer_list<std::string> section = {}) {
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
  std::string File() { return AnsiToUtf8(sched.fs.Bytes(kIni)); }
  int Writes() const { return sched.fs.writes; }
};

}  // namespace zevo::testing
