#include <windows.h>
// The window manager's header needs windows.h before it.
#include <dwmapi.h>

#include <algorithm>
#include <string>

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

namespace {

// The path as the system lists a program's file: variables expanded, long names, backslashes.
std::wstring ProgramPath(const std::string& path) {
  std::wstring wide = Wide(path);
  std::replace(wide.begin(), wide.end(), L'/', L'\\');
  wchar_t expanded[MAX_PATH * 4] = {};
  const DWORD length = ::ExpandEnvironmentStringsW(wide.c_str(), expanded, MAX_PATH * 4);
  if (length && length <= MAX_PATH * 4) wide = expanded;
  wchar_t long_name[MAX_PATH * 4] = {};
  const DWORD long_length = ::GetLongPathNameW(wide.c_str(), long_name, MAX_PATH * 4);
  if (long_length && long_length < MAX_PATH * 4) wide = long_name;
  return wide;
}

std::wstring ImagePath(DWORD pid) {
  const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return {};
  wchar_t path[MAX_PATH * 4] = {};
  DWORD length = MAX_PATH * 4;
  const BOOL got = ::QueryFullProcessImageNameW(process, 0, path, &length);
  ::CloseHandle(process);
  return got ? std::wstring(path, length) : std::wstring();
}

struct ProgramWindowSearch {
  std::wstring program;
  DWORD own_pid = 0;
  HWND found = nullptr;
};

BOOL CALLBACK ConsiderWindow(HWND hwnd, LPARAM search_address) noexcept {
  auto& search = *reinterpret_cast<ProgramWindowSearch*>(search_address);
  // A program's main windows: shown, owned by none (dialogs and tool palettes are owned).
  if (!::IsWindowVisible(hwnd) || ::GetWindow(hwnd, GW_OWNER)) return TRUE;
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  if (!pid || pid == search.own_pid) return TRUE;
  const std::wstring image = ImagePath(pid);
  if (image.empty() ||
      ::CompareStringOrdinal(image.c_str(), static_cast<int>(image.size()), search.program.c_str(),
                             static_cast<int>(search.program.size()), TRUE) != CSTR_EQUAL) {
    return TRUE;
  }
  search.found = hwnd;
  return FALSE;  // the windows come front to back: the first is the front-most
}

}  // namespace

WindowId Win32Windows::ProgramWindow(const std::string& program) {
  if (program.empty()) return kNoWindow;
  ProgramWindowSearch search{ProgramPath(program), ::GetCurrentProcessId(), nullptr};
  ::EnumWindows(ConsiderWindow, reinterpret_cast<LPARAM>(&search));
  return ToWindowId(search.found);
}

void Win32Windows::BringToFront(WindowId window) {
  const HWND hwnd = ToHwnd(window);
  if (!::IsWindow(hwnd)) return;
  if (::IsIconic(hwnd)) ::ShowWindow(hwnd, SW_RESTORE);
  ::SetForegroundWindow(hwnd);
}

Rect Win32Windows::ScreenRect() {
  RECT area{};
  if (!::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
    area = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  return Rect{area.left, area.top, area.right, area.bottom};
}

}  // namespace zevo
