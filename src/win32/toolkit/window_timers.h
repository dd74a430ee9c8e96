#pragma once
// Keyed one-shot and repeating calls on one window's timers (the key is the timer's id); they end
// with the window. The window hands its WM_TIMER messages to OnTimer.
#include <windows.h>

#include <functional>
#include <map>

#include "ui/panel_view.h"

namespace zevo {

class WindowTimers : public UiTimers {
 public:
  WindowTimers() = default;
  ~WindowTimers() override;
  WindowTimers(const WindowTimers&) = delete;
  WindowTimers& operator=(const WindowTimers&) = delete;

  void Attach(HWND hwnd) { hwnd_ = hwnd; }
  void Once(int key, int milliseconds, std::function<void()> call) override;
  void Repeat(int key, int milliseconds, std::function<void()> call) override;
  void Stop(int key) override;
  // True when the timer was one of these.
  bool OnTimer(WPARAM id);

 private:
  struct Pending {
    std::function<void()> call;
    bool once = false;
  };
  void Start(int key, int milliseconds, std::function<void()> call, bool once);
  HWND hwnd_ = nullptr;
  std::map<int, Pending> pending_;
};

}  // namespace zevo
