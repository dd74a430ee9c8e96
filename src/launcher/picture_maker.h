#pragma once
// PictureMaker: the picture a launcher record shows, from the quickest place that has it: the
// pictures made this run, the icon cache file of earlier runs, and last the shell. What the
// shell made goes into the cache file for the next start.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "launcher/bounded_call.h"
#include "launcher/icon_cache_file.h"
#include "launcher/shell_icon_cache.h"
#include "ports/icon_pixels_port.h"

namespace zevo {

// The size pictures are made at: part of a kept picture's key.
struct PictureSize {
  int icon_pixels = 0;
  int dpi = 0;
};

class PictureMaker {
 public:
  using Clock = std::chrono::steady_clock;
  // How long a record's picture, once its files were looked at, is shown again without a new
  // look: paging back and forth asks the file system nothing (a look is a system call per file,
  // and under Wine a server round trip).
  static constexpr std::chrono::milliseconds kTrustedFor{2000};

  // `made` holds this run's pictures and reaches the shell; `network`, when given, bounds every
  // look at a file on another machine.
  explicit PictureMaker(ShellIconCache& made, BoundedCalls* network = nullptr,
                        std::function<Clock::time_point()> now = &Clock::now)
      : made_(made), network_(network), now_(std::move(now)) {}

  // Pictures kept across runs in `file`, converted by `pixels`, at the size `size` tells; null
  // keeps this run's pictures only.
  void KeepIn(IconCacheFile* file, IconPixelsPort* pixels, std::function<PictureSize()> size) {
    file_ = file;
    pixels_ = pixels;
    size_ = std::move(size);
  }
  IconCacheFile* File() const { return file_; }

  // The record's picture: its custom icon when that file exists, else its target's; null when
  // it has none. Nothing when a file on the network did not answer in time: the caller keeps
  // what it shows.
  std::optional<IconRef> Make(const std::string& target, const std::string& icon);
  // The record's picture when it needs nothing made: made already from the file as it is now,
  // or none because its file is missing. Looks at local files only, and may be called on any
  // thread while Make runs on another.
  std::optional<IconRef> Known(const std::string& target, const std::string& icon);
  // Forgets the records' pictures seen recently (with a Clear of the pictures made).
  void ForgetRecent();

 private:
  // The file a record's picture is taken from, and its stamp.
  struct Source {
    const std::string* path;
    FileStamp stamp;
  };
  // Nothing when a look at a file on the network did not answer (or, without `network`, would
  // have to be made).
  std::optional<Source> SourceOf(const std::string& target, const std::string& icon, bool network);
  std::optional<FileStamp> StampOf(const std::string& path, bool network);
  std::optional<IconRef> LoadOf(const std::string& path);

  // The picture shown for the record, remembered for kTrustedFor from when its files were
  // looked at; only while no Clear came in between.
  void Remember(const std::string& target, const std::string& icon, const IconRef& picture,
                std::uint64_t epoch);

  struct Recent {
    IconRef picture;
    Clock::time_point looked;
  };
  ShellIconCache& made_;
  BoundedCalls* network_;
  std::function<Clock::time_point()> now_;
  std::mutex recent_mutex_;
  std::map<std::pair<std::string, std::string>, Recent> recent_;
  IconCacheFile* file_ = nullptr;
  IconPixelsPort* pixels_ = nullptr;
  std::function<PictureSize()> size_;
};

}  // namespace zevo
