#pragma once
// A shell that "has" icons for the paths a test names, and counts how often it was asked.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ports/shell_icon_port.h"

namespace zevo::testing {

// An icon that remembers which path it was taken from, so tests can say what a slot shows.
class FakeIcon : public IconImage {
 public:
  explicit FakeIcon(std::string from) : path(std::move(from)) {}
  std::string path;
};

// The path a picture was taken from; "" for a picture without an icon.
inline std::string IconPath(const IconRef& icon) {
  const auto* fake = dynamic_cast<const FakeIcon*>(icon.get());
  return fake ? fake->path : std::string();
}

class FakeShellIcon : public ShellIconPort {
 public:
  std::map<std::string, FileStamp> files;  // what exists, with its stamp
  int loads = 0;
  int stamps = 0;  // looks at a file

  void AddFile(const std::string& path, std::uint64_t size = 1, bool folder = false) {
    files[path] = FileStamp{true, folder, size, 1};
  }
  void Touch(const std::string& path) { ++files[path].modified; }
  void Remove(const std::string& path) { files.erase(path); }

  FileStamp Stamp(const std::string& path) override {
    ++stamps;
    const auto it = files.find(path);
    return it == files.end() ? FileStamp{} : it->second;
  }
  IconRef Load(const std::string& path) override {
    ++loads;
    if (files.count(path) == 0) return nullptr;
    return std::make_shared<FakeIcon>(path);
  }
};

}  // namespace zevo::testing
