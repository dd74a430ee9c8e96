#pragma once
// The notification-area icon of the main window, through Shell_NotifyIconW.
#include <windows.h>

#include "ports/tray_port.h"

namespace zevo {

class TrayIcon : public TrayPort {
 public:
  // The message the icon sends to the window; its lParam carries the mouse message.
  static constexpr UINT kCallbackMessage = WM_APP + 1;

  // The icon belongs to `window` and shows `icon` (not owned).
  void Attach(HWND window, HICON icon) {
    window_ = window;
    icon_ = icon;
  }
  bool Add() override;
  void Remove() override;

 private:
  HWND window_ = nullptr;
  HICON icon_ = nullptr;
};

}  // namespace zevo
