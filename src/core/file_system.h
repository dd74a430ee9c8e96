#pragma once
// The file operations the settings engine stands on. Paths are UTF-8; the Windows
// implementation converts them to UTF-16 at the call, the POSIX one uses them as they are.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zevo {

// What the engine compares to notice that another process changed the file.
struct FileStamp {
  bool exists = false;
  bool is_folder = false;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // platform ticks; only compared for equality
  bool operator==(const FileStamp&) const = default;
};

struct WriteOutcome {
  bool ok = true;
  std::string reason;  // the system's words for what went wrong, empty on success
  explicit operator bool() const { return ok; }
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual FileStamp Stamp(const std::string& path) = 0;
  // The whole file, or nothing when it cannot be read (missing, a folder, locked).
  virtual std::optional<std::string> ReadAll(const std::string& path) = 0;
  // Durable and atomic: the file afterwards holds either its old bytes or `bytes`, never a mix,
  // whatever happens to the process or the machine during the call.
  virtual WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) = 0;
  // Whether the modification time is too coarse to tell two quick writes apart.
  virtual bool CoarseTimestamps() const { return true; }
};

// The real file system of the platform the program runs on.
FileSystem& NativeFileSystem();

}  // namespace zevo
