#pragma once
#include <string>
#include <vector>

#include "ports/music_port.h"

namespace zevo::testing {

// Records "load PATH", "volume N", "count N", "play", "pause", "stop".
class FakeMusic : public MusicPort {
 public:
  std::vector<std::string> calls;
  bool playable = true;
  bool Load(const std::string& path) override {
    calls.push_back("load " + path);
    return playable;
  }
  void SetVolume(int v) override { calls.push_back("volume " + std::to_string(v)); }
  void SetPlayCount(int c) override { calls.push_back("count " + std::to_string(c)); }
  void Play() override { calls.push_back("play"); }
  void Pause() override { calls.push_back("pause"); }
  void Stop() override { calls.push_back("stop"); }
};

}  // namespace zevo::testing
