#pragma once
// Where the launcher's pictures come from: at once on the interface thread, or from a worker
// thread that extracts them while the page already shows its captions.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "launcher/shell_icon_cache.h"
#include "launcher/work_queue.h"
#include "ports/icon_request_port.h"

namespace zevo {

// The picture a record shows: its custom icon when that file exists, else its target's.
IconRef RecordPicture(ShellIconCache& icons, const std::string& target, const std::string& icon);

// Every picture made on the caller's thread and answered at once.
class ImmediateIconRequests : public IconRequestPort {
 public:
  explicit ImmediateIconRequests(ShellIconCache& icons) : icons_(icons) {}
  std::optional<IconRef> Request(const IconRequest& request) override {
    return RecordPicture(icons_, request.target, request.icon);
  }
  IconRef Placeholder() override { return nullptr; }  // never shown: every answer comes at once
  void CancelOlderThan(std::uint64_t) override {}

 private:
  ShellIconCache& icons_;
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

// Pictures made on a worker thread, one request after the other, and handed to `deliver` there;
// a request of a cancelled generation is never answered. The shell port is used on the worker
// only (with a cache of the worker's own), so it must allow use from that thread.
class BackgroundIconRequests : public IconRequestPort {
 public:
  BackgroundIconRequests(ShellIconPort& shell, IconRef placeholder,
                         std::function<void(ReadyPicture)> deliver,
                         WorkQueue::ThreadHooks worker_hooks = {})
      : cache_(shell),
        placeholder_(std::move(placeholder)),
        deliver_(std::move(deliver)),
        queue_(std::move(worker_hooks)) {}
  ~BackgroundIconRequests() override { queue_.Shutdown(); }

  std::optional<IconRef> Request(const IconRequest& request) override;
  IconRef Placeholder() override { return placeholder_; }
  void CancelOlderThan(std::uint64_t generation) override { queue_.CancelOlderThan(generation); }
  // The worker forgets the pictures it made (they are of another size now), on the worker and
  // before the requests that follow; no page change cancels it.
  void ClearCache();
  // Ends the worker: no picture is made or delivered after it returns.
  void Shutdown() { queue_.Shutdown(); }

 private:
  ShellIconCache cache_;  // the worker's
  IconRef placeholder_;
  std::function<void(ReadyPicture)> deliver_;
  WorkQueue queue_;  // last: the worker ends before what it uses goes
};

}  // namespace zevo
