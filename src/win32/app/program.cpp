#include "win32/app/program.h"

#include <functional>

#include "shell/starter_settings.h"
#include "shell/startup.h"
#include "win32/adapters/win32_folder.h"
#include "win32/app/startup_trace.h"
#include "win32/toolkit/dialog_frame.h"

namespace zevo {
namespace {

// A fresh installation gets a first settings file with something to launch; a settings file that
// exists, even an empty one, is left as it is. Then the file is parsed on a second core while
// the windows are built: with many groups the parse takes as long as a third of building them.
Profile& PrepareSettingsFile(Profile& profile, Win32Environment& environment) {
  (void)WriteStarterSettingsIfAbsent(
      profile.Path(), NativeFileSystem(), SystemFolder(),
      [&](const std::string& path) { return environment.FileExists(path); });
  startup_trace::Mark("starter settings file checked");
  profile.ParseAhead();
  return profile;
}

}  // namespace

Program::Program()
    : ports_{shell_,    windows_,   prompts_, memory_,           environment_,
             registry_, file_hold_, clock_,   NativeFileSystem()},
      profile_(SettingsPath(environment_), NativeFileSystem()),
      appearance_(AppearancePart::Links{
          [this](COLORREF colour) { launcher_.Cells().SetGroupButtonsColour(colour); },
          [this](int status_line, int group_list) {
            launcher_.Cells().PlaceAboveBottom(status_line, group_list);
          },
          [this] { docking_.ScaleControls(); }}),
      // 热键设置 prefills from the icon the menu was opened on.
      hotkey_editor_(hotkeys_, processes_,
                     HotkeyEditorPart::Links{[this]() -> std::optional<HotkeyEditorIcon> {
                       const LauncherModel* model = launcher_.Model();
                       if (!model) return std::nullopt;
                       return HotkeyEditorIcon{model->RightClickGroup(), model->RightClickRecord()};
                     }}),
      settings_(launcher_, appearance_,
                SettingsPart::Links{
                    .hotkeys_disabled_changed =
                        [this](bool ticked) { hotkey_editor_.HotkeysDisabledChanged(ticked); },
                    .focus_hotkey_box = [this] { hotkey_editor_.FocusKeyBox(); },
                    .start_edge_docking = [this] { docking_.SwitchDockingOn(); },
                    .stop_edge_docking = [this] { docking_.SwitchDockingOff(); },
                    .end_editing_existing = [this] { hotkey_editor_.EndEditingExisting(); },
                }),
      // A trace still being written (the program was closed before it went idle) is kept.
      window_(PrepareSettingsFile(profile_, environment_), ports_, [this] {
        // The pictures' worker ends while the window it wakes still is.
        launcher_.EndPictures();
        startup_trace::Finish();
        ::ExitProcess(0);
      }) {
  profile_.OnWriteFailure([this](const WriteFailure& failure) { write_failures_.Notify(failure); });
  hotkey_editor_.UseSettingsDialog(settings_);
  if (startup_trace::Enabled()) window_.TraceStartupWith(&startup_trace::Mark);
  // The order the parts see the window's messages: the launcher's drop handling first, then the
  // hotkeys, the scheduler, the empty area and docking, the appearance and the settings dialog.
  for (MainWindowPart* part : std::initializer_list<MainWindowPart*>{
           &launcher_, &hotkeys_, &hotkey_editor_, &scheduler_, &docking_, &task_dialog_,
           &appearance_, &settings_, &icon_editing_, &desktop_}) {
    window_.AddPart(*part);
  }
  // Reminders wait while a full-screen program is in front, and those due while the computer
  // slept are shown once it wakes.
  desktop_.SubscribeQuiet([this](bool quiet) {
    if (Scheduler* scheduler = scheduler_.GetScheduler()) scheduler->HoldReminders(quiet);
  });
  desktop_.SubscribeResumed([this] {
    if (Scheduler* scheduler = scheduler_.GetScheduler()) scheduler->OnResume();
  });
}

namespace {
// For the start-up trace: the trace ends once the first page's pictures are painted too, those
// that came from the worker or, when none had to be made, those shown at once.
std::function<bool()> first_page_whole;
}  // namespace

bool Program::Start() {
  if (!window_.Create()) return false;
  startup_trace::Mark("main window and controls created");
  // The pictures are made on a worker from the first page on: the page shows its captions at once.
  if (LauncherPictures* pictures = launcher_.Pictures(); pictures && launcher_.Model()) {
    launcher_.Model()->UseIconRequests(pictures->Requests());
    if (startup_trace::Enabled()) {
      first_page_whole = [this] { return launcher_.Model() && launcher_.Model()->PageWhole(); };
      pictures->OnFirstPageWhole([] { startup_trace::Mark("first page's pictures all come"); });
    }
  }
  window_.Commands().Register(Command::StopMusic, [this] { scheduler_.StopMusic(); });
  prompts_.SetOwner(window_.Hwnd());
  if (window_.Start() == StartupResult::AnotherInstanceShown) ::ExitProcess(0);
  startup_trace::Mark("start-up done, window shown");
  return true;
}

int RunMessageLoop() {
  MSG msg{};
  bool painted = false;
  while (true) {
    if (startup_trace::Enabled() && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      // Nothing waiting: the first page has been painted, and then the pictures that came.
      if (!painted) {
        painted = true;
        startup_trace::Mark("message queue idle: first page painted");
      }
      if (first_page_whole && first_page_whole()) {
        startup_trace::Mark("message queue idle: first page's pictures painted");
        startup_trace::Finish();
      }
    }
    if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
    // The reminder and countdown windows run without a loop of their own.
    if (TakeDialogKeys(msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

}  // namespace zevo
