#pragma once
// A call that may block far longer than anyone should wait for it: a look at a file on a
// network share that is slow or gone, which the system only gives up on after tens of seconds.
// The call runs on a thread of its own and the caller waits a bounded time for it; a call that
// does not end in time is left to end by itself, and while it has not, every further call is
// refused at once, so a dead server costs one thread and one wait, however many files it holds.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "launcher/work_queue.h"

namespace zevo {

class BoundedCalls {
 public:
  // `hooks` run on each call's thread around the call (the platform's per-thread set-up).
  explicit BoundedCalls(std::chrono::milliseconds limit, WorkQueue::ThreadHooks hooks = {})
      : limit_(limit), hooks_(std::move(hooks)), state_(std::make_shared<State>()) {}
  ~BoundedCalls() { Abandon(); }
  BoundedCalls(const BoundedCalls&) = delete;
  BoundedCalls& operator=(const BoundedCalls&) = delete;

  // The call's result, or nothing when it did not end within the limit, when an earlier call
  // that did not end in time still runs, or after Abandon. What the call uses must outlive it
  // even when it is given up on (the program's ports live until the process ends).
  template <class Result>
  std::optional<Result> Run(std::function<Result()> call) {
    auto result = std::make_shared<std::optional<Result>>();
    if (!RunErased([result, call = std::move(call)] { *result = call(); })) return std::nullopt;
    return std::move(*result);
  }

  // Whether a call given up on is still running.
  [[nodiscard]] bool Stuck() const;
  // Ends the wait of a call in progress at once and refuses all later calls: the owner is
  // shutting down and must not wait for the network.
  void Abandon();

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = false;
    bool abandoned = false;
    std::uint64_t started = 0;   // calls begun
    std::uint64_t finished = 0;  // the last call that ended
  };
  bool RunErased(std::function<void()> call);

  std::chrono::milliseconds limit_;
  WorkQueue::ThreadHooks hooks_;
  std::shared_ptr<State> state_;
};

}  // namespace zevo
