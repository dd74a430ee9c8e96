#pragma once
// The window that draws the launcher's cells, as the pointer rules see it: who holds the mouse,
// the group buttons shown held down and the cursor.
#include <array>
#include <functional>
#include <string>

#include "fakes/fake_ports.h"
#include "launcher/icon_pointer.h"

namespace zevo::testing {

class FakePointerWindow : public PointerWindow {
 public:
  // `windows`: moving the window with the mouse (WindowPort::BeginDrag) takes the mouse from
  // the cells, as the window system does.
  explicit FakePointerWindow(const FakeWindows& windows) : windows_(windows) {}

  void CaptureMouse() override {
    holds_ = true;
    drags_at_capture_ = Drags();
  }
  void ReleaseMouse() override {
    if (HoldsMouse()) TakeMouse();
  }
  bool HoldsMouse() override { return holds_ && Drags() == drags_at_capture_; }
  void ShowGroupButtonPressed(int k, bool pressed) override { buttons_pressed.at(k - 1) = pressed; }
  void ShowDragCursor(bool dragging) override { cursor = dragging ? "move" : "arrow"; }
  void RenewPendingCursor() override { ++cursor_renewals; }
  void TakeKeyFocus() override { ++key_focus_taken; }

  // The window loses the mouse (let go, or taken by another window): the window system tells
  // the window, which tells the rules.
  void TakeMouse() {
    holds_ = false;
    if (on_mouse_lost) on_mouse_lost();
  }
  // Another part of the window (the empty area's window drag, say) took the mouse.
  void HoldForOthers() {
    holds_ = true;
    drags_at_capture_ = Drags();
  }

  std::function<void()> on_mouse_lost;
  std::array<bool, 10> buttons_pressed{};
  std::string cursor = "arrow";
  int cursor_renewals = 0;
  int key_focus_taken = 0;

 private:
  int Drags() const {
    int n = 0;
    for (const std::string& call : windows_.calls) n += call.rfind("drag ", 0) == 0 ? 1 : 0;
    return n;
  }
  const FakeWindows& windows_;
  bool holds_ = false;
  int drags_at_capture_ = 0;
};

}  // namespace zevo::testing
