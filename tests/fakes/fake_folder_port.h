#pragma once
// Folders in memory: what each lists, every removal asked for, and removals that fail when told.
#include <map>
#include <string>
#include <vector>

#include "ports/folder_port.h"

namespace zevo::testing {

class FakeFolderPort : public FolderPort {
 public:
  std::map<std::string, std::vector<FolderEntry>> folders;
  std::vector<std::string> removed;
  bool refuse = false;

  std::vector<FolderEntry> List(const std::string& folder) override { return folders[folder]; }
  bool RemoveFile(const std::string& path) override {
    removed.push_back(path);
    return !refuse;
  }
};

}  // namespace zevo::testing
