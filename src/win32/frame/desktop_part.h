#pragma once
// The desktop around the main window: sleep and resume, the session locked and unlocked or
// reconnected, the clock, the displays, and whether a full-screen program is in front. The
// decisions are the models' (DesktopRearm, QuietMode); this part hears the system and hands
// them what they renew and whom quiet concerns.
//
// The program (app/program.h) adds it after every part it reaches, so the hotkeys, the
// scheduler and docking exist when it is created. Others hook on with one line each, before or
// after the window is created:
//   desktop_.SubscribeQuiet([...](bool quiet) { ... });   // quiet begins (true) or ends
//   desktop_.SubscribeResumed([...] { ... });             // once after each resume from sleep
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "shell/desktop_rearm.h"
#include "shell/quiet_mode.h"
#include "win32/frame/main_window.h"

namespace zevo {

class HotkeyService;
class Scheduler;
class EdgeDocking;

// The window in front and the shell's notification state, from the system.
class Win32FullScreenProbe : public FullScreenProbe {
 public:
  NotificationState UserNotificationState() override;
  ForegroundWindow Foreground() override;
};

class DesktopPart : public MainWindowPart, public RearmTargets {
 public:
  // The subsystems the part reaches, each null until its window part exists (or in a test
  // without it).
  struct Links {
    std::function<HotkeyService*()> hotkeys;
    std::function<Scheduler*()> scheduler;
    std::function<EdgeDocking*()> docking;
  };

  explicit DesktopPart(Links links);
  ~DesktopPart() override;

  void OnCreate(MainWindow& window) override;
  std::optional<LRESULT> OnMessage(MainWindow& window, UINT message, WPARAM wparam,
                                   LPARAM lparam) override;

  void SubscribeQuiet(std::function<void(bool quiet)> listener);
  void SubscribeResumed(std::function<void()> listener);

  // Null before the window exists.
  QuietMode* Quiet() { return quiet_.get(); }
  DesktopRearm* Rearm() { return rearm_.get(); }

  // The system's event for a window message, if the message is one of those the renewal
  // answers (for tests and the message handling alike).
  static std::optional<DesktopEvent> EventOf(UINT message, WPARAM wparam);

  // RearmTargets
  void RenewHotkeys() override;
  void RecomputeTaskClock() override;

 private:
  static void CALLBACK OnWinEvent(HWINEVENTHOOK hook, DWORD event, HWND hwnd, LONG object,
                                  LONG child, DWORD thread, DWORD time);
  // `reported`: by the system's foreground event rather than found by a look of our own.
  void OnForegroundChanged(HWND front, bool reported = false);
  void Recheck();
  void WatchLocationOf(HWND front);
  void Unhook();

  Links links_;
  MainWindow* window_ = nullptr;
  Win32FullScreenProbe probe_;
  std::unique_ptr<QuietMode> quiet_;
  std::unique_ptr<DesktopRearm> rearm_;
  std::vector<std::function<void(bool)>> quiet_listeners_;
  std::vector<std::function<void()>> resumed_listeners_;
  HWINEVENTHOOK foreground_hook_ = nullptr;
  HWINEVENTHOOK location_hook_ = nullptr;
  HWND watched_ = nullptr;
  bool session_notifications_ = false;
};

}  // namespace zevo
