// Reminders that could not be shown at their time: caught up after a start or a sleep, held
// while a full-screen program is in front, and snoozed from the reminder window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_panel_view.h"
#include "scheduler/missed_reminders.h"
#include "scheduler/reminder_panel.h"
#include "unit/scheduler_test_rig.h"

namespace zevo::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

LocalTime At(int day, int hour, int minute, int second = 0) {
  return LocalTime{2026, 12, day, hour, minute, second, 1};
}

// ---- the decisions -------------------------------------------------------------------------

TEST(MissedSpan, CountsFromLastSeenOrMidnightUpToTheMinuteBeforeNow) {
  struct Case {
    const char* what;
    std::optional<LocalTime> last_seen;
    LocalTime now;
    std::optional<MinuteSpan> expected;
  };
  const std::vector<Case> cases = {
      {"a start: the whole day so far", std::nullopt, At(14, 9, 12), MinuteSpan{0, 552}},
      {"a start at midnight: nothing yet", std::nullopt, At(14, 0, 0), std::nullopt},
      {"a sleep: after the last minute checked", At(14, 8, 0, 40), At(14, 9, 12),
       MinuteSpan{481, 552}},
      {"no minute between", At(14, 9, 11, 59), At(14, 9, 12, 30), std::nullopt},
      {"same minute", At(14, 9, 12, 1), At(14, 9, 12, 50), std::nullopt},
      {"slept over midnight: today from 00:00", At(13, 23, 50), At(14, 0, 20), MinuteSpan{0, 20}},
      {"slept for days", At(2, 10, 0), At(14, 7, 5), MinuteSpan{0, 425}},
      {"clock set back the same day", At(14, 10, 0), At(14, 9, 0), std::nullopt},
      {"clock set back over midnight", At(15, 1, 0), At(14, 9, 0), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(MissedSpan(c.last_seen, c.now), c.expected) << c.what;
}

TEST(ShownToday, ReadsOnlyTodaysRecordAndWritesItBack) {
  const LocalTime today = At(14, 9, 0);
  struct Case {
    const char* stored;
    std::vector<int> tasks;
  };
  const std::vector<Case> cases = {
      {"2026-12-14:3,7", {3, 7}},
      {"2026-12-13:3,7", {}},  // yesterday's: a new day starts empty
      {"2025-12-14:3", {}},
      {"", {}},
      {"2026-12-14:", {}},
      {"2026-12-14", {}},
      {"2026-12-14:3,,x,-2,7,3", {3, 7}},
      {"garbage", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownToday(c.stored, today).Tasks(), c.tasks) << c.stored;
  }
  ShownToday shown("2026-12-13:1", today);
  shown.Add(12);
  shown.Add(4);
  shown.Add(12);
  EXPECT_EQ(shown.Text(), "2026-12-14:12,4");
  EXPECT_EQ(ShownToday(shown.Text(), today).Tasks(), (std::vector<int>{12, 4}));
}

TEST(CatchUpOption, OnUnlessZeroAndTheTestMinuteOnlyFromAWholePositiveNumber) {
  EXPECT_TRUE(CatchUpWanted(""));
  EXPECT_TRUE(CatchUpWanted("1"));
  EXPECT_TRUE(CatchUpWanted("off"));
  EXPECT_FALSE(CatchUpWanted("0"));
  EXPECT_EQ(MinuteMsFrom(""), 60000);
  EXPECT_EQ(MinuteMsFrom("250"), 250);
  EXPECT_EQ(MinuteMsFrom("0"), 60000);
  EXPECT_EQ(MinuteMsFrom("-5"), 60000);
  EXPECT_EQ(MinuteMsFrom("fast"), 60000);
}

// ---- the scheduler ---------------------------------------------------------------------------

// A settings file with these task lines under [JH] and these under [TAVO].
void Put(SchedulerRig& rig, const std::vector<std::string>& tasks,
         const std::vector<std::string>& settings = {}) {
  std::string text = "[JH]\r\n";
  for (const auto& line : tasks) text += line + "\r\n";
  text += "[TAVO]\r\n";
  for (const auto& line : settings) text += line + "\r\n";
  rig.Seed(text);
}

// Task n, enabled, at `time` daily, with `extra` keys ("p=+", "wz=喝水" ...).
std::vector<std::string> Daily(int n, const std::string& time, std::vector<std::string> extra) {
  const std::string k = std::to_string(n);
  std::vector<std::string> lines = {k + "m=task" + k, k + "t=" + time, k + "r=1", k + "ms=2",
                                    k + "ws=1"};
  for (const auto& e : extra) lines.push_back(k + e);
  return lines;
}

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The computer sleeps from now until `until` (same date unless given): the minute timer's
// next tick comes that much later.
void SleepUntil(SchedulerRig& rig, LocalTime until) {
  const auto minutes = [](const LocalTime& t) {
    return ((t.day * 24 + t.hour) * 60 + t.minute) * 60 + t.second;
  };
  const int seconds = minutes(until) - minutes(rig.clock.now);
  rig.clock.ms += static_cast<std::int64_t>(seconds > 0 ? seconds : 3600) * 1000;
  rig.clock.now = until;
  rig.scheduler.OnMinuteTimer();
}

std::vector<std::string> MissedLines(const FakeTaskWindows& windows) {
  std::vector<std::string> lines;
  for (const ReminderLine& line : windows.lines) {
    lines.push_back(line.text + " " + line.stamp +
                    (line.missed.empty() ? "" : " 错过 " + line.missed));
  }
  return lines;
}

TEST(CatchUp, AStartShowsTodaysMissedRemindersOnceAndNoOtherKindOfTask) {
  SchedulerRig rig;
  rig.files.files_on_disk["C:\\T\\a.exe"] = "a.exe";
  Put(rig, Join({{"ALL=8"},
                 Daily(1, "08:30", {"p=+", "wz=喝水"}),
                 Daily(2, "07:15", {"p=+", "mp=C:\\m.mp3", "pv=-500", "pc=2"}),
                 Daily(3, "08:00", {"p=C:\\T\\a.exe"}),
                 Daily(4, "08:00", {"p=*"}),
                 Daily(5, "08:00", {"p=!", "sc=C:\\a.txt", "mb=C:\\b"}),
                 Daily(6, "08:00", {"p=+", "wz=间隔", "sj=60", "sb=5", "qs=3"}),
                 Daily(7, "08:00", {"p=**", "l=x.exe", "j1=1", "k=C:\\T\\a.exe"}),
                 Daily(8, "06:00", {"p=+", "wz=开会"})}));
  rig.StartAt(9, 12);

  EXPECT_THAT(MissedLines(rig.windows),
              ElementsAre("开会 09:12 错过 06:00", "喝水 09:12 错过 08:30"));
  EXPECT_THAT(rig.music.calls, ElementsAre("load C:\\m.mp3", "volume -500", "count 2"));
  EXPECT_THAT(rig.shell.opened, IsEmpty());
  EXPECT_THAT(rig.power.calls, IsEmpty());
  EXPECT_THAT(rig.files.requests, IsEmpty());
  EXPECT_EQ(rig.scheduler.Repeat(6).active, 0) << "an interval task does not start late";
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "2026-12-13:8,2,1") << "in the order of their times";

  // Later that day the program runs again: nothing comes back.
  rig.windows.lines.clear();
  rig.music.calls.clear();
  Scheduler again{SchedulerPorts{rig.profile, rig.clock, rig.shell, rig.processes, rig.power,
                                 rig.files, rig.music, rig.windows, rig.timers, rig.environment,
                                 rig.marker, kMainWindow}};
  rig.SetTime(11, 0);
  again.Start();
  again.OnMinuteTimer();
  EXPECT_THAT(rig.windows.lines, IsEmpty());
  EXPECT_THAT(rig.music.calls, IsEmpty());

  // The next day they are missed anew.
  rig.SetDate(2026, 12, 14, 2);
  Scheduler next_day{SchedulerPorts{rig.profile, rig.clock, rig.shell, rig.processes, rig.power,
                                    rig.files, rig.music, rig.windows, rig.timers, rig.environment,
                                    rig.marker, kMainWindow}};
  next_day.Start();
  next_day.OnMinuteTimer();
  EXPECT_THAT(MissedLines(rig.windows),
              ElementsAre("开会 11:00 错过 06:00", "喝水 11:00 错过 08:30"));
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "2026-12-14:8,2,1");
}

