#pragma once
// A pop-up menu made from a menu table: rows of items, separators and one level of submenus, in
// the order they appear. The caller says for each item row which id it reports and how it looks.
//
//   UniqueMenu menu = BuildPopupMenu(TrayMenuEntries(), [](const MenuEntry& e) {
//     return PopupItem{IdOf(e.command), e.caption};
//   });
#include <windows.h>

#include <span>
#include <string>

#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/wide.h"

namespace zevo {

struct PopupItem {
  UINT_PTR id = 0;
  std::string caption;
  bool enabled = true;
  bool checked = false;
};

// Entry has `kind` (Entry::Item, Separator, SubmenuBegin, SubmenuEnd); `describe(entry)` gives
// the PopupItem of an item row or a submenu's heading (whose id is not used).
template <class Entry, class Describe>
UniqueMenu BuildPopupMenu(std::span<const Entry> entries, Describe describe) {
  UniqueMenu menu(::CreatePopupMenu());
  if (!menu) return menu;
  HMENU current = menu.get();
  for (const Entry& entry : entries) {
    switch (entry.kind) {
      case Entry::Separator:
        ::AppendMenuW(current, MF_SEPARATOR, 0, nullptr);
        break;
      case Entry::SubmenuBegin: {
        const PopupItem item = describe(entry);
        // The menu owns the submenu from here on and destroys it with itself.
        HMENU submenu = ::CreatePopupMenu();
        ::AppendMenuW(menu.get(), MF_POPUP | (item.enabled ? MF_ENABLED : MF_GRAYED),
                      reinterpret_cast<UINT_PTR>(submenu), Wide(item.caption).c_str());
        current = submenu;
        break;
      }
      case Entry::SubmenuEnd:
        current = menu.get();
        break;
      case Entry::Item: {
        const PopupItem item = describe(entry);
        ::AppendMenuW(current,
                      MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED) |
                          (item.checked ? MF_CHECKED : MF_UNCHECKED),
                      item.id, Wide(item.caption).c_str());
        break;
      }
    }
  }
  return menu;
}

}  // namespace zevo
