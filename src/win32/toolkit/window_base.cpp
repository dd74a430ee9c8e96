#include "win32/toolkit/window_base.h"

namespace zevo {

HFONT MakePointFont(const wchar_t* face, double points, bool bold, UINT dpi) {
  return ::CreateFontW(-static_cast<int>(points * dpi / 72.0 + 0.5), 0, 0, 0,
                       bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

WindowBase::~WindowBase() {
  if (hwnd_) {
    // Detach first: the messages of the destruction must not reach a half-destroyed object.
    ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

UINT WindowBase::Dpi() const {
  const UINT dpi = hwnd_ ? ::GetDpiForWindow(hwnd_) : 0;
  return dpi ? dpi : USER_DEFAULT_SCREEN_DPI;
}

bool WindowBase::RegisterWindowClass(WNDCLASSEXW wc) {
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &WindowBase::Trampoline;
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

LRESULT WindowBase::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  return ::DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT WindowBase::Dispatch(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (message == WM_DPICHANGED) {
    const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
    ::SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    OnDpiChanged(HIWORD(wparam));
    return 0;
  }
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
