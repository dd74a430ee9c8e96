#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/scheduler_test_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A plain launch task: the shell opens "C:\Tools\n.exe" when it comes due.
std::vector<std::string> LaunchTask(int n, const std::string& t, const std::string& ms) {
  const std::string k = std::to_string(n);
  return {k + "p=C:\\Tools\\app" + k + ".exe",
          k + "m=task " + k,
          k + "t=" + t,
          k + "r=1",
          k + "ms=" + ms,
          k + "ws=1"};
}

int LaunchesOf(const SchedulerRig& rig, int n) {
  int count = 0;
  for (const auto& r : rig.shell.opened) {
    if (r.file == "C:\\Tools\\app" + std::to_string(n) + ".exe") ++count;
  }
  return count;
}

void Put(SchedulerRig& rig, std::vector<std::string> lines) {
  std::string text = "[JH]\r\n";
  for (const auto& line : lines) text += line + "\r\n";
  rig.fs.Put(kIni, text);
}

TEST(TaskClock, DailyTaskRunsOnceInItsMinuteAndAgainWhenTheClockGoesBack) {
  SchedulerRig rig;
  auto lines = LaunchTask(1, "08:30", "2");
  lines.push_back("ALL=1");
  Put(rig, lines);

  rig.StartAt(8, 30, 5);  // the first tick checks the minute already in progress
  EXPECT_EQ(LaunchesOf(rig, 1), 1);
  rig.Advance(50);
  EXPECT_EQ(LaunchesOf(rig, 1), 1) << "no task runs twice in one minute";
  rig.Advance(120);
  EXPECT_EQ(LaunchesOf(rig, 1), 1);

  rig.SetTime(8, 30, 0);  // the user sets the clock back
  rig.scheduler.OnMinuteTimer();
  EXPECT_EQ(LaunchesOf(rig, 1), 2);
}

struct DueCase {
  const char* name;
  std::vector<std::string> keys;  // besides p, m, r, ws of task 1
  int year, month, day, weekday;
  bool due;
};

TEST(TaskClock, TriggersComeDueOnlyOnTheirDayAndExactTime) {
  const std::vector<DueCase> cases = {
      {"daily", {"1t=08:05", "1ms=2"}, 2026, 12, 13, 1, true},
      // A file written by hand may leave out the hour's zero.
      {"time without leading zero", {"1t=8:05", "1ms=2"}, 2026, 12, 13, 1, true},
      {"weekday time without leading zero", {"1t=8:05", "1ms=0", "1we=1"}, 2026, 12, 13, 1, true},
      {"minute without its zero", {"1t=08:5", "1ms=2"}, 2026, 12, 13, 1, false},
      {"impossible time", {"1t=25:99", "1ms=2"}, 2026, 12, 13, 1, false},
      {"weekday Sunday is 1", {"1t=08:05", "1ms=0", "1we=1"}, 2026, 12, 13, 1, true},
      {"weekday Monday is 2", {"1t=08:05", "1ms=0", "1we=2"}, 2026, 12, 14, 2, true},
      {"weekday other day", {"1t=08:05", "1ms=0", "1we=2"}, 2026, 12, 13, 1, false},
      {"weekday without type", {"1t=08:05", "1ms=2x", "1we=1"}, 2026, 12, 13, 1, false},
      {"month-day", {"1t=08:05", "1ms=3", "1zq=12-13"}, 2026, 12, 13, 1, true},
      {"month-day leading zero", {"1t=08:05", "1ms=3", "1zq=12-03"}, 2026, 12, 3, 5, false},
      {"leap day in a leap year", {"1t=08:05", "1ms=3", "1zq=2-29"}, 2028, 2, 29, 3, true},
      {"leap day not on the 28th", {"1t=08:05", "1ms=3", "1zq=2-29"}, 2027, 2, 28, 1, false},
      {"a date that never comes", {"1t=08:05", "1ms=3", "1zq=2-30"}, 2026, 3, 1, 1, false},
      {"day of month", {"1t=08:05", "1ms=4", "1da=13"}, 2026, 12, 13, 1, true},
      {"day 31 in a short month", {"1t=08:05", "1ms=4", "1da=31"}, 2026, 3, 1, 1, false},
      {"day 31", {"1t=08:05", "1ms=4", "1da=31"}, 2026, 1, 31, 7, true},
      {"day with leading zero", {"1t=08:05", "1ms=4", "1da=01"}, 2026, 3, 1, 1, false},
      {"disabled", {"1t=08:05", "1ms=2", "1r="}, 2026, 12, 13, 1, false},
      {"interval type is honoured",
       {"1t=08:05", "1ms=1", "1sj=60", "1sb=0", "1qs=1"},
       2026,
       12,
       13,
       1,
       true},
      {"interval type without interval", {"1t=08:05", "1ms=1"}, 2026, 12, 13, 1, false},
  };
  for (const auto& c : cases) {
    SchedulerRig rig;
    std::vector<std::string> lines = {"ALL=1", "1p=C:\\Tools\\app1.exe", "1m=x", "1ws=1"};
    bool has_r = false;
    for (const auto& k : c.keys) has_r = has_r || k.rfind("1r=", 0) == 0;
    if (!has_r) lines.push_back("1r=1");
    lines.insert(lines.end(), c.keys.begin(), c.keys.end());
    Put(rig, lines);
    rig.SetDate(c.year, c.month, c.day, c.weekday);
    rig.StartAt(8, 5);
    EXPECT_EQ(LaunchesOf(rig, 1), c.due ? 1 : 0) << c.name;
  }
}

