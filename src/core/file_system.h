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
  std::int64_t modified = 0;   // nanoseconds in the platform's own epoch
  std::uint64_t identity = 0;  // inode or file index where it is cheap to get, else 0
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
  // Gives the file `from` the name `to`, replacing what `to` held, in one step: a reader of
  // `to` sees the old file or the moved one, never a part.
  virtual WriteOutcome Rename(const std::string& from, const std::string& to) = 0;
  // Whether the file changed so recently that another write of the same size could have left
  // its stamp unchanged (timestamps are only as fine as the clock that sets them). The engine
  // then compares contents instead of trusting the stamp.
  virtual bool RecentlyModified(const FileStamp&) { return false; }
  // How long a stamp seen by the engine may be trusted before it asks again. Asking costs a
  // system call (under Wine a server round trip), which must not happen on every read.
  virtual std::int64_t RecheckIntervalMicroseconds() const { return 0; }
  // A cheap monotonic clock for that interval; it is consulted on every read.
  virtual std::int64_t NowMicroseconds();
};

// The real file system of the platform the program runs on.
FileSystem& NativeFileSystem();

}  // namespace zevo