TEST(CatchUp, OnlyRemindersDueTodayAndEnabledAndWithTheAfterRunStep) {
  SchedulerRig rig;  // Sunday 2026-12-13
  Put(rig, Join({{"ALL=6"},
                 {"1m=a", "1t=08:00", "1r=1", "1ms=0", "1we=1", "1p=+", "1wz=星期日"},
                 {"2m=b", "2t=08:00", "2r=1", "2ms=0", "2we=2", "2p=+", "2wz=星期一"},
                 {"3m=c", "3t=08:00", "3r=1", "3ms=4", "3da=13", "3p=+", "3wz=十三号"},
                 {"4m=d", "4t=08:00", "4r=1", "4ms=3", "4zq=12-13", "4p=+", "4wz=十二月十三"},
                 {"5m=e", "5t=08:00", "5ms=2", "5p=+", "5wz=停用"},
                 Daily(6, "08:00", {"p=+", "wz=一次", "de=1"})}));
  rig.StartAt(9, 0);
  EXPECT_THAT(MissedLines(rig.windows),
              ElementsAre("星期日 09:00 错过 08:00", "十三号 09:00 错过 08:00",
                          "十二月十三 09:00 错过 08:00", "一次 09:00 错过 08:00"));
  EXPECT_EQ(rig.Stored(6, "p"), "") << "运行一次后删除本任务 applies to a caught-up run";
}

