#include "win32/frame/main_window.h"

#include <utility>

#include "core/stale_temporary_files.h"
#include "core/units.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_menus.h"
#include "shell/about.h"
#include "shell/app_identity.h"
#include "shell/topmost.h"
#include "ui/palette.h"
#include "win32/adapters/win32_folder.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/popup_menu.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr wchar_t kOwnerClass[] = L"ZevoMainWindowOwner";
constexpr DWORD kStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_ACCEPTFILES;

HICON LoadAppIcon(int size) {
  auto* icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                               IMAGE_ICON, size, size, LR_SHARED));
  return icon ? icon : ::LoadIconW(nullptr, IDI_APPLICATION);
}

// Notes the end of each start-up step in the start-up trace.
template <typename... Args>
void Traced(std::function<void(Args...)>& step, const char* name, StartupMark mark) {
  if (!step) return;
  step = [inner = std::move(step), name, mark](Args... args) {
    inner(args...);
    if (mark) mark(name);
  };
}

void TraceSteps(StartupHooks& h, StartupMark mark) {
  Traced(h.RemoveStaleTemporaryFiles, "step: stale temporary files", mark);
  Traced(h.ScaleLayout, "step: layout scaling", mark);
  Traced(h.ApplyColours, "step: colours", mark);
  Traced(h.InstallDropHook, "step: drop hook", mark);
  Traced(h.ShowStatusLine, "step: status line", mark);
  Traced(h.HideBorder, "step: highlight frame", mark);
  Traced(h.ApplyBackground, "step: background picture", mark);
  Traced(h.StartEdgeDocking, "step: docking", mark);
  Traced(h.UseNaturalIconSize, "step: natural icon size", mark);
  Traced(h.ApplyTransparency, "step: transparency", mark);
  Traced(h.LoadGroupList, "step: group list and first page (icons)", mark);
  Traced(h.StartHotkeyRegistration, "step: hotkey timer", mark);
  Traced(h.ClearHiddenInTray, "step: tray state", mark);
  Traced(h.HideToTray, "step: hide to tray", mark);
  Traced(h.AddTrayIcon, "step: tray icon", mark);
  Traced(h.LoadTaskTable, "step: task table", mark);
  Traced(h.StartMaximiseWebWindows, "step: web window maximiser", mark);
  Traced(h.SetMouseStep, "step: mouse step", mark);
  Traced(h.EnsureTaskClock, "step: task clock", mark);
}

}  // namespace

MainWindow::MainWindow(Profile& profile, AppPorts& ports, std::function<void()> end_process)
    : profile_(profile),
      ports_(ports),
      end_process_(std::move(end_process)),
      settings_(profile),
      home_(settings_, ports.shell, ports.registry, ports.clock,
            HomePageAddress(ports.environment)),
      tray_(tray_icon_, *this, ports.memory) {}

MainWindow::~MainWindow() {
  closing_ = true;  // tearing the object down is no request to end the program
  for (const auto& [id, timer] : timers_) ::KillTimer(Hwnd(), id);
  if (owner_) ::DestroyWindow(owner_);  // takes the owned main window with it
}

void MainWindow::AddPart(MainWindowPart& part) { parts_.push_back(&part); }

void MainWindow::AddPart(std::unique_ptr<MainWindowPart> part) {
  parts_.push_back(part.get());
  owned_parts_.push_back(std::move(part));
}

