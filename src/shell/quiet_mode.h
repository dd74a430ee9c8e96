#pragma once
// Quiet while a full-screen program is in front (option "ZvQuiet"): a game, a film or a slide
// show gets the keys the hotkeys would take, the docked window stays at its edge, and whoever
// listens (the reminders) waits. The decision is made again each time the window in front
// changes or moves; the option is read at each decision, so a change of the settings file counts
// from the next one.
#include <functional>
#include <string>
#include <vector>

#include "ports/window_port.h"
#include "shell/settings_keys.h"

namespace zevo {

// What the shell says about the user: whether a full-screen program or a presentation runs.
enum class NotificationState { Accepts, Busy, FullScreenDirect3D, Presentation, Other };

// The window in front, as the decision needs it.
struct ForegroundWindow {
  bool exists = false;
  bool own = false;  // a window of this program
  std::string class_name;
  Rect window;   // its rectangle, screen pixels
  Rect monitor;  // the full area of the monitor it is on
};

// The desktop (its window, the shell's and its worker) and the taskbar cover their monitor too,
// and are never a full-screen program.
bool IsShellWindowClass(const std::string& class_name);

// Whether a full-screen program is in front: the shell says so, or the window in front covers
// its whole monitor. Never while one of this program's own windows is in front: the user is then
// using this program.
bool FullScreenInFront(const ForegroundWindow& front, NotificationState state);

// How the decision reads the system.
class FullScreenProbe {
 public:
  virtual ~FullScreenProbe() = default;
  virtual NotificationState UserNotificationState() = 0;
  virtual ForegroundWindow Foreground() = 0;
};

class QuietMode {
 public:
  QuietMode(Settings& settings, FullScreenProbe& probe);

  // Told with the new state each time quiet begins (true) or ends (false), in the order the
  // listeners subscribed.
  void Subscribe(std::function<void(bool quiet)> listener);

  // Decides again: the window in front changed or moved, or the option may have changed. With the
  // option off the system is not asked at all and the program is never quiet.
  void Evaluate();

  bool Quiet() const { return quiet_; }
  // Whether the option is on now (read from the settings file).
  bool Enabled();

  // The system reported a new window in front; `other_program` when it belongs to another
  // program. Decides again.
  void OnForegroundReport(bool other_program);
  // Not every system reports other programs' windows coming to the front (Wine 8 delivers no
  // foreground event across processes): until the first such report, a slow re-check every
  // kRecheckMs stands in, so the program still notices a full-screen program, at most that late.
  static constexpr int kRecheckMs = 2000;
  bool WantsRecheck() const { return !reports_from_others_; }

 private:
  Settings& settings_;
  FullScreenProbe& probe_;
  std::vector<std::function<void(bool)>> listeners_;
  bool quiet_ = false;
  bool reports_from_others_ = false;
};

}  // namespace zevo
