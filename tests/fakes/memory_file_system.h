#pragma once
// An in-memory file system for tests of the settings engine and of the models above it.
#include <map>
#include <set>
#include <string>

#include "core/file_system.h"

namespace zevo::testing {

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> failing_writes;  // path -> reason
  std::set<std::string> folders;                      // folders standing where files are looked for
  // Sizes a file's stamp reports instead of its bytes' length: a huge file without the memory.
  std::map<std::string, std::uint64_t> stamped_sizes;
  int stamps = 0;  // looks at a file's stamp: the engine's check for a change by another process
  int reads = 0;
  int writes = 0;
  int renames = 0;
  std::int64_t clock = 1;

  FileStamp Stamp(const std::string& path) override {
    ++stamps;
    if (folders.contains(path)) return FileStamp{true, true, 0, 0};
    auto it = files.find(path);
    if (it == files.end()) return {};
    const auto stamped = stamped_sizes.find(path);
    return FileStamp{true, false,
                     stamped == stamped_sizes.end() ? it->second.size() : stamped->second,
                     stamps_[path]};
  }
  std::optional<std::string> ReadAll(const std::string& path) override {
    ++reads;
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    if (auto f = failing_writes.find(path); f != failing_writes.end()) return {false, f->second};
    if (folders.contains(path)) return {false, "Access is denied."};
    ++writes;
    Put(path, std::string(bytes));
    return {};
  }

  WriteOutcome Rename(const std::string& from, const std::string& to) override {
    if (auto f = failing_writes.find(to); f != failing_writes.end()) return {false, f->second};
    auto it = files.find(from);
    if (it == files.end()) return {false, "The system cannot find the file specified."};
    ++renames;
    std::string bytes = std::move(it->second);
    files.erase(it);
    stamps_.erase(from);
    Put(to, std::move(bytes));
    return {};
  }

  // Changes a file as another process would.
  void Put(const std::string& path, std::string bytes) {
    files[path] = std::move(bytes);
    stamps_[path] = ++clock;
  }
  const std::string& Bytes(const std::string& path) { return files[path]; }

 private:
  std::map<std::string, std::int64_t> stamps_;
};

}  // namespace zevo::testing
