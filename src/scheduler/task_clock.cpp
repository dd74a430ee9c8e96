#include <algorithm>
#include <cstdio>

#include "actions/process_actions.h"
#include "core/lenient.h"
#include "scheduler/scheduler.h"
#include "shell/settings_keys.h"

namespace zevo {
namespace {

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

std::string FormatMinuteStamp(const LocalTime& time) {
  return TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
}

std::string FormatSecondStamp(const LocalTime& time) { return TwoDigits(time.second); }

std::string FormatMonthDay(const LocalTime& time) {
  return std::to_string(time.month) + "-" + std::to_string(time.day);
}

int MinuteMsFrom(std::string_view variable) {
  const auto ms = ParseWhole(variable);
  return ms && *ms >= 1 ? *ms : kMinuteMs;
}

Scheduler::Scheduler(SchedulerPorts ports)
    : ports_(ports), cache_(kMaxTaskNumber + 1), repeat_(kMaxTaskNumber + 1) {}

const CachedTask& Scheduler::Cached(int task) const {
  static const CachedTask kNone;
  return InTables(task) ? cache_[static_cast<std::size_t>(task)] : kNone;
}

const RepeatState& Scheduler::Repeat(int task) const {
  static const RepeatState kNone;
  return InTables(task) ? repeat_[static_cast<std::size_t>(task)] : kNone;
}

std::string Scheduler::Stored(int task, TaskField field) {
  return ReadTaskField(ports_.profile, task, field);
}

void Scheduler::Start() {
  task_count_ = ReadTaskCount(ports_.profile);
  for (int n = 1; n <= task_count_; ++n) {
    if (!Stored(n, TaskField::StartupDelay).empty()) {
      ports_.timers.Start(TaskTimer::StartupSeconds, kStartupSecondsTimerMs);
      seconds_timer_running_ = true;
      break;
    }
  }
  LoadTasks();
  started_ = true;
}

void Scheduler::EnsureClock() {
  if (minute_timer_running_) return;
  minute_timer_running_ = true;
  ports_.timers.Start(TaskTimer::Minute, kMinuteTimerMs);
}

void Scheduler::SetTaskCount(int count) {
  task_count_ = count < 0 ? 0 : (count > kMaxTaskNumber ? kMaxTaskNumber : count);
}

void Scheduler::ReloadTaskCount() { task_count_ = ReadTaskCount(ports_.profile); }

void Scheduler::RequestReload() { ports_.timers.Start(TaskTimer::Reload, kReloadTimerMs); }

void Scheduler::LoadTasks() {
  for (int n = 1; n <= task_count_; ++n) {
    CachedTask& c = cache_[static_cast<std::size_t>(n)];
    // A time written by hand may lack the hour's zero; the minute stamp always has it.
    c.time = PaddedTaskTime(Stored(n, TaskField::Time));
    c.path = Stored(n, TaskField::Path);
    c.enabled = Stored(n, TaskField::Enabled);
    c.window_mode = Stored(n, TaskField::WindowMode);
    c.startup_delay = Stored(n, TaskField::StartupDelay);
    c.absent_program = Stored(n, TaskField::AbsentProgram);
    c.present_program = Stored(n, TaskField::PresentProgram);
    c.file_source = Stored(n, TaskField::FileSource);
    c.file_mode = Stored(n, TaskField::FileMode);
    c.destination = Stored(n, TaskField::Destination);
    c.keep_existing = Stored(n, TaskField::KeepExisting);
    c.no_progress = Stored(n, TaskField::NoProgress);
    c.interval = Stored(n, TaskField::Interval);
    c.new_browser_window = Stored(n, TaskField::NewBrowserWindow);
  }
  ports_.timers.Stop(TaskTimer::Reload);
}

void Scheduler::LoadRepeatState() {
  for (int n = 1; n <= task_count_; ++n) {
    RepeatState& s = repeat_[static_cast<std::size_t>(n)];
    if (const auto interval = ParseWhole(Stored(n, TaskField::Interval))) s.interval = *interval;
    s.ticks = 0;
    s.kind = Stored(n, TaskField::RepeatKind);
    s.total = Stored(n, TaskField::RepeatTotal);
    s.runs = 0;
    s.end_process = Stored(n, TaskField::EndProcessName);
  }
}

void Scheduler::StartRepeat(int task) {
  if (!InTables(task)) return;
  LoadRepeatState();
  repeat_[static_cast<std::size_t>(task)].active = 1;
  RunIntervalStart(task);
  if (!repeat_timer_running_) {
    repeat_timer_running_ = true;
    ports_.timers.Start(TaskTimer::Repeat, kRepeatTimerMs);
  }
}

void Scheduler::OnMinuteTimer() {
  if (!started_) return;
  const LocalTime now = ports_.clock.Now();
  const std::int64_t ms = ports_.clock.MonotonicMs();
  // The first tick after start-up catches up what came due before the program ran today; the
  // minutes of a long pause (the computer slept) are caught up as it ends. Either way before the
  // current minute's own check, so the reminders show in the order of their times.
  if (!caught_up_since_start_) {
    caught_up_since_start_ = true;
    CatchUpMissed(std::nullopt, now);
  } else if (ms - last_tick_ms_ >= kWakeGapMs) {
    CatchUpMissed(last_seen_, now);
  }
  last_seen_ = now;
  last_tick_ms_ = ms;
  const std::string stamp = FormatMinuteStamp(now);
  if (stamp == minute_stamp_) return;
  minute_stamp_ = stamp;
  const std::int64_t minute = MinuteNumber(now);
  if (guard_checked_minutes_) {
    if (checked_minutes_.Contains(minute)) return;
    if (minute > checked_minutes_.Latest().value_or(minute)) guard_checked_minutes_ = false;
  }
  checked_minutes_.Add(minute);
  MinuteCheck();
}

void Scheduler::OnClockChanged() {
  // An empty stamp equals no time: the next tick looks at the current minute whatever its text.
  minute_stamp_.clear();
  guard_checked_minutes_ = true;
}

void Scheduler::OnRepeatTimer() {
  if (!repeat_timer_running_) return;
  const std::string stamp = FormatSecondStamp(ports_.clock.Now());
  if (stamp == second_stamp_) return;
  second_stamp_ = stamp;
  RepeatTick();
}

void Scheduler::OnStartupSecondsTimer() {
  if (!seconds_timer_running_) return;
  ++seconds_since_start_;
  StartupDelayCheck();
}

void Scheduler::OnReloadTimer() { LoadTasks(); }

void Scheduler::OnResume() {
  // Before the first tick the start-up catch-up covers the whole day anyway.
  if (!caught_up_since_start_) return;
  const LocalTime now = ports_.clock.Now();
  CatchUpMissed(last_seen_, now);
  last_seen_ = now;
  last_tick_ms_ = ports_.clock.MonotonicMs();
}

void Scheduler::CatchUpMissed(const std::optional<LocalTime>& last_seen, const LocalTime& now) {
  const auto span = MissedSpan(last_seen, now);
  if (!span) return;
  // From memory first: most gaps hold no reminder, and then the file is not read at all.
  std::vector<std::pair<int, int>> candidates;  // minute of the day, task
  for (int n = 1; n <= task_count_; ++n) {
    const CachedTask& c = cache_[static_cast<std::size_t>(n)];
    if (c.enabled.empty() || !TextIs(c.path, action_code::kReminder)) continue;
    const auto minute = MinuteOfDay(c.time);
    if (minute && span->Contains(*minute)) candidates.emplace_back(*minute, n);
  }
  if (candidates.empty()) return;
  Settings settings(ports_.profile);
  if (!CatchUpWanted(settings.Text(SettingsKey::CatchUpReminders))) return;
  std::sort(candidates.begin(), candidates.end());

  // The record and every after-run step of the catch-up are one write of the file.
  BatchScope batch(ports_.profile);
  ShownToday shown(settings.Text(SettingsKey::RemindersCaughtUp), now);
  const std::string stamp = FormatMinuteStamp(now);
  bool caught_up = false;
  for (const auto& [minute, n] : candidates) {
    if (shown.Has(n)) continue;
    const bool due_today = DueOnDay(n, Trigger::Daily, now) || DueOnDay(n, Trigger::Weekday, now) ||
                           DueOnDay(n, Trigger::DayOfMonth, now) ||
                           DueOnDay(n, Trigger::MonthDay, now);
    if (!due_today) continue;
    const CachedTask c = cache_[static_cast<std::size_t>(n)];
    if (DueActionOf(n, c) != DueAction::Reminder) continue;
    PendingReminder reminder = ReminderOf(n);
    if (reminder.music.empty() && reminder.line.text.empty()) continue;
    reminder.line.stamp = stamp;
    reminder.line.missed = c.time;
    shown.Add(n);
    caught_up = true;
    Present(std::move(reminder));
    AfterRun(n);
  }
  if (caught_up) (void)settings.Write(SettingsKey::RemindersCaughtUp, shown.Text());
}

void Scheduler::NoteShownToday(int task) {
  Settings settings(ports_.profile);
  if (!CatchUpWanted(settings.Text(SettingsKey::CatchUpReminders))) return;
  ShownToday shown(settings.Text(SettingsKey::RemindersCaughtUp), ports_.clock.Now());
  if (shown.Has(task)) return;
  shown.Add(task);
  (void)settings.Write(SettingsKey::RemindersCaughtUp, shown.Text());
}

bool Scheduler::DueFor(int task, Trigger trigger, const LocalTime& today) {
  const CachedTask& c = cache_[static_cast<std::size_t>(task)];
  if (trigger == Trigger::AfterStartup) {
    return !c.enabled.empty() &&
           TextIs(Stored(task, TaskField::Trigger), trigger_type::kAfterStartup) &&
           c.startup_delay == std::to_string(seconds_since_start_);
  }
  if (c.time != minute_stamp_ || c.enabled.empty()) return false;
  return DueOnDay(task, trigger, today);
}

bool Scheduler::DueOnDay(int task, Trigger trigger, const LocalTime& today) {
  switch (trigger) {
    case Trigger::Daily:
      return TextIs(Stored(task, TaskField::Trigger), trigger_type::kDaily);
    case Trigger::Weekday:
      return TextIs(Stored(task, TaskField::Trigger), trigger_type::kWeekday) &&
             TextIs(Stored(task, TaskField::Weekday), std::to_string(today.weekday));
    case Trigger::DayOfMonth:
      return TextIs(Stored(task, TaskField::Trigger), trigger_type::kDayOfMonth) &&
             TextIs(Stored(task, TaskField::DayOfMonth), std::to_string(today.day));
    case Trigger::MonthDay:
      return TextIs(Stored(task, TaskField::Trigger), trigger_type::kMonthDay) &&
             TextIs(Stored(task, TaskField::MonthDay), FormatMonthDay(today));
    case Trigger::AfterStartup:
      break;
  }
  return false;
}

void Scheduler::MinuteCheck() {
  const LocalTime today = ports_.clock.Now();
  const std::string weekday = std::to_string(today.weekday);
  const std::string day = std::to_string(today.day);
  const std::string month_day = FormatMonthDay(today);
  // Our own index: a runner may pump messages and let another check run meanwhile.
  for (int n = 1; n <= task_count_; ++n) {
    {
      const CachedTask& c = cache_[static_cast<std::size_t>(n)];
      if (c.time != minute_stamp_ || c.enabled.empty()) continue;
    }
    if (TextIs(Stored(n, TaskField::Weekday), weekday)) RunDueTask(n, Trigger::Weekday);
    if (TextIs(Stored(n, TaskField::Trigger), trigger_type::kDaily)) RunDueTask(n, Trigger::Daily);
    if (TextIs(Stored(n, TaskField::Trigger), trigger_type::kInterval) &&
        !cache_[static_cast<std::size_t>(n)].interval.empty()) {
      StartRepeat(n);
    }
    if (TextIs(Stored(n, TaskField::MonthDay), month_day)) RunDueTask(n, Trigger::MonthDay);
    if (TextIs(Stored(n, TaskField::DayOfMonth), day)) RunDueTask(n, Trigger::DayOfMonth);
  }
}

void Scheduler::StartupDelayCheck() {
  const std::string seconds = std::to_string(seconds_since_start_);
  for (int n = 1; n <= task_count_; ++n) {
    if (cache_[static_cast<std::size_t>(n)].startup_delay == seconds)
      RunDueTask(n, Trigger::AfterStartup);
  }
}

void Scheduler::RepeatTick() {
  for (int n = 1; n <= task_count_; ++n) {
    RepeatState& s = repeat_[static_cast<std::size_t>(n)];
    const CachedTask& c = cache_[static_cast<std::size_t>(n)];
    // A task with one run has no repeats. A hand-written count such as "0", "-5" or "1.0" would
    // never be met exactly and repeat without end, so any number up to 1 counts as one run.
    const bool endless = TextIs(s.total, "-1");
    const auto total = ParseNumber(s.total);
    if (TextIs(s.total, "1") || (total && *total <= 1 && !endless)) s.active = 2;
    ++s.ticks;
    if (s.ticks != s.interval) continue;

    const auto enabled_and_active = [&] { return !c.enabled.empty() && s.active == 1; };
    const std::string p = c.path;
    if (TextIs(s.kind, repeat_kind::kOpenPath) && enabled_and_active())
      (void)OpenInWorkingFolder(p, c.window_mode);
    if (TextIs(p, action_code::kJunkCleanup) && s.active == 1) JunkCleanup();
    if (IsFileActionCode(p) && enabled_and_active()) FileAction(n);
    if (TextIs(s.kind, repeat_kind::kReminder) && enabled_and_active()) (void)ShowReminder(n);
    if (TextIs(s.kind, repeat_kind::kOpenWebAddress) && enabled_and_active())
      (void)OpenWebAddress(c);
    if (TextIs(s.kind, repeat_kind::kCheckProcess) && enabled_and_active()) CheckProcess(n);
    if (TextIs(s.kind, repeat_kind::kEndProcess) && enabled_and_active()) {
      (void)EndProcessByName(ports_.processes, s.end_process);
    }

    ++s.runs;
    // The last repeat is the one that makes the total; a count that is no number stops here too
    // (its test cannot be made, and the step it guards runs). Reaching or passing the total,
    // rather than meeting it exactly, keeps a fractional count from repeating for ever.
    if (!endless && (!total || static_cast<double>(s.runs + 1) >= *total)) s.active = 2;
    s.ticks = 0;
  }
}

}  // namespace zevo
