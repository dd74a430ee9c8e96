#include "win32/toolkit/window_base.h"

#include <algorithm>

#include "core/units.h"

namespace zevo {

WindowBase::~WindowBase() {
  if (modal_) modal_->done = true;
  if (hwnd_) {
    // Detach first: the messages of the destruction must not reach a half-destroyed object.
    GiveInputBackToOwner();
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

UINT WindowBase::Dpi() const {
  const UINT dpi = hwnd_ ? ::GetDpiForWindow(hwnd_) : ::GetDpiForSystem();
  return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

int WindowBase::Px(double twips) const { return TwipsToPixels(twips, static_cast<int>(Dpi())); }

bool WindowBase::RegisterWindowClass(WNDCLASSEXW wc) {
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &WindowBase::Trampoline;
  if (!wc.hInstance) wc.hInstance = ::GetModuleHandleW(nullptr);
  if (::RegisterClassExW(&wc)) return true;
  return ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

bool WindowBase::CreateWindowOf(const wchar_t* class_name, DWORD ex_style, DWORD style,
                                const std::wstring& title, HWND owner, RECT pixels) {
  const HWND hwnd =
      ::CreateWindowExW(ex_style, class_name, title.c_str(), style, pixels.left, pixels.top,
                        pixels.right - pixels.left, pixels.bottom - pixels.top, owner, nullptr,
                        ::GetModuleHandleW(nullptr), this);
  return hwnd != nullptr && hwnd == hwnd_;
}

RECT CentredRect(HWND on, int width, int height, bool on_window) {
  const HMONITOR monitor = on ? ::MonitorFromWindow(on, MONITOR_DEFAULTTONEAREST)
                              : ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{sizeof info};
  RECT work{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  if (::GetMonitorInfoW(monitor, &info)) work = info.rcWork;
  RECT around = work;
  if (on_window && on && ::IsWindowVisible(on) && !::IsIconic(on)) ::GetWindowRect(on, &around);
  int left = around.left + (around.right - around.left - width) / 2;
  int top = around.top + (around.bottom - around.top - height) / 2;
  // A dialog centred on a window near the screen's edge stays wholly on the screen.
  left = std::max<int>(work.left, std::min<int>(left, work.right - width));
  top = std::max<int>(work.top, std::min<int>(top, work.bottom - height));
  return RECT{left, top, left + width, top + height};
}

bool WindowBase::CreateFromSpec(const WindowSpec& spec) {
  // The DPI the window will open with: its owner's monitor, else the system's.
  UINT dpi = spec.owner ? ::GetDpiForWindow(spec.owner) : ::GetDpiForSystem();
  if (!dpi) dpi = USER_DEFAULT_SCREEN_DPI;
  const auto px = [dpi](double twips) { return TwipsToPixels(twips, static_cast<int>(dpi)); };
  RECT size{0, 0, px(spec.width_twips), px(spec.height_twips)};
  if (spec.client_size) ::AdjustWindowRectExForDpi(&size, spec.style, FALSE, spec.ex_style, dpi);
  const int width = size.right - size.left;
  const int height = size.bottom - size.top;
  RECT at{};
  switch (spec.place) {
    case WindowSpec::Place::AtTwips:
      at = RECT{px(spec.left_twips), px(spec.top_twips), px(spec.left_twips) + width,
                px(spec.top_twips) + height};
      break;
    case WindowSpec::Place::CentreOnOwner:
      at = CentredRect(spec.owner, width, height, true);
      break;
    case WindowSpec::Place::CentreOnScreen:
      at = CentredRect(spec.owner, width, height, false);
      break;
  }
  return CreateWindowOf(spec.class_name, spec.ex_style, spec.style, spec.title, spec.owner, at);
}

int WindowBase::RunModal(int cancelled) {
  if (!hwnd_ || modal_) return cancelled;
  ModalRun run;
  run.code = cancelled;
  run.owner = ::GetWindow(hwnd_, GW_OWNER);
  run.owner_was_enabled = run.owner && ::IsWindowEnabled(run.owner);
  if (run.owner_was_enabled) ::EnableWindow(run.owner, FALSE);
  modal_ = &run;
  ::ShowWindow(hwnd_, SW_SHOW);
  ::SetForegroundWindow(hwnd_);
  const HWND self = hwnd_;
  bool quit = false;
  int quit_code = 0;
  MSG msg;
  // The window may be destroyed by anyone at any moment (its owner going, a hotkey that hides
  // the program, a reminder that makes room): the run then ends as a cancel.
  while (!run.done && ::IsWindow(self)) {
    const BOOL got = ::GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      quit = got == 0;
      quit_code = static_cast<int>(msg.wParam);
      break;
    }
    if (!::IsDialogMessageW(self, &msg)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
  }
  // The owner gets its input back before the window goes, so the focus returns to it.
  if (modal_ == &run) GiveInputBackToOwner();
  modal_ = nullptr;
  if (hwnd_ == self) ::DestroyWindow(self);
  if (run.owner && ::IsWindow(run.owner) && ::IsWindowVisible(run.owner)) {
    ::SetForegroundWindow(run.owner);
  }
  // A quit that arrived during the run belongs to the loop outside it.
  if (quit) ::PostQuitMessage(quit_code);
  return run.code;
}

void WindowBase::EndModal(int code) {
  if (modal_) {
    modal_->done = true;
    modal_->code = code;
  }
  if (hwnd_) {
    GiveInputBackToOwner();
    ::DestroyWindow(hwnd_);
  }
}

void WindowBase::GiveInputBackToOwner() noexcept {
  if (!modal_ || !modal_->owner_was_enabled) return;
  if (::IsWindow(modal_->owner)) ::EnableWindow(modal_->owner, TRUE);
  modal_->owner_was_enabled = false;
}

LRESULT WindowBase::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return ::DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT WindowBase::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_DPICHANGED) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
    if (suggested) {
      ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    OnDpiChanged(HIWORD(wparam));
    return 0;
  }
  if (message == WM_DESTROY) GiveInputBackToOwner();
  return HandleMessage(message, wparam, lparam);
}

LRESULT CALLBACK WindowBase::Trampoline(HWND hwnd, UINT message, WPARAM wparam,
                                        LPARAM lparam) noexcept {
  auto* self = reinterpret_cast<WindowBase*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    self = static_cast<WindowBase*>(create->lpCreateParams);
    if (self) {
      self->hwnd_ = hwnd;
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
  }
  if (!self) return ::DefWindowProcW(hwnd, message, wparam, lparam);
  const LRESULT result = self->Dispatch(message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
  }
  return result;
}

std::optional<LRESULT> WindowBase::SolidBackground(UINT message, WPARAM wparam, HBRUSH brush,
                                                   COLORREF colour) const noexcept {
  if (message == WM_ERASEBKGND) {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    ::FillRect(reinterpret_cast<HDC>(wparam), &client, brush);
    return 1;
  }
  if (message == WM_CTLCOLORSTATIC) {
    ::SetBkColor(reinterpret_cast<HDC>(wparam), colour);
    return reinterpret_cast<LRESULT>(brush);
  }
  return std::nullopt;
}

void WindowBase::SetIcons(HICON icon) const noexcept {
  if (!icon) return;
  ::SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  ::SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

}  // namespace zevo
