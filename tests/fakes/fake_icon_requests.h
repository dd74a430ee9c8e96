#pragma once
// An icon request port that answers nothing by itself: the test answers the requests it noted,
// in whatever order and as late as it likes.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fakes/fake_shell_icon.h"
#include "ports/icon_request_port.h"

namespace zevo::testing {

class FakeIconRequests : public IconRequestPort {
 public:
  std::vector<IconRequest> requests;
  std::vector<IconRequest> prepared;
  std::uint64_t cancelled_below = 0;
  IconRef placeholder = std::make_shared<FakeIcon>("placeholder");

  std::optional<IconRef> Request(const IconRequest& request) override {
    requests.push_back(request);
    return std::nullopt;
  }
  IconRef Placeholder() override { return placeholder; }
  void CancelOlderThan(std::uint64_t generation) override { cancelled_below = generation; }
  bool PreparesAhead() const override { return true; }
  void Prepare(std::vector<IconRequest> ahead) override {
    prepared.insert(prepared.end(), ahead.begin(), ahead.end());
  }
};

}  // namespace zevo::testing