TEST(CatchUp, OffLeavesMissedRemindersMissedAndWritesNothing) {
  SchedulerRig rig;
  Put(rig, Join({{"ALL=1"}, Daily(1, "08:30", {"p=+", "wz=喝水"})}), {"ZvCatchUp=0"});
  rig.StartAt(9, 0);
  SleepUntil(rig, At(13, 10, 0));
  rig.scheduler.OnResume();
  EXPECT_THAT(rig.windows.calls, IsEmpty());
  // At its time it shows as ever, and nothing is noted for a later start.
  rig.SetDate(2026, 12, 14, 2);
  SleepUntil(rig, At(14, 8, 29, 59));
  rig.Advance(1);
  EXPECT_THAT(rig.windows.calls, Contains("text 喝水"));
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "");
}

TEST(CatchUp, AReminderShownAtItsTimeIsNotShownAgainAfterARestart) {
  SchedulerRig rig;
  Put(rig, Join({{"ALL=1"}, Daily(1, "08:00", {"p=+", "wz=喝水"})}));
  rig.StartAt(7, 59, 30);
  rig.Advance(30);
  ASSERT_THAT(MissedLines(rig.windows), ElementsAre("喝水 08:00"));
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "2026-12-13:1");

  rig.windows.lines.clear();
  Scheduler again{SchedulerPorts{rig.profile, rig.clock, rig.shell, rig.processes, rig.power,
                                 rig.files, rig.music, rig.windows, rig.timers, rig.environment,
                                 rig.marker, kMainWindow}};
  rig.SetTime(9, 30);
  again.Start();
  again.OnMinuteTimer();
  EXPECT_THAT(rig.windows.lines, IsEmpty());
}

TEST(CatchUp, ASleepShowsWhatCameDueMeanwhileWhicheverComesFirstTheWakeOrTheTick) {
  for (const bool wake_message_first : {true, false}) {
    SchedulerRig rig;
    Put(rig, Join({{"ALL=3"},
                   Daily(1, "07:00", {"p=+", "wz=起床"}),
                   Daily(2, "08:30", {"p=+", "wz=喝水"}),
                   Daily(3, "09:12", {"p=+", "wz=开会"})}));
    rig.StartAt(7, 0);
    ASSERT_THAT(MissedLines(rig.windows), ElementsAre("起床 07:00"));
    rig.Advance(30);

    rig.clock.ms += 2 * 3600 * 1000;
    rig.clock.now = At(13, 9, 12, 5);
    if (wake_message_first) rig.scheduler.OnResume();
    rig.scheduler.OnMinuteTimer();
    if (!wake_message_first) rig.scheduler.OnResume();
    rig.Advance(120);
    EXPECT_THAT(MissedLines(rig.windows),
                ElementsAre("起床 07:00", "喝水 09:12 错过 08:30", "开会 09:12"))
        << (wake_message_first ? "wake first" : "tick first");
  }
}

TEST(CatchUp, OverMidnightOnlyTodaysCountAndYesterdaysRecordIsReplaced) {
  SchedulerRig rig;
  Put(rig,
      Join({{"ALL=2"},
            Daily(1, "23:55", {"p=+", "wz=睡觉"}),
            Daily(2, "00:10", {"p=+", "wz=夜宵"})}),
      {"ZvCaughtUp=2026-12-13:7"});
  rig.StartAt(23, 50);
  ASSERT_THAT(MissedLines(rig.windows), ElementsAre("夜宵 23:50 错过 00:10"));
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "2026-12-13:7,2");
  rig.SetDate(2026, 12, 14, 2);
  SleepUntil(rig, At(14, 0, 20));
  EXPECT_THAT(MissedLines(rig.windows),
              ElementsAre("夜宵 23:50 错过 00:10", "夜宵 00:20 错过 00:10"));
  EXPECT_EQ(rig.Tavo("ZvCaughtUp"), "2026-12-14:2");
}

