#include "win32/scheduler/reminder_window.h"

#include "core/units.h"
#include "ui/palette.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr wchar_t kClass[] = L"ZevoReminder";
constexpr COLORREF kBack = ToColorref(kNoticeYellow);
constexpr UINT_PTR kShakeDelayTimer = 1;
constexpr UINT_PTR kShakeStepTimer = 2;
constexpr UINT kShakeDelayMs = 150;
constexpr UINT kShakeStepMs = 40;

}  // namespace

void ReminderWindow::Load(HICON icon) {
  WNDCLASSEXW wc{};
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc)) return;
  const int dpi = static_cast<int>(::GetDpiForSystem());
  const auto px = [dpi](double twips) { return TwipsToPixels(twips, dpi); };
  back_.reset(::CreateSolidBrush(kBack));
  model_ = ReminderWindowModel();
  shake_step_ = kShakeSteps;
  const RECT place{px(6975), px(6855), px(6975 + 4275), px(6855 + 1965)};
  if (!CreateWindowOf(kClass, WS_EX_TOPMOST, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                      Wide(model_.Caption()), nullptr, place)) {
    return;
  }
  SetIcons(icon);
  RECT client{};
  ::GetClientRect(Hwnd(), &client);
  const UINT window_dpi = Dpi();
  label_font_.reset(MakePointFont(L"宋体", 12, true, window_dpi));
  list_font_.reset(MakePointFont(L"宋体", 9, false, window_dpi));
  const int label_width = px(3255);
  label_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER,
                             (client.right - label_width) / 2, px(60), label_width, px(855), Hwnd(),
                             nullptr, wc.hInstance, nullptr);
  ::SendMessageW(label_, WM_SETFONT, reinterpret_cast<WPARAM>(label_font_.get()), TRUE);
  const int list_width = px(4215);
  history_ = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                               WS_CHILD | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                               (client.right - list_width) / 2, px(60) + px(855), list_width,
                               px(750), Hwnd(), nullptr, wc.hInstance, nullptr);
  ::SendMessageW(history_, WM_SETFONT, reinterpret_cast<WPARAM>(list_font_.get()), TRUE);
}

void ReminderWindow::Raise(HICON icon) {
  if (!Hwnd()) Load(icon);
  if (Hwnd()) ::SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void ReminderWindow::SetText(const std::string& text, const std::string& minute_stamp) {
  if (!Hwnd()) return;
  if (!model_.SetText(text, minute_stamp)) return;
  ::SetWindowTextW(label_, Wide(model_.Label()).c_str());
  ::SendMessageW(history_, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Wide(model_.History().back()).c_str()));
  ::SendMessageW(history_, LB_SETCURSEL, static_cast<WPARAM>(model_.SelectedLine()), 0);
  ::SetWindowTextW(Hwnd(), Wide(model_.Caption()).c_str());
  ::SetTimer(Hwnd(), kShakeDelayTimer, kShakeDelayMs, nullptr);
}

void ReminderWindow::Show() {
  if (Hwnd()) ::ShowWindow(Hwnd(), SW_SHOW);
}

void ReminderWindow::Close() {
  if (Hwnd()) ::DestroyWindow(Hwnd());
}

// One step of the shake per 40 ms timer tick rather than a loop with pauses: the window stays
// responsive and a reminder that arrives meanwhile cannot start a shake inside a shake.
void ReminderWindow::ShakeOnce() {
  static const auto steps = ReminderWindowModel::ShakeSteps();
  if (shake_step_ >= steps.size()) {
    ::KillTimer(Hwnd(), kShakeStepTimer);
    return;
  }
  const int dpi = static_cast<int>(Dpi());
  RECT rect{};
  ::GetWindowRect(Hwnd(), &rect);
  const ShakeStep& step = steps[shake_step_++];
  ::SetWindowPos(Hwnd(), nullptr, rect.left + TwipsToPixels(step.dx, dpi),
                 rect.top + TwipsToPixels(step.dy, dpi), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (shake_step_ >= steps.size()) ::KillTimer(Hwnd(), kShakeStepTimer);
}

LRESULT ReminderWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  switch (message) {
    case WM_TIMER:
      if (wparam == kShakeDelayTimer) {
        ::KillTimer(Hwnd(), kShakeDelayTimer);
        model_.BeginShake();
        if (model_.HistoryVisible()) ::ShowWindow(history_, SW_SHOW);
        if (!Shaking()) {
          shake_step_ = 0;
          ShakeOnce();
          ::SetTimer(Hwnd(), kShakeStepTimer, kShakeStepMs, nullptr);
        }
      } else if (wparam == kShakeStepTimer) {
        ShakeOnce();
      }
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ERASEBKGND:
    case WM_CTLCOLORSTATIC:
      return *SolidBackground(message, wparam, back_.get(), kBack);
    case WM_DESTROY:
      label_ = nullptr;
      history_ = nullptr;
      shake_step_ = kShakeSteps;
      model_ = ReminderWindowModel();
      return 0;
    default:
      return WindowBase::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace zevo
