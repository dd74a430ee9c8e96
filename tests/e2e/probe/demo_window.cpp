// zevo-e2e-demo: a window with a few known controls, used only to test the end-to-end harness
// (probe, key presses, screenshots) apart from the launcher. Its behaviour is deliberately
// observable from outside:
//   - the button "记录" appends a line "clicked" to demo.log in the current folder;
//   - WM_COMMAND with id 300 appends "command 300";
//   - a key press in the window appends "key <virtual-key code>";
//   - the check box toggles as usual, the edit box holds whatever text is set;
//   - the characters 桌 and 面 are drawn at client (20, 160) and (60, 160), 24 pixels high;
//   - two framed labels the window draws itself, "图块甲" (id 201, a push button) at client
//     (280, 20)-(360, 52) and "图块乙" (id 202, static text) at (280, 70)-(360, 102), and a hidden
//     one, "图块丙" (id 203, a push button) at (280, 120)-(360, 152), are described to the probe
//     through Active Accessibility, as the launcher describes its drawn cells;
//   - started with the argument "tray", it adds a tray icon and appends "tray click" when the
//     icon is clicked.
// Closing the window appends "closed" and ends the program.

#include <windows.h>
// The other system headers need windows.h before them.
#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <vector>

#include "win32/toolkit/windowless_accessible.h"

namespace {

constexpr int kButtonId = 101;
constexpr int kCheckId = 102;
constexpr int kEditId = 103;
constexpr int kMenuCommandId = 300;
constexpr UINT kTrayMessage = WM_APP + 1;

std::vector<zevo::WindowlessItem> DrawnParts() {
  return {
      {201, L"图块甲", ROLE_SYSTEM_PUSHBUTTON, {280, 20, 360, 52}, true},
      {202, L"图块乙", ROLE_SYSTEM_STATICTEXT, {280, 70, 360, 102}, true},
      {203, L"图块丙", ROLE_SYSTEM_PUSHBUTTON, {280, 120, 360, 152}, false},
  };
}

void Log(const char* line) {
  if (FILE* file = _wfopen(L"demo.log", L"ab")) {
    std::fprintf(file, "%s\n", line);
    std::fclose(file);
  }
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) noexcept {
  switch (msg) {
    case WM_CREATE: {
      const HINSTANCE instance = reinterpret_cast<CREATESTRUCTW*>(lparam)->hInstance;
      CreateWindowExW(0, L"BUTTON", L"记录", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 120, 32,
                      hwnd, reinterpret_cast<HMENU>(kButtonId), instance, nullptr);
      CreateWindowExW(0, L"BUTTON", L"选项", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 20, 70, 120,
                      24, hwnd, reinterpret_cast<HMENU>(kCheckId), instance, nullptr);
      CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 20,
                      110, 240, 24, hwnd, reinterpret_cast<HMENU>(kEditId), instance, nullptr);
      return 0;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == kButtonId && HIWORD(wparam) == BN_CLICKED) {
        Log("clicked");
      } else if (LOWORD(wparam) == kMenuCommandId) {
        Log("command 300");
      }
      return 0;
    case WM_KEYDOWN: {
      char line[32];
      std::snprintf(line, sizeof line, "key %u", static_cast<unsigned>(wparam));
      Log(line);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(hwnd, &paint);
      const HFONT font = CreateFontW(-24, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                                     0, 0, 0, 0, L"宋体");
      const HGDIOBJ old = SelectObject(dc, font);
      SetBkMode(dc, TRANSPARENT);
      // Two different characters in cells of their own: where CJK glyphs are missing both come
      // out as the same empty box, so a test can tell real glyphs by comparing the two cells.
      TextOutW(dc, 20, 160, L"桌", 1);
      TextOutW(dc, 60, 160, L"面", 1);
      SelectObject(dc, old);
      DeleteObject(font);
      for (const auto& part : DrawnParts()) {
        if (!part.visible) continue;
        RECT area = part.client;
        FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        DrawTextW(dc, part.name.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      }
      EndPaint(hwnd, &paint);
      return 0;
    }
    case WM_GETOBJECT:
      if (const auto answer = zevo::AnswerGetObject(hwnd, wparam, lparam, DrawnParts)) {
        return *answer;
      }
      return DefWindowProcW(hwnd, msg, wparam, lparam);
    case kTrayMessage:
      if (lparam == WM_LBUTTONUP || lparam == WM_RBUTTONUP) Log("tray click");
      return 0;
    case WM_DESTROY: {
      NOTIFYICONDATAW icon = {};
      icon.cbSize = sizeof icon;
      icon.hWnd = hwnd;
      icon.uID = 1;
      Shell_NotifyIconW(NIM_DELETE, &icon);
      Log("closed");
      PostQuitMessage(0);
      return 0;
    }
    default:
      return DefWindowProcW(hwnd, msg, wparam, lparam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR command_line, int show) {
  // Accessibility clients in other processes reach the window's object through this apartment.
  (void)CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  WNDCLASSW wc = {};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = CreateSolidBrush(RGB(0, 192, 0));
  wc.lpszClassName = L"ZevoE2eDemo";
  RegisterClassW(&wc);
  const HWND hwnd = CreateWindowExW(0, wc.lpszClassName, L"演示窗口", WS_OVERLAPPEDWINDOW, 100, 100,
                                    400, 260, nullptr, nullptr, instance, nullptr);
  if (command_line && wcsstr(command_line, L"tray")) {
    NOTIFYICONDATAW icon = {};
    icon.cbSize = sizeof icon;
    icon.hWnd = hwnd;
    icon.uID = 1;
    icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    icon.uCallbackMessage = kTrayMessage;
    icon.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    wcscpy(icon.szTip, L"演示");
    Shell_NotifyIconW(NIM_ADD, &icon);
  }
  ShowWindow(hwnd, show);
  UpdateWindow(hwnd);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
