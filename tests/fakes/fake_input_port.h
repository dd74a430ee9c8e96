#pragma once
#include <string>
#include <vector>

#include "ports/input_port.h"

namespace zevo::testing {

class FakeInputPort : public InputPort {
 public:
  std::vector<std::vector<KeyEvent>> sent;  // one entry per SendKeys call
  std::vector<std::string> calls;           // "click left", "cursor 110,200"
  Point cursor{100, 200};

  void SendKeys(const std::vector<KeyEvent>& events) override { sent.push_back(events); }
  void Click(MouseButton button) override {
    calls.push_back(button == MouseButton::Left ? "click left" : "click right");
  }
  Point CursorPos() override { return cursor; }
  void SetCursorPos(Point p) override {
    cursor = p;
    calls.push_back("cursor " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
};

}  // namespace zevo::testing
