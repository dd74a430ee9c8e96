#include <windows.h>
// The window manager's header needs windows.h before it.
#include <dwmapi.h>

#include "shell/app_identity.h"
#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/system_library.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// DwmGetWindowAttribute, looked up when first asked for: docking is the only user, and a
// load-time import of dwmapi.dll would cost every start (the ZevoExeImports test keeps it out).
// Null where the library or the function is missing.
decltype(&::DwmGetWindowAttribute) DwmGetWindowAttributeFunction() {
  static const auto function = LookupFunction<decltype(&::DwmGetWindowAttribute)>(
      LoadSystemLibrary(L"dwmapi.dll"), "DwmGetWindowAttribute");
  return function;
}

}  // namespace

void Win32Windows::SetZOrder(WindowId window, ZOrder place, bool show_window) {
  HWND after = HWND_TOP;
  if (place == ZOrder::Topmost) after = HWND_TOPMOST;
  if (place == ZOrder::NotTopmost) after = HWND_NOTOPMOST;
  UINT flags = SWP_NOMOVE | SWP_NOSIZE;
  if (show_window) flags |= SWP_SHOWWINDOW;
  ::SetWindowPos(ToHwnd(window), after, 0, 0, 0, 0, flags);
}

void Win32Windows::BeginDrag(WindowId window) {
  ::ReleaseCapture();
  ::SendMessageW(ToHwnd(window), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

std::string Win32Windows::Title(WindowId window) {
  if (!::IsWindow(ToHwnd(window))) return {};
  wchar_t buffer[256] = {};
  const int length = ::GetWindowTextW(ToHwnd(window), buffer, 256);
  return Narrow(std::wstring_view(buffer, length > 0 ? length : 0));
}

bool Win32Windows::IsOurMainWindow(WindowId window) {
  if (window == kNoWindow || !::IsWindow(ToHwnd(window))) return false;
  wchar_t name[64] = {};
  const int length = ::GetClassNameW(ToHwnd(window), name, 64);
  return length > 0 && Narrow(std::wstring_view(name, length)) == kMainWindowClass;
}

std::string Win32Windows::ClassName(WindowId window) {
  if (window == kNoWindow || !::IsWindow(ToHwnd(window))) return {};
  wchar_t name[256] = {};
  const int length = ::GetClassNameW(ToHwnd(window), name, 256);
  return Narrow(std::wstring_view(name, length > 0 ? length : 0));
}

void Win32Windows::ShowMaximised(WindowId window) {
  ::ShowWindow(ToHwnd(window), SW_SHOWMAXIMIZED);
}

void Win32Windows::ShowNormal(WindowId window) { ::ShowWindow(ToHwnd(window), SW_SHOWNORMAL); }

void Win32Windows::MoveTo(WindowId window, Point pixels) {
  ::SetWindowPos(ToHwnd(window), nullptr, pixels.x, pixels.y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

WindowId Win32Windows::Foreground() { return ToWindowId(::GetForegroundWindow()); }

Point Win32Windows::CursorPos() {
  POINT at{};
  ::GetCursorPos(&at);
  return Point{at.x, at.y};
}

FrameInsets Win32Windows::FrameInset(WindowId window) {
  const HWND hwnd = ToHwnd(window);
  RECT outer{};
  if (window == kNoWindow || !::GetWindowRect(hwnd, &outer)) return {};
  const auto get_attribute = DwmGetWindowAttributeFunction();
  RECT visible{};
  if (!get_attribute ||
      FAILED(get_attribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible))) {
    return {};
  }
  // A frame that is not inside the rectangle (a window in the middle of a change, an answer in
  // other units) tells nothing.
  if (visible.left < outer.left || visible.top < outer.top || visible.right > outer.right ||
      visible.bottom > outer.bottom || visible.left >= visible.right ||
      visible.top >= visible.bottom) {
    return {};
  }
  return {visible.left - outer.left, visible.top - outer.top, outer.right - visible.right,
          outer.bottom - visible.bottom};
}

Rect Win32Windows::ScreenRect() {
  RECT area{};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    area = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  return Rect{area.left, area.top, area.right, area.bottom};
}

}  // namespace zevo
