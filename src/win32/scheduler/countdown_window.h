#pragma once
// The countdown before a scheduled shutdown, restart or log-off: a small topmost window in the
// middle of the screen with the seconds left, "取消" and "确定".
#include <windows.h>

#include <string>

#include "actions/power_actions.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/window_base.h"

namespace zevo {

class CountdownWindow : public WindowBase {
 public:
  static constexpr int kCancelId = 1;
  static constexpr int kConfirmId = 2;

  explicit CountdownWindow(PowerPort& power) : model_(power) {}

  // Opens the count with the task's stored countdown text and returns at once. A count already
  // open is dropped and starts anew.
  void Open(PowerKind kind, const std::string& countdown_text, HICON icon);
  // Drops the count and closes the window, as "取消" does.
  void Close();
  bool IsOpen() const { return Hwnd() != nullptr; }
  const CountdownModel& Model() const { return model_; }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
  void CreateControls();
  void ShowNumber();
  void SyncTimer();

  CountdownModel model_;
  HWND number_ = nullptr;
  UniqueFont number_font_;
  UniqueFont button_font_;
  UniqueBrush back_;
  bool timer_running_ = false;
};

}  // namespace zevo
