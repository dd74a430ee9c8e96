#pragma once
// A main window's hotkeys over an in-memory settings file and recording fakes of every port.
#include <string>

#include "fakes/fake_clipboard_port.h"
#include "fakes/fake_device_control_port.h"
#include "fakes/fake_hotkey_port.h"
#include "fakes/fake_input_port.h"
#include "fakes/fake_main_window_link.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_window_command_port.h"
#include "fakes/settings_file_rig.h"
#include "hotkeys/hotkey_service.h"

namespace zevo::testing {

struct HotkeysFixture : SettingsFileRig {
  FakeHotkeyPort hotkeys;
  FakeShell shell;
  FakeProcesses processes;
  FakeEnvironment environment;
  FakeInputPort input;
  FakeClipboardPort clipboard;
  FakeDeviceControlPort devices;
  FakeWindows windows;
  FakeWindowCommandPort window_commands;
  FakeMemory memory;
  FakeMainWindowLink main_window;
  HotkeyService service{
      profile, HotkeyPorts{hotkeys, shell, processes, environment, input, clipboard, devices,
                           windows, window_commands, memory, main_window}};

  explicit HotkeysFixture(const std::string& ini = "") {
    if (!ini.empty()) Put(ini);
  }

  // A hotkey message as the system posts it, through the main window's message handling.
  void Press(int number) {
    service.OnWindowMessage(kHotkeyMessage, static_cast<std::uintptr_t>(number));
  }

  // What the system would deliver for a key combination: the registered identifier's message.
  void PressKeys(int modifiers, int key_code) {
    if (const int id = hotkeys.Pressed(modifiers, key_code)) Press(id);
  }

  // Start-up followed by the registration timer's first tick.
  void StartAndTick() {
    service.Start();
    service.Registration().Tick();
  }
};

}  // namespace zevo::testing
