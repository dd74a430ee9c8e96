#pragma once
// What a directory listing says about a path.
#include <optional>
#include <string>

namespace zevo {

struct ListedEntry {
  std::string name;  // the file's or folder's own name as stored on disk
  bool is_folder = false;
  bool operator==(const ListedEntry&) const = default;
};

class FileListingPort {
 public:
  virtual ~FileListingPort() = default;
  // The entry the path names, or nothing when it names no file or folder (missing, a web
  // address, a pattern with wildcards, a drive root).
  virtual std::optional<ListedEntry> Find(const std::string& path) = 0;
};

}  // namespace zevo
