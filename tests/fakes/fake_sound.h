#pragma once
#include <string>
#include <vector>

#include "ports/sound_port.h"

namespace zevo::testing {

class FakeSound : public SoundPort {
 public:
  std::vector<std::string> played;
  void PlayAsync(const std::string& path) override { played.push_back(path); }
};

}  // namespace zevo::testing
