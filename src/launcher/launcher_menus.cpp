#include "launcher/launcher_menus.h"

#include <array>

namespace zevo {
namespace {

using C = LauncherCommand;
using E = MenuEntry;

constexpr E Sep{E::Separator};

constexpr std::array kIconMenu{
    E{E::Item, C::Locate, "定位图标"},
    E{E::Item, C::SendToDesktop, "发送桌面"},
    Sep,
    E{E::Item, C::DeleteIcon, "删除图标"},
    E{E::SubmenuBegin, C::EditIcon, "编辑图标"},
    E{E::Item, C::CopyIcon, "复制图标"},
    E{E::Item, C::CutIcon, "剪贴图标"},
    E{E::Item, C::SwapIcon, "交换图标"},
    Sep,
    E{E::Item, C::WebMark, "网址标记"},
    E{E::Item, C::RunAsAdmin, "以管理员身份运行"},
    E{E::SubmenuEnd},
    E{E::Item, C::ModifyIcon, "修改图标"},
    Sep,
    E{E::Item, C::HotkeySettings, "热键设置"},
    E{E::Item, C::Tasks, "计划任务"},
    Sep,
    E{E::Item, C::AddIcon, "添加图标"},
    E{E::Item, C::NewBackground, "新背景图"},
    E{E::Item, C::StopMusic, "停止音乐"},
    Sep,
    E{E::Item, C::GroupManagement, "组管理IT"},
    E{E::Item, C::Settings, "设置项IT"},
    E{E::Item, C::About, "关于 ZEVO"},
    E{E::Item, C::Advanced, "高级设置..."},
};

constexpr std::array kGroupMenu{
    E{E::Item, C::RenameGroup, "重命名"},     E{E::Item, C::LaunchGroup, "启动本组全部"}, Sep,
    E{E::Item, C::GroupManagement, "组管理"}, E{E::Item, C::Settings, "设置项"},
};

constexpr std::array kTrayMenu{
    E{E::Item, C::Close, "关闭"},
    E{E::Item, C::About, "关于"},
    E{E::Item, C::Advanced, "高级设置..."},
};

}  // namespace

std::span<const MenuEntry> IconMenuEntries() { return kIconMenu; }
std::span<const MenuEntry> GroupMenuEntries() { return kGroupMenu; }
std::span<const MenuEntry> TrayMenuEntries() { return kTrayMenu; }

const char* CommandCaption(LauncherCommand command) {
  for (const auto& e : kIconMenu) {
    if (e.kind != E::Separator && e.command == command) return e.caption;
  }
  for (const auto& e : kGroupMenu) {
    if (e.kind != E::Separator && e.command == command) return e.caption;
  }
  for (const auto& e : kTrayMenu) {
    if (e.command == command) return e.caption;
  }
  return "";
}

}  // namespace zevo
