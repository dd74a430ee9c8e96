#include "win32/adapters/win32_hotkey_ports.h"

namespace zevo {

bool Win32HotkeyPort::Register(int id, int modifiers, int key_code) {
  return ::RegisterHotKey(owner_, id, static_cast<UINT>(modifiers), static_cast<UINT>(key_code)) !=
         FALSE;
}

bool Win32HotkeyPort::Unregister(int id) { return ::UnregisterHotKey(owner_, id) != FALSE; }

}  // namespace zevo
