// The program's entry: binds the ports to Windows, opens the settings file beside the program,
// creates the main window with the parts of every subsystem and runs start-up.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <objbase.h>

#include <memory>

#include "core/profile.h"
#include "shell/app_ports.h"
#include "shell/startup.h"
#include "shell/write_failure_notifier.h"
#include "win32/adapters/win32_actions.h"
#include "win32/adapters/win32_ports.h"
#include "win32/app/main_window.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/task_window_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/settings_part.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zevo;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  // The shell dialogs, shell icons and shortcut objects want a single-threaded apartment.
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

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
  WriteFailureNotifier write_failures(prompts);
  profile.OnWriteFailure([&](const WriteFailure& failure) { write_failures.Notify(failure); });

  MainWindow window(profile, ports, [] { ::ExitProcess(0); });
  // The subsystems' parts, in the order they see the window's messages: the launcher's drop
  // handling first, then the hotkeys, the scheduler, the appearance and the settings dialog.
  auto launcher_owned = std::make_unique<LauncherPart>();
  auto scheduler_owned = std::make_unique<SchedulerPart>(processes);
  LauncherPart& launcher = *launcher_owned;
  SchedulerPart& scheduler = *scheduler_owned;
  auto appearance_owned = std::make_unique<AppearancePart>(AppearancePart::Links{
      [&launcher](COLORREF colour) { launcher.View().SetGroupButtonsColour(colour); },
      [&launcher](int status_line, int group_list) {
        launcher.View().PlaceAboveBottom(status_line, group_list);
      },
      {}});
  AppearancePart& appearance = *appearance_owned;
  SettingsPart::Links settings_links;
  settings_links.hotkeys_disabled_changed = [&window](bool ticked) {
    (void)window.GetSettings().Write(SettingsKey::Hotkeys, ticked ? "0" : "1");
  };
  window.AddPart(std::move(launcher_owned));
  window.AddPart(std::make_unique<HotkeysPart>(processes));
  window.AddPart(std::move(scheduler_owned));
  window.AddPart(std::make_unique<TaskWindowPart>(scheduler, launcher, processes));
  window.AddPart(std::move(appearance_owned));
  window.AddPart(std::make_unique<SettingsPart>(launcher, appearance, settings_links));

  if (!window.Create()) return 1;
  window.Commands().Register(Command::StopMusic, [&] { scheduler.StopMusic(); });
  prompts.SetOwner(window.Hwnd());
  if (window.Start() == StartupResult::AnotherInstanceShown) ::ExitProcess(0);

  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}
