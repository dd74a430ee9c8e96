#pragma once
// PictureMaker: the picture a launcher record shows, from the quickest place that has it: the
// pictures made this run, the icon cache file of earlier runs, and last the shell. What the
// shell made goes into the cache file for the next start.
#include <functional>
#include <optional>
#include <string>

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
  // `made` holds this run's pictures and reaches the shell; `network`, when given, bounds every
  // look at a file on another machine.
  explicit PictureMaker(ShellIconCache& made, BoundedCalls* network = nullptr)
      : made_(made), network_(network) {}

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

  ShellIconCache& made_;
  BoundedCalls* network_;
  IconCacheFile* file_ = nullptr;
  IconPixelsPort* pixels_ = nullptr;
  std::function<PictureSize()> size_;
};

}  // namespace zevo
