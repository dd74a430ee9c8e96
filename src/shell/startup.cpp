#include "shell/startup.h"

#include <charconv>
#include <optional>
#include <utility>

#include "core/profile.h"
#include "shell/app_identity.h"
#include "shell/geometry.h"

namespace zevo {
namespace {

// Runs a hook when its owner has filled it. A step that fails is skipped and start-up goes on
// with the next one.
template <typename Hook, typename... Args>
void Run(const Hook& hook, Args&&... args) {
  if (!hook) return;
  try {
    hook(std::forward<Args>(args)...);
  } catch (...) {
  }
}

std::optional<WindowId> ParseWindowId(std::string_view text) {
  WindowId id = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return id;
}

}  // namespace

std::string MarkerPath(EnvironmentPort& environment) {
  return environment.TempFolder() + "\\" + std::string(kMarkerFileName);
}

std::string SettingsPath(EnvironmentPort& environment) {
  return environment.ProgramFolder() + "\\" + std::string(kSettingsFileName);
}

bool AnotherInstanceRunning(Settings& settings, AppPorts& ports, WindowId this_window) {
  if (!settings.TextIs(SettingsKey::Run, "1")) return false;
  const std::string path = MarkerPath(ports.environment);
  Profile marker(path, ports.files);
  const FileStamp stamp = ports.files.Stamp(path);
  if (stamp.exists && !stamp.is_folder) {
    const auto other = ParseWindowId(marker.Read(kMarkerSection, kMarkerKey));
    // Only a main window of this program is a running instance. A stale marker may name a
    // handle that Windows has since given to some other program's window, and that window is
    // none of our business.
    if (other && *other != this_window && ports.windows.IsOurMainWindow(*other)) {
      ports.windows.ShowNormal(*other);
      ports.windows.MoveTo(*other, Point{230, 10});
      return true;
    }
  }
  (void)marker.Write(kMarkerSection, kMarkerKey, std::to_string(this_window));
  return false;
}

StartupResult RunStartup(Settings& settings, AppPorts& ports, MainWindowFrame& frame,
                         HomePage& home, const StartupHooks& hooks) {
  if (AnotherInstanceRunning(settings, ports, frame.Id())) {
    return StartupResult::AnotherInstanceShown;
  }

  // Held open so that a cleanup of the temporary folder cannot delete the marker under us.
  (void)ports.file_hold.Hold(MarkerPath(ports.environment));
  Run(hooks.RemoveStaleTemporaryFiles);

  const SavedGeometry saved = ReadGeometry(settings);
  Run(hooks.ScaleLayout);
  ApplyGeometry(saved, frame);
  KeepOnScreen(frame);
  Run(hooks.ApplyColours);
  frame.LetMessagesRun();
  Run(hooks.InstallDropHook);

  if (settings.NumericTestPasses(SettingsKey::StatusLine, 1)) {
    frame.LetMessagesRun();
    Run(hooks.ShowStatusLine, true);
  } else {
    Run(hooks.ShowStatusLine, false);
  }
  Run(hooks.HideBorder);
  if (settings.TextIs(SettingsKey::Background, "1")) {
    Run(hooks.ApplyBackground, settings.Text(SettingsKey::BackgroundImage));
  }
  if (settings.TextIs(SettingsKey::AfterLaunch, after_launch::kDock)) Run(hooks.StartEdgeDocking);
  if (settings.NumericTestPasses(SettingsKey::NaturalIconSize, 1)) Run(hooks.UseNaturalIconSize);
  frame.LetMessagesRun();
  if (settings.NumericTestPasses(SettingsKey::Translucent, 1)) {
    // The opacity is applied only when "tm" holds a whole number; otherwise nothing changes.
    if (const auto opacity = settings.Whole(SettingsKey::Opacity)) {
      Run(hooks.ApplyTransparency, *opacity);
    }
  }

  Run(hooks.ClearHiddenInTray);
  Run(hooks.LoadGroupList);
  Run(hooks.StartHotkeyRegistration);

  // With no usable "S" the whole condition has always counted as met, whatever "windows"
  // holds: a first start without a settings file begins hidden in the tray.
  const bool start_hidden_unreadable = !settings.Number(SettingsKey::StartHidden);
  const bool tray_mode = settings.TextIs(SettingsKey::AfterLaunch, after_launch::kTray);
  if (start_hidden_unreadable ||
      (tray_mode && settings.NumericTestPasses(SettingsKey::StartHidden, 1))) {
    Run(hooks.HideToTray);
  }
  if (settings.TextIs(SettingsKey::AfterLaunch, after_launch::kTray)) Run(hooks.AddTrayIcon);

  Run(hooks.LoadTaskTable);

  home.FirstRunMarker();
  home.VisitDay1();
  if (settings.TextIs(SettingsKey::MaximiseWebWindows, "1")) Run(hooks.StartMaximiseWebWindows);
  home.VisitDays2And3();
  home.Rearm();

  Run(hooks.SetMouseStep, 10);
  Run(hooks.EnsureTaskClock);
  return StartupResult::Running;
}

}  // namespace zevo
