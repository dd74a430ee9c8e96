#pragma once
// Shortcut files: shell links through IShellLinkW, Internet shortcuts read as the profile files
// they are ("[InternetShortcut]" "URL="). Desktop shortcuts are written through IShellLinkW.
#include "ports/shortcut_port.h"

namespace zevo {

class Win32Shortcuts : public ShortcutPort {
 public:
  std::string Target(const std::string& shortcut_path) override;
  ShortcutLink Link(const std::string& shortcut_path) override;
  bool WriteDesktopShortcut(const DesktopShortcut& shortcut) override;
};

}  // namespace zevo
