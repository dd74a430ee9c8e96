#pragma once
// The whole program as one object: the Windows ports, the settings file beside the program, the
// main window and the parts of every subsystem, made in the order they depend on each other and
// handed to the window in the order they see its messages.
#include <windows.h>

#include "core/profile.h"
#include "shell/app_ports.h"
#include "shell/write_failure_notifier.h"
#include "win32/adapters/win32_actions.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/desktop_part.h"
#include "win32/frame/main_window.h"
#include "win32/hotkeys/hotkey_editor_part.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32/launcher/icon_editing_part.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/task_dialog_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/docking_part.h"
#include "win32/settings/settings_part.h"

namespace zevo {

class Program {
 public:
  Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Creates the main window and runs start-up; false when the window could not be made. Ends
  // the process at once when another instance was found and shown instead.
  [[nodiscard]] bool Start();

 private:
  Win32Shell shell_;
  Win32Windows windows_;
  Win32Prompts prompts_;
  Win32Memory memory_;
  Win32Environment environment_;
  Win32Registry registry_;
  Win32FileHold file_hold_;
  Win32Clock clock_;
  Win32Processes processes_;  // shared by the hotkeys and the scheduler
  AppPorts ports_;
  Profile profile_;
  WriteFailureNotifier write_failures_{prompts_};

  // The parts outlive the window, which may still hand them messages while it is destroyed.
  LauncherPart launcher_;
  SchedulerPart scheduler_{processes_};
  DockingPart docking_{launcher_};
  AppearancePart appearance_;
  HotkeysPart hotkeys_{processes_};
  HotkeyEditorPart hotkey_editor_;
  SettingsPart settings_;
  TaskDialogPart task_dialog_{scheduler_, launcher_, processes_};
  IconEditingPart icon_editing_{launcher_, settings_};
  DesktopPart desktop_{DesktopPart::Links{[this] { return hotkeys_.Service(); },
                                          [this] { return scheduler_.GetScheduler(); },
                                          [this] { return docking_.Docking(); }}};

  MainWindow window_;
};

// Runs the thread's messages until the program quits; returns the exit code.
int RunMessageLoop();

}  // namespace zevo
