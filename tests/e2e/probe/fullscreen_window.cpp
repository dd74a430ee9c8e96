// zevo-e2e-fullscreen LOG [STOP]: a borderless window covering the whole primary monitor, as a
// game or a film shows itself, that writes every key it receives to LOG ("key 65 ctrl alt", one
// line each) and closes when the file STOP appears or when it is asked to close. Its first line
// is "ready"; its last "closed".
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring g_log, g_stop;
constexpr UINT_PTR kStopCheck = 1;

void Append(const std::string& line) {
  FILE* file = _wfopen(g_log.c_str(), L"ab");
  if (!file) return;
  std::fputs((line + "\n").c_str(), file);
  std::fclose(file);
}

bool Down(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      std::string line = "key " + std::to_string(static_cast<int>(wparam));
      if (Down(VK_CONTROL)) line += " ctrl";
      if (Down(VK_MENU)) line += " alt";
      if (Down(VK_SHIFT)) line += " shift";
      Append(line);
      return 0;
    }
    case WM_SYSCHAR:
      return 0;  // no menu beep for Alt combinations
    case WM_TIMER:
      if (wparam == kStopCheck && !g_stop.empty() &&
          ::GetFileAttributesW(g_stop.c_str()) != INVALID_FILE_ATTRIBUTES) {
        ::DestroyWindow(hwnd);
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      HBRUSH brush = ::CreateSolidBrush(RGB(20, 40, 90));
      ::FillRect(dc, &ps.rcPaint, brush);
      ::DeleteObject(brush);
      ::SetTextColor(dc, RGB(255, 255, 255));
      ::SetBkMode(dc, TRANSPARENT);
      ::TextOutW(dc, 40, 40, L"full screen", 11);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_DESTROY:
      Append("closed");
      ::PostQuitMessage(0);
      return 0;
    default:
      return ::DefWindowProcW(hwnd, message, wparam, lparam);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  g_log = argv[1];
  if (argc > 2) g_stop = argv[2];
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = L"ZevoE2EFullScreen";
  ::RegisterClassW(&wc);
  const int width = ::GetSystemMetrics(SM_CXSCREEN);
  const int height = ::GetSystemMetrics(SM_CYSCREEN);
  HWND hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"full screen", WS_POPUP, 0, 0, width, height,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (!hwnd) return 1;
  ::ShowWindow(hwnd, SW_SHOW);
  ::SetForegroundWindow(hwnd);
  ::SetFocus(hwnd);
  ::SetTimer(hwnd, kStopCheck, 100, nullptr);
  Append("ready");
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return 0;
}
