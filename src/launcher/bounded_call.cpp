#include "launcher/bounded_call.h"

#include <system_error>
#include <thread>

namespace zevo {

bool BoundedCalls::RunErased(std::function<void()> call) {
  std::unique_lock lock(state_->mutex);
  if (state_->running || state_->abandoned) return false;
  state_->running = true;
  const std::uint64_t ticket = ++state_->started;
  lock.unlock();
  try {
    // The thread holds the state, not this object: it may outlive both the wait and its owner.
    std::thread([state = state_, hooks = hooks_, call = std::move(call), ticket]() mutable {
      if (hooks.started) hooks.started();
      call();
      call = nullptr;
      if (hooks.ending) hooks.ending();
      {
        std::lock_guard done(state->mutex);
        state->running = false;
        state->finished = ticket;
      }
      state->ended.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    lock.lock();
    state_->running = false;
    return false;
  }
  lock.lock();
  state_->ended.wait_for(lock, limit_,
                         [&] { return state_->finished == ticket || state_->abandoned; });
  return state_->finished == ticket;
}

bool BoundedCalls::Stuck() const {
  std::lock_guard lock(state_->mutex);
  return state_->running;
}

void BoundedCalls::Abandon() {
  {
    std::lock_guard lock(state_->mutex);
    state_->abandoned = true;
  }
  state_->ended.notify_all();
}

}  // namespace zevo
