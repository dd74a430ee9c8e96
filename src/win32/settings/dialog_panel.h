#pragma once
// One panel of the settings dialog besides the options: its controls (a Win32Panel made from its
// control table) and the model behind them. The dialog creates every registered panel each time
// it opens, shows the one the opening asks for, and hands each panel the window's messages.
//
// A subsystem adds its panel with one registration (see SettingsPart::RegisterPanel):
//   settings.RegisterPanel(SettingsPanel::Hotkeys, [&](DialogPanelContext& context) {
//     return std::make_unique<HotkeyEditorPanel>(context, ...);
//   });
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>

#include "settings/settings_dialog.h"
#include "settings/settings_host.h"
#include "shell/settings_keys.h"
#include "ui/panel_view.h"

namespace zevo {

class PromptPort;

// What a panel may use while the dialog is open; it lives as long as the dialog.
struct DialogPanelContext {
  HWND dialog = nullptr;
  Settings& settings;
  PromptPort& prompts;
  SettingsHost& host;
  // Effects on the main window that must run even after the dialog has closed.
  UiTimers& main_timers;
  // Calls on the dialog's own controls, gone with the dialog.
  UiTimers& dialog_timers;
  // The dialog's common closing steps (CloseSettingsDialog).
  std::function<void()> close;
  // The first control id this panel may use on the dialog window (ids below the next panel's).
  int id_base = 0;
};

class DialogPanel {
 public:
  virtual ~DialogPanel() = default;
  // Creates the panel's controls, hidden.
  [[nodiscard]] virtual bool Create() = 0;
  virtual void SetShown(bool shown) = 0;
  // Runs once when the dialog opens on this panel, after the dialog's load sequence and before
  // the dialog shows (prefill, the panel's own load).
  virtual void OnOpened() {}
  // The dialog window's messages (WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_CTLCOLOR*, keys ...);
  // nullopt when the message is not the panel's.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  virtual void Layout(UINT dpi) = 0;
};

using DialogPanelFactory = std::function<std::unique_ptr<DialogPanel>(DialogPanelContext&)>;

}  // namespace zevo
