#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ports/file_ops_port.h"

namespace zevo::testing {

// Records the shell requests and the files written; `files_on_disk` maps a path or pattern to
// the file name the file system would report for it.
class FakeFileOps : public FileOpsPort {
 public:
  std::vector<FileOperationRequest> requests;
  std::map<std::string, std::string> files_on_disk;
  std::map<std::string, std::string> written;
  std::vector<std::string> unwritable;

  int Perform(const FileOperationRequest& request) override {
    requests.push_back(request);
    return 0;
  }
  std::optional<std::string> FirstFileName(const std::string& pattern) override {
    auto it = files_on_disk.find(pattern);
    if (it == files_on_disk.end()) return std::nullopt;
    return it->second;
  }
  bool WriteFile(const std::string& path, std::string_view bytes) override {
    for (const auto& u : unwritable) {
      if (u == path) return false;
    }
    written[path] = std::string(bytes);
    return true;
  }
};

}  // namespace zevo::testing
