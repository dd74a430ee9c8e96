#pragma once
// The panel 组管理 on the settings dialog: its controls made from the group panel's table, their
// events turned into the model's handlers, and the main window's reloads it asks for.
#include <windows.h>

#include <functional>

#include "settings/group_panel.h"
#include "ui/timer_keys.h"
#include "win32/settings/dialog_panel.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class GroupDialogPanel : public DialogPanel, private GroupPanelHost {
 public:
  struct Links {
    std::function<void()> show_group_buttons;
    std::function<void()> load_group_list;
  };
  // Keys of the main window's deferred calls.
  static constexpr int kShowGroupButtonsKey = timer_key::kShowGroupButtons;
  static constexpr int kLoadGroupListKey = timer_key::kLoadGroupList;

  GroupDialogPanel(DialogPanelContext& context, EnvironmentPort& files, MemoryPort& memory,
                   Links links);

  bool Create() override;
  void SetShown(bool shown) override { view_.SetShown(shown); }
  void OnOpened() override { model_.Open(); }
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return view_.OnParentMessage(message, wparam, lparam);
  }
  void Layout(UINT dpi) override { view_.Layout(dpi); }

 private:
  void OnEvent(int id, ControlEvent event);
  // GroupPanelHost
  void SetTitleText(const std::string& text) override;
  void ShowGroupButtonsNow() override;
  void ScheduleShowGroupButtons() override;
  void ScheduleLoadGroupList() override;

  DialogPanelContext& context_;
  Links links_;
  Win32Panel view_;
  GroupPanel model_;
};

}  // namespace zevo
