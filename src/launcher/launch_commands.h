#pragma once
// The menu commands that start icons beyond a click: the icon menu's 以管理员身份运行 (the pressed
// icon, elevated this once) and the group menu's 启动本组全部 (every icon of the group, after a
// question, one every 300 ms on a timer so the window stays responsive; the after-launch rule
// once at the end, and one message naming the icons that did not start).
#include <cstddef>
#include <string>
#include <vector>

#include "launcher/icon_launch.h"
#include "launcher/launcher_model.h"
#include "shell/commands.h"
#include "ui/panel_view.h"

namespace zevo {

inline constexpr int kGroupStartPaceMs = 300;

class LaunchCommands {
 public:
  LaunchCommands(LauncherModel& grid, UiTimers& timers);

  // Puts the two commands into the program's command table.
  void Attach(CommandTable& commands);

  void RunAsAdministrator();
  // The group whose button was pressed last (as 重命名 acts on).
  void LaunchGroup();
  [[nodiscard]] bool GroupStartRunning() const { return !queue_.empty(); }

 private:
  void StartNext();
  void FinishGroupStart();

  LauncherModel& grid_;
  UiTimers& timers_;
  IconLaunch launch_;
  // The records a group start has yet to start, from next_ on.
  std::vector<IconRecord> queue_;
  std::size_t next_ = 0;
  std::vector<std::string> failed_;
};

}  // namespace zevo
