#pragma once
// What the program renews when the desktop around it changed: after sleep or hibernation, when
// the session is unlocked or reconnected, when the clock or the time zone changed and when the
// displays changed. One table says which event renews what; the events that arrive together (a
// resume brings two power messages, an unlock, a clock and a display change) are gathered and
// acted on once, a moment after the last of them.
#include <functional>
#include <vector>

#include "shell/main_window_frame.h"
#include "shell/tray.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

enum class DesktopEvent {
  Resumed,
  SessionUnlocked,
  SessionReconnected,
  ClockChanged,
  DisplayChanged
};

// Bits of what an event renews.
namespace rearm {
inline constexpr unsigned kHotkeys = 1u << 0;    // register every combination again
inline constexpr unsigned kTrayIcon = 1u << 1;   // put the tray icon back if the mode wants it
inline constexpr unsigned kTaskClock = 1u << 2;  // recompute the task clock's stamps
inline constexpr unsigned kPullBack = 1u << 3;   // a window off every monitor comes back
inline constexpr unsigned kResumed = 1u << 4;    // tell the resume listeners (missed reminders)
}  // namespace rearm

struct RearmRow {
  DesktopEvent event;
  unsigned actions;
};

// Sleep, a locked or disconnected session and another display layout can each cost the
// program its hotkeys, its tray icon and its window's place; a jump of the clock only concerns
// the task clock, and new displays only the window's place.
inline constexpr RearmRow kRearmTable[] = {
    {DesktopEvent::Resumed,
     rearm::kHotkeys | rearm::kTrayIcon | rearm::kTaskClock | rearm::kPullBack | rearm::kResumed},
    {DesktopEvent::SessionUnlocked,
     rearm::kHotkeys | rearm::kTrayIcon | rearm::kTaskClock | rearm::kPullBack},
    {DesktopEvent::SessionReconnected,
     rearm::kHotkeys | rearm::kTrayIcon | rearm::kTaskClock | rearm::kPullBack},
    {DesktopEvent::ClockChanged, rearm::kTaskClock},
    {DesktopEvent::DisplayChanged, rearm::kPullBack},
};

unsigned RearmActionsFor(DesktopEvent event);

// How long after the last of a burst of events the renewal runs.
inline constexpr int kRearmDelayMs = 300;

// The program's subsystems as the renewal reaches them.
class RearmTargets {
 public:
  virtual ~RearmTargets() = default;
  // Every hotkey registration is made again; a combination the system refuses now is shown
  // unregistered in the editor.
  virtual void RenewHotkeys() = 0;
  // The task clock's stamps are worked out again from the clock as it is now.
  virtual void RecomputeTaskClock() = 0;
};

class DesktopRearm {
 public:
  static constexpr int kTimer = timer_key::kDesktopRearm;

  DesktopRearm(RearmTargets& targets, Tray& tray, MainWindowFrame& frame, UiTimers& timers);

  // An event arrived: its renewals run kRearmDelayMs from now, with those of every other event
  // that arrives before then.
  void On(DesktopEvent event);
  // Runs the gathered renewals now, each once.
  void RunPending();
  unsigned Pending() const { return pending_; }

  // Told once after each resume from sleep or hibernation, after the renewals.
  void SubscribeResumed(std::function<void()> listener);

 private:
  RearmTargets& targets_;
  Tray& tray_;
  MainWindowFrame& frame_;
  UiTimers& timers_;
  unsigned pending_ = 0;
  std::vector<std::function<void()>> resumed_;
};

}  // namespace zevo