TEST(TaskClock, StartupDelayComesDueOnceAtItsSecond) {
  SchedulerRig rig;
  Put(rig, {"ALL=3", "1p=C:\\Tools\\app1.exe", "1t=23:59", "1r=1", "1ms=5", "1ST=3", "1ws=1",
            "2p=C:\\Tools\\app2.exe", "2t=23:59", "2r=1", "2ms=5", "2ST=0", "2ws=1",
            "3p=C:\\Tools\\app3.exe", "3t=23:59", "3ms=5", "3ST=2", "3ws=1"});
  rig.StartAt(8, 0);
  EXPECT_TRUE(rig.timers.Running(TaskTimer::StartupSeconds));

  rig.Advance(2);
  EXPECT_EQ(LaunchesOf(rig, 1), 0);
  rig.Advance(1);
  EXPECT_EQ(LaunchesOf(rig, 1), 1);
  EXPECT_EQ(rig.scheduler.SecondsSinceStart(), 3);
  rig.Advance(100);
  EXPECT_EQ(LaunchesOf(rig, 1), 1);
  EXPECT_EQ(LaunchesOf(rig, 2), 0) << "a delay of 0 never comes due";
  EXPECT_EQ(LaunchesOf(rig, 3), 0) << "a disabled task does not run";
}

TEST(TaskClock, SecondsCounterRunsOnlyWhenSomeTaskHadADelayAtStartup) {
  SchedulerRig rig;
  Put(rig, {"ALL=1", "1p=C:\\Tools\\app1.exe", "1t=23:59", "1r=1", "1ms=2", "1ws=1"});
  rig.StartAt(8, 0);
  EXPECT_FALSE(rig.timers.Running(TaskTimer::StartupSeconds));
  EXPECT_TRUE(rig.timers.Running(TaskTimer::Minute));
  EXPECT_EQ(rig.timers.running[TaskTimer::Minute], 1000);

  // A delayed task saved while the program runs waits for the next start.
  Put(rig, {"ALL=1", "1p=C:\\Tools\\app1.exe", "1t=23:59", "1r=1", "1ms=5", "1ST=2", "1ws=1"});
  rig.scheduler.RequestReload();
  rig.scheduler.OnReloadTimer();
  rig.Advance(10);
  EXPECT_EQ(LaunchesOf(rig, 1), 0);
}

// An interval task starting at 08:00 that opens its program every `sj` seconds.
void IntervalTask(SchedulerRig& rig, const std::string& qs, const std::string& sj = "60") {
  Put(rig, {"ALL=1", "1p=C:\\Tools\\app1.exe", "1t=08:00", "1r=1", "1ms=2", "1ws=1", "1sj=" + sj,
            "1qs=" + qs, "1sb=0"});
}

TEST(TaskClock, IntervalTaskRunsItsCountOfTimesIntervalApart) {
  struct Case {
    std::string qs;
    int runs_after_ten_minutes;
  };
  for (const Case& c : std::vector<Case>{{"1", 1}, {"3", 3}, {"-1", 11}, {"2", 2}}) {
    SchedulerRig rig;
    IntervalTask(rig, c.qs);
    rig.StartAt(7, 59, 58);
    rig.Advance(2);
    ASSERT_EQ(LaunchesOf(rig, 1), 1) << "qs " << c.qs << ": first run at the start time";
    EXPECT_TRUE(rig.timers.Running(TaskTimer::Repeat));
    EXPECT_EQ(rig.timers.running[TaskTimer::Repeat], 900);
    rig.Advance(59);
    EXPECT_EQ(LaunchesOf(rig, 1), 1) << c.qs;
    rig.Advance(1);
    EXPECT_EQ(LaunchesOf(rig, 1), c.runs_after_ten_minutes > 1 ? 2 : 1) << c.qs;
    rig.Advance(540);
    EXPECT_EQ(LaunchesOf(rig, 1), c.runs_after_ten_minutes) << "qs " << c.qs;
  }
}

