#pragma once
// The task window on the main window: the menu command 计划任务 opens it (prefilled from the icon
// under the pointer when the pointer was over one), and what it changes reaches the running
// scheduler through this part (TaskDialogHost).
//
// The program (app/program.h) adds it after the launcher and the scheduler:
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ports/process_port.h"
#include "scheduler/task_dialog.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/frame/main_window.h"

namespace zevo {

class LauncherPart;
class SchedulerPart;
class Win32TaskDialog;

class TaskDialogPart : public MainWindowPart, private TaskDialogHost {
 public:
  TaskDialogPart(SchedulerPart& scheduler, LauncherPart& launcher, ProcessPort& processes);
  ~TaskDialogPart() override;

  void OnCreate(MainWindow& window) override;

  // OpenTaskWindow: returns when the window has closed. Only one task window at a time.
  void OpenTaskWindow();
  // The open window, for tests and timings; null while none is open.
  Win32TaskDialog* OpenWindow() { return dialog_; }
  TaskDialogModel* OpenModel() { return model_; }
  // Runs when the open window has painted for the first time.
  std::function<void()> on_first_paint;

 private:
  std::optional<TaskPrefill> HoveredIcon();
  // TaskDialogHost
  std::string MinuteStamp() override;
  void MakeMainWindowNotTopmost() override;
  void MakeTaskDialogNotTopmost() override;
  std::optional<std::string> PickProcess(int target) override;
  void SetTaskCount(int count) override;
  void ReloadTasksSoon() override;

  SchedulerPart& scheduler_;
  LauncherPart& launcher_;
  ProcessPort& processes_;
  MainWindow* window_ = nullptr;
  Win32ShellIcon icons_;
  Win32Shortcuts shortcuts_;
  Win32TaskDialog* dialog_ = nullptr;
  TaskDialogModel* model_ = nullptr;
};

}  // namespace zevo
