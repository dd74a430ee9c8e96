#pragma once
// The hotkeys on the main window: the registration timer, the hook that hands hotkey messages
// to the dispatcher (every message goes on to the rest of the window), and the start-up steps
// the hotkeys own.
//
// main.cpp adds it after the launcher's drop handling:
//   window.AddPart(std::make_unique<HotkeysPart>(processes));
// Later windows reach the running hotkeys through Service() (the editor arms the registration
// timer and calls ApplyHotkey) and fill the two close hooks below.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "hotkeys/hotkey_service.h"
#include "hotkeys/main_window_link.h"
#include "ports/process_port.h"
#include "win32/app/main_window.h"
#include "win32/adapters/win32_hotkey_ports.h"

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

  // Hiding the program by hotkey closes these windows when they are open; filled by the
  // settings dialog and the task window.
  std::function<void()> close_settings_dialog;
  std::function<void()> close_task_dialog;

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
