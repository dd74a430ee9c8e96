#pragma once
// IconCacheFile: the pictures of the icons last shown, kept in a file of the program's own so
// that the next start can paint its first page without asking the shell for a single icon.
//
// A picture is found only under the exact key it was stored with: the target, the custom icon
// file, the size and last-write time of the file the picture was taken from, and the icon's
// size in pixels and the screen's DPI. A file that changed, another DPI or another icon size
// finds nothing, and the caller extracts the picture afresh. The pictures themselves are bytes
// this class does not look into (the window decides their pixel format).
//
// The file, all numbers little-endian:
//   header   "ZVIC", u32 version, u32 entry count, u32 body length, u64 checksum of the body
//   body     the entries, least recently shown first:
//            u32 target length, u32 custom icon length, u32 picture length,
//            u64 source size, i64 source last-write time, u8 source flags (1 exists, 2 folder),
//            u16 icon pixels, u16 dpi, u16 picture width, u16 picture height,
//            target bytes, custom icon bytes, picture bytes
// The header's length and checksum catch a torn or foreign file; a file that does not parse
// exactly, to its last byte, is ignored as a whole.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_system.h"
#include "ports/icon_pixels_port.h"

namespace zevo {

inline constexpr std::string_view kIconCacheFileName = "zevo-icons.cache";

// Where the icon cache lives: beside the settings file when its folder takes writes (a
// portable installation keeps everything in one folder), else in the user's local application
// data folder; "" when neither takes writes, and the pictures then last for this run only.
// `writable` is asked about a folder only when the answer matters.
std::string IconCacheFilePath(std::string_view settings_folder, std::string_view local_data_folder,
                              const std::function<bool(const std::string& folder)>& writable);

struct IconCacheKey {
  std::string target;
  std::string custom_icon;  // "" = the target's own icon
  // The stamp of the file the picture was taken from (the custom icon file when there is one).
  // Its identity is not part of the key: the Windows file layer does not fill it in, and a
  // rewrite of the file changes its time anyway.
  FileStamp source;
  int icon_pixels = 0;
  int dpi = 0;
  bool operator==(const IconCacheKey& other) const;
};

struct IconCacheEntry {
  IconCacheKey key;
  IconPicture picture;
  bool operator==(const IconCacheEntry&) const = default;
};

inline constexpr std::uint32_t kIconCacheVersion = 1;
inline constexpr int kMaxIconCachePixels = 1024;  // icon sizes and picture sides

inline constexpr std::size_t kIconCacheHeaderBytes = 24;  // the checksum is its last 8 bytes
// The header's checksum of the body.
std::uint64_t IconCacheChecksum(std::string_view body);
// The file's bytes for these entries, in this order.
std::string EncodeIconCache(const std::vector<IconCacheEntry>& entries);
// The entries of a whole file, in file order; nothing when any byte of it is not as
// EncodeIconCache would have written it.
std::optional<std::vector<IconCacheEntry>> DecodeIconCache(std::string_view bytes);

class IconCacheFile {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = 4 << 20;
  static constexpr std::int64_t kWriteIntervalMs = 60'000;

  enum class LoadResult { Loaded, Missing, Ignored };

  // `path` "" keeps the pictures in memory only. The budget bounds the whole file.
  IconCacheFile(FileSystem& fs, std::string path, std::size_t budget = kDefaultBudgetBytes);

  // Replaces what is held by the file's entries, in one read. A file that is missing, not a
  // file, larger than the budget (not read at all), torn or foreign leaves the cache empty; it
  // is overwritten by the next write.
  LoadResult Load();

  // The picture stored under exactly this key, or null. A hit counts as shown: it is the last
  // to be dropped when the budget runs out. The pointer holds until the next Put or Load.
  const IconPicture* Find(const IconCacheKey& key);

  // Keeps a picture, replacing what was kept for the same target, custom icon, icon size and
  // DPI, and drops the least recently shown pictures beyond the budget. A key or picture that
  // the file cannot hold (sizes out of range, one picture beyond the whole budget) is refused.
  bool Put(IconCacheKey key, IconPicture picture);

  // When the next write may happen: nothing when there is nothing new to write, else the
  // first moment (in the caller's monotonic milliseconds) the once-a-minute limit allows.
  std::optional<std::int64_t> WriteDueAt() const;
  // Writes the file atomically when there is something new and the last attempt is a minute
  // past. The caller calls it once the page is idle. A failed write (read-only file, a folder
  // in the way, a full disk) is not retried before the next minute. True when it wrote.
  bool WriteIfDue(std::int64_t now_ms);
  // Writes what is new now, whatever the limit: the program is ending. True when it wrote.
  bool Flush();

  std::size_t Count() const { return order_.size(); }
  // The size the file would have now.
  std::size_t FileBytes() const { return file_bytes_; }
  const std::string& Path() const { return path_; }

 private:
  struct Slot {
    std::string target;
    std::string custom_icon;
    int icon_pixels = 0;
    int dpi = 0;
    auto operator<=>(const Slot&) const = default;
  };
  using Order = std::list<IconCacheEntry>;  // least recently shown first

  static Slot SlotOf(const IconCacheKey& key);
  void Insert(IconCacheEntry entry);
  void Forget(Order::iterator it);
  bool Write();

  FileSystem& fs_;
  std::string path_;
  std::size_t budget_;
  Order order_;
  std::map<Slot, Order::iterator> slots_;
  std::size_t file_bytes_;
  bool dirty_ = false;
  std::optional<std::int64_t> last_attempt_ms_;
};

}  // namespace zevo
