// The task clock after its clock jumped or the machine slept: a minute already checked is not
// checked again, and a minute not yet checked is, whatever the text of its stamp.
#include <gtest/gtest.h>

#include <string>

#include "unit/scheduler_test_rig.h"

namespace zevo::testing {
namespace {

// Daily launch tasks at the given times, task n opening "C:\Tools\appn.exe".
void DailyTasks(SchedulerRig& rig, std::initializer_list<const char*> times) {
  std::string text = "[JH]\r\n";
  int n = 0;
  for (const char* t : times) {
    const std::string k = std::to_string(++n);
    text += k + "p=C:\\Tools\\app" + k + ".exe\r\n" + k + "t=" + t + "\r\n" + k + "r=1\r\n" + k +
            "ms=2\r\n" + k + "ws=1\r\n";
  }
  text += "ALL=" + std::to_string(n) + "\r\n";
  rig.Put(text);
}

int Launches(const SchedulerRig& rig, int n) {
  int count = 0;
  for (const auto& r : rig.shell.opened)
    count += r.file == "C:\\Tools\\app" + std::to_string(n) + ".exe";
  return count;
}

TEST(TaskClockChange, AClockSetBackAcrossCheckedMinutesDoesNotRunThemAgain) {
  SchedulerRig rig;
  DailyTasks(rig, {"08:30", "08:31"});
  rig.StartAt(8, 29, 50);
  rig.Advance(80);  // 08:31:10: both ran
  ASSERT_EQ(Launches(rig, 1), 1);
  ASSERT_EQ(Launches(rig, 2), 1);

  // A time sync (or the end of summer time, in small) puts the clock back to 08:29:58.
  rig.SetTime(8, 29, 58);
  rig.scheduler.OnClockChanged();
  rig.Advance(180);  // up to 08:32:58
  EXPECT_EQ(Launches(rig, 1), 1);
  EXPECT_EQ(Launches(rig, 2), 1);

  // Once the clock is past the last minute checked, the next day's 08:30 runs as ever.
  rig.SetDate(2026, 12, 14, 2);
  rig.SetTime(8, 29, 59);
  rig.scheduler.OnMinuteTimer();
  rig.Advance(2);
  EXPECT_EQ(Launches(rig, 1), 2);
}

TEST(TaskClockChange, AMinuteTheClockJumpedOverBackwardsIsStillChecked) {
  SchedulerRig rig;
  DailyTasks(rig, {"08:20"});
  rig.StartAt(8, 40, 0);  // started after 08:20: that minute was never checked in this run
  rig.SetTime(8, 19, 30);
  rig.scheduler.OnClockChanged();
  rig.Advance(40);
  EXPECT_EQ(Launches(rig, 1), 1);
}

TEST(TaskClockChange, AfterASleepOfADayTheSameMinuteOfTheNextDayIsChecked) {
  SchedulerRig rig;
  DailyTasks(rig, {"08:30"});
  rig.StartAt(8, 29, 0);
  rig.Advance(30);  // 08:29:30, the machine goes to sleep
  rig.SetDate(2026, 12, 14, 2);
  rig.SetTime(8, 30, 0);
  rig.scheduler.OnMinuteTimer();  // 08:30 of the next day
  ASSERT_EQ(Launches(rig, 1), 1);
  rig.Advance(20);
  rig.SetDate(2026, 12, 15, 3);  // sleeps again and wakes one day later in the same minute
  rig.SetTime(8, 30, 40);
  rig.scheduler.OnMinuteTimer();
  EXPECT_EQ(Launches(rig, 1), 1) << "the stamp's text alone does not show another day";
  rig.scheduler.OnClockChanged();
  rig.scheduler.OnMinuteTimer();
  EXPECT_EQ(Launches(rig, 1), 2);
  rig.scheduler.OnClockChanged();  // the second power message of the same resume
  rig.scheduler.OnMinuteTimer();
  EXPECT_EQ(Launches(rig, 1), 2);
}

TEST(TaskClockChange, MinutesAcrossMidnightAndMonthEndsAreDistinct) {
  EXPECT_EQ(MinuteNumber({2026, 12, 31, 23, 59, 0, 5}) + 1, MinuteNumber({2027, 1, 1, 0, 0, 0, 6}));
  EXPECT_EQ(MinuteNumber({2028, 2, 28, 0, 0, 0, 1}) + 1440,
            MinuteNumber({2028, 2, 29, 0, 0, 0, 1}));
  EXPECT_EQ(MinuteNumber({1970, 1, 1, 0, 1, 0, 1}), 1);
}

}  // namespace
}  // namespace zevo::testing
