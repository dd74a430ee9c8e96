#pragma once
// The scheduler on the main window: its four timers, the start-up steps it owns, the windows a
// task opens (countdown, text reminder) and the program's music player.
//
// The program (app/program.h) adds it with the process adapter the hotkeys share:
// The task window reaches the running scheduler through GetScheduler() (RequestReload after a
// change, SetTaskCount after a save); the main window's menu item "停止音乐" calls StopMusic().
// The windows a task closes are found through the main window's window registry.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "ports/process_port.h"
#include "ports/task_timer_port.h"
#include "ports/task_windows_port.h"
#include "scheduler/scheduler.h"
#include "win32/adapters/win32_actions.h"
#include "win32/frame/main_window.h"
#include "win32/scheduler/countdown_window.h"
#include "win32/scheduler/reminder_window.h"

namespace zevo {

class SchedulerPart : public MainWindowPart, private TaskTimerPort, private TaskWindowsPort {
 public:
  explicit SchedulerPart(ProcessPort& processes);
  ~SchedulerPart() override;

  void OnCreate(MainWindow& window) override;
  void ContributeStartup(MainWindow& window, StartupHooks& hooks) override;

  // Null before the window exists. The desktop's events reach the reminders through it:
  // OnResume when the computer wakes, HoldReminders while a full-screen program is in front.
  Scheduler* GetScheduler() { return scheduler_.get(); }
  MusicPort& Music() { return music_; }
  // "停止音乐".
  void StopMusic();

  // For tests and diagnostics.
  const ReminderWindow& Reminder() const { return reminder_; }
  const CountdownWindow& Countdown() const { return countdown_; }

 private:
  // TaskTimerPort
  void Start(TaskTimer timer, int interval_ms) override;
  void Stop(TaskTimer timer) override;
  void OnTick(TaskTimer timer);
  // TaskWindowsPort
  void Close(ProgramWindow window) override;
  void OpenCountdown(int task, PowerKind kind) override;
  void RaiseReminder() override;
  void SetReminderText(const ReminderLine& line) override;
  void ShowReminder() override;

  ProcessPort& processes_;
  MainWindow* window_ = nullptr;
  Win32Power power_;
  Win32FileOps files_;
  Win32Music music_;
  CountdownWindow countdown_{power_};
  ReminderWindow reminder_{[this](int minutes) {
    if (scheduler_) scheduler_->Snooze(minutes);
  }};
  std::unique_ptr<Scheduler> scheduler_;
  std::map<TaskTimer, TimerId> timers_;
};

}  // namespace zevo
