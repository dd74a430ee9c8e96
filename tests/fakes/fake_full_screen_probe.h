#pragma once
// The window in front and the shell's notification state, as a test sets them; every question
// counted.
#include "shell/quiet_mode.h"

namespace zevo::testing {

class FakeFullScreenProbe : public FullScreenProbe {
 public:
  NotificationState state = NotificationState::Accepts;
  ForegroundWindow front{true, false, "Notepad", Rect{100, 100, 700, 500}, Rect{0, 0, 1280, 800}};
  int questions = 0;

  NotificationState UserNotificationState() override {
    ++questions;
    return state;
  }
  ForegroundWindow Foreground() override {
    ++questions;
    return front;
  }

  // A program's window that covers the whole 1280 x 800 monitor.
  void FullScreenGame() {
    front = {true, false, "GameWindow", {0, 0, 1280, 800}, {0, 0, 1280, 800}};
  }
  void OrdinaryWindow() {
    front = {true, false, "Notepad", {100, 100, 700, 500}, {0, 0, 1280, 800}};
  }
};

}  // namespace zevo::testing