TEST(CatchUp, NothingBeforeTheLastMinuteSeenAndNothingWhenTheClockWentBack) {
  SchedulerRig rig;
  Put(rig, {"ALL=0"});
  rig.StartAt(9, 0);
  // Added at 09:00 for 08:30: its time passed while the program ran.
  rig.Seed("[JH]\r\nALL=2\r\n" + [] {
    std::string lines;
    for (const auto& l :
         Join({Daily(1, "08:30", {"p=+", "wz=喝水"}), Daily(2, "09:40", {"p=+", "wz=开会"})}))
      lines += l + "\r\n";
    return lines;
  }());
  rig.scheduler.ReloadTaskCount();
  rig.scheduler.LoadTasks();
  rig.Advance(5);
  SleepUntil(rig, At(13, 10, 0));
  EXPECT_THAT(MissedLines(rig.windows), ElementsAre("开会 10:00 错过 09:40"));

  // The clock set back during a sleep: what lies between is not taken for missed.
  rig.windows.lines.clear();
  rig.Advance(5);
  SleepUntil(rig, At(13, 9, 50));
  rig.scheduler.OnResume();
  EXPECT_THAT(rig.windows.lines, IsEmpty());
}

// ---- holding while a full-screen program is in front ---------------------------------------

TEST(HoldReminders, RemindersAndMusicWaitAndComeInOrderWithTheirTimesButPowerDoesNotWait) {
  SchedulerRig rig;
  Put(rig, Join({{"ALL=3"},
                 Daily(1, "08:00", {"p=+", "wz=喝水", "mp=C:\\a.mp3"}),
                 Daily(2, "08:02", {"p=+", "wz=开会", "de=0"}),
                 Daily(3, "08:03", {"p=*", "gj=30"})}));
  rig.StartAt(7, 59);
  rig.scheduler.HoldReminders(true);
  rig.Advance(5 * 60);
  EXPECT_THAT(rig.windows.calls,
              ElementsAre("close settings", "close tasks", "close reminder", "countdown 3 kind 0"));
  EXPECT_THAT(rig.music.calls, IsEmpty());
  EXPECT_EQ(rig.scheduler.WaitingReminders(), 2u);
  EXPECT_EQ(rig.Stored(2, "r"), "") << "the after-run step does not wait";

  rig.windows.calls.clear();
  rig.scheduler.HoldReminders(false);
  EXPECT_THAT(MissedLines(rig.windows), ElementsAre("喝水 08:00", "开会 08:02"));
  EXPECT_THAT(rig.music.calls, ElementsAre("load C:\\a.mp3"));
  EXPECT_EQ(rig.scheduler.WaitingReminders(), 0u);
  rig.windows.lines.clear();
  rig.scheduler.HoldReminders(false);
  EXPECT_THAT(rig.windows.lines, IsEmpty()) << "each shown once";
}

// ---- snooze -----------------------------------------------------------------------------------

TEST(Snooze, TheShownReminderComesBackAfterTheChosenMinutesAsANewLineWithItsMusic) {
  SchedulerRig rig;
  Put(rig, Join({{"ALL=2"},
                 Daily(1, "08:00", {"p=+", "wz=喝水", "mp=C:\\a.mp3", "pc=2", "de=1"}),
                 Daily(2, "08:01", {"p=+", "wz=开会"})}));
  // A short test minute: 5 minutes are 5 s.
  Scheduler scheduler{SchedulerPorts{rig.profile, rig.clock, rig.shell, rig.processes, rig.power,
                                     rig.files, rig.music, rig.windows, rig.timers, rig.environment,
                                     rig.marker, kMainWindow, 1000}};
  rig.SetTime(8, 0);
  scheduler.Start();
  scheduler.OnMinuteTimer();
  ASSERT_EQ(rig.Stored(1, "p"), "") << "deleted after its run; the snooze keeps what it shows";
  rig.music.calls.clear();

  scheduler.Snooze(5);
  EXPECT_EQ(rig.timers.running[TaskTimer::Snooze], 5000);
  rig.clock.ms += 4999;
  scheduler.OnSnoozeTimer();
  EXPECT_EQ(rig.windows.lines.size(), 1u);

  rig.clock.ms += 1;
  rig.clock.now = At(13, 8, 5);
  scheduler.OnSnoozeTimer();
  ASSERT_EQ(rig.windows.lines.size(), 2u);
  EXPECT_EQ(rig.windows.lines[1], (ReminderLine{"喝水", "08:05", "", true}));
  EXPECT_THAT(rig.music.calls, ElementsAre("load C:\\a.mp3", "count 2"));
  EXPECT_FALSE(rig.timers.Running(TaskTimer::Snooze));
  EXPECT_EQ(scheduler.SnoozedReminders(), 0u);
}

