#include "win32/adapters/win32_hotkey_ports.h"

namespace zevo {

void Win32WindowCommands::PostClose(WindowId window) {
  ::PostMessageW(reinterpret_cast<HWND>(window), WM_CLOSE, 0, 0);
}

void Win32WindowCommands::Show(WindowId window, ShowMode mode) {
  ::ShowWindow(reinterpret_cast<HWND>(window), static_cast<int>(mode));
}

}  // namespace zevo
