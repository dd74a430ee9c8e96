#pragma once
// Where the launcher's pictures come from: at once on the interface thread, or from a worker
// thread that extracts them while the page already shows its captions.
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/file_system.h"
#include "launcher/bounded_call.h"
#include "launcher/icon_cache_file.h"
#include "launcher/picture_maker.h"
#include "launcher/shell_icon_cache.h"
#include "launcher/work_queue.h"
#include "ports/icon_pixels_port.h"
#include "ports/icon_request_port.h"

namespace zevo {

// Every picture made on the caller's thread and answered at once.
class ImmediateIconRequests : public IconRequestPort {
 public:
  explicit ImmediateIconRequests(ShellIconCache& icons) : maker_(icons) {}
  std::optional<IconRef> Request(const IconRequest& request) override {
    return maker_.Make(request.target, request.icon).value_or(nullptr);
  }
  IconRef Placeholder() override { return nullptr; }  // never shown: every answer comes at once
  void CancelOlderThan(std::uint64_t) override {}

 private:
  PictureMaker maker_;
};

// A picture made on the worker, on its way to the interface thread.
struct ReadyPicture {
  std::uint64_t generation = 0;
  int slot = 0;
  IconRef picture;
};

// The hand-over between the worker and the interface thread: the worker puts pictures in, the
// interface thread takes all there are when it is woken. Put says whether the box was empty,
// so the worker wakes the interface thread once per batch rather than once per picture.
class PictureMailbox {
 public:
  bool Put(ReadyPicture picture) {
    std::lock_guard lock(mutex_);
    pictures_.push_back(std::move(picture));
    return pictures_.size() == 1;
  }
  std::vector<ReadyPicture> TakeAll() {
    std::lock_guard lock(mutex_);
    return std::exchange(pictures_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<ReadyPicture> pictures_;
};

// The pictures kept from one run to the next.
struct PictureKeeping {
  FileSystem* files = nullptr;  // null: this run's pictures only
  IconPixelsPort* pixels = nullptr;
  // Where the cache file is ("" for nowhere); asked on the worker, which may look at folders.
  std::function<std::string()> cache_path;
  std::function<PictureSize()> size;
};

// Pictures made on a worker thread, one request after the other, and handed to `deliver` there;
// a request of a cancelled generation is never answered. A picture made already is answered at
// once. The shell port is used on the worker, and its Stamp and OnNetwork on the interface
// thread too, so it must allow that.
//
// With `keeping`, the worker's first work is reading the cache file, and it writes the file
// back when it has run out of work (at most once a minute) and once more at Shutdown.
class BackgroundIconRequests : public IconRequestPort {
 public:
  // How long a file on another machine may keep a picture waiting before its slot is left as
  // it is.
  static constexpr std::chrono::milliseconds kNetworkWait{2000};
  // How long the worker must have been without work before it writes the cache file.
  static constexpr std::chrono::milliseconds kQuietBeforeWrite{1000};

  BackgroundIconRequests(ShellIconPort& shell, IconRef placeholder,
                         std::function<void(ReadyPicture)> deliver,
                         WorkQueue::ThreadHooks worker_hooks = {}, PictureKeeping keeping = {},
                         std::chrono::milliseconds network_wait = kNetworkWait);
  ~BackgroundIconRequests() override { Shutdown(); }

  std::optional<IconRef> Request(const IconRequest& request) override;
  IconRef Placeholder() override { return placeholder_; }
  void CancelOlderThan(std::uint64_t generation) override { queue_.CancelOlderThan(generation); }
  [[nodiscard]] bool PreparesAhead() const override { return true; }
  void Prepare(std::vector<IconRequest> requests) override;
  // The pictures made so far are forgotten (they are of another size now).
  void ClearCache();
  // Ends the worker without waiting for the network, and writes what the cache file lacks: no
  // picture is made or delivered after it returns.
  void Shutdown();

 private:
  std::optional<WorkQueue::Clock::time_point> WriteWhenDue();

  ShellIconCache cache_;  // the worker's
  BoundedCalls network_;
  PictureKeeping keeping_;
  std::optional<IconCacheFile> file_;  // the worker's, once read
  PictureMaker maker_;
  IconRef placeholder_;
  std::function<void(ReadyPicture)> deliver_;
  WorkQueue queue_;  // last: the worker ends before what it uses goes
};

}  // namespace zevo
