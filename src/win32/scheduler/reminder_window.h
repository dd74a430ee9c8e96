#pragma once
// The text reminder: "文字提醒" with the latest text, a history of the texts shown while it stays
// open, and a short shake whenever a new text arrives. It is not modal and stays loaded, hidden
// or shown, until it is closed.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "scheduler/reminder_panel.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class ReminderWindow : public DialogFrame, private ReminderWindowHost {
 public:
  // `snooze` has the reminder on the label come back after the minutes chosen.
  explicit ReminderWindow(std::function<void(int minutes)> snooze = {});

  // Loads the window if needed (hidden) and puts it at the top of the topmost band.
  void Raise(HICON icon);
  // A new text adds a history line and shakes the window 150 ms later.
  void SetText(const std::string& text, const std::string& minute_stamp);
  void SetText(const ReminderLine& line);
  void Show();
  // Closing discards the history.
  void Close();
  bool IsOpen() const { return Hwnd() != nullptr; }
  const ReminderWindowModel& Model() const { return reminder_.Model(); }
  bool Shaking() const { return reminder_.Shaking(); }

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return panel_.OnParentMessage(message, wparam, lparam);
  }
  void Relayout(UINT dpi) override { panel_.Layout(dpi); }
  // ReminderWindowHost
  void SetCaption(const std::string& caption) override;
  void MoveBy(int dx_twips, int dy_twips) override;
  void Snooze(int minutes) override;

  std::function<void(int minutes)> snooze_;
  Win32Panel panel_;
  ReminderPanel reminder_;
};

}  // namespace zevo
