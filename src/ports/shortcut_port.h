#pragma once
// Shortcut files: .lnk (shell links) and .url (Internet shortcuts).
#include <string>

namespace zevo {

class ShortcutPort {
 public:
  virtual ~ShortcutPort() = default;
  // The target path of a .lnk file, or the web address of a .url file; "" when the file cannot
  // be read or names no target (a link to something outside the file system, a .url without
  // an address).
  virtual std::string Target(const std::string& shortcut_path) = 0;
};

}  // namespace zevo
