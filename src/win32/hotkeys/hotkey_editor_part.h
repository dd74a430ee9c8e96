#pragma once
// The hotkey editor on the main window: the icon menu's 热键设置 opens the settings dialog on
// the hotkey panel, prefilled from the icon the menu was opened on, and the settings dialog's
// hotkey links (禁用热键, the key box's focus after loading, the end of edit mode on closing)
// reach the editor and the running hotkeys from here.
//
// The program (app/program.h) adds it after the hotkeys and gives it the settings dialog once that
// part exists:
//   auto editor = std::make_unique<HotkeyEditorPart>(hotkeys, processes, links);
//   settings_links.hotkeys_disabled_changed = [&](bool t) { editor.HotkeysDisabledChanged(t); };
//   ...
//   editor.UseSettingsDialog(settings);
#include <functional>
#include <optional>

#include "ports/process_port.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/frame/main_window.h"
#include "win32/hotkeys/hotkey_editor_panel.h"

namespace zevo {

class HotkeysPart;
class SettingsPart;

class HotkeyEditorPart : public MainWindowPart {
 public:
  struct Links {
    // The icon the icon menu was opened on; nothing when the menu was opened on no icon.
    std::function<std::optional<HotkeyEditorIcon>()> menu_icon;
  };

  HotkeyEditorPart(HotkeysPart& hotkeys, ProcessPort& processes, Links links);

  void OnCreate(MainWindow& window) override;

  // Registers the hotkey panel with the dialog; 热键设置 opens it there.
  void UseSettingsDialog(SettingsPart& settings);

  // 热键设置: the dialog on the hotkey panel, prefilled from `icon`; returns when it has closed.
  void OpenForIcon(const HotkeyEditorIcon& icon);

  // The settings dialog's links.
  void HotkeysDisabledChanged(bool ticked);
  void FocusKeyBox();
  void EndEditingExisting();

  // The panel of the open dialog; null while no dialog is open.
  HotkeyEditorPanel* OpenPanel() { return panel_; }

 private:
  class TrackedPanel;

  HotkeysPart& hotkeys_;
  ProcessPort& processes_;
  Links links_;
  MainWindow* window_ = nullptr;
  SettingsPart* settings_ = nullptr;
  Win32FileListing listing_;
  // The icon of the opening under way; the panel made for it takes it.
  std::optional<HotkeyEditorIcon> pending_icon_;
  HotkeyEditorPanel* panel_ = nullptr;
};

}  // namespace zevo
