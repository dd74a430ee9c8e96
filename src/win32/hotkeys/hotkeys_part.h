#pragma once
// The hotkeys on the main window: the registration timer, the hook that hands hotkey messages
// to the dispatcher (every message goes on to the rest of the window), and the start-up steps
// the hotkeys own.
//
// The program (app/program.h) adds it after the launcher's drop handling:
// Later windows reach the running hotkeys through Service() (the editor arms the registration
// timer and calls ApplyHotkey); hiding the program closes the settings dialog and the task
// window through the main window's window registry.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "hotkeys/hotkey_service.h"
#include "hotkeys/main_window_link.h"
#include "ports/process_port.h"
#include "win32/adapters/win32_hotkey_ports.h"
#include "win32/frame/main_window.h"

namespace zevo {

class HotkeysPart : public MainWindowPart, private MainWindowLink {
 public:
  explicit HotkeysPart(ProcessPort& processes);
  ~HotkeysPart() override;

  void OnCreate(MainWindow& window) override;
  void ContributeStartup(MainWindow& window, StartupHooks& hooks) override;
  std::optional<LRESULT> OnMessage(MainWindow& window, UINT message, WPARAM wparam,
                                   LPARAM lparam) override;

  // Null before the window exists.
  HotkeyService* Service() { return service_.get(); }

 private:
  // MainWindowLink
  WindowId Handle() override;
  bool HiddenByToggle() override;
  void SetHiddenByToggle(bool hidden) override;
  void SetHiddenInTray(bool hidden) override;
  void ShowWindow() override;
  void HideWindow() override;
  void CloseSettingsDialog() override;
  void CloseTaskDialog() override;
  void RemoveTrayIcon() override;
  void Close() override;

  void OnRegistrationTimer(bool armed);

  ProcessPort& processes_;
  MainWindow* window_ = nullptr;
  Win32HotkeyPort hotkeys_;
  Win32Input input_;
  Win32Clipboard clipboard_;
  Win32DeviceControl devices_;
  Win32WindowCommands window_commands_;
  std::unique_ptr<HotkeyService> service_;
  TimerId registration_timer_ = 0;
};

}  // namespace zevo
