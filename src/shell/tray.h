#pragma once
// The notification-area icon and the window's hidden-in-tray state.
#include "ports/system_port.h"
#include "ports/tray_port.h"
#include "shell/main_window_frame.h"
#include "shell/settings_keys.h"

namespace zevo {

// What the tray icon reports, already reduced to the mouse messages that matter.
enum class TrayMouse { LeftButtonUp, RightButtonUp, Other };
enum class TrayReaction { None, ShowTrayMenu };

class Tray {
 public:
  Tray(TrayPort& icon, MainWindowFrame& frame, MemoryPort& memory)
      : icon_(icon), frame_(frame), memory_(memory) {}

  void AddTrayIcon();
  // Adds the icon (a second add changes nothing) and hides the window.
  void HideToTray();
  void RemoveTrayIcon();

  // A left click brings the window back; a right click on the icon of a hidden window asks for
  // the tray menu ("关闭", "关于"), which the window pops up at the pointer.
  [[nodiscard]] TrayReaction OnTrayMouse(TrayMouse event);

  // Every resize of the main window, minimising included: a minimise in tray mode hides the
  // window to the tray.
  void OnResized(bool minimised, Settings& settings);

  // The shell lost every notification icon (Explorer restarted): put ours back if it was there,
  // or a window hidden in the tray could never be brought back.
  void OnTaskbarRecreated();

  void ClearHiddenInTray() { hidden_in_tray_ = false; }
  // The hotkey that hides the program marks the window hidden in the tray too, so the tray
  // menu is offered while it is away.
  void SetHiddenInTray(bool hidden) { hidden_in_tray_ = hidden; }
  bool HiddenInTray() const { return hidden_in_tray_; }
  // Shared with the hotkey that hides and shows the program.
  bool HiddenByToggle() const { return hidden_by_toggle_; }
  void SetHiddenByToggle(bool hidden) { hidden_by_toggle_ = hidden; }

 private:
  TrayPort& icon_;
  MainWindowFrame& frame_;
  MemoryPort& memory_;
  bool hidden_in_tray_ = false;
  bool hidden_by_toggle_ = false;
  bool icon_wanted_ = false;
};

}  // namespace zevo