TEST(Snooze, SeveralWaitTheirOwnTimesAndAHeldProgramHoldsThemToo) {
  SchedulerRig rig;
  Put(rig, Join({{"ALL=2"},
                 Daily(1, "08:00", {"p=+", "wz=喝水"}),
                 Daily(2, "08:01", {"p=+", "wz=开会"})}));
  rig.StartAt(8, 0);
  rig.scheduler.Snooze(30);  // 喝水 at 08:30
  rig.Advance(60);
  rig.scheduler.Snooze(10);  // 开会 at 08:11
  EXPECT_EQ(rig.timers.running[TaskTimer::Snooze], 10 * 60000) << "armed for the earliest";

  rig.clock.ms += 10 * 60000;
  rig.clock.now = At(13, 8, 11);
  rig.scheduler.OnSnoozeTimer();
  EXPECT_EQ(rig.windows.lines.back(), (ReminderLine{"开会", "08:11", "", true}));
  EXPECT_EQ(rig.timers.running[TaskTimer::Snooze], 19 * 60000);

  rig.scheduler.HoldReminders(true);
  rig.clock.ms += 19 * 60000;
  rig.clock.now = At(13, 8, 30);
  rig.scheduler.OnSnoozeTimer();
  EXPECT_EQ(rig.windows.lines.back().text, "开会");
  rig.scheduler.HoldReminders(false);
  EXPECT_EQ(rig.windows.lines.back(), (ReminderLine{"喝水", "08:30", "", true}));
  EXPECT_EQ(rig.scheduler.SnoozedReminders(), 0u);
}

TEST(Snooze, NothingToSnoozeBeforeAReminderWasShown) {
  SchedulerRig rig;
  Put(rig, {"ALL=0"});
  rig.StartAt(8, 0);
  rig.scheduler.Snooze(5);
  EXPECT_FALSE(rig.timers.Running(TaskTimer::Snooze));
  EXPECT_EQ(rig.scheduler.SnoozedReminders(), 0u);
}

// ---- the reminder window ------------------------------------------------------------------

TEST(ReminderLines, MissedAndSnoozedLinesAreAddedEvenForTheTextOnTheLabel) {
  ReminderWindowModel reminder;
  ASSERT_TRUE(reminder.Add({"喝水", "09:12", "08:30"}));
  EXPECT_EQ(reminder.Caption(), "文字提醒  09:12（错过 08:30）");
  EXPECT_FALSE(reminder.Add({"喝水", "09:13"})) << "the plain rule stays";
  EXPECT_TRUE(reminder.Add({"喝水", "09:17", "", true}));
  EXPECT_THAT(reminder.History(),
              ElementsAre("喝水  ***  09:12（错过 08:30）", "喝水  ***  09:17"));
  EXPECT_EQ(reminder.Caption(), "文字提醒  09:17");
}

class FakeSnoozeHost : public ReminderWindowHost {
 public:
  std::vector<int> snoozes;
  void SetCaption(const std::string&) override {}
  void MoveBy(int, int) override {}
  void Snooze(int minutes) override { snoozes.push_back(minutes); }
};

TEST(ReminderSnooze, TheButtonSnoozesForTheMinutesChosenBesideIt) {
  FakePanelView view;
  CreateControls(view, kReminderControls);
  FakeUiTimers timers;
  FakeSnoozeHost host;
  ReminderPanel panel(view, timers, host);
  panel.Opened();
  EXPECT_THAT(view.controls[reminder::kSnoozeMinutes].items,
              ElementsAre("5 分钟", "10 分钟", "30 分钟"));
  EXPECT_EQ(view.controls[reminder::kSnoozeMinutes].selected, 0);
  EXPECT_EQ(view.controls[reminder::kSnooze].text, "稍后提醒");

  for (const auto& [index, minutes] : {std::pair{0, 5}, {1, 10}, {2, 30}, {-1, 5}}) {
    view.controls[reminder::kSnoozeMinutes].selected = index;
    ASSERT_TRUE(
        DispatchEvent(ReminderEvents(), panel, view, reminder::kSnooze, ControlEvent::Click));
    EXPECT_EQ(host.snoozes.back(), minutes) << index;
  }
}

}  // namespace
}  // namespace zevo::testing
