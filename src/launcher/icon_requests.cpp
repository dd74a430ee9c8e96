#include "launcher/icon_requests.h"

#include <limits>

namespace zevo {
namespace {

// Work of no page: never cancelled by a page change.
constexpr std::uint64_t kEveryPage = std::numeric_limits<std::uint64_t>::max();

std::int64_t MonotonicMs(WorkQueue::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

BackgroundIconRequests::BackgroundIconRequests(ShellIconPort& shell, IconRef placeholder,
                                               std::function<void(ReadyPicture)> deliver,
                                               WorkQueue::ThreadHooks worker_hooks,
                                               PictureKeeping keeping,
                                               std::chrono::milliseconds network_wait)
    : cache_(shell),
      network_(network_wait, WorkQueue::ThreadHooks{worker_hooks.started, worker_hooks.ending}),
      keeping_(std::move(keeping)),
      maker_(cache_, &network_),
      placeholder_(std::move(placeholder)),
      deliver_(std::move(deliver)),
      queue_([&] {
        WorkQueue::ThreadHooks hooks = std::move(worker_hooks);
        if (keeping_.files) {
          // Not while a page's pictures are still being asked for.
          hooks.idle = [this] { return WriteWhenDue(); };
          hooks.quiet = kQuietBeforeWrite;
        }
        return hooks;
      }()) {
  if (!keeping_.files) return;
  // Read while the interface thread is still building the window: the first page's pictures
  // then come from the file.
  queue_.Post(kEveryPage, [this] {
    file_.emplace(*keeping_.files, keeping_.cache_path ? keeping_.cache_path() : std::string());
    file_->Load();
    maker_.KeepIn(&*file_, keeping_.pixels, keeping_.size);
  });
}

std::optional<IconRef> BackgroundIconRequests::Request(const IconRequest& request) {
  // What was made already (this page seen before, or made ahead) shows at once, as does a
  // record whose file is missing; only what must be made waits for the worker. Before anything
  // is made (the first page of a run) the looks at the files would be spent for nothing on
  // this thread: the worker makes them all.
  if (cache_.Size() > 0) {
    if (std::optional<IconRef> known = maker_.Known(request.target, request.icon)) return known;
  }
  queue_.Post(request.generation, [this, request] {
    std::optional<IconRef> picture = maker_.Make(request.target, request.icon);
    // A file on the network that did not answer leaves its slot as it is. The page may have
    // changed while the picture was made.
    if (picture && queue_.Wanted(request.generation)) {
      deliver_(ReadyPicture{request.generation, request.slot, std::move(*picture)});
    }
  });
  return std::nullopt;
}

void BackgroundIconRequests::Prepare(std::vector<IconRequest> requests) {
  if (requests.empty()) return;
  const std::uint64_t generation = requests.front().generation;
  queue_.Post(generation, [this, requests = std::move(requests), generation] {
    for (const IconRequest& request : requests) {
      // The page changed: what is left is of pages no longer next to it.
      if (!queue_.Wanted(generation)) return;
      (void)maker_.Make(request.target, request.icon);
    }
  });
}

void BackgroundIconRequests::ClearCache() {
  // Cleared now, for the pictures asked for from here on; a picture the worker is making at the
  // old size is not kept.
  cache_.Clear();
  maker_.ForgetRecent();
}

std::optional<WorkQueue::Clock::time_point> BackgroundIconRequests::WriteWhenDue() {
  if (!file_) return std::nullopt;
  const auto now = WorkQueue::Clock::now();
  file_->WriteIfDue(MonotonicMs(now));
  const std::optional<std::int64_t> due = file_->WriteDueAt();
  if (!due) return std::nullopt;
  return std::max(now + std::chrono::seconds(1),
                  WorkQueue::Clock::time_point(std::chrono::milliseconds(*due)));
}

void BackgroundIconRequests::Shutdown() {
  network_.Abandon();
  queue_.Shutdown();
  // The worker has ended: its file is this thread's now. What this run made but has not yet
  // written is not lost to the next start.
  if (file_) file_->Flush();
}

}  // namespace zevo
