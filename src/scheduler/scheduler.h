#pragma once
// The scheduler: the task cache and clock that decide when a task is due, and the runners that
// carry a due task out. It has no thread of its own: the main window's four timers call the
// On...Timer methods on the user-interface thread, and everything the scheduler does to the
// system goes through the ports.
//
// What the once-a-second and once-a-minute scans test is held in memory (TaskCache,
// RepeatState); keys that matter only for a task about to run are read from the settings file
// at that moment, so a scan with nothing due reads nothing from the file.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/power_actions.h"
#include "core/profile.h"
#include "ports/clock_port.h"
#include "ports/file_ops_port.h"
#include "ports/music_port.h"
#include "ports/process_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "ports/task_timer_port.h"
#include "ports/task_windows_port.h"
#include "scheduler/checked_minutes.h"
#include "scheduler/missed_reminders.h"
#include "scheduler/reminders.h"
#include "scheduler/task_fields.h"
#include "scheduler/task_records.h"

namespace zevo {

inline constexpr int kMinuteMs = 60000;

struct SchedulerPorts {
  Profile& profile;
  ClockPort& clock;
  ShellPort& shell;
  ProcessPort& processes;
  PowerPort& power;
  FileOpsPort& files;
  MusicPort& music;
  TaskWindowsPort& windows;
  TaskTimerPort& timers;
  EnvironmentPort& environment;
  FileHoldPort& marker;
  WindowId main_window = kNoWindow;
  // Milliseconds to a minute of snooze; shorter only for tests of the real program.
  int minute_ms = kMinuteMs;
};

// The minute length the environment's ZEVO_TEST_MINUTE_MS asks for: a whole number of
// milliseconds from 1; anything else (absent included) leaves the real minute.
int MinuteMsFrom(std::string_view variable);

// The values of one task the scans and the runners take from memory.
struct CachedTask {
  std::string time;  // padded to "hh:mm" as the minute stamp reads
  std::string path;
  std::string enabled;
  std::string window_mode;
  std::string startup_delay;
  std::string absent_program;
  std::string present_program;
  std::string file_source;
  std::string file_mode;
  std::string destination;
  std::string keep_existing;
  std::string no_progress;
  std::string interval;
  std::string new_browser_window;
};

struct RepeatState {
  std::int64_t interval = 0;  // seconds, from "sj"
  std::int64_t ticks = 0;     // seconds since the last repeat or the last reload of this state
  std::string kind;           // "sb"
  std::string total;          // "qs": runs including the first; "-1" without end
  std::int64_t runs = 0;      // repeats since the last reload of this state
  std::string end_process;    // "j"
  int active = 0;             // 0 never started, 1 repeating, 2 stopped
};

// The trigger a due test is made for.
enum class Trigger { Daily, Weekday, MonthDay, DayOfMonth, AfterStartup };

// What a task found due does: the first of RunDueTask's rules that applies.
enum class DueAction {
  OpenInBrowser,
  EndProcessTenTimes,
  StartRepeat,
  JunkCleanup,
  FileAction,
  CheckProcess,
  Reminder,
  Restart,
  ShutDown,
  LogOff,
  OpenPath,
};

// A reminder on its way to the user: what it plays and shows, taken from the task when it came
// due, so that a snooze or a hold still has it after the task's after-run step deleted it.
struct PendingReminder {
  int task = 0;
  std::string music;
  std::optional<int> volume;
  std::optional<int> play_count;
  ReminderLine line;  // no text: music only
};

inline constexpr int kMinuteTimerMs = 1000;
inline constexpr int kRepeatTimerMs = 900;
inline constexpr int kStartupSecondsTimerMs = 1000;
inline constexpr int kReloadTimerMs = 500;
// The minute timer ticks every second: a pause this long between two ticks means the program
// did not run meanwhile (the computer slept), and the minutes in between are caught up.
inline constexpr std::int64_t kWakeGapMs = 90000;

class Scheduler {
 public:
  explicit Scheduler(SchedulerPorts ports);

  // Start-up: the task count from "ALL", the seconds-since-start counter when some task has a
  // delay, and the task cache.
  void Start();
  // Makes sure the minute timer runs (from the window's creation on). Its ticks check nothing
  // before Start has loaded the tasks, so the first check after start-up still sees the minute
  // then in progress.
  void EnsureClock();

  // Timer handlers; the view calls each on its timer's tick.
  void OnMinuteTimer();
  void OnRepeatTimer();
  void OnStartupSecondsTimer();
  void OnReloadTimer();
  void OnSnoozeTimer();

  // The computer woke up: today's reminders whose time came while it slept are shown once,
  // marked as missed. Gaps the minute timer notices itself are caught up the same way, so the
  // order of the wake-up message and the timer's first tick does not matter.
  void OnResume();
  // Shows, once and marked as missed, the reminders of today whose time fell after `last_seen`
  // (none: the day's start) and before the minute of `now`, unless "ZvCatchUp" is "0". Tasks
  // that start programs, shut down or touch files are never caught up.
  void CatchUpMissed(const std::optional<LocalTime>& last_seen, const LocalTime& now);

