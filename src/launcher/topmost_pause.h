#pragma once
// A dialog or message box opened from the main window must not open behind it, so the window
// leaves the topmost band first; when the command is done the always-on-top setting is applied
// again, on every way out of the command.
#include "launcher/launcher_view.h"
#include "ports/window_port.h"

namespace zevo {

class TopmostPause {
 public:
  enum class Start { Now, Later };
  TopmostPause(WindowPort& windows, LauncherHost& host, Start start = Start::Now)
      : windows_(windows), host_(host) {
    if (start == Start::Now) Leave();
  }
  ~TopmostPause() { host_.ApplyTopmost(); }
  TopmostPause(const TopmostPause&) = delete;
  TopmostPause& operator=(const TopmostPause&) = delete;

  // Takes the window out of the topmost band (for a command that asks only sometimes).
  void Leave() { windows_.SetZOrder(host_.MainWindow(), ZOrder::NotTopmost); }

 private:
  WindowPort& windows_;
  LauncherHost& host_;
};

}  // namespace zevo
