#pragma once
// Start-up: the main window's load, one step after the other.
//
// The steps this module decides itself: the single-instance check through the marker file, the
// marker held open, the saved geometry, the gating of every later step by its settings key, the
// first-run marker and the monthly home-page visit. Every step that belongs to another part of
// the program is a named hook below; the main window fills each hook from the part that owns it
// (see MainWindowPart::ContributeStartup). A hook nobody has filled yet is skipped.
//
// Like every handler of this program, start-up skips a step that fails and goes on with the
// next; only a running instance ends it early.
#include <functional>
#include <string>

#include "shell/app_ports.h"
#include "shell/home_page.h"
#include "shell/main_window_frame.h"
#include "shell/settings_keys.h"

namespace zevo {

struct StartupHooks {
  // Removes the temporary files a write of the settings file left behind when the program was
  // killed in the middle of it. Filled by the main window.
  std::function<void()> RemoveStaleTemporaryFiles;
  // Proportional layout scaling of the controls. Filled by the appearance settings.
  std::function<void()> ScaleLayout;
  // Window and control colours from the settings. Filled by the appearance settings.
  std::function<void()> ApplyColours;
  // The file-drop hook on the main window. Filled by the launcher.
  std::function<void()> InstallDropHook;
  // Shows (true) or hides the status line under the icon grid. Filled by the launcher.
  std::function<void(bool shown)> ShowStatusLine;
  // Hides the icon highlight frame if it is shown. Filled by the launcher.
  std::function<void()> HideBorder;
  // Loads the picture file as the window's background; a missing or bad file changes nothing.
  // Filled by the appearance settings.
  std::function<void(const std::string& picture_path)> ApplyBackground;
  // Docking at the screen edge with automatic hiding. Filled by the docking settings.
  std::function<void()> StartEdgeDocking;
  // Draws the 32 icon images at their own size instead of stretched. Filled by the launcher.
  std::function<void()> UseNaturalIconSize;
  // Sets the window's opacity (0..255). Filled by the appearance settings.
  std::function<void(int opacity)> ApplyTransparency;
  // Fills the group list and shows the first group's home page. Filled by the launcher.
  std::function<void()> LoadGroupList;
  // Arms the one-shot timer that registers the hotkeys. Filled by the hotkeys.
  std::function<void()> StartHotkeyRegistration;
  // Tray state and icon. Filled by the main window itself.
  std::function<void()> ClearHiddenInTray;
  std::function<void()> HideToTray;
  std::function<void()> AddTrayIcon;
  // Loads the task table and, when a task runs a delay after start-up, starts the
  // seconds-since-start counter. Filled by the scheduler.
  std::function<void()> LoadTaskTable;
  // Starts the repeating check that maximises browser windows. Filled by the appearance
  // settings.
  std::function<void()> StartMaximiseWebWindows;
  // The step of the mouse emulation, in pixels. Filled by the hotkeys.
  std::function<void(int pixels)> SetMouseStep;
  // Makes sure the one-second task clock runs (a little after the rest of start-up; the hook
  // may defer itself). Filled by the scheduler.
  std::function<void()> EnsureTaskClock;
};

enum class StartupResult {
  Running,
  // Another instance was found, shown and moved; this process must end now, touching nothing.
  AnotherInstanceShown,
};

// Where the marker of a running instance lives: the "tmp" folder + "\tavorin.ini".
std::string MarkerPath(EnvironmentPort& environment);
// The settings file beside the program.
std::string SettingsPath(EnvironmentPort& environment);

// The single-instance check, done only when "run" is "1". Returns true when another instance
// was shown and this one must end. Otherwise the marker names this window afterwards.
[[nodiscard]] bool AnotherInstanceRunning(Settings& settings, AppPorts& ports,
                                          WindowId this_window);

[[nodiscard]] StartupResult RunStartup(Settings& settings, AppPorts& ports, MainWindowFrame& frame,
                                       HomePage& home, const StartupHooks& hooks);

}  // namespace zevo
