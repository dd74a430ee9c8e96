#pragma once
// The program's commands, as its menus offer them, and the one table where the parts of the
// program put what each does. A menu shows a command enabled only when some part handles it, so
// a part that is not there leaves no dead menu item behind.
#include <array>
#include <cstddef>
#include <functional>

namespace zevo {

enum class Command {
  Locate,           // 定位图标
  SendToDesktop,    // 发送桌面
  DeleteIcon,       // 删除图标
  EditIcon,         // 编辑图标 (submenu)
  CopyIcon,         // 复制图标 / 粘贴图标
  CutIcon,          // 剪贴图标 / 粘贴图标
  SwapIcon,         // 交换图标 / 到此图标
  WebMark,          // 网址标记
  ModifyIcon,       // 修改图标
  HotkeySettings,   // 热键设置
  Tasks,            // 计划任务
  AddIcon,          // 添加图标
  NewBackground,    // 新背景图
  StopMusic,        // 停止音乐
  GroupManagement,  // 组管理IT / 组管理
  Settings,         // 设置项IT / 设置项
  About,            // 关于 ZEVO / 关于
  RenameGroup,      // 重命名
  Close,            // 关闭 (tray)
  RunAsAdmin,       // 以管理员身份运行
  LaunchGroup,      // 启动本组全部
  Advanced,         // 高级设置...
  Count_
};

class CommandTable {
 public:
  // A later registration of the same command replaces the earlier one.
  void Register(Command command, std::function<void()> handler) {
    if (command != Command::Count_) handlers_[Index(command)] = std::move(handler);
  }
  [[nodiscard]] bool Handles(Command command) const {
    return command != Command::Count_ && static_cast<bool>(handlers_[Index(command)]);
  }
  // False when nobody handles the command.
  bool Run(Command command) const {
    if (!Handles(command)) return false;
    // A copy: the handler may register commands itself.
    const std::function<void()> handler = handlers_[Index(command)];
    handler();
    return true;
  }

 private:
  static std::size_t Index(Command command) { return static_cast<std::size_t>(command); }
  std::array<std::function<void()>, static_cast<std::size_t>(Command::Count_)> handlers_{};
};

}  // namespace zevo
