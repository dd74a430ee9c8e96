#pragma once
// Work done on one thread of its own, in the order it was handed over. Each item carries the
// generation it was asked for (the launcher's page at the time): when a newer page is shown,
// what still waits for an older one is dropped unrun. The queue ends with Shutdown or its owner:
// what waits is dropped, what runs finishes, and nothing runs after.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace zevo {

class WorkQueue {
 public:
  using Generation = std::uint64_t;
  using Clock = std::chrono::steady_clock;

  // Run on the worker thread when it starts and before it ends (the platform's per-thread set-up,
  // such as COM for the shell's icon calls).
  struct ThreadHooks {
    std::function<void()> started;
    std::function<void()> ending;
    // Run on the worker once its work has run out and no more came for `quiet`, and again at
    // the moment it returns if no work came before (nothing: not before the work next runs
    // out). Housekeeping that must not hold up the work, such as writing a cache file.
    std::function<std::optional<Clock::time_point>()> idle;
    std::chrono::milliseconds quiet{0};
  };

  WorkQueue() = default;
  explicit WorkQueue(ThreadHooks hooks) : hooks_(std::move(hooks)) {}
  ~WorkQueue() { Shutdown(); }
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  // Queues `work` for the worker, which starts with the first item (a queue never used costs no
  // thread). Work for a generation already cancelled, or handed over after the shutdown, never
  // runs. Without a thread to be had the work runs here and now.
  void Post(Generation generation, std::function<void()> work);
  // Drops the waiting work of generations below `generation`; Wanted tells the item running.
  void CancelOlderThan(Generation generation);
  // Whether work of this generation is still wanted: an item that ran long checks before it
  // hands over its result.
  [[nodiscard]] bool Wanted(Generation generation) const;
  // Drops what waits, waits for the item running and ends the thread. Idempotent.
  void Shutdown();

 private:
  struct Item {
    Generation generation;
    std::function<void()> work;
  };
  void Run();

  ThreadHooks hooks_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Item> items_;
  Generation oldest_wanted_ = 0;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace zevo
