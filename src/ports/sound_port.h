#pragma once
// Short sounds.
#include <string>

namespace zevo {

class SoundPort {
 public:
  virtual ~SoundPort() = default;
  // Starts playing a wave file and returns at once; a missing or bad file plays nothing.
  virtual void PlayAsync(const std::string& wave_path) = 0;
};

}  // namespace zevo
