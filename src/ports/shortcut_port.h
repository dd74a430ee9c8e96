#pragma once
// Shortcut files: .lnk (shell links) and .url (Internet shortcuts).
#include <string>

#include "ports/types.h"

namespace zevo {

// What a shell link starts and how, as the shell would start it.
struct ShortcutLink {
  std::string target;  // as ShortcutPort::Target gives it
  std::string arguments;
  std::string working_folder;
  ShowMode show = ShowMode::Normal;
  bool operator==(const ShortcutLink&) const = default;
};

// A shell link written on the user's desktop, named "<name>.lnk".
struct DesktopShortcut {
  std::string name;  // the file name without ".lnk"
  std::string target;
  std::string description;
  std::string working_folder;
  std::string icon_location;
  bool operator==(const DesktopShortcut&) const = default;
};

class ShortcutPort {
 public:
  virtual ~ShortcutPort() = default;
  // The target path of a .lnk file, or the web address of a .url file; "" when the file cannot
  // be read or names no target (a link to something outside the file system, a .url without
  // an address).
  virtual std::string Target(const std::string& shortcut_path) = 0;
  // A .lnk file's target with its arguments, start folder and show command; an empty target
  // when the file cannot be read.
  virtual ShortcutLink Link(const std::string& shortcut_path) = 0;
  // Writes the shortcut on the desktop; false when it could not be written.
  virtual bool WriteDesktopShortcut(const DesktopShortcut& shortcut) = 0;
};

}  // namespace zevo
