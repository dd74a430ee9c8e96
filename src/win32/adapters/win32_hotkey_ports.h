#pragma once
// The Win32 adapters of the hotkeys' own ports.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/clipboard_port.h"
#include "ports/device_control_port.h"
#include "ports/hotkey_port.h"
#include "ports/input_port.h"
#include "ports/window_command_port.h"

namespace zevo {

// RegisterHotKey for one window, which then receives WM_HOTKEY with the identifier.
class Win32HotkeyPort : public HotkeyPort {
 public:
  explicit Win32HotkeyPort(HWND owner = nullptr) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }
  bool Register(int id, int modifiers, int key_code) override;
  bool Unregister(int id) override;

 private:
  HWND owner_;
};

// SendInput, GetCursorPos and SetCursorPos.
class Win32Input : public InputPort {
 public:
  void SendKeys(const std::vector<KeyEvent>& events) override;
  void Click(MouseButton button) override;
  Point CursorPos() override;
  void SetCursorPos(Point pixels) override;

  // The INPUT records for the events, in order; exposed so a test can look at the flags.
  static std::vector<INPUT> KeyInputs(const std::vector<KeyEvent>& events);
  // The key-ups that let go of the modifiers `held` reports down (SendKeys asks the keyboard).
  static std::vector<INPUT> ModifierReleases(const std::function<bool(WORD vk)>& held);
};

class Win32Clipboard : public ClipboardPort {
 public:
  std::optional<std::string> Text() override;
};

// WM_APPCOMMAND, WM_SYSCOMMAND with SC_MONITORPOWER, and mciSendString.
class Win32DeviceControl : public DeviceControlPort {
 public:
  void SendAppCommand(WindowId window, std::uintptr_t first, std::uintptr_t second) override;
  void MonitorLowPower(WindowId window) override;
  void MediaCommand(const std::string& command) override;
};

class Win32WindowCommands : public WindowCommandPort {
 public:
  void PostClose(WindowId window) override;
  void Show(WindowId window, ShowMode mode) override;
};

}  // namespace zevo
