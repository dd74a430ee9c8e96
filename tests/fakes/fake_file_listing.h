#pragma once
#include <map>
#include <optional>
#include <string>

#include "ports/file_listing_port.h"

namespace zevo::testing {

// A directory listing that knows the paths a test gives it.
class FakeFileListing : public FileListingPort {
 public:
  std::map<std::string, ListedEntry> entries;
  void AddFile(const std::string& path, const std::string& name) { entries[path] = {name, false}; }
  void AddFolder(const std::string& path, const std::string& name) { entries[path] = {name, true}; }
  std::optional<ListedEntry> Find(const std::string& path) override {
    const auto it = entries.find(path);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
};

}  // namespace zevo::testing
