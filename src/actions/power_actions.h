#pragma once
// Shutting down, restarting and logging off, at once or after a countdown.
#include <string>
#include <string_view>

#include "ports/power_port.h"

namespace zevo {

// The exit flags of each kind: only the shutdown forces applications to close (EWX_POWEROFF +
// EWX_FORCE); restart (EWX_REBOOT) and log-off (EWX_LOGOFF) let them ask the user and refuse.
constexpr unsigned ExitFlagsFor(PowerKind kind) {
  switch (kind) {
    case PowerKind::ShutDown:
      return 12;
    case PowerKind::Restart:
      return 2;
    case PowerKind::LogOff:
      return 0;
  }
  return 0;
}

inline void EnableShutdownPrivilege(PowerPort& power) { power.EnableShutdownPrivilege(); }

// Leaves Windows at once; the caller has enabled the shutdown privilege before.
inline void PowerAction(PowerPort& power, PowerKind kind) {
  power.LeaveWindows(ExitFlagsFor(kind));
}

// The countdown window's caption for each kind.
std::string CountdownCaption(PowerKind kind);

// Whether a task's countdown text asks for a countdown at all: only a number does. An empty
// or non-numeric text means the action runs at once.
bool WantsCountdown(std::string_view countdown_text);

// The countdown window's behaviour. The view shows Number() in the large label, starts its
// 1000 ms timer while Counting(), and forwards the timer and the two buttons here.
class CountdownModel {
 public:
  explicit CountdownModel(PowerPort& power) : power_(power) {}

  // Opens the count with the task's stored countdown text, shown exactly as stored. A value of
  // 0 or less acts as the window opens; a text that is no number cannot be counted and acts at
  // once, as a task without a countdown does.
  void Open(PowerKind kind, std::string_view countdown_text);
  // One second passed: the number drops by one; reaching 0 (or less) stops the count and acts.
  void Tick();
  // "确定": acts at once; the count goes on, as the window stays open.
  void Confirm();
  // "取消" or the close box: the pending action is dropped.
  void Cancel();

  bool Counting() const { return counting_; }
  const std::string& Number() const { return number_; }
  const std::string& Caption() const { return caption_; }
  PowerKind Kind() const { return kind_; }

 private:
  void NumberChanged();

  PowerPort& power_;
  PowerKind kind_ = PowerKind::ShutDown;
  std::string caption_;
  std::string number_;
  double value_ = 0;
  bool counting_ = false;
};

}  // namespace zevo
