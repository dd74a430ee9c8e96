#pragma once
// The main window: the program itself.
//
// How a subsystem plugs in
// ------------------------
// Each subsystem (launcher, appearance, hotkeys, scheduler ...) adds its share as one
// MainWindowPart, registered with one line in app/program.cpp (`window_.AddPart(...)`) before
// Create(). A part gets, through the MainWindow it is handed:
//   - the window: Hwnd(), Dpi(), Px(twips) for twips-to-pixels at the window's DPI;
//   - the settings: GetSettings() for the "TAVO" section, GetProfile() for the whole file;
//   - the operating system: Ports() (the shared ports), and its own ports it creates itself;
//   - timers: StartTimer / StartOneShot / StopTimer. Ids come from the window, so parts never
//     collide; callbacks run on the UI thread and an exception in one is swallowed there;
//   - keyed deferred calls: Timers() (a call asked for again before it ran runs once);
//   - the shared main-window operations: GetTray() (HideToTray, AddTrayIcon, HiddenInTray ...),
//     ApplyTopmost(), ShowAbout(), Close(...);
//   - the program's command table, Commands(): register what a menu command does;
//   - the program's window registry, ProgramWindowRegistry(): a window that may be closed from
//     outside registers while it is open.
// and it answers, each optional:
//   - OnCreate: WM_CREATE time; create child controls here;
//   - ContributeStartup: fill the start-up hooks this part owns (see shell/startup.h for the
//     list and the order in which start-up calls them);
//   - OnMessage: every message, parts in the order they were added, before the window's own
//     handling; return a value to answer the message and stop it there. The launcher's drop
//     handling is added first and the hotkeys after it, so they see messages in that order;
//   - OnCommand: WM_COMMAND from menus and controls; return true when the id was yours. Menu ids
//     are taken from the part's own range in `command_range` below;
//   - OnDpiChanged: the window has moved to a monitor of another DPI and already has the size
//     Windows suggested; lay out the controls again with Px().
// Nothing a part does may throw out of these calls: the window catches and drops exceptions at
// its boundary, so a fault in one part cannot take the window procedure down.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/profile.h"
#include "shell/app_ports.h"
#include "shell/commands.h"
#include "shell/home_page.h"
#include "shell/main_window_frame.h"
#include "shell/program_windows.h"
#include "shell/settings_keys.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/tray.h"
#include "ui/panel_view.h"
#include "win32/adapters/tray_icon.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/window_base.h"

namespace zevo {

class MainWindow;

// Notes that a named step of start-up has just finished (`step` is a literal).
using StartupMark = void (*)(const char* step) noexcept;

// Menu and control id ranges, one per subsystem.
namespace command_range {
inline constexpr UINT kShell = 100;       // 100..999: the window itself (tray menu)
inline constexpr UINT kLauncher = 1000;   // 1000..1999
inline constexpr UINT kSettings = 2000;   // 2000..2999: settings dialog, appearance, docking
inline constexpr UINT kHotkeys = 3000;    // 3000..3999
inline constexpr UINT kScheduler = 4000;  // 4000..4999
inline constexpr UINT kActions = 5000;    // 5000..5999
}  // namespace command_range

class MainWindowPart {
 public:
  virtual ~MainWindowPart() = default;
  virtual void OnCreate(MainWindow& /*window*/) {}
  virtual void ContributeStartup(MainWindow& /*window*/, StartupHooks& /*hooks*/) {}
  virtual std::optional<LRESULT> OnMessage(MainWindow& /*window*/, UINT /*message*/,
                                           WPARAM /*wparam*/, LPARAM /*lparam*/) {
    return std::nullopt;
  }
  virtual bool OnCommand(MainWindow& /*window*/, UINT /*id*/, UINT /*notification*/,
                         HWND /*control*/) {
    return false;
  }
  virtual void OnDpiChanged(MainWindow& /*window*/, UINT /*dpi*/) {}
};

using TimerId = UINT_PTR;

class MainWindow : public WindowBase, public MainWindowFrame {
 public:
  static constexpr UINT kTrayClose = command_range::kShell + 1;     // "关闭"
  static constexpr UINT kTrayAbout = command_range::kShell + 2;     // "关于"
  static constexpr UINT kTrayAdvanced = command_range::kShell + 3;  // "高级设置..."

