#pragma once
// The panel 高级设置 on the settings dialog: its controls made from the panel's table and their
// events turned into the model's handlers.
#include <windows.h>

#include "settings/advanced_panel.h"
#include "win32/settings/dialog_panel.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class AdvancedDialogPanel : public DialogPanel {
 public:
  explicit AdvancedDialogPanel(DialogPanelContext& context);

  bool Create() override { return view_.Create(context_.dialog, kDialogGreen); }
  void SetShown(bool shown) override { view_.SetShown(shown); }
  void OnOpened() override { model_.Load(); }
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return view_.OnParentMessage(message, wparam, lparam);
  }
  void Layout(UINT dpi) override { view_.Layout(dpi); }

 private:
  DialogPanelContext& context_;
  Win32Panel view_;
  AdvancedPanel model_;
};

}  // namespace zevo
