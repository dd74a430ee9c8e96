#pragma once
// The settings dialog: a borderless green window centred on the main window, run modally, with
// one panel shown per opening. It creates the panels' controls from their tables and turns their
// events into the panel models' handlers; what the options do is the models' business.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settings/options_panel.h"
#include "settings/settings_dialog.h"
#include "win32/settings/dialog_panel.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class Win32SettingsDialog : public DialogFrame, public SettingsDialogWindow {
 public:
  static constexpr wchar_t kClassName[] = L"ZevoSettingsDialog";
  // Control ids of the options panel on the window are kOptionsIdBase + the table's ids.
  static constexpr int kOptionsIdBase = 100;

  Win32SettingsDialog(HWND main_window, HICON icon);
  ~Win32SettingsDialog() override;

  // Creates the window hidden with every panel's controls.
  [[nodiscard]] bool Create();
  void SetOptionsModel(OptionsPanel* options) { options_ = options; }

  // A further panel; it is created at once, hidden.
  bool AddPanel(SettingsPanel which, std::unique_ptr<DialogPanel> panel);

  PanelView& OptionsView() { return options_view_; }
  Win32Panel& OptionsControls() { return options_view_; }

  // SettingsDialogWindow
  void CopyMainWindowIcon() override;
  void ShowPanel(SettingsPanel panel) override;
  void SetTitleText(const std::string& text) override;
  void ShowModal() override;
  void Unload() override;

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Relayout(UINT dpi) override;
  void OnOptionsEvent(int id, ControlEvent event);

  HWND main_window_;
  HICON icon_;
  OptionsPanel* options_ = nullptr;
  Win32Panel options_view_;
  std::vector<std::pair<SettingsPanel, std::unique_ptr<DialogPanel>>> panels_;
};

}  // namespace zevo
