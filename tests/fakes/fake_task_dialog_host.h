#pragma once
// The rest of the program as the task window sees it: every call noted in order, the process
// picker answering from a queue, and the task count and reloads passed on to a real scheduler.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "scheduler/scheduler.h"
#include "scheduler/task_dialog.h"

namespace zevo::testing {

class FakeTaskDialogHost : public TaskDialogHost {
 public:
  explicit FakeTaskDialogHost(Scheduler& clock) : scheduler(clock) {}
  std::string MinuteStamp() override { return stamp; }
  void MakeMainWindowNotTopmost() override { calls.push_back("main not topmost"); }
  void MakeTaskDialogNotTopmost() override { calls.push_back("task window not topmost"); }
  std::optional<std::string> PickProcess(int target) override {
    calls.push_back("pick " + std::to_string(target));
    if (picks.empty()) return std::nullopt;
    auto pick = picks.front();
    picks.pop_front();
    return pick;
  }
  void SetTaskCount(int count) override {
    calls.push_back("count " + std::to_string(count));
    scheduler.SetTaskCount(count);
  }
  void ReloadTasksSoon() override {
    calls.push_back("reload");
    scheduler.RequestReload();
  }
  Scheduler& scheduler;
  std::string stamp = "08:30";
  std::deque<std::optional<std::string>> picks;
  std::vector<std::string> calls;
};

}  // namespace zevo::testing
