#include "shell/desktop_rearm.h"

#include <utility>

#include "shell/geometry.h"

namespace zevo {

unsigned RearmActionsFor(DesktopEvent event) {
  for (const RearmRow& row : kRearmTable) {
    if (row.event == event) return row.actions;
  }
  return 0;
}

DesktopRearm::DesktopRearm(RearmTargets& targets, Tray& tray, MainWindowFrame& frame,
                           UiTimers& timers)
    : targets_(targets), tray_(tray), frame_(frame), timers_(timers) {}

void DesktopRearm::On(DesktopEvent event) {
  const unsigned actions = RearmActionsFor(event);
  if (actions == 0) return;
  pending_ |= actions;
  timers_.Once(kTimer, kRearmDelayMs, [this] { RunPending(); });
}

void DesktopRearm::SubscribeResumed(std::function<void()> listener) {
  resumed_.push_back(std::move(listener));
}

void DesktopRearm::RunPending() {
  const unsigned actions = std::exchange(pending_, 0u);
  timers_.Stop(kTimer);
  if (actions & rearm::kHotkeys) targets_.RenewHotkeys();
  if (actions & rearm::kTrayIcon) tray_.OnTaskbarRecreated();
  if (actions & rearm::kTaskClock) targets_.RecomputeTaskClock();
  if (actions & rearm::kPullBack) KeepOnScreen(frame_);
  if (actions & rearm::kResumed) {
    for (const auto& listener : resumed_) listener();
  }
}

}  // namespace zevo
