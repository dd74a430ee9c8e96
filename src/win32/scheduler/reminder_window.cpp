#include "win32/scheduler/reminder_window.h"

#include "ui/palette.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

WindowSpec Design() {
  WindowSpec design;
  design.class_name = L"ZevoReminder";
  design.ex_style = WS_EX_TOPMOST;
  design.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  design.title = Wide(kReminderCaption);
  design.width_twips = kReminderWidthTwips;
  design.height_twips = kReminderHeightTwips;
  design.place = WindowSpec::Place::AtTwips;
  design.left_twips = kReminderLeftTwips;
  design.top_twips = kReminderTopTwips;
  return design;
}

}  // namespace

ReminderWindow::ReminderWindow(std::function<void(int minutes)> snooze)
    : DialogFrame(kNoticeYellow),
      snooze_(std::move(snooze)),
      panel_(kReminderControls, 0,
             [this](int id, ControlEvent event) {
               DispatchEvent(ReminderEvents(), reminder_, panel_, id, event);
             }),
      reminder_(panel_, Timers(), *this) {
  on_close = [this] { Close(); };
}

void ReminderWindow::Raise(HICON icon) {
  if (!Hwnd()) {
    reminder_.Reset();
    if (!CreateFrame(Design()) || !panel_.Create(Hwnd(), Back())) return;
    SetIcons(icon);
    reminder_.Opened();
  }
  ::SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void ReminderWindow::SetText(const std::string& text, const std::string& minute_stamp) {
  if (Hwnd()) reminder_.SetText(text, minute_stamp);
}

void ReminderWindow::SetText(const ReminderLine& line) {
  if (Hwnd()) reminder_.Add(line);
}

void ReminderWindow::Show() {
  if (Hwnd()) ::ShowWindow(Hwnd(), SW_SHOW);
}

void ReminderWindow::Close() {
  if (Hwnd()) ::DestroyWindow(Hwnd());
  reminder_.Reset();
}

void ReminderWindow::SetCaption(const std::string& caption) {
  ::SetWindowTextW(Hwnd(), Wide(caption).c_str());
}

void ReminderWindow::MoveBy(int dx_twips, int dy_twips) {
  RECT rect{};
  ::GetWindowRect(Hwnd(), &rect);
  ::SetWindowPos(Hwnd(), nullptr, rect.left + Px(dx_twips), rect.top + Px(dy_twips), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window stays loaded while it waits, so its history is there when the reminder comes back.
void ReminderWindow::Snooze(int minutes) {
  if (Hwnd()) ::ShowWindow(Hwnd(), SW_HIDE);
  if (snooze_) snooze_(minutes);
}

}  // namespace zevo
