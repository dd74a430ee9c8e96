#pragma once
#include <map>
#include <string>
#include <vector>

#include "ports/task_timer_port.h"

namespace zevo::testing {

// Tracks which timers run and with which interval; `calls` keeps the order.
class FakeTaskTimers : public TaskTimerPort {
 public:
  std::map<TaskTimer, int> running;
  std::vector<std::string> calls;
  void Start(TaskTimer timer, int ms) override {
    running[timer] = ms;
    calls.push_back("start " + std::to_string(static_cast<int>(timer)) + " " + std::to_string(ms));
  }
  void Stop(TaskTimer timer) override {
    running.erase(timer);
    calls.push_back("stop " + std::to_string(static_cast<int>(timer)));
  }
  bool Running(TaskTimer timer) const { return running.count(timer) > 0; }
};

}  // namespace zevo::testing
