// Reminders on their way to the user: taken from the task when it comes due, shown at once or
// kept while reminders are held, and brought back by a snooze.
#include <algorithm>
#include <climits>

#include "core/lenient.h"
#include "scheduler/scheduler.h"

namespace zevo {

PendingReminder Scheduler::ReminderOf(int task) {
  PendingReminder reminder;
  reminder.task = task;
  reminder.music = Stored(task, TaskField::MusicFile);
  if (!reminder.music.empty()) {
    reminder.volume = ParseWhole(Stored(task, TaskField::Volume));
    reminder.play_count = ParseWhole(Stored(task, TaskField::PlayCount));
  }
  reminder.line.text = Stored(task, TaskField::ReminderText);
  return reminder;
}

bool Scheduler::ShowReminder(int task) {
  if (!InTables(task)) return false;
  PendingReminder reminder = ReminderOf(task);
  reminder.line.stamp = minute_stamp_;
  const bool text = !reminder.line.text.empty();
  Present(std::move(reminder));
  return text;
}

void Scheduler::Deliver(const PendingReminder& reminder) {
  if (!reminder.music.empty()) {
    (void)ports_.music.Load(reminder.music);
    if (reminder.volume) ports_.music.SetVolume(*reminder.volume);
    if (reminder.play_count) ports_.music.SetPlayCount(*reminder.play_count);
  }
  if (reminder.line.text.empty()) return;
  ports_.windows.RaiseReminder();
  ports_.windows.Close(ProgramWindow::SettingsDialog);
  ports_.windows.Close(ProgramWindow::TaskDialog);
  ports_.windows.Close(ProgramWindow::CountdownWindow);
  ports_.windows.Close(ProgramWindow::ProcessPicker);
  ports_.windows.SetReminderText(reminder.line);
  ports_.windows.ShowReminder();
  on_label_ = reminder;
}

void Scheduler::HoldReminders(bool hold) {
  held_ = hold;
  // One at a time: showing one may let the program be held again.
  while (!held_ && !waiting_.empty()) {
    PendingReminder next = std::move(waiting_.front());
    waiting_.pop_front();
    Deliver(next);
  }
}

void Scheduler::Present(PendingReminder reminder) {
  if (held_) {
    waiting_.push_back(std::move(reminder));
    return;
  }
  Deliver(reminder);
}

void Scheduler::Snooze(int minutes) {
  if (!on_label_ || minutes <= 0) return;
  PendingReminder again = *on_label_;
  again.line.again = true;
  again.line.missed.clear();
  const std::int64_t wait = static_cast<std::int64_t>(minutes) * ports_.minute_ms;
  snoozed_.push_back({ports_.clock.MonotonicMs() + wait, std::move(again)});
  ArmSnoozeTimer();
}

void Scheduler::OnSnoozeTimer() {
  const std::int64_t now = ports_.clock.MonotonicMs();
  std::vector<Snoozed> due;
  for (auto it = snoozed_.begin(); it != snoozed_.end();) {
    if (it->due_ms <= now) {
      due.push_back(std::move(*it));
      it = snoozed_.erase(it);
    } else {
      ++it;
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const Snoozed& a, const Snoozed& b) { return a.due_ms < b.due_ms; });
  ArmSnoozeTimer();
  for (Snoozed& s : due) {
    s.reminder.line.stamp = FormatMinuteStamp(ports_.clock.Now());
    Present(std::move(s.reminder));
  }
}

void Scheduler::ArmSnoozeTimer() {
  if (snoozed_.empty()) {
    ports_.timers.Stop(TaskTimer::Snooze);
    return;
  }
  std::int64_t next = snoozed_.front().due_ms;
  for (const Snoozed& s : snoozed_) next = std::min(next, s.due_ms);
  const std::int64_t wait = std::clamp<std::int64_t>(next - ports_.clock.MonotonicMs(), 1, INT_MAX);
  ports_.timers.Start(TaskTimer::Snooze, static_cast<int>(wait));
}

}  // namespace zevo