bool MainWindow::Create() {
  WNDCLASSEXW owner_class{};
  owner_class.cbSize = sizeof owner_class;
  owner_class.lpfnWndProc = ::DefWindowProcW;
  owner_class.hInstance = ::GetModuleHandleW(nullptr);
  owner_class.lpszClassName = kOwnerClass;
  if (!::RegisterClassExW(&owner_class) && ::GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
    return false;
  }
  // A hidden owner keeps the main window out of the taskbar while it keeps its ordinary
  // caption and minimise box (a tool window would lose both).
  owner_ = ::CreateWindowExW(0, kOwnerClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
  if (!owner_) return false;

  icon_ = LoadAppIcon(::GetSystemMetrics(SM_CXICON));
  WNDCLASSEXW wc{};
  wc.style = CS_DBLCLKS;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hIcon = icon_;
  wc.hIconSm = LoadAppIcon(::GetSystemMetrics(SM_CXSMICON));
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = nullptr;  // painted in WM_ERASEBKGND with the current back colour
  const std::wstring class_name = Wide(kMainWindowClass);
  wc.lpszClassName = class_name.c_str();
  if (!RegisterWindowClass(wc)) return false;

  const int dpi = static_cast<int>(::GetDpiForSystem());
  // The designed size and place are the launcher layout's, which the controls are placed in.
  const RECT design{TwipsToPixels(kDesignWindowLeft, dpi), TwipsToPixels(kDesignWindowTop, dpi),
                    TwipsToPixels(kDesignWindowLeft + kDesignWindowWidth, dpi),
                    TwipsToPixels(kDesignWindowTop + kDesignWindowHeight, dpi)};
  if (!CreateWindowOf(class_name.c_str(), kExStyle, kStyle, Wide(kMainWindowTitle), owner_,
                      design)) {
    return false;
  }
  // The monitor the window landed on may have another DPI than the system's.
  ::SetWindowPos(Hwnd(), nullptr, Px(kDesignWindowLeft), Px(kDesignWindowTop),
                 Px(kDesignWindowWidth), Px(kDesignWindowHeight), SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

StartupResult MainWindow::Start() {
  StartupHooks hooks;
  hooks.RemoveStaleTemporaryFiles = [this] {
    Win32Folder folder;
    (void)RemoveStaleTemporaryFiles(profile_.Path(), folder);
  };
  hooks.ClearHiddenInTray = [this] { tray_.ClearHiddenInTray(); };
  hooks.HideToTray = [this] { tray_.HideToTray(); };
  hooks.AddTrayIcon = [this] { tray_.AddTrayIcon(); };
  for (auto& part : parts_) {
    try {
      part->ContributeStartup(*this, hooks);
    } catch (...) {
    }
  }
  if (startup_mark_) {
    TraceSteps(hooks, startup_mark_);
    // The first read parses the whole settings file; traced on its own, it would otherwise be
    // counted in whichever step reads first.
    (void)settings_.Text(SettingsKey::Run);
    startup_mark_("settings file read and parsed");
  }
  const StartupResult result = RunStartup(settings_, ports_, *this, home_, hooks);
  if (result == StartupResult::Running && !tray_.HiddenInTray()) {
    ::ShowWindow(Hwnd(), SW_SHOWNORMAL);
  }
  return result;
}

int MainWindow::Px(double twips) const { return TwipsToPixels(twips, static_cast<int>(Dpi())); }

TimerId MainWindow::StartTimer(UINT milliseconds, std::function<void()> tick) {
  if (!Hwnd()) return 0;
  const TimerId id = next_timer_++;
  timers_[id] = Timer{std::move(tick), false};
  ::SetTimer(Hwnd(), id, milliseconds, nullptr);
  return id;
}

TimerId MainWindow::StartOneShot(UINT milliseconds, std::function<void()> once) {
  const TimerId id = StartTimer(milliseconds, std::move(once));
  if (id) timers_[id].once = true;
  return id;
}

void MainWindow::StopTimer(TimerId id) {
  if (timers_.erase(id) && Hwnd()) ::KillTimer(Hwnd(), id);
}

void MainWindow::OnTimer(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  std::function<void()> callback = it->second.callback;  // the callback may stop its timer
  if (it->second.once) StopTimer(id);
  if (callback) callback();
}

void MainWindow::KeyedTimers::Once(int key, int milliseconds, std::function<void()> call) {
  Stop(key);
  ids_[key] =
      window_.StartOneShot(static_cast<UINT>(milliseconds), [this, key, call = std::move(call)] {
        ids_.erase(key);
        if (call) call();
      });
}

void MainWindow::KeyedTimers::Repeat(int key, int milliseconds, std::function<void()> call) {
  Stop(key);
  ids_[key] = window_.StartTimer(static_cast<UINT>(milliseconds), std::move(call));
}

void MainWindow::KeyedTimers::Stop(int key) {
  auto it = ids_.find(key);
  if (it == ids_.end()) return;
  window_.StopTimer(it->second);
  ids_.erase(it);
}

void MainWindow::ApplyTopmost() { zevo::ApplyTopmost(settings_, ports_.windows, Id()); }

void MainWindow::ShowAbout() { zevo::ShowAbout(settings_, ports_, Id()); }

ShutdownHooks MainWindow::MakeShutdownHooks() {
  ShutdownHooks hooks;
  hooks.RemoveTrayIcon = [this] { tray_.RemoveTrayIcon(); };
  hooks.EndProcess = end_process_;
  return hooks;
}

void MainWindow::Close(CloseRequest request) {
  if (closing_) return;
  closing_ = true;
  zevo::Close(request, settings_, ports_, *this, home_, MakeShutdownHooks());
}

RECT MainWindow::WindowRectPx() const {
  RECT rect{};
  ::GetWindowRect(Hwnd(), &rect);
  return rect;
}

RECT MainWindow::RestoredRectPx() const {
  // A minimised window's own rectangle is its icon's (tiny, or far off the screen). Saving that
  // would bring the window back as a speck, so while minimised the rectangle it will have when
  // restored counts.
  if (!::IsIconic(Hwnd())) return WindowRectPx();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  if (!::GetWindowPlacement(Hwnd(), &placement)) return WindowRectPx();
  RECT rect = placement.rcNormalPosition;
  // The placement is in work-area coordinates: shift it by where the work area starts on its
  // monitor (a taskbar at the left or top edge).
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (::GetMonitorInfoW(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
    ::OffsetRect(&rect, monitor.rcWork.left - monitor.rcMonitor.left,
                 monitor.rcWork.top - monitor.rcMonitor.top);
  }
  return rect;
}

double MainWindow::HeightTwips() {
  const RECT r = RestoredRectPx();
  return PixelsToTwips(r.bottom - r.top, static_cast<int>(Dpi()));
}
double MainWindow::WidthTwips() {
  const RECT r = RestoredRectPx();
  return PixelsToTwips(r.right - r.left, static_cast<int>(Dpi()));
}
double MainWindow::LeftTwips() {
  return PixelsToTwips(RestoredRectPx().left, static_cast<int>(Dpi()));
}
double MainWindow::TopTwips() {
  return PixelsToTwips(RestoredRectPx().top, static_cast<int>(Dpi()));
}

bool MainWindow::OnAnyMonitor() {
  const RECT rect = RestoredRectPx();
  return ::MonitorFromRect(&rect, MONITOR_DEFAULTTONULL) != nullptr;
}

ScreenRect MainWindow::NearestWorkArea() {
  const RECT rect = RestoredRectPx();
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &monitor)) {
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  }
  const int dpi = static_cast<int>(Dpi());
  const RECT& work = monitor.rcWork;
  return ScreenRect{PixelsToTwips(work.left, dpi), PixelsToTwips(work.top, dpi),
                    PixelsToTwips(work.right - work.left, dpi),
                    PixelsToTwips(work.bottom - work.top, dpi)};
}

void MainWindow::SetHeightTwips(double twips) {
  const RECT r = WindowRectPx();
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, r.right - r.left, Px(twips),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void MainWindow::SetWidthTwips(double twips) {
  const RECT r = WindowRectPx();
  ::SetWindowPos(Hwnd(), nullptr, 0, 0, Px(twips), r.bottom - r.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void MainWindow::SetLeftTwips(double twips) {
  const RECT r = WindowRectPx();
  ::SetWindowPos(Hwnd(), nullptr, Px(twips), r.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
void MainWindow::SetTopTwips(double twips) {
  const RECT r = WindowRectPx();
  ::SetWindowPos(Hwnd(), nullptr, r.left, Px(twips), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::Hide() { ::ShowWindow(Hwnd(), SW_HIDE); }

void MainWindow::ShowRestored() { ::ShowWindow(Hwnd(), SW_RESTORE); }

void MainWindow::LetMessagesRun() {
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

void MainWindow::ShowTrayMenu() {
  UniqueMenu menu = BuildPopupMenu(TrayMenuEntries(), [this](const MenuEntry& entry) {
    switch (entry.command) {
      case LauncherCommand::Close:
        return PopupItem{kTrayClose, entry.caption};
      case LauncherCommand::Advanced:
        return PopupItem{kTrayAdvanced, entry.caption, commands_.Handles(entry.command)};
      default:
        return PopupItem{kTrayAbout, entry.caption};
    }
  });
  if (!menu) return;
  POINT at{};
  ::GetCursorPos(&at);
  // Without the foreground the menu would not close when the user clicks elsewhere.
  ::SetForegroundWindow(Hwnd());
  ::TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, at.x, at.y, 0, Hwnd(), nullptr);
  ::PostMessageW(Hwnd(), WM_NULL, 0, 0);
}

void MainWindow::OnTrayMessage(UINT mouse_message) {
  TrayMouse event = TrayMouse::Other;
  if (mouse_message == WM_LBUTTONUP) event = TrayMouse::LeftButtonUp;
  if (mouse_message == WM_RBUTTONUP) event = TrayMouse::RightButtonUp;
  if (tray_.OnTrayMouse(event) == TrayReaction::ShowTrayMenu) ShowTrayMenu();
}

std::optional<LRESULT> MainWindow::OwnHandling(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      tray_icon_.Attach(Hwnd(), icon_);
      for (auto& part : parts_) {
        part->OnCreate(*this);
        if (startup_mark_) startup_mark_("a part's controls created");
      }
      return 0;
    case WM_ERASEBKGND: {
      // The appearance part paints the colour and picture; without it, the designed green.
      RECT client{};
      ::GetClientRect(Hwnd(), &client);
      const UniqueBrush green(::CreateSolidBrush(ToColorref(kDialogGreen)));
      ::FillRect(reinterpret_cast<HDC>(wparam), &client, green.get());
      return 1;
    }
    case WM_TIMER:
      if (timers_.count(static_cast<TimerId>(wparam))) {
        OnTimer(static_cast<TimerId>(wparam));
        return 0;
      }
      return std::nullopt;
    case WM_COMMAND: {
      const UINT id = LOWORD(wparam);
      if (id == kTrayClose) {
        Close(CloseRequest::TrayClose);
        return 0;
      }
      if (id == kTrayAbout) {
        ShowAbout();
        return 0;
      }
      if (id == kTrayAdvanced) {
        (void)commands_.Run(Command::Advanced);
        return 0;
      }
      for (auto& part : parts_) {
        if (part->OnCommand(*this, id, HIWORD(wparam), reinterpret_cast<HWND>(lparam))) return 0;
      }
      return std::nullopt;
    }
    case TrayIcon::kCallbackMessage:
      OnTrayMessage(static_cast<UINT>(LOWORD(lparam)));
      return 0;
    case WM_CLOSE:
      Close(CloseRequest::WindowClose);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) Close(CloseRequest::WindowClose);
      return 0;
    case WM_DESTROY:
      Close(CloseRequest::Unload);
      return 0;
    default:
      return std::nullopt;
  }
}

void MainWindow::OnDpiChanged(UINT dpi) noexcept {
  for (auto& part : parts_) {
    try {
      part->OnDpiChanged(*this, dpi);
    } catch (...) {
    }
  }
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  static const UINT taskbar_created = ::RegisterWindowMessageW(L"TaskbarCreated");
  try {
    if (message == taskbar_created && taskbar_created != 0) tray_.OnTaskbarRecreated();
    for (auto& part : parts_) {
      if (auto answer = part->OnMessage(*this, message, wparam, lparam)) {
        if (message == WM_PAINT && startup_mark_) startup_mark_("main window painted");
        return *answer;
      }
    }
    if (auto answer = OwnHandling(message, wparam, lparam)) return *answer;
  } catch (...) {
    // A fault in one handler must not take the window down; the message gets the default.
  }
  return ::DefWindowProcW(Hwnd(), message, wparam, lparam);
}

}  // namespace zevo
