#pragma once
// The main window's timers that drive the scheduler.
namespace zevo {

enum class TaskTimer : int {
  Minute = 1,          // 1000 ms: the minute check
  Repeat = 2,          // 900 ms: interval repeats
  StartupSeconds = 3,  // 1000 ms: seconds since start-up
  Reload = 4,          // 500 ms, once: reload the task cache
  Snooze = 5,          // once, when the next snoozed reminder comes back
};

class TaskTimerPort {
 public:
  virtual ~TaskTimerPort() = default;
  // Starts the timer, or restarts it from now when it already runs.
  virtual void Start(TaskTimer timer, int interval_ms) = 0;
  virtual void Stop(TaskTimer timer) = 0;
};

}  // namespace zevo
