#pragma once
#include <string>
#include <vector>

#include "ports/window_command_port.h"

namespace zevo::testing {

class FakeWindowCommandPort : public WindowCommandPort {
 public:
  std::vector<std::string> calls;  // "close 5", "show 5 3"
  void PostClose(WindowId window) override { calls.push_back("close " + std::to_string(window)); }
  void Show(WindowId window, ShowMode mode) override {
    calls.push_back("show " + std::to_string(window) + " " +
                    std::to_string(static_cast<int>(mode)));
  }
};

}  // namespace zevo::testing
