#pragma once
// The operating-system services of the whole program, handed to every model that needs them.
// main.cpp binds them to the Win32 adapters; tests bind them to the recording fakes. Services
// that only one subsystem uses (processes, power, the tray icon ...) stay with that subsystem.
#include "core/file_system.h"
#include "ports/clock_port.h"
#include "ports/prompt_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "ports/window_port.h"

namespace zevo {

struct AppPorts {
  ShellPort& shell;
  WindowPort& windows;
  PromptPort& prompts;
  MemoryPort& memory;
  EnvironmentPort& environment;
  RegistryPort& registry;
  FileHoldPort& file_hold;
  ClockPort& clock;
  FileSystem& files;
};

}  // namespace zevo
