#pragma once
// Editing icons and groups from the main window: the icon menu's editing commands and the group
// menu's rename, Ctrl-dragging an icon, and the two settings-dialog panels they open (组管理 and
// the icon property editor).
//
// The program (app/program.h) adds it after the launcher and the settings dialog:
#include <memory>
#include <optional>

#include "launcher/icon_drag.h"
#include "launcher/icon_editing.h"
#include "ui/timer_keys.h"
#include "win32/frame/main_window.h"

namespace zevo {

class LauncherPart;
class SettingsPart;

class IconEditingPart : public MainWindowPart, private IconEditingHost {
 public:
  static constexpr int kShowGroupButtonsKey = timer_key::kShowGroupButtons;

  IconEditingPart(LauncherPart& launcher, SettingsPart& settings);
  ~IconEditingPart() override;

  void OnCreate(MainWindow& window) override;

  // 组管理IT and 组管理: the dialog on the group panel.
  void OpenGroupManager();

 private:
  // IconEditingHost
  void OpenPropertyEditor(const IconSelection& selection) override;
  void ScheduleShowGroupButtons() override;

  LauncherPart& launcher_;
  SettingsPart& settings_;
  MainWindow* window_ = nullptr;
  std::unique_ptr<IconEditing> editing_;
  std::unique_ptr<IconDrag> drag_;
  // What 修改图标 pressed, while the dialog it opens is made.
  std::optional<IconSelection> editing_icon_;
};

}  // namespace zevo
