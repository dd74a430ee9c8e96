#pragma once
// The settings dialog's panel 热键设置 with its sub-panel 热键管理: the controls of the hotkey
// editor's table on the dialog window, the key box that takes key presses, and the editor model
// behind them. Made afresh at every opening of the dialog (see HotkeyEditorPart).
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/profile.h"
#include "hotkeys/hotkey_editor.h"
#include "hotkeys/hotkey_registration.h"
#include "ports/file_listing_port.h"
#include "ports/process_port.h"
#include "ports/system_port.h"
#include "ports/types.h"
#include "ports/window_port.h"
#include "shell/program_windows.h"
#include "win32/settings/dialog_panel.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

// What the panel uses besides the dialog's context; all of it outlives the dialog.
struct HotkeyEditorPanelPorts {
  Profile& profile;
  HotkeyRegistration& registration;
  FileListingPort& listing;
  ProcessPort& processes;
  EnvironmentPort& environment;
  WindowPort& windows;
  WindowId main_window = kNoWindow;
  HICON icon = nullptr;
  // The process picker registers here while it is open, so it can be closed from outside.
  ProgramWindows* registry = nullptr;
};

// The icon whose target, caption and mark the panel comes prefilled with.
struct HotkeyEditorIcon {
  std::string group;
  int record = 0;
};

class HotkeyEditorPanel : public DialogPanel, private HotkeyEditorHost {
 public:
  // Control ids on the dialog window are the context's id_base + the table's ids.
  HotkeyEditorPanel(DialogPanelContext& context, const HotkeyEditorPanelPorts& ports,
                    std::optional<HotkeyEditorIcon> prefill);
  ~HotkeyEditorPanel() override;

  // DialogPanel
  [[nodiscard]] bool Create() override;
  void SetShown(bool shown) override;
  void OnOpened() override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Layout(UINT dpi) override;

  // Null before Create.
  HotkeyEditor* Model() { return model_.get(); }
  Win32Panel& Controls() { return controls_; }

 private:
  // HotkeyEditorHost
  void MoveMainWindowOutOfTopmost() override;
  std::optional<std::string> PickProcess(const std::vector<ProcessEntry>& table) override;
  void HideDialog() override;
  void CloseDialog() override;

  void OnEvent(int id, ControlEvent event);

  DialogPanelContext& context_;
  HotkeyEditorPanelPorts ports_;
  std::optional<HotkeyEditorIcon> prefill_;
  Win32Panel controls_;
  std::unique_ptr<HotkeyEditor> model_;
};

}  // namespace zevo
