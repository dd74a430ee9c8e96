#pragma once
// Shortcut files: shell links through IShellLinkW, Internet shortcuts read as the profile files
// they are ("[InternetShortcut]" "URL=").
#include "ports/shortcut_port.h"

namespace zevo {

class Win32Shortcuts : public ShortcutPort {
 public:
  std::string Target(const std::string& shortcut_path) override;
};

}  // namespace zevo
