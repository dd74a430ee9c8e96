// The program's entry: binds the ports to Windows, opens the settings file beside the program,
// creates the main window with the parts of every subsystem and runs start-up.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <objbase.h>

#include <memory>
#include <optional>

#include "core/profile.h"
#include "shell/app_ports.h"
#include "shell/starter_settings.h"
#include "shell/startup.h"
#include "shell/write_failure_notifier.h"
#include "win32/adapters/win32_actions.h"
#include "win32/adapters/win32_folder.h"
#include "win32/adapters/win32_ports.h"
#include "win32/app/main_window.h"
#include "win32/app/startup_trace.h"
#include "win32/hotkeys/hotkey_editor_part.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32/launcher/icon_editing_part.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/task_window_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/docking_part.h"
#include "win32/settings/settings_part.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zevo;
  startup_trace::Mark("wWinMain entered (exe and DLLs loaded)");
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  startup_trace::Mark("common controls");
  // The shell dialogs, shell icons and shortcut objects want a single-threaded apartment.
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  startup_trace::Mark("COM");

  Win32Shell shell;
  Win32Windows windows;
  Win32Prompts prompts;
  Win32Memory memory;
  Win32Environment environment;
  Win32Registry registry;
  Win32FileHold file_hold;
  Win32Clock clock;
  Win32Processes processes;  // shared by the hotkeys and the scheduler
  FileSystem& files = NativeFileSystem();
  AppPorts ports{shell, windows, prompts, memory, environment, registry, file_hold, clock, files};

  Profile profile(SettingsPath(environment), files);
  // A fresh installation gets a first settings file with something to launch; a settings file
  // that exists, even an empty one, is left as it is.
  (void)WriteStarterSettingsIfAbsent(
      profile.Path(), files, SystemFolder(),
      [&](const std::string& path) { return environment.FileExists(path); });
  startup_trace::Mark("starter settings file checked");
  // The file is parsed on a second core while the windows are built; on one with many groups
  // the parse takes as long as a third of building them.
  profile.ParseAhead();
  WriteFailureNotifier write_failures(prompts);
  profile.OnWriteFailure([&](const WriteFailure& failure) { write_failures.Notify(failure); });

  // A trace still being written (the program was closed before it went idle) is kept.
  MainWindow window(profile, ports, [] {
    startup_trace::Finish();
    ::ExitProcess(0);
  });
  // The subsystems' parts, in the order they see the window's messages: the launcher's drop
  // handling first, then the hotkeys, the scheduler, the empty area and docking, the appearance
  // and the settings dialog.
  auto launcher_owned = std::make_unique<LauncherPart>();
  auto scheduler_owned = std::make_unique<SchedulerPart>(processes);
  LauncherPart& launcher = *launcher_owned;
  SchedulerPart& scheduler = *scheduler_owned;
  auto docking_owned = std::make_unique<DockingPart>(launcher);
  DockingPart& docking = *docking_owned;
  auto appearance_owned = std::make_unique<AppearancePart>(AppearancePart::Links{
      [&launcher](COLORREF colour) { launcher.View().SetGroupButtonsColour(colour); },
      [&launcher](int status_line, int group_list) {
        launcher.View().PlaceAboveBottom(status_line, group_list);
      },
      [&docking] { docking.ScaleControls(); }});
  AppearancePart& appearance = *appearance_owned;
  auto hotkeys_owned = std::make_unique<HotkeysPart>(processes);
  // 热键设置 prefills from the icon the menu was opened on.
  auto hotkey_editor_owned = std::make_unique<HotkeyEditorPart>(
      *hotkeys_owned, processes,
      HotkeyEditorPart::Links{[&launcher]() -> std::optional<HotkeyEditorIcon> {
        const LauncherModel* model = launcher.Model();
        if (!model) return std::nullopt;
        return HotkeyEditorIcon{model->CurrentGroup(), model->RightClickRecord()};
      }});
  HotkeyEditorPart& hotkey_editor = *hotkey_editor_owned;
  SettingsPart::Links settings_links;
  settings_links.hotkeys_disabled_changed = [&hotkey_editor](bool ticked) {
    hotkey_editor.HotkeysDisabledChanged(ticked);
  };
  settings_links.start_edge_docking = [&docking] { docking.SwitchDockingOn(); };
  settings_links.stop_edge_docking = [&docking] { docking.SwitchDockingOff(); };
  settings_links.focus_hotkey_box = [&hotkey_editor] { hotkey_editor.FocusKeyBox(); };
  settings_links.end_editing_existing = [&hotkey_editor] { hotkey_editor.EndEditingExisting(); };
  auto settings_owned = std::make_unique<SettingsPart>(launcher, appearance, settings_links);
  SettingsPart& settings = *settings_owned;
  hotkey_editor.UseSettingsDialog(settings);
  window.AddPart(std::move(launcher_owned));
  window.AddPart(std::move(hotkeys_owned));
  window.AddPart(std::move(hotkey_editor_owned));
  window.AddPart(std::move(scheduler_owned));
  window.AddPart(std::move(docking_owned));
  window.AddPart(std::make_unique<TaskWindowPart>(scheduler, launcher, processes));
  window.AddPart(std::move(appearance_owned));
  window.AddPart(std::move(settings_owned));
  window.AddPart(std::make_unique<IconEditingPart>(launcher, settings));

  if (!window.Create()) return 1;
  startup_trace::Mark("main window and controls created");
  window.Commands().Register(Command::StopMusic, [&] { scheduler.StopMusic(); });
  prompts.SetOwner(window.Hwnd());
  if (window.Start() == StartupResult::AnotherInstanceShown) ::ExitProcess(0);
  startup_trace::Mark("start-up done, window shown");

  MSG msg;
  while (true) {
    if (startup_trace::Enabled() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // Nothing waiting: the first page has been painted.
      startup_trace::Mark("message queue idle: first page painted");
      startup_trace::Finish();
    }
    if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
