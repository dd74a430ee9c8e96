#pragma once
// The services the hotkeys reach the system through, handed in by the main window.
#include "hotkeys/main_window_link.h"
#include "ports/clipboard_port.h"
#include "ports/device_control_port.h"
#include "ports/hotkey_port.h"
#include "ports/input_port.h"
#include "ports/process_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "ports/window_command_port.h"
#include "ports/window_port.h"

namespace zevo {

struct HotkeyPorts {
  HotkeyPort& hotkeys;
  ShellPort& shell;
  ProcessPort& processes;
  EnvironmentPort& environment;
  InputPort& input;
  ClipboardPort& clipboard;
  DeviceControlPort& devices;
  WindowPort& windows;
  WindowCommandPort& window_commands;
  MemoryPort& memory;
  MainWindowLink& main_window;
};

}  // namespace zevo
