#pragma once
#include <map>
#include <string>
#include <vector>

#include "ports/shortcut_port.h"

namespace zevo::testing {

class FakeShortcuts : public ShortcutPort {
 public:
  std::map<std::string, std::string> targets;  // shortcut file -> target or address
  std::vector<std::string> resolved;
  std::string Target(const std::string& path) override {
    resolved.push_back(path);
    const auto it = targets.find(path);
    return it == targets.end() ? std::string() : it->second;
  }
  // Shell links read with Link; a link not here has the target of `targets` and nothing more.
  std::map<std::string, ShortcutLink> links;
  ShortcutLink Link(const std::string& path) override {
    const auto it = links.find(path);
    if (it == links.end()) return ShortcutLink{Target(path)};
    resolved.push_back(path);
    return it->second;
  }
  std::vector<DesktopShortcut> written;
  bool WriteDesktopShortcut(const DesktopShortcut& shortcut) override {
    written.push_back(shortcut);
    return true;
  }
};

}  // namespace zevo::testing
