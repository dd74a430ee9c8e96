#pragma once
// The settings dialog's frame: one borderless modal window that shows one panel per opening,
// loaded fresh each time and unloaded on closing, so no panel state survives an opening.
#include <string>
#include <string_view>

#include "ports/types.h"
#include "settings/advanced_panel.h"
#include "settings/options_panel.h"
#include "settings/settings_host.h"
#include "shell/settings_keys.h"

namespace zevo {

class WindowPort;

enum class SettingsPanel { Options, Groups, PropertyEditor, Hotkeys, Advanced };

inline constexpr int kSettingsDialogWidthTwips = 6075;
inline constexpr int kSettingsDialogHeightTwips = 3840;
inline constexpr Colour kSettingsDialogBack = kDialogGreen;

// The title text each opening sets; the window has no title bar, so it is not drawn. The group
// panel's title is its counts text, given by the caller.
inline constexpr std::string_view kOptionsTitle = "后台设置";
inline constexpr std::string_view kPropertyEditorTitle = "修改值";
inline constexpr std::string_view kHotkeysTitle = "热键设置";

// What the frame asks of the Win32 dialog window.
class SettingsDialogWindow {
 public:
  virtual ~SettingsDialogWindow() = default;
  virtual void CopyMainWindowIcon() = 0;
  virtual void ShowPanel(SettingsPanel panel) = 0;
  virtual void SetTitleText(const std::string& text) = 0;
  // Runs the dialog modally, centred on the main window; returns once it is unloaded.
  virtual void ShowModal() = 0;
  // Destroys the dialog and ends the modal run.
  virtual void Unload() = 0;
};

struct SettingsDialogPorts {
  Settings& settings;
  WindowPort& windows;
  WindowId main_window;
  SettingsHost& host;
  // The main window's deferred calls: the z-order comes back after the dialog is gone.
  UiTimers& main_timers;
  SettingsDialogWindow& window;
  OptionsPanel& options;
};

class SettingsDialog {
 public:
  explicit SettingsDialog(const SettingsDialogPorts& ports);

  // `group_counts` is the title of the group panel and ignored for the others.
  void OpenSettingsDialog(SettingsPanel panel, std::string_view group_counts = {});
  // The common closing step of every panel and of the window's close command.
  void CloseSettingsDialog();

 private:
  void LoadOnce();

  Settings& settings_;
  WindowPort& windows_;
  WindowId main_window_;
  SettingsHost& host_;
  UiTimers& main_timers_;
  SettingsDialogWindow& window_;
  OptionsPanel& options_;
  bool loaded_ = false;
  bool closed_ = false;
};

}  // namespace zevo
