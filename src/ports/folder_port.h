#pragma once
// The files of one folder, for tidying up after the program itself.
#include <cstdint>
#include <string>
#include <vector>

namespace zevo {

struct FolderEntry {
  std::string name;  // as stored on disk
  bool is_folder = false;
  std::int64_t age_seconds = 0;  // since the last write
};

class FolderPort {
 public:
  virtual ~FolderPort() = default;
  // The entries of the folder; empty when it cannot be read.
  virtual std::vector<FolderEntry> List(const std::string& folder) = 0;
  virtual bool RemoveFile(const std::string& path) = 0;
};

}  // namespace zevo
