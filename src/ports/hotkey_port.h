#pragma once
// System-wide hotkeys owned by the main window.
namespace zevo {

class HotkeyPort {
 public:
  virtual ~HotkeyPort() = default;
  // Registers the combination under the identifier; `modifiers` are the standard bits
  // (Alt 1, Ctrl 2, Shift 4, Win 8). False when the system refuses it, for example because
  // another program holds the combination.
  virtual bool Register(int id, int modifiers, int key_code) = 0;
  // Frees the identifier's registration. False when nothing was registered under it.
  virtual bool Unregister(int id) = 0;
};

}  // namespace zevo
