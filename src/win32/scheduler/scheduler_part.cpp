#include "win32/scheduler/scheduler_part.h"

#include "scheduler/reminders.h"
#include "scheduler/task_fields.h"
#include "scheduler/task_records.h"
#include "win32/actions/process_picker.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// ZEVO_TEST_MINUTE_MS shortens the snooze's minutes for tests of the real program.
int TestMinuteMs() {
  wchar_t value[32] = {};
  const DWORD length = ::GetEnvironmentVariableW(L"ZEVO_TEST_MINUTE_MS", value, 32);
  if (length == 0 || length >= 32) return kMinuteMs;
  return MinuteMsFrom(Narrow(std::wstring_view(value, length)));
}

}  // namespace

SchedulerPart::SchedulerPart(ProcessPort& processes) : processes_(processes) {}

// The part lives and dies with the main window, whose timers go with it.
SchedulerPart::~SchedulerPart() = default;

void SchedulerPart::OnCreate(MainWindow& window) {
  window_ = &window;
  AppPorts& ports = window.Ports();
  scheduler_ = std::make_unique<Scheduler>(SchedulerPorts{
      window.GetProfile(), ports.clock, ports.shell, processes_, power_, files_, music_, *this,
      *this, ports.environment, ports.file_hold, window.Id(), TestMinuteMs()});
  // The minute timer runs from the window's creation; it checks nothing before start-up.
  scheduler_->EnsureClock();
  // Both stay loaded between showings; closing one that is not shown does nothing.
  window.ProgramWindowRegistry().Opened(ProgramWindow::ReminderWindow,
                                        [this] { reminder_.Close(); });
  window.ProgramWindowRegistry().Opened(ProgramWindow::CountdownWindow,
                                        [this] { countdown_.Close(); });
}

void SchedulerPart::ContributeStartup(MainWindow& window, StartupHooks& hooks) {
  hooks.LoadTaskTable = [this] {
    if (scheduler_) scheduler_->Start();
  };
  hooks.EnsureTaskClock = [this, &window] {
    window.StartOneShot(200, [this] {
      if (scheduler_) scheduler_->EnsureClock();
    });
  };
}

void SchedulerPart::StopMusic() { zevo::StopMusic(music_); }

void SchedulerPart::Start(TaskTimer timer, int interval_ms) {
  if (!window_) return;
  Stop(timer);
  timers_[timer] = window_->StartTimer(static_cast<UINT>(interval_ms), [this, timer] {
    // Nothing a task does may escape into the window's timer dispatch.
    try {
      OnTick(timer);
    } catch (...) {
    }
  });
}

void SchedulerPart::Stop(TaskTimer timer) {
  const auto it = timers_.find(timer);
  if (it == timers_.end()) return;
  if (window_) window_->StopTimer(it->second);
  timers_.erase(it);
}

void SchedulerPart::OnTick(TaskTimer timer) {
  if (!scheduler_) return;
  switch (timer) {
    case TaskTimer::Minute:
      scheduler_->OnMinuteTimer();
      break;
    case TaskTimer::Repeat:
      scheduler_->OnRepeatTimer();
      break;
    case TaskTimer::StartupSeconds:
      scheduler_->OnStartupSecondsTimer();
      break;
    case TaskTimer::Reload:
      scheduler_->OnReloadTimer();
      break;
    case TaskTimer::Snooze:
      scheduler_->OnSnoozeTimer();
      break;
  }
}

void SchedulerPart::Close(ProgramWindow window) {
  if (window_) window_->ProgramWindowRegistry().Close(window);
}

void SchedulerPart::OpenCountdown(int task, PowerKind kind) {
  if (!window_) return;
  // The window reads the countdown as it opens.
  countdown_.Open(kind, ReadTaskField(window_->GetProfile(), task, TaskField::Countdown),
                  window_->Icon());
}

void SchedulerPart::RaiseReminder() { reminder_.Raise(window_ ? window_->Icon() : nullptr); }

void SchedulerPart::SetReminderText(const ReminderLine& line) { reminder_.SetText(line); }

void SchedulerPart::ShowReminder() { reminder_.Show(); }

}  // namespace zevo
