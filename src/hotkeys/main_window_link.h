#pragma once
// What the hotkeys need from the main window, which implements this. The window's hide and show
// state is shared with its tray code, so the flags live there and are reached through here.
#include "ports/types.h"

namespace zevo {

class MainWindowLink {
 public:
  virtual ~MainWindowLink() = default;
  virtual WindowId Handle() = 0;

  virtual bool HiddenByToggle() = 0;
  virtual void SetHiddenByToggle(bool hidden) = 0;
  virtual void SetHiddenInTray(bool hidden) = 0;

  virtual void ShowWindow() = 0;
  virtual void HideWindow() = 0;

  // Hiding the program closes the settings dialog and the task window when they are open.
  virtual void CloseSettingsDialog() = 0;
  virtual void CloseTaskDialog() = 0;

  // Removes the tray icon, whether or not it is shown.
  virtual void RemoveTrayIcon() = 0;
  // Closes the main window, which ends the program through its shutdown.
  virtual void Close() = 0;
};

}  // namespace zevo