TEST(TaskClock, RepeatCountsThatCannotBeMetExactlyStillEnd) {
  for (const std::string qs : {"0", "-5", "1.0", "2.5", "abc"}) {
    SchedulerRig rig;
    IntervalTask(rig, qs);
    rig.StartAt(8, 0);
    rig.Advance(600);
    EXPECT_LE(LaunchesOf(rig, 1), 3) << "qs " << qs;
    EXPECT_EQ(rig.scheduler.Repeat(1).active, 2) << "qs " << qs;
  }
}

TEST(TaskClock, DayLongAndTenHourIntervalsComeDue) {
  struct Case {
    std::string sj;
    int launches_at_interval;  // a day later the task's daily start comes due as well
  };
  for (const Case& c : std::vector<Case>{{"36000", 2}, {"86400", 3}}) {
    SchedulerRig rig;
    IntervalTask(rig, "2", c.sj);
    rig.StartAt(8, 0);
    ASSERT_EQ(LaunchesOf(rig, 1), 1);
    rig.Advance(std::stoi(c.sj) - 1);
    EXPECT_EQ(LaunchesOf(rig, 1), 1) << c.sj;
    rig.Advance(1);
    EXPECT_EQ(LaunchesOf(rig, 1), c.launches_at_interval) << c.sj;
  }
}

TEST(TaskClock, AnotherIntervalStartRestartsRunningRepeatsFromZero) {
  SchedulerRig rig;
  Put(rig, {"ALL=2", "1p=C:\\Tools\\app1.exe", "1t=08:00", "1r=1", "1ms=2", "1ws=1", "1sj=50",
            "1qs=5", "1sb=0", "2p=C:\\Tools\\app2.exe", "2t=08:02", "2r=1", "2ms=2", "2ws=1",
            "2sj=600", "2qs=2", "2sb=0"});
  rig.StartAt(8, 0);
  rig.Advance(120);  // task 1 ran at 08:00:00, 08:00:50 and 08:01:40; task 2 starts at 08:02
  EXPECT_EQ(LaunchesOf(rig, 1), 3);
  EXPECT_EQ(LaunchesOf(rig, 2), 1);
  EXPECT_EQ(rig.scheduler.Repeat(1).runs, 0);

  rig.Advance(30);  // 08:02:30 would have been task 1's next run
  EXPECT_EQ(LaunchesOf(rig, 1), 3);
  rig.Advance(20);  // its interval now counts from task 2's start
  EXPECT_EQ(LaunchesOf(rig, 1), 4);
  rig.Advance(200);  // and its runs count anew: four repeats after the restart
  EXPECT_EQ(LaunchesOf(rig, 1), 7);
  rig.Advance(600);
  EXPECT_EQ(LaunchesOf(rig, 1), 7);
  EXPECT_EQ(LaunchesOf(rig, 2), 2);
}

TEST(TaskClock, ReloadTimerRefreshesTheCacheButNotTheCount) {
  SchedulerRig rig;
  Put(rig, {"ALL=1", "1p=C:\\Tools\\app1.exe", "1t=09:00", "1r=1", "1ms=2", "1ws=1"});
  rig.StartAt(8, 0);
  Put(rig, {"ALL=2", "1p=C:\\Tools\\app1.exe", "1t=08:01", "1r=1", "1ms=2", "1ws=1",
            "2p=C:\\Tools\\app2.exe", "2t=08:01", "2r=1", "2ms=2", "2ws=1"});
  rig.scheduler.RequestReload();
  EXPECT_EQ(rig.timers.running[TaskTimer::Reload], 500);
  rig.scheduler.OnReloadTimer();
  EXPECT_FALSE(rig.timers.Running(TaskTimer::Reload));
  rig.Advance(60);
  EXPECT_EQ(LaunchesOf(rig, 1), 1);
  EXPECT_EQ(LaunchesOf(rig, 2), 0) << "the task count is the task window's to set";

  rig.scheduler.SetTaskCount(2);
  rig.scheduler.LoadTasks();
  rig.SetTime(8, 0, 58);
  rig.Advance(2);
  EXPECT_EQ(LaunchesOf(rig, 2), 1);
}