  // While held (a full-screen program is in front), reminders and their music wait; on release
  // they are shown in the order they came, each with its own time. A power countdown is never
  // held back.
  void HoldReminders(bool hold);
  bool RemindersHeld() const { return held_; }
  std::size_t WaitingReminders() const { return waiting_.size(); }

  // 稍后提醒: the reminder last shown comes back after `minutes`, music and all, as a new line.
  // Snoozes live in memory only.
  void Snooze(int minutes);
  std::size_t SnoozedReminders() const { return snoozed_.size(); }

  // The clock was changed, or the machine slept: the minute stamp is worked out again from the
  // clock as it is now. The next tick checks the current minute unless it was checked already,
  // and until the clock is past the last minute checked, a minute checked before is not checked
  // again.
  void OnClockChanged();

  // The task window calls this after it saved, deleted, enabled or disabled a task: the cache
  // is reloaded 500 ms later.
  void RequestReload();
  // The task window sets the count after a save ("ALL" is not re-read by a reload).
  void SetTaskCount(int count);
  // Re-reads "ALL" (for callers that wrote it themselves).
  void ReloadTaskCount();

  void LoadTasks();
  void LoadRepeatState();
  void StartRepeat(int task);

  void MinuteCheck();
  void StartupDelayCheck();
  void RepeatTick();

  // Runs a task found due, after testing again that it is due for `trigger`.
  void RunDueTask(int task, Trigger trigger);
  // The first run of an interval task.
  void RunIntervalStart(int task);
  void CheckProcess(int task);
  // Plays the task's music and pops up its text; true when a text was shown.
  bool ShowReminder(int task);
  void FileAction(int task);
  void JunkCleanup();
  // The after-run step for the task: delete it ("de" = "1") or disable it ("de" = "0").
  void AfterRun(int task);
  // Removes the task's 31 keys.
  void DeleteTask(int task);

  int TaskCount() const { return task_count_; }
  const std::string& MinuteStamp() const { return minute_stamp_; }
  const std::string& SecondStamp() const { return second_stamp_; }
  std::int64_t SecondsSinceStart() const { return seconds_since_start_; }
  const CachedTask& Cached(int task) const;
  const RepeatState& Repeat(int task) const;

 private:
  bool InTables(int task) const { return task >= 1 && task <= kMaxTaskNumber; }
  std::string Stored(int task, TaskField field);
  bool DueFor(int task, Trigger trigger, const LocalTime& today);
  // The due test without the time of day: the day and the trigger type.
  bool DueOnDay(int task, Trigger trigger, const LocalTime& today);
  DueAction DueActionOf(int task, const CachedTask& cached);
  PendingReminder ReminderOf(int task);
  // Shows the reminder now, or keeps it while reminders are held.
  void Present(PendingReminder reminder);
  void Deliver(const PendingReminder& reminder);
  // A reminder shown at its time is noted as shown today, so a restart does not catch it up.
  void NoteShownToday(int task);
  void ArmSnoozeTimer();
  // Each returns false when "ws" is no number: then the shell is not asked at all.
  bool OpenInWorkingFolder(const std::string& path, const std::string& ws);
  bool OpenWithoutFolder(const std::string& path, const std::string& ws);
  bool OpenWebAddress(const CachedTask& task);
  bool OpenInBrowser(const std::string& address, const std::string& ws);
  void PowerTask(int task, PowerKind kind);
  std::string WorkingFolder(const std::string& path);

  SchedulerPorts ports_;
  int task_count_ = 0;
  // Indexed by task number; entry 0 is unused. Never resized, so references survive a reload
  // that runs while a runner waits inside a call that pumps messages.
  std::vector<CachedTask> cache_;
  std::vector<RepeatState> repeat_;
  std::string minute_stamp_;
  CheckedMinutes checked_minutes_;
  // Set by a clock change until the clock passes the last minute checked before it.
  bool guard_checked_minutes_ = false;
  std::string second_stamp_;
  std::int64_t seconds_since_start_ = 0;
  bool repeat_timer_running_ = false;
  bool seconds_timer_running_ = false;
  bool minute_timer_running_ = false;
  bool started_ = false;
  bool caught_up_since_start_ = false;
  std::optional<LocalTime> last_seen_;  // the minute timer's last tick
  std::int64_t last_tick_ms_ = 0;
  bool held_ = false;
  std::deque<PendingReminder> waiting_;
  std::optional<PendingReminder> on_label_;
  struct Snoozed {
    std::int64_t due_ms = 0;
    PendingReminder reminder;
  };
  std::vector<Snoozed> snoozed_;
};

// Formats of the clock's stamps and of "today" as the task keys store them.
std::string FormatMinuteStamp(const LocalTime& time);  // "08:05"
std::string FormatSecondStamp(const LocalTime& time);  // "07"
std::string FormatMonthDay(const LocalTime& time);     // "5-7"

}  // namespace zevo
