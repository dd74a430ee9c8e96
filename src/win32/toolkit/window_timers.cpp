#include "win32/toolkit/window_timers.h"

namespace zevo {

WindowTimers::~WindowTimers() {
  if (hwnd_ && ::IsWindow(hwnd_)) {
    for (const auto& [key, pending] : pending_) ::KillTimer(hwnd_, static_cast<UINT_PTR>(key));
  }
}

void WindowTimers::Start(int key, int milliseconds, std::function<void()> call, bool once) {
  if (!hwnd_ || key <= 0) return;
  pending_[key] = Pending{std::move(call), once};
  // Setting a timer that exists starts it afresh, so a call asked for twice runs once.
  ::SetTimer(hwnd_, static_cast<UINT_PTR>(key), static_cast<UINT>(milliseconds), nullptr);
}

void WindowTimers::Once(int key, int milliseconds, std::function<void()> call) {
  Start(key, milliseconds, std::move(call), true);
}

void WindowTimers::Repeat(int key, int milliseconds, std::function<void()> call) {
  Start(key, milliseconds, std::move(call), false);
}

void WindowTimers::Stop(int key) {
  if (pending_.erase(key) && hwnd_) ::KillTimer(hwnd_, static_cast<UINT_PTR>(key));
}

bool WindowTimers::OnTimer(WPARAM id) {
  auto it = pending_.find(static_cast<int>(id));
  if (it == pending_.end()) return false;
  const std::function<void()> call = it->second.call;  // the call may stop or restart its timer
  if (it->second.once) Stop(static_cast<int>(id));
  if (call) call();
  return true;
}

}  // namespace zevo