TEST(TaskClock, TablesCoverEveryNumberUpTo352AndNothingBeyond) {
  SchedulerRig rig;
  Put(rig, {"ALL=400", "352p=C:\\Tools\\app352.exe", "352t=08:00", "352r=1", "352ms=2", "352ws=1",
            "353p=C:\\Tools\\app353.exe", "353t=08:00", "353r=1", "353ms=2", "353ws=1"});
  rig.StartAt(8, 0);
  EXPECT_EQ(rig.scheduler.TaskCount(), 352);
  EXPECT_EQ(LaunchesOf(rig, 352), 1);
  EXPECT_EQ(LaunchesOf(rig, 353), 0);
  rig.scheduler.RunDueTask(353, Trigger::Daily);
  rig.scheduler.StartRepeat(0);
  EXPECT_EQ(LaunchesOf(rig, 353), 0);
}

TEST(TaskClock, HandWrittenSectionWithBadValuesLetsTheGoodTasksRun) {
  // "ALL" is no number: no tasks at all.
  {
    SchedulerRig rig;
    Put(rig, {"ALL=many", "1p=C:\\Tools\\app1.exe", "1t=08:00", "1r=1", "1ms=2", "1ws=1"});
    rig.StartAt(8, 0);
    EXPECT_EQ(rig.scheduler.TaskCount(), 0);
    EXPECT_THAT(rig.shell.opened, IsEmpty());
  }
  // Holes and broken neighbours around a good task.
  SchedulerRig rig;
  Put(rig,
      {"ALL=9",
       // 1: hole; 2: window mode no number; 3: interval no number
       "2p=C:\\Tools\\app2.exe", "2t=08:00", "2r=1", "2ms=2", "2ws=big", "3p=C:\\Tools\\app3.exe",
       "3t=08:00", "3r=1", "3ms=2", "3ws=1", "3sj=often", "3qs=x", "3sb=0",
       // 4: reminder with music that is not there and values that are no numbers
       "4p=+", "4t=08:00", "4r=1", "4ms=2", "4ws=1", "4mp=C:\\none.mp3", "4pv=loud", "4pc=twice",
       // 5: check process with nothing named
       "5p=**", "5t=08:00", "5r=1", "5ms=2", "5ws=1", "5j1=1",
       // 6: a path that names nothing
       "6p=C:\\nothing\\here.exe", "6t=08:00", "6r=1", "6ms=2", "6ws=1",
       // 7: file action with an option that is no number
       "7p=!", "7t=08:00", "7r=1", "7ms=2", "7ws=1", "7sc=C:\\a.txt", "7nl=copy", "7mb=C:\\b",
       // 9: the good one
       "9p=C:\\Tools\\app9.exe", "9t=08:00", "9r=1", "9ms=2", "9ws=1"});
  rig.StartAt(8, 0);
  rig.Advance(180);
  EXPECT_EQ(LaunchesOf(rig, 9), 1);
  EXPECT_EQ(LaunchesOf(rig, 2), 0) << "a window mode that is no number skips the start";
  EXPECT_THAT(rig.music.calls, ElementsAre("load C:\\none.mp3"));
  EXPECT_THAT(rig.files.requests, IsEmpty());
  // Task 3 still makes its first run (its interval is never met), task 5 has no "k" and starts
  // nothing, task 6 goes to the shell without a working folder.
  ASSERT_EQ(rig.shell.opened.size(), 3u);
  EXPECT_EQ(rig.shell.opened[0].file, "C:\\Tools\\app3.exe");
  EXPECT_EQ(rig.shell.opened[1].file, "C:\\nothing\\here.exe");
  EXPECT_EQ(rig.shell.opened[1].directory, "");
}

TEST(TaskClock, ScansWithNothingDueReadNothingFromTheFile) {
  SchedulerRig rig;
  std::vector<std::string> lines = {"ALL=352"};
  for (int n = 1; n <= 352; ++n) {
    const auto more = LaunchTask(n, "23:00", "2");
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back(std::to_string(n) + "sj=3600");
    lines.push_back(std::to_string(n) + "qs=-1");
    lines.push_back(std::to_string(n) + "sb=0");
  }
  Put(rig, lines);
  rig.StartAt(8, 0);
  rig.scheduler.LoadRepeatState();
  const int stamps = rig.fs.stamps;
  const int reads = rig.fs.reads;
  rig.scheduler.RepeatTick();
  rig.SetTime(8, 1);
  rig.scheduler.OnMinuteTimer();
  EXPECT_EQ(rig.fs.stamps, stamps);
  EXPECT_EQ(rig.fs.reads, reads);

  (void)rig.Stored(1, "t");  // the counter sees every look at the file
  EXPECT_GT(rig.fs.stamps, stamps);
}

}  // namespace
}  // namespace zevo::testing
