#include "launcher/work_queue.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace zevo {

void WorkQueue::Post(Generation generation, std::function<void()> work) {
  std::unique_lock lock(mutex_);
  if (stopping_ || generation < oldest_wanted_) return;
  if (!thread_.joinable()) {
    try {
      thread_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
      // No thread to be had: the work is done on the caller's thread, as without a queue.
      lock.unlock();
      work();
      return;
    }
  }
  items_.push_back(Item{generation, std::move(work)});
  lock.unlock();
  wake_.notify_one();
}

void WorkQueue::CancelOlderThan(Generation generation) {
  std::lock_guard lock(mutex_);
  oldest_wanted_ = std::max(oldest_wanted_, generation);
  std::erase_if(items_, [&](const Item& item) { return item.generation < oldest_wanted_; });
}

bool WorkQueue::Wanted(Generation generation) const {
  std::lock_guard lock(mutex_);
  return !stopping_ && generation >= oldest_wanted_;
}

void WorkQueue::Shutdown() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    items_.clear();
  }
  wake_.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void WorkQueue::Run() {
  if (hooks_.started) hooks_.started();
  std::unique_lock lock(mutex_);
  bool worked = false;  // since the idle work last ran
  std::optional<Clock::time_point> idle_due;
  const auto ready = [this] { return stopping_ || !items_.empty(); };
  for (;;) {
    if (hooks_.idle && items_.empty() && !stopping_) {
      if (worked) {
        // The quiet time starts when the work runs out, and starts again after more work.
        worked = false;
        idle_due = Clock::now() + hooks_.quiet;
      }
      if (idle_due && Clock::now() >= *idle_due) {
        lock.unlock();
        idle_due = hooks_.idle();
        lock.lock();
        continue;
      }
    }
    if (idle_due) {
      wake_.wait_until(lock, *idle_due, ready);
    } else {
      wake_.wait(lock, ready);
    }
    if (stopping_) break;
    if (items_.empty()) continue;  // the idle work is due
    Item item = std::move(items_.front());
    items_.pop_front();
    lock.unlock();
    item.work();
    // The item's own state (what it captured) goes before the next one starts.
    item = {};
    worked = true;
    lock.lock();
  }
  lock.unlock();
  if (hooks_.ending) hooks_.ending();
}

}  // namespace zevo
