#include "win32/scheduler/countdown_window.h"

#include "core/units.h"
#include "ui/palette.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/styled_button.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr wchar_t kClass[] = L"ZevoCountdown";
constexpr COLORREF kBack = ToColorref(kNoticeYellow);
constexpr UINT_PTR kTickTimer = 1;

}  // namespace

void CountdownWindow::Open(PowerKind kind, const std::string& countdown_text, HICON icon) {
  Close();
  WNDCLASSEXW wc{};
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kClass;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc) || !RegisterStyledButtonClass()) return;

  const UINT dpi = ::GetDpiForSystem();
  const int width = TwipsToPixels(2880, static_cast<int>(dpi));
  const int height = TwipsToPixels(1785, static_cast<int>(dpi));
  const int left = (::GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (::GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  back_.reset(::CreateSolidBrush(kBack));
  if (!CreateWindowOf(kClass, WS_EX_TOPMOST, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                      Wide(CountdownCaption(kind)), nullptr,
                      RECT{left, top, left + width, top + height})) {
    return;
  }
  SetIcons(icon);
  CreateControls();
  ::SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::ShowWindow(Hwnd(), SW_SHOW);
  // The first number may already be the end of the count (0 or less, or no number at all): the
  // model acts as it opens.
  model_.Open(kind, countdown_text);
  ShowNumber();
  SyncTimer();
}

void CountdownWindow::CreateControls() {
  RECT client{};
  ::GetClientRect(Hwnd(), &client);
  const int dpi = static_cast<int>(Dpi());
  const auto px = [dpi](double twips) { return TwipsToPixels(twips, dpi); };
  number_font_.reset(MakePointFont(L"黑体", 26.25, true, static_cast<UINT>(dpi)));
  button_font_.reset(MakePointFont(L"宋体", 9, false, static_cast<UINT>(dpi)));
  number_ = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_CENTER, 0, px(120),
                              client.right, px(660), Hwnd(), nullptr, ::GetModuleHandleW(nullptr),
                              nullptr);
  ::SendMessageW(number_, WM_SETFONT, reinterpret_cast<WPARAM>(number_font_.get()), TRUE);
  const int button_width = px(975);
  const int button_height = px(375);
  const int button_top = client.bottom - button_height - px(150);
  const int gap = (client.right - 2 * button_width) / 3;
  CreateStyledButton(Hwnd(), kCancelId, L"取消",
                     RECT{gap, button_top, gap + button_width, button_top + button_height}, kBack,
                     button_font_.get(), true);
  CreateStyledButton(Hwnd(), kConfirmId, L"确定",
                     RECT{2 * gap + button_width, button_top, 2 * gap + 2 * button_width,
                          button_top + button_height},
                     kBack, button_font_.get(), true);
}

void CountdownWindow::ShowNumber() {
  if (number_) ::SetWindowTextW(number_, Wide(model_.Number()).c_str());
}

void CountdownWindow::SyncTimer() {
  if (!Hwnd()) return;
  if (model_.Counting() && !timer_running_) {
    ::SetTimer(Hwnd(), kTickTimer, 1000, nullptr);
    timer_running_ = true;
  } else if (!model_.Counting() && timer_running_) {
    ::KillTimer(Hwnd(), kTickTimer);
    timer_running_ = false;
  }
}

void CountdownWindow::Close() {
  model_.Cancel();
  if (Hwnd()) ::DestroyWindow(Hwnd());
}

LRESULT CountdownWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  switch (message) {
    case WM_TIMER:
      if (wparam == kTickTimer) {
        model_.Tick();
        ShowNumber();
        SyncTimer();
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) == kCancelId && HIWORD(wparam) == BN_CLICKED) {
        Close();
      } else if (LOWORD(wparam) == kConfirmId && HIWORD(wparam) == BN_CLICKED) {
        model_.Confirm();
      }
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ERASEBKGND:
    case WM_CTLCOLORSTATIC:
      return *SolidBackground(message, wparam, back_.get(), kBack);
    case WM_DESTROY:
      timer_running_ = false;  // the window's timers die with it
      number_ = nullptr;
      return 0;
    default:
      return WindowBase::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace zevo
