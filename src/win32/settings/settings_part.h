#pragma once
// The settings dialog on the main window: its menu commands (设置项IT, 设置项) open it, and
// everything the dialog changes elsewhere in the program goes through this part (SettingsHost).
//
// The program (app/program.h) adds it after the parts it reaches:
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "settings/settings_dialog.h"
#include "settings/settings_host.h"
#include "win32/frame/main_window.h"
#include "win32/settings/dialog_panel.h"

namespace zevo {

class AppearancePart;
class LauncherAccess;

class SettingsPart : public MainWindowPart, public SettingsHost {
 public:
  // What other subsystems do for the dialog; an empty link does nothing.
  struct Links {
    std::function<void(bool ticked)> hotkeys_disabled_changed;
    std::function<void()> focus_hotkey_box;
    std::function<void()> start_edge_docking;
    std::function<void()> stop_edge_docking;
    std::function<void()> end_editing_existing;
  };

  SettingsPart(LauncherAccess& launcher, AppearancePart& appearance, Links links);

  void OnCreate(MainWindow& window) override;

  // A panel of the dialog besides the options; made afresh at every opening.
  void RegisterPanel(SettingsPanel which, DialogPanelFactory factory);
  // Opens the dialog on `panel` and returns when it has closed. Only one dialog at a time.
  // `title` is the group panel's counts text; the other panels have titles of their own.
  void OpenSettingsDialog(SettingsPanel panel, const std::string& title = {});
  bool DialogOpen() const { return open_; }

  // SettingsHost
  void SetMainBackColour(Colour colour) override;
  void ApplyColours() override;
  void AddTrayIcon() override;
  void RemoveTrayIcon() override;
  void ApplyTransparency(int value) override;
  void ShowStatusLine(bool shown) override;
  void ScaleControls() override;
  void LoadBackgroundPicture(const std::string& path) override;
  void RemoveBackgroundPicture() override;
  void StretchBackground() override;
  void StartMaximiseWebWindows() override;
  void StopMaximiseWebWindows() override;
  void HotkeysDisabledChanged(bool ticked) override;
  void RefreshGroupButtons() override;
  void FocusHotkeyBox() override;
  void ClearLastHoveredGroupName() override;
  void StartEdgeDocking() override;
  void StopEdgeDocking() override;
  void EndEditingExisting() override;
  void ApplyTopmost() override;
  void LetMessagesRun() override;

 private:
  static void Run(const std::function<void()>& link) {
    if (link) link();
  }

  LauncherAccess& launcher_;
  AppearancePart& appearance_;
  Links links_;
  MainWindow* window_ = nullptr;
  bool open_ = false;
  std::vector<std::pair<SettingsPanel, DialogPanelFactory>> factories_;
};

}  // namespace zevo
