// The worker's queue: order, dropping the work of pages left, and ending with work pending.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "launcher/work_queue.h"

namespace zevo {
namespace {

using namespace std::chrono_literals;

// Holds the worker inside an item until the test lets it go.
class Gate {
 public:
  void Wait() {
    std::unique_lock lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  // Returns once the worker waits at the gate.
  void AwaitWorker() {
    std::unique_lock lock(mutex_);
    ASSERT_TRUE(changed_.wait_for(lock, 10s, [this] { return waiting_ > 0; }));
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

// What the worker ran, in its order.
struct Journal {
  std::mutex mutex;
  std::vector<int> ran;
  void Add(int n) {
    std::lock_guard lock(mutex);
    ran.push_back(n);
  }
  std::vector<int> Ran() {
    std::lock_guard lock(mutex);
    return ran;
  }
};

// Waits until the worker has run everything posted so far.
void Drain(WorkQueue& queue, WorkQueue::Generation generation) {
  std::promise<void> done;
  auto finished = done.get_future();
  queue.Post(generation, [&] { done.set_value(); });
  ASSERT_EQ(finished.wait_for(10s), std::future_status::ready);
}

TEST(WorkQueue, RunsItsWorkInTheOrderGivenOnAThreadOfItsOwn) {
  WorkQueue queue;
  Journal journal;
  std::atomic<bool> on_caller{false};
  const auto caller = std::this_thread::get_id();
  for (int n = 1; n <= 50; ++n) {
    queue.Post(1, [&, n] {
      if (std::this_thread::get_id() == caller) on_caller = true;
      journal.Add(n);
    });
  }
  Drain(queue, 1);
  std::vector<int> expected;
  for (int n = 1; n <= 50; ++n) expected.push_back(n);
  EXPECT_EQ(journal.Ran(), expected);
  EXPECT_FALSE(on_caller);
}

TEST(WorkQueue, ANewPageDropsTheWaitingWorkOfThePagesBefore) {
  WorkQueue queue;
  Journal journal;
  Gate gate;
  queue.Post(1, [&] {
    gate.Wait();
    journal.Add(10);
  });
  gate.AwaitWorker();
  queue.Post(1, [&] { journal.Add(11); });
  queue.Post(2, [&] { journal.Add(20); });
  queue.Post(3, [&] { journal.Add(30); });
  EXPECT_TRUE(queue.Wanted(1));
  queue.CancelOlderThan(3);
  // The item running learns it is no longer wanted; work of a page left is refused from now on.
  EXPECT_FALSE(queue.Wanted(1));
  EXPECT_FALSE(queue.Wanted(2));
  EXPECT_TRUE(queue.Wanted(3));
  queue.Post(2, [&] { journal.Add(21); });
  queue.Post(3, [&] { journal.Add(31); });
  // An older cancellation arriving late takes back nothing.
  queue.CancelOlderThan(2);
  EXPECT_FALSE(queue.Wanted(2));
  gate.Open();
  Drain(queue, 3);
  EXPECT_EQ(journal.Ran(), (std::vector<int>{10, 30, 31}));
}

TEST(WorkQueue, ShutdownWaitsForTheItemRunningAndRunsNothingAfter) {
  Journal journal;
  Gate gate;
  std::atomic<bool> running_done{false};
  WorkQueue queue;
  queue.Post(1, [&] {
    gate.Wait();
    std::this_thread::sleep_for(20ms);
    running_done = true;
  });
  gate.AwaitWorker();
  for (int n = 1; n <= 5; ++n) queue.Post(1, [&, n] { journal.Add(n); });
  auto stopped = std::async(std::launch::async, [&] { queue.Shutdown(); });
  // The shutdown waits for the item the worker is in.
  EXPECT_EQ(stopped.wait_for(50ms), std::future_status::timeout);
  gate.Open();
  ASSERT_EQ(stopped.wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(running_done);
  queue.Post(2, [&] { journal.Add(99); });
  queue.Shutdown();
  EXPECT_FALSE(queue.Wanted(2));
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(journal.Ran().empty());
}

TEST(WorkQueue, TheWorkersSetUpRunsOnItAroundAllItsWork) {
  Journal journal;
  std::atomic<bool> hooks_on_caller{false};
  const auto caller = std::this_thread::get_id();
  const auto note = [&](int n) {
    return [&, n] {
      if (std::this_thread::get_id() == caller) hooks_on_caller = true;
      journal.Add(n);
    };
  };
  { WorkQueue unused({note(-1), note(-2)}); }
  EXPECT_TRUE(journal.Ran().empty()) << "a queue never used starts no thread";
  WorkQueue queue({note(0), note(99)});
  queue.Post(1, [&] { journal.Add(1); });
  queue.Post(1, [&] { journal.Add(2); });
  Drain(queue, 1);
  queue.Shutdown();
  EXPECT_EQ(journal.Ran(), (std::vector<int>{0, 1, 2, 99}));
  EXPECT_FALSE(hooks_on_caller);
}

// Housekeeping (the cache file's write) waits until the work has run out, and comes back at
// the time it asks for when no work comes first.
TEST(WorkQueue, TheIdleWorkRunsWhenTheWorkHasRunOutAndAgainWhenDue) {
  Journal journal;
  Gate gate;
  std::mutex mutex;
  std::condition_variable idled;
  int idle_runs = 0;
  std::optional<WorkQueue::Clock::time_point> next;  // what the idle work answers
  const auto idle_count = [&] {
    std::lock_guard lock(mutex);
    return idle_runs;
  };
  const auto await_idle = [&](int runs) {
    std::unique_lock lock(mutex);
    return idled.wait_for(lock, 10s, [&] { return idle_runs >= runs; });
  };
  WorkQueue::ThreadHooks hooks;
  hooks.idle = [&]() -> std::optional<WorkQueue::Clock::time_point> {
    std::lock_guard lock(mutex);
    ++idle_runs;
    journal.Add(-idle_runs);
    idled.notify_all();
    return std::exchange(next, std::nullopt);
  };
  WorkQueue queue(hooks);
  queue.Post(1, [&] {
    gate.Wait();
    journal.Add(1);
  });
  gate.AwaitWorker();
  for (int n = 2; n <= 4; ++n) queue.Post(1, [&, n] { journal.Add(n); });
  EXPECT_EQ(idle_count(), 0) << "not while work waits";
  {
    std::lock_guard lock(mutex);
    next = WorkQueue::Clock::now() + 30ms;
  }
  gate.Open();
  ASSERT_TRUE(await_idle(1));
  // Once after the batch; then, with no work coming, once more at the time it asked for.
  ASSERT_TRUE(await_idle(2));
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(idle_count(), 2) << "an idle work that asks for no time waits for the next work";
  queue.Post(1, [&] { journal.Add(5); });
  ASSERT_TRUE(await_idle(3));
  queue.Shutdown();
  EXPECT_EQ(journal.Ran(), (std::vector<int>{1, 2, 3, 4, -1, -2, 5, -3}));
}

TEST(WorkQueue, TheIdleWorkWaitsForItsQuietTime) {
  std::atomic<int> idle_runs{0};
  WorkQueue::ThreadHooks hooks;
  hooks.idle = [&]() -> std::optional<WorkQueue::Clock::time_point> {
    ++idle_runs;
    return std::nullopt;
  };
  hooks.quiet = 10s;
  WorkQueue queue(hooks);
  for (int n = 0; n < 5; ++n) Drain(queue, 1);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(idle_runs, 0) << "work kept coming within the quiet time";
  queue.Shutdown();
  EXPECT_EQ(idle_runs, 0) << "the end is no quiet time";
}

}  // namespace
}  // namespace zevo
