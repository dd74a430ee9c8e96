#pragma once
// The main window for real with the launcher, the scheduler and the task window's parts, over a
// settings file of a few tasks; a test opens the task window and acts from inside its modal loop.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "main_window_rig.h"
#include "scheduler/task_dialog.h"
#include "shell/app_identity.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/task_dialog_part.h"
#include "win32/scheduler/win32_task_dialog.h"
#include "win32_test_support.h"

namespace zevo::testing {

// Three tasks; task 2 is a hole the list does not show, task 4 is disabled.
inline constexpr const char* kTasks =
    "[JH]\r\nALL=4\r\n"
    "1p=C:\\a.exe\r\n1m=a\r\n1t=08:30\r\n1r=1\r\n1ms=2\r\n1de=1\r\n"
    "3p=C:\\c.exe\r\n3m=c\r\n3t=09:00\r\n3r=1\r\n3ms=2\r\n"
    "4p=C:\\d.exe\r\n4m=d\r\n4t=10:00\r\n4ms=2\r\n4de=0\r\n";

struct TaskDialogApp : MainWindowRig {
  explicit TaskDialogApp(const ScratchFolder& scratch, const std::string& tasks = kTasks)
      : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", "[TAVO]\r\nwindows=2\r\nS=0\r\nrun=0\r\n" + tasks);
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto launcher_owned = std::make_unique<LauncherPart>();
    auto scheduler_owned = std::make_unique<SchedulerPart>(processes);
    auto tasks_owned =
        std::make_unique<TaskDialogPart>(*scheduler_owned, *launcher_owned, processes);
    part = tasks_owned.get();
    window.AddPart(std::move(launcher_owned));
    window.AddPart(std::move(scheduler_owned));
    window.AddPart(std::move(tasks_owned));
  }
  // Opens the task window and runs `inside` from its modal loop once it has painted; the window
  // is closed from outside afterwards if `inside` left it open.
  void WithTaskDialog(std::function<void(Win32TaskDialog&, TaskDialogModel&)> inside) {
    // Not inside the paint: from the modal loop's timer, as a user's input would come.
    part->on_first_paint = [this, inside] {
      if (first_paint) first_paint();
      pending = inside;
    };
    later_ = [this] {
      if (!pending || !part->OpenWindow()) return;
      auto run = std::move(pending);
      pending = nullptr;
      run(*part->OpenWindow(), *part->OpenModel());
      window.ProgramWindowRegistry().Close(ProgramWindow::TaskDialog);
    };
    current_ = this;
    const UINT_PTR driver = ::SetTimer(nullptr, 0, 30, &TaskDialogApp::Drive);
    ASSERT_TRUE(window.Commands().Run(Command::Tasks));
    ::KillTimer(nullptr, driver);
    current_ = nullptr;
  }
  static void CALLBACK Drive(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ && current_->later_) current_->later_();
  }

  TaskDialogPart* part = nullptr;
  std::function<void(Win32TaskDialog&, TaskDialogModel&)> pending;
  std::function<void()> first_paint;

 private:
  std::function<void()> later_;
  static inline TaskDialogApp* current_ = nullptr;
};

}  // namespace zevo::testing
