// same_imports_window: the floor of the cold start. A window that pays the platform cost
// zevo.exe pays before its own work: the same DLLs loaded at start (every library zevo.exe
// imports at load time is imported here, and no other), the same manifest and resources (the
// common controls 6 and the DPI awareness), the common controls, COM and OLE started on the
// thread. It shows one window titled "同导入窗口" with a line of text and runs until it is closed.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <ole2.h>
#include <shellapi.h>

// One function of each library zevo.exe imports at load time, so the linker keeps the import:
// a library nobody refers to would be dropped and not loaded at start. The table has external
// linkage so that the compiler keeps it although nothing reads it. The libraries zevo.exe loads
// on first use (src/win32/app/delayload) are not imported: they cost zevo.exe nothing at start.
extern const void* const kZevoImports[];
const void* const kZevoImports[] = {
    reinterpret_cast<const void*>(&::RegOpenKeyExW),   // advapi32
    reinterpret_cast<const void*>(&::SHGetFileInfoW),  // shell32
};

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(hwnd, &paint);
    ::TextOutW(dc, 20, 20, L"同导入窗口", 5);
    ::EndPaint(hwnd, &paint);
    return 0;
  }
  if (message == WM_DESTROY) ::PostQuitMessage(0);
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  (void)::OleInitialize(nullptr);
  WNDCLASSEXW wc{sizeof wc};
  wc.lpfnWndProc = WindowProc;
  wc.hInstance = instance;
  wc.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = L"ZevoSameImportsWindow";
  ::RegisterClassExW(&wc);
  HWND hwnd =
      ::CreateWindowExW(0, wc.lpszClassName, L"同导入窗口", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 620, 400, nullptr, nullptr, instance, nullptr);
  ::ShowWindow(hwnd, show);
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  ::OleUninitialize();
  return 0;
}
