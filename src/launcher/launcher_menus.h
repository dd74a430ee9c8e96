#pragma once
// The captions of the launcher's menus, in the order they appear.
#include <span>

#include "launcher/launcher_view.h"

namespace zevo {

struct MenuEntry {
  enum Kind { Item, Separator, SubmenuBegin, SubmenuEnd };
  Kind kind = Item;
  LauncherCommand command = LauncherCommand::Count_;
  const char* caption = "";
};

std::span<const MenuEntry> IconMenuEntries();
std::span<const MenuEntry> GroupMenuEntries();
std::span<const MenuEntry> TrayMenuEntries();

// The start caption of a command (the caption a two-step edit shows before it starts).
const char* CommandCaption(LauncherCommand command);

}  // namespace zevo
