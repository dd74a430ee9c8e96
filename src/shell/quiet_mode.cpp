#include "shell/quiet_mode.h"

#include <utility>

namespace zevo {

bool IsShellWindowClass(const std::string& class_name) {
  // "#32769" is the desktop window itself, which is in front when nothing else is.
  return class_name == "Progman" || class_name == "WorkerW" || class_name == "Shell_TrayWnd" ||
         class_name == "#32769";
}

bool FullScreenInFront(const ForegroundWindow& front, NotificationState state) {
  if (front.own) return false;
  if (state == NotificationState::Busy || state == NotificationState::FullScreenDirect3D ||
      state == NotificationState::Presentation) {
    return true;
  }
  if (!front.exists || IsShellWindowClass(front.class_name)) return false;
  const Rect& w = front.window;
  const Rect& m = front.monitor;
  if (m.Width() <= 0 || m.Height() <= 0) return false;
  return w.left <= m.left && w.top <= m.top && w.right >= m.right && w.bottom >= m.bottom;
}

QuietMode::QuietMode(Settings& settings, FullScreenProbe& probe)
    : settings_(settings), probe_(probe) {}

void QuietMode::Subscribe(std::function<void(bool)> listener) {
  listeners_.push_back(std::move(listener));
}

bool QuietMode::Enabled() { return settings_.TextIs(SettingsKey::QuietFullScreen, "1"); }

void QuietMode::OnForegroundReport(bool other_program) {
  if (other_program) reports_from_others_ = true;
  Evaluate();
}

void QuietMode::Evaluate() {
  bool quiet = false;
  if (Enabled()) {
    // The window first: an own window in front ends quiet whatever the shell reports.
    const ForegroundWindow front = probe_.Foreground();
    quiet = !front.own && FullScreenInFront(front, probe_.UserNotificationState());
  }
  if (quiet == quiet_) return;
  quiet_ = quiet;
  for (const auto& listener : listeners_) listener(quiet);
}

}  // namespace zevo
