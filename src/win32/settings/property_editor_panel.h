#pragma once
// The icon property editor on the settings dialog: its controls made from the editor's table,
// the icon drawn into the picture's place, Enter saving, files dropped on the path box, and the
// slot refresh handed to the launcher. Esc closes the dialog as its close command does, which
// writes nothing more.
#include <windows.h>

#include <functional>
#include <optional>

#include "settings/property_editor.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/settings/dialog_panel.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class PropertyEditorPanel : public DialogPanel, private PropertyEditorHost {
 public:
  struct Links {
    std::function<void(int slot, const IconRef& picture)> set_slot_picture;
    std::function<void(int slot, const std::string& caption)> set_slot_caption;
    std::function<void()> leave_topmost;
  };

  static constexpr int kFocusNameBoxKey = 31011;

  // `icon` is what 修改图标 pressed; with none the panel is made but never filled.
  PropertyEditorPanel(DialogPanelContext& context, ShellIconCache& icons, MemoryPort& memory,
                      std::optional<IconSelection> icon, Links links);

  bool Create() override;
  void SetShown(bool shown) override;
  void OnOpened() override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Layout(UINT dpi) override { view_.Layout(dpi); }

 private:
  void OnEvent(int id, ControlEvent event);
  // PropertyEditorHost
  void ShowEditorPicture(const IconRef& picture) override;
  void SetSlotPicture(int slot, const IconRef& picture) override;
  void SetSlotCaption(int slot, const std::string& caption) override;
  void LeaveTopmost() override;
  void HideDialog() override;
  void ClearLastHoveredGroupName() override;

  DialogPanelContext& context_;
  Links links_;
  std::optional<IconSelection> icon_;
  Win32Panel view_;
  Win32Shortcuts shortcuts_;
  PropertyEditor model_;
  IconRef shown_picture_;  // keeps the icon handle alive while the picture shows it
  bool shown_ = false;
};

}  // namespace zevo
