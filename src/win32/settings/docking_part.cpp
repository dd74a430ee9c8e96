#include "win32/settings/docking_part.h"

#include <vector>

#include "core/units.h"
#include "launcher/launcher_access.h"
#include "settings/main_window_scaling.h"

namespace zevo {
namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) {
    const RECT& r = info.rcMonitor;  // the full area: docking hides behind a taskbar too
    reinterpret_cast<std::vector<Rect>*>(data)->push_back({r.left, r.top, r.right, r.bottom});
  }
  return TRUE;
}

int DpiOf(HWND hwnd) {
  const UINT dpi = ::GetDpiForWindow(hwnd);
  return dpi ? static_cast<int>(dpi) : kDefaultDpi;
}

}  // namespace

// The main window, the cursor and the monitors as docking reads them.
class DockingPart::Host : public DockingHost {
 public:
  Host(HWND hwnd, WindowId id, WindowPort& windows) : hwnd_(hwnd), id_(id), windows_(windows) {}
  Point CursorPos() override {
    POINT p{};
    ::GetCursorPos(&p);
    return {p.x, p.y};
  }
  Rect WindowRect() override {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    return {r.left, r.top, r.right, r.bottom};
  }
  FrameInsets FrameInset() override { return windows_.FrameInset(id_); }
  bool IsMinimised() override { return ::IsIconic(hwnd_) != FALSE; }
  int Dpi() override { return DpiOf(hwnd_); }
  std::vector<Rect> Monitors() override {
    std::vector<Rect> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
  }
  void MoveTo(Point p) override {
    ::SetWindowPos(hwnd_, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  HWND hwnd_;
  WindowId id_;
  WindowPort& windows_;
};

// The main window's size and state as the proportional layout reads them; its controls are
// the launcher's, at their places in twips, which the launcher's cells keep across DPI changes.
class DockingPart::Controls : public MainWindowControls {
 public:
  Controls(HWND hwnd, LauncherModel& launcher) : MainWindowControls(launcher), hwnd_(hwnd) {}

  bool IsMinimised() override { return ::IsIconic(hwnd_) != FALSE; }
  TwipsRect OuterTwips() override {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    const int dpi = DpiOf(hwnd_);
    auto twips = [dpi](int px) { return static_cast<int>(PixelsToTwips(px, dpi)); };
    return {twips(r.left), twips(r.top), twips(r.right - r.left), twips(r.bottom - r.top)};
  }
  double InnerWidthTwips() override { return PixelsToTwips(Client().right, DpiOf(hwnd_)); }
  double InnerHeightTwips() override { return PixelsToTwips(Client().bottom, DpiOf(hwnd_)); }

 private:
  RECT Client() const {
    RECT r{};
    ::GetClientRect(hwnd_, &r);
    return r;
  }
  HWND hwnd_;
};

DockingPart::DockingPart(LauncherAccess& launcher) : launcher_(launcher) {}

DockingPart::~DockingPart() = default;

void DockingPart::OnCreate(MainWindow& window) {
  host_ = std::make_unique<Host>(window.Hwnd(), window.Id(), window.Ports().windows);
  docking_ = std::make_unique<EdgeDocking>(window.GetSettings(), *host_, window.Timers());
  if (LauncherModel* launcher = launcher_.Model()) {
    controls_ = std::make_unique<Controls>(window.Hwnd(), *launcher);
    area_ = std::make_unique<MainArea>(*launcher, *docking_, window.Ports().memory);
  }
}

void DockingPart::ContributeStartup(MainWindow&, StartupHooks& hooks) {
  hooks.ScaleLayout = [this] { ScaleControls(); };
  hooks.StartEdgeDocking = [this] {
    if (docking_) docking_->ScheduleStart();
  };
}

void DockingPart::ScaleControls() {
  if (!controls_) return;
  launcher_.BeginPlacing();
  scaling_.ScaleControls(*controls_);
  launcher_.EndPlacing();
}

void DockingPart::SwitchDockingOn() {
  if (docking_) docking_->SwitchOn();
}

void DockingPart::SwitchDockingOff() {
  if (docking_) docking_->SwitchOff();
}

std::optional<LRESULT> DockingPart::OnMessage(MainWindow&, UINT message, WPARAM, LPARAM) {
  if (docking_) {
    switch (message) {
      case WM_DISPLAYCHANGE:
        docking_->OnDisplayChanged();
        break;
      // The pointer over the window or any of its controls (they pass WM_SETCURSOR up), over
      // its frame, or the window moved: the resting docking ticks have something to look at.
      case WM_SETCURSOR:
      case WM_NCMOUSEMOVE:
      case WM_MOUSEMOVE:
      case WM_WINDOWPOSCHANGED:
        docking_->Wake();
        break;
      default:
        break;
    }
  }
  if (!area_) return std::nullopt;
  switch (message) {
    case WM_MOUSEMOVE:
      area_->OnMouseMove();
      return std::nullopt;
    case WM_LBUTTONDOWN:
      area_->OnButtonDown(PointerButton::Left);
      return 0;
    case WM_LBUTTONUP:
      area_->OnButtonUp(PointerButton::Left);
      return 0;
    case WM_RBUTTONUP:
      area_->OnButtonUp(PointerButton::Right);
      return 0;
    case WM_MBUTTONUP:
      area_->OnButtonUp(PointerButton::Middle);
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace zevo
