#pragma once
// The notification-area icon as the system would keep it: one icon, a second add refused.
#include <string>
#include <vector>

#include "ports/tray_port.h"

namespace zevo::testing {

class FakeTrayPort : public TrayPort {
 public:
  std::vector<std::string> calls;
  bool present = false;
  bool Add() override {
    calls.push_back("add");
    if (present) return false;
    present = true;
    return true;
  }
  void Remove() override {
    calls.push_back("remove");
    present = false;
  }
};

}  // namespace zevo::testing
