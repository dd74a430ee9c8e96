#pragma once
// The launcher's part of the main window: its controls, menus, drop handling and start-up hooks.
//
// The program (app/program.h) adds it first, so the file-drop hook sees the window's messages
// before the hotkeys: Its menus run the program's commands: other subsystems register theirs with
//   window.Commands().Register(Command::Settings, [&] { ... });
// a command nobody registered stays disabled.
#include <memory>
#include <optional>

#include "launcher/launch_commands.h"
#include "launcher/launcher_access.h"
#include "launcher/launcher_model.h"
#include "launcher/shell_icon_cache.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_cells.h"
#include "win32/launcher/launcher_drop.h"
#include "win32/launcher/launcher_pictures.h"

namespace zevo {

class LauncherPart : public MainWindowPart, public LauncherAccess {
 public:
  LauncherPart();
  ~LauncherPart() override;

  void OnCreate(MainWindow& window) override;
  void ContributeStartup(MainWindow& window, StartupHooks& hooks) override;
  std::optional<LRESULT> OnMessage(MainWindow& window, UINT message, WPARAM wparam,
                                   LPARAM lparam) override;
  bool OnCommand(MainWindow& window, UINT id, UINT notification, HWND control) override;
  void OnDpiChanged(MainWindow& window, UINT dpi) override;

  // LauncherAccess
  LauncherModel* Model() override { return model_.get(); }
  void BeginPlacing() override { cells_.BeginPlacing(); }
  void EndPlacing() override { cells_.EndPlacing(); }

  DropHook& Drop() { return drop_hook_; }
  LauncherCells& Cells() { return cells_; }
  // The pictures made on a worker thread, from the window's creation on; the model uses them
  // once it is given their requests.
  LauncherPictures* Pictures() { return pictures_.get(); }
  // Ends the pictures' worker; the program calls it before it ends, while the window still is.
  void EndPictures() {
    if (pictures_) pictures_->Shutdown();
  }

 private:
  class Host;
  Win32ShellIcon shell_icons_;
  ShellIconCache icon_cache_{shell_icons_};
  Win32FileListing listing_;
  Win32Shortcuts shortcuts_;
  Win32Sound sound_;
  LauncherCells cells_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<LauncherModel> model_;
  std::unique_ptr<LaunchCommands> launch_commands_;
  std::unique_ptr<LauncherPictures> pictures_;  // after the model: its worker ends first
  DropHook drop_hook_;
  std::unique_ptr<LauncherDropTarget> drop_target_;
  bool ole_ = false;
  HWND hwnd_ = nullptr;
};

}  // namespace zevo
