#pragma once
// The task window (TaskDialog): a frame captioned "计划任务" holding two panels in one place,
// the editor and the task list, and a caption that shows the date and time every 900 ms.
#include <optional>
#include <string>

#include "core/profile.h"
#include "ports/clock_port.h"
#include "scheduler/task_editor.h"
#include "scheduler/task_list.h"
#include "ui/control_spec.h"
#include "ui/palette.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

namespace task_dialog_id {
enum : int {
  kFrame = 10,  // "计划任务", around everything
};
}  // namespace task_dialog_id

// The window: 8115 x 6555 twips, green.
inline constexpr int kTaskDialogWidth = 8115;
inline constexpr int kTaskDialogHeight = 6555;
inline constexpr Colour kTaskDialogBack = kDialogGreen;
inline constexpr int kCaptionTimer = timer_key::kTaskCaption;
inline constexpr int kCaptionMs = 900;

// The frame and the two panels' containers; each panel's own table holds its controls.
ControlTable TaskDialogControls();

// "今天是 2009年5月17日 星期日 14:03:27".
std::string TaskDialogCaption(const LocalTime& now);

enum class TaskPanel { Editor, List };

class TaskDialogView {
 public:
  virtual ~TaskDialogView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // Shows one panel and hides the other.
  virtual void ShowPanel(TaskPanel panel) = 0;
};

// What the task window needs from the rest of the program.
class TaskDialogHost {
 public:
  virtual ~TaskDialogHost() = default;
  virtual std::string MinuteStamp() = 0;
  virtual void MakeMainWindowNotTopmost() = 0;
  virtual void MakeTaskDialogNotTopmost() = 0;
  virtual std::optional<std::string> PickProcess(int target) = 0;
  // The task clock: the new "ALL" after a save, and a reload 500 ms after any change.
  virtual void SetTaskCount(int count) = 0;
  virtual void ReloadTasksSoon() = 0;
};

// What the window opens with when the pointer was over an icon.
struct TaskPrefill {
  std::string path, name, web_mark;
};

// The icon record `record` of `group`, as the editor takes it.
TaskPrefill PrefillFromIcon(Profile& profile, const std::string& group, int record);

class TaskDialogModel : private TaskEditorHost, private TaskListHost {
 public:
  TaskDialogModel(const TaskEditorPorts& ports, TaskDialogView& frame, PanelView& editor_view,
                  TaskEditorExtras& editor_extras, TaskListView& list_view, UiTimers& timers,
                  TaskDialogHost& host);

  // The window's load: the editor is showing, its time box holds the minute stamp, the caption
  // clock runs. A prefill fills the path, the name and the new-window flag.
  void Load(const std::optional<TaskPrefill>& prefill);
  void OnCaptionTick();
  // The window is closing: no timer of ours may run afterwards.
  void Unload();

  TaskEditorModel& Editor() { return editor_; }
  TaskListModel& List() { return list_; }

 private:
  // TaskEditorHost.
  std::string MinuteStamp() override { return host_.MinuteStamp(); }
  void MakeMainWindowNotTopmost() override { host_.MakeMainWindowNotTopmost(); }
  void MakeTaskDialogNotTopmost() override { host_.MakeTaskDialogNotTopmost(); }
  std::optional<std::string> PickProcess(int target) override { return host_.PickProcess(target); }
  void TaskSaved(int task, int task_count) override;
  void ShowTaskList() override { list_.Refresh(); }
  // TaskListHost.
  void ShowEditorPanel() override { frame_.ShowPanel(TaskPanel::Editor); }
  void ShowListPanel() override { frame_.ShowPanel(TaskPanel::List); }
  void ReloadTasksSoon() override { host_.ReloadTasksSoon(); }

  ClockPort& clock_;
  TaskDialogView& frame_;
  UiTimers& timers_;
  TaskDialogHost& host_;
  TaskEditorModel editor_;
  TaskListModel list_;
};

}  // namespace zevo
