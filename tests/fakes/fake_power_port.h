#pragma once
#include <string>
#include <vector>

#include "ports/power_port.h"

namespace zevo::testing {

// Records "privilege" and "exit FLAGS"; nothing ever leaves Windows.
class FakePower : public PowerPort {
 public:
  std::vector<std::string> calls;
  void EnableShutdownPrivilege() override { calls.push_back("privilege"); }
  void LeaveWindows(unsigned flags) override { calls.push_back("exit " + std::to_string(flags)); }
};

}  // namespace zevo::testing