  // `end_process` ends the program (ExitProcess in the real program; tests pass a recorder).
  MainWindow(Profile& profile, AppPorts& ports, std::function<void()> end_process);
  ~MainWindow() override;

  void AddPart(std::unique_ptr<MainWindowPart> part);
  // A part the caller keeps alive as long as the window.
  void AddPart(MainWindowPart& part);
  // Start-up notes each of its steps here; nothing is noted without one.
  void TraceStartupWith(StartupMark mark) { startup_mark_ = mark; }

  // Creates the window hidden, at its designed size and place, owned by a hidden window so it
  // stays out of the taskbar.
  [[nodiscard]] bool Create();
  // Runs start-up, then shows the window unless start-up hid it in the tray. The caller ends the
  // process at once when another instance was found.
  [[nodiscard]] StartupResult Start();

  // For parts.
  Settings& GetSettings() { return settings_; }
  Profile& GetProfile() { return profile_; }
  AppPorts& Ports() { return ports_; }
  Tray& GetTray() { return tray_; }
  HomePage& GetHomePage() { return home_; }
  int Px(double twips) const;
  TimerId StartTimer(UINT milliseconds, std::function<void()> tick);
  // Stops itself before the callback runs.
  TimerId StartOneShot(UINT milliseconds, std::function<void()> once);
  void StopTimer(TimerId id);
  HICON Icon() const { return icon_; }
  UiTimers& Timers() { return keyed_timers_; }
  CommandTable& Commands() { return commands_; }
  ProgramWindows& ProgramWindowRegistry() { return program_windows_; }
  void ApplyTopmost();
  void ShowAbout();
  // Ends the program the way `request` says; does not return when it ends the process.
  void Close(CloseRequest request);

  // MainWindowFrame
  WindowId Id() const override { return reinterpret_cast<WindowId>(Hwnd()); }
  double HeightTwips() override;
  double WidthTwips() override;
  double LeftTwips() override;
  double TopTwips() override;
  void SetHeightTwips(double twips) override;
  void SetWidthTwips(double twips) override;
  void SetLeftTwips(double twips) override;
  void SetTopTwips(double twips) override;
  bool OnAnyMonitor() override;
  ScreenRect NearestWorkArea() override;
  void Hide() override;
  void ShowRestored() override;
  void LetMessagesRun() override;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
  void OnDpiChanged(UINT dpi) noexcept override;
  std::optional<LRESULT> OwnHandling(UINT message, WPARAM wparam, LPARAM lparam);
  void OnTimer(TimerId id);
  void OnTrayMessage(UINT mouse_message);
  void ShowTrayMenu();
  RECT WindowRectPx() const;
  RECT RestoredRectPx() const;
  ShutdownHooks MakeShutdownHooks();

  Profile& profile_;
  AppPorts& ports_;
  std::function<void()> end_process_;
  Settings settings_;
  HomePage home_;
  TrayIcon tray_icon_;
  Tray tray_;
  std::vector<MainWindowPart*> parts_;
  std::vector<std::unique_ptr<MainWindowPart>> owned_parts_;
  struct Timer {
    std::function<void()> callback;
    bool once = false;
  };
  std::map<TimerId, Timer> timers_;
  TimerId next_timer_ = 1;
  // UiTimers on the window's timers: a key names at most one pending timer.
  class KeyedTimers : public UiTimers {
   public:
    explicit KeyedTimers(MainWindow& window) : window_(window) {}
    void Once(int key, int milliseconds, std::function<void()> call) override;
    void Repeat(int key, int milliseconds, std::function<void()> call) override;
    void Stop(int key) override;

   private:
    MainWindow& window_;
    std::map<int, TimerId> ids_;
  };
  KeyedTimers keyed_timers_{*this};
  CommandTable commands_;
  ProgramWindows program_windows_;
  HICON icon_ = nullptr;
  HWND owner_ = nullptr;
  bool closing_ = false;
  StartupMark startup_mark_ = nullptr;
};

}  // namespace zevo
