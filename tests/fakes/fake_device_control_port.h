#pragma once
#include <string>
#include <vector>

#include "ports/device_control_port.h"

namespace zevo::testing {

class FakeDeviceControlPort : public DeviceControlPort {
 public:
  std::vector<std::string> calls;  // "appcommand 7 197266 655360", "monitor 7", "mci set ..."

  void SendAppCommand(WindowId window, std::uintptr_t first, std::uintptr_t second) override {
    calls.push_back("appcommand " + std::to_string(window) + " " + std::to_string(first) + " " +
                    std::to_string(second));
  }
  void MonitorLowPower(WindowId window) override {
    calls.push_back("monitor " + std::to_string(window));
  }
  void MediaCommand(const std::string& command) override { calls.push_back("mci " + command); }
};

}  // namespace zevo::testing
