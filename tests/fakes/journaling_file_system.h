#pragma once
// The in-memory file system with a journal of what the engine writes.
#include <string>
#include <string_view>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/memory_file_system.h"

namespace zevo::testing {

// Notes every key line a write puts into the file as "write key=value" in its journal. The stored
// copy keeps a blank after each value (reads trim it): the line a write touches loses it, which
// tells even a rewrite of the same value apart from the lines it left alone.
class JournalingFileSystem : public MemoryFileSystem {
 public:
  std::vector<std::string> journal;

  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    if (failing_writes.count(path)) return MemoryFileSystem::ReplaceAtomically(path, bytes);
    for (const std::string& line : Lines(AnsiToUtf8(bytes))) {
      if (line.find('=') != std::string::npos && line.back() != ' ') {
        journal.push_back("write " + line);
      }
    }
    return MemoryFileSystem::ReplaceAtomically(path, Padded(bytes));
  }
  // The engine compares contents, since the stored bytes differ from what it wrote.
  bool RecentlyModified(const FileStamp&) override { return true; }

  static std::string Padded(std::string_view bytes) {
    std::string out;
    for (const std::string& line : Lines(bytes)) {
      out += line;
      if (line.find('=') != std::string::npos && line.back() != ' ') out += ' ';
      out += "\r\n";
    }
    return out;
  }

 private:
  static std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else if (c != '\r') {
        line += c;
      }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
  }
};

}  // namespace zevo::testing
