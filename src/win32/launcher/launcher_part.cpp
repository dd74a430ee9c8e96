#include "win32/launcher/launcher_part.h"

#include <windowsx.h>

#include "core/units.h"
#include "shell/shutdown.h"

namespace zevo {

// The main window's operations as the launcher asks for them.
class LauncherPart::Host : public LauncherHost {
 public:
  explicit Host(zevo::MainWindow& window) : window_(window) {}
  WindowId MainWindow() override { return window_.Id(); }
  void Minimise() override { ::ShowWindow(window_.Hwnd(), SW_MINIMIZE); }
  void HideToTray() override { window_.GetTray().HideToTray(); }
  void CloseMainWindow() override { window_.Close(CloseRequest::WindowClose); }
  void ApplyTopmost() override { window_.ApplyTopmost(); }
  WindowPlacement PlacementTwips() override {
    return {static_cast<int>(window_.LeftTwips()), static_cast<int>(window_.TopTwips()),
            static_cast<int>(window_.WidthTwips()), static_cast<int>(window_.HeightTwips())};
  }
  void MoveTwips(const WindowPlacement& p) override {
    window_.SetLeftTwips(p.left);
    window_.SetTopTwips(p.top);
  }
  int ScreenWidthTwips() override {
    return static_cast<int>(PixelsToTwips(::GetSystemMetrics(SM_CXSCREEN), Dpi()));
  }
  int TwipsPerPixel() override { return kTwipsPerInch / Dpi(); }

 private:
  int Dpi() const { return window_.Dpi() ? static_cast<int>(window_.Dpi()) : kDefaultDpi; }
  zevo::MainWindow& window_;
};

LauncherPart::LauncherPart() : cells_(static_cast<int>(command_range::kLauncher), shell_icons_) {}

LauncherPart::~LauncherPart() {
  EndPictures();
  if (hwnd_ && drop_target_) ::RevokeDragDrop(hwnd_);
  if (ole_) ::OleUninitialize();
}

void LauncherPart::OnCreate(MainWindow& window) {
  hwnd_ = window.Hwnd();
  host_ = std::make_unique<Host>(window);
  AppPorts& ports = window.Ports();
  model_ = std::make_unique<LauncherModel>(
      LauncherPorts{window.GetProfile(), ports.shell, ports.windows, ports.prompts, ports.memory,
                    icon_cache_, listing_, shortcuts_, sound_},
      cells_, *host_);
  cells_.SetModel(model_.get());
  cells_.Create(hwnd_);
  pictures_ = std::make_unique<LauncherPictures>(shell_icons_, hwnd_, window.GetProfile().Path(),
                                                 [this] { return shell_icons_.PixelSize(); });
  model_->UseCommands(window.Commands());
  launch_commands_ = std::make_unique<LaunchCommands>(*model_, window.Timers());
  launch_commands_->Attach(window.Commands());
  window.Commands().Register(Command::About, [&window] { window.ShowAbout(); });

  drop_hook_.GetFileName = [this](const std::string& file) { model_->OnDropHookFile(file); };
  drop_hook_.DropPoint = [this](POINT at) {
    cells_.ResetDragTracking();
    cells_.TrackDragPoint(at);
  };
  // The OLE drag-and-drop interface needs OLE itself, not only COM.
  ole_ = SUCCEEDED(::OleInitialize(nullptr));
  drop_target_ = std::make_unique<LauncherDropTarget>(hwnd_);
  drop_target_->OnEnter = [this] { cells_.ResetDragTracking(); };
  drop_target_->OnOver = [this](POINT at) { cells_.TrackDragPoint(at); };
  drop_target_->OnText = [this](const std::string& text) { model_->OnTextDropped(text); };
  drop_target_->OnFiles = [this](const std::vector<std::string>& files) {
    model_->OnFilesDropped(files);
  };
  if (FAILED(::RegisterDragDrop(hwnd_, drop_target_.get()))) drop_target_.reset();

  // The group buttons get their captions a moment after the window exists.
  window.StartOneShot(50, [this] { model_->ShowGroupButtons(); });
}

void LauncherPart::ContributeStartup(MainWindow& window, StartupHooks& hooks) {
  hooks.InstallDropHook = [this, &window] { drop_hook_.Start_SubClass(window.Hwnd()); };
  hooks.ShowStatusLine = [this](bool shown) {
    if (model_) model_->ShowStatusLine(shown);
  };
  hooks.HideBorder = [this] {
    if (model_ && model_->FrameVisible()) model_->HideBorder();
  };
  hooks.UseNaturalIconSize = [this] {
    if (model_) model_->UseNaturalIconSize();
  };
  hooks.LoadGroupList = [this] {
    if (!model_) return;
    // The buttons' 50 ms timer has not fired yet when start-up selects the first group.
    model_->ShowGroupButtons();
    model_->LoadGroupList();
  };
}

// The empty area's mouse events are the docking part's: there the launcher's share and
// docking's share run as one handler per event.
std::optional<LRESULT> LauncherPart::OnMessage(MainWindow&, UINT message, WPARAM wparam,
                                               LPARAM lparam) {
  if (!model_) return std::nullopt;
  if (pictures_ && pictures_->OnMessage(message, *model_)) return 0;
  // The worker must not announce pictures to a window that is gone.
  if (message == WM_DESTROY) EndPictures();
  if (auto handled = cells_.OnMainMessage(message, wparam, lparam)) return handled;
  return drop_hook_.OnMessage(message, wparam, lparam);
}

void LauncherPart::OnDpiChanged(MainWindow&, UINT dpi) {
  if (!model_) return;
  cells_.Layout(dpi);
  icon_cache_.Clear();
  if (pictures_) pictures_->OnDpiChanged(dpi);
  model_->ReloadPage();
}

bool LauncherPart::OnCommand(MainWindow&, UINT id, UINT notification, HWND) {
  return cells_.OnCommand(id, notification);
}

}  // namespace zevo
