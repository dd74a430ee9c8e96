#pragma once
// The text reminder: "文字提醒" with the latest text, a history of the texts shown while it stays
// open, and a short shake whenever a new text arrives.
#include <windows.h>

#include <cstddef>
#include <string>

#include "scheduler/reminders.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/window_base.h"

namespace zevo {

class ReminderWindow : public WindowBase {
 public:
  // Loads the window if needed (hidden) and puts it at the top of the topmost band.
  void Raise(HICON icon);
  // A new text adds a history line and shakes the window 150 ms later.
  void SetText(const std::string& text, const std::string& minute_stamp);
  void Show();
  // Closing discards the history.
  void Close();
  bool IsOpen() const { return Hwnd() != nullptr; }
  const ReminderWindowModel& Model() const { return model_; }
  bool Shaking() const { return shake_step_ < kShakeSteps; }

 private:
  static constexpr std::size_t kShakeSteps = 28;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
  void Load(HICON icon);
  void ShakeOnce();

  ReminderWindowModel model_;
  HWND label_ = nullptr;
  HWND history_ = nullptr;
  UniqueFont label_font_;
  UniqueFont list_font_;
  UniqueBrush back_;
  std::size_t shake_step_ = kShakeSteps;
};

}  // namespace zevo
