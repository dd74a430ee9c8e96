#pragma once
// The program's one music player (reminder music, the task window's test button, "停止音乐").
#include <string>

namespace zevo {

class MusicPort {
 public:
  virtual ~MusicPort() = default;
  // Loads the file, replacing whatever played before, and starts playing it. False when the
  // file cannot be played (missing, not audio); the player is then silent.
  virtual bool Load(const std::string& path) = 0;
  // Hundredths of a decibel below full loudness: -3000 is quiet, -1 is loud, 0 is full.
  virtual void SetVolume(int hundredths_db) = 0;
  // How many times the file plays in a row, the current play included.
  virtual void SetPlayCount(int count) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
};

}  // namespace zevo
