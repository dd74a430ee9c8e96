#pragma once
// The program's main window for real over a settings file in a scratch folder: real windows,
// recording fakes for the other shared ports. A suite derives from it, adds the parts it tests
// in its constructor, then creates the window.
#include <string>

#include "core/profile.h"
#include "fakes/fake_ports.h"
#include "shell/app_ports.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32_test_support.h"

namespace zevo::testing {

struct MainWindowRig {
  explicit MainWindowRig(const ScratchFolder& scratch)
      : profile(scratch.Utf8(L"TAVO.INI"), NativeFileSystem()) {
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
  }
  FakeShell shell;
  Win32Windows windows;
  FakePrompts prompts;
  FakeMemory memory;
  FakeEnvironment environment;
  FakeRegistry registry;
  FakeFileHold file_hold;
  FakeClock clock;
  FakeProcesses processes;
  AppPorts ports{shell,     windows, prompts,           memory, environment, registry,
                 file_hold, clock,   NativeFileSystem()};
  Profile profile;
  // How often the window asked to end the program.
  int ended = 0;
  MainWindow window{profile, ports, [this] { ++ended; }};
};

}  // namespace zevo::testing
