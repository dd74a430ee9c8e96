#pragma once
// The subsystems a renewal reaches, recording each call in a journal a test may share.
#include <string>
#include <vector>

#include "shell/desktop_rearm.h"

namespace zevo::testing {

class FakeRearmTargets : public RearmTargets {
 public:
  explicit FakeRearmTargets(std::vector<std::string>& journal) : journal_(journal) {}
  void RenewHotkeys() override { journal_.push_back("renew hotkeys"); }
  void RecomputeTaskClock() override { journal_.push_back("recompute task clock"); }

 private:
  std::vector<std::string>& journal_;
};

}  // namespace zevo::testing
