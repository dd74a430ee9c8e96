#pragma once
// The launcher's model and its real view over a settings file on disk, with the real shell
// adapters and recording fakes for the shared ports.
#include <string>

#include "core/profile.h"
#include "fakes/fake_launcher_view.h"
#include "fakes/fake_ports.h"
#include "launcher/launcher_model.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/launcher/launcher_cells.h"

namespace zevo::testing {

struct LauncherRig {
  explicit LauncherRig(const std::string& settings_path) : profile(settings_path) {
    view.SetModel(&model);
  }
  Profile profile;
  FakeShell shell;
  FakeWindows windows;
  FakePrompts prompts;
  FakeMemory memory;
  Win32ShellIcon shell_icons;
  ShellIconCache cache{shell_icons};
  Win32FileListing listing;
  Win32Shortcuts shortcuts;
  Win32Sound sound;
  FakeLauncherHost host;
  LauncherCells view{1000, shell_icons};
  LauncherModel model{
      LauncherPorts{profile, shell, windows, prompts, memory, cache, listing, shortcuts, sound},
      view, host};
};

}  // namespace zevo::testing
