#pragma once
// The countdown before a scheduled shutdown, restart or log-off: a small topmost window in the
// middle of the screen with the seconds left, "取消" and "确定". It is not modal: the task runner
// opens it and goes on.
#include <windows.h>

#include <optional>
#include <string>

#include "scheduler/countdown_panel.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class CountdownWindow : public DialogFrame {
 public:
  static constexpr int kIdBase = 100;
  static constexpr int kCancelId = kIdBase + countdown::kCancel;
  static constexpr int kConfirmId = kIdBase + countdown::kConfirm;

  explicit CountdownWindow(PowerPort& power);

  // Opens the count with the task's stored countdown text and returns at once. A count already
  // open is dropped and starts anew.
  void Open(PowerKind kind, const std::string& countdown_text, HICON icon);
  // Drops the count and closes the window, as "取消" does.
  void Close();
  bool IsOpen() const { return Hwnd() != nullptr; }
  const CountdownModel& Model() const { return countdown_.Model(); }

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Relayout(UINT dpi) override { panel_.Layout(dpi); }

  Win32Panel panel_;
  CountdownPanel countdown_;
};

}  // namespace zevo
