#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/task_dialog_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

std::vector<int> Numbers(const std::vector<TaskRow>& rows) {
  std::vector<int> numbers;
  for (const TaskRow& row : rows) numbers.push_back(row.number);
  return numbers;
}

TEST(TaskList, TimeCellIsDecoratedByWhatTheTaskHolds) {
  struct Case {
    std::vector<std::string> keys;  // of task 1, besides its name
    const char* time;
  };
  const std::vector<Case> cases = {
      {{"1t=08:30"}, "08:30"},
      {{"1t=08:30", "1zq=5-17"}, "08:30 (5-17)"},
      {{"1t=08:30", "1qs=3"}, "08:30(3秒)"},
      {{"1t=08:30", "1ST=3600"}, "3600秒"},
      {{"1t=08:30", "1sj=300", "1qs=3"}, "08:30 (300秒)3次"},
      {{"1t=08:30", "1sj=60", "1qs=-1"}, "08:30 (60秒)-1次"},
      {{"1t=08:30", "1da=17"}, "08:30(17 号)"},
      {{"1t=07:00", "1we=2"}, "07:00 (星期一)"},
      {{"1t=07:00", "1we=1"}, "07:00 (星期日)"},
      // The last that applies wins.
      {{"1t=08:30", "1ST=60", "1we=7"}, "08:30 (星期六)"},
      // A time written by hand without the hour's zero shows as the clock meets it.
      {{"1t=8:05"}, "08:05"},
      {{"1t=7:00", "1we=2"}, "07:00 (星期一)"},
      // Garbage stays visible as it is, never a crash.
      {{"1t=08:30", "1we=9"}, "08:30 ()"},
      {{"1t=8:5"}, "8:5"},
      {{}, ""},
  };
  for (const Case& c : cases) {
    TaskDialogRig rig;
    std::vector<std::string> lines = {"ALL=1", "1m=task"};
    lines.insert(lines.end(), c.keys.begin(), c.keys.end());
    std::string text = "[JH]\r\n";
    for (const auto& line : lines) text += Utf8ToAnsi(line) + "\r\n";
    rig.sched.fs.Put(kIni, text);
    const auto rows = BuildTaskRows(rig.sched.profile);
    ASSERT_EQ(rows.size(), 1u) << c.time;
    EXPECT_EQ(rows[0].time, c.time);
  }
}

TEST(TaskList, CommandCellShowsWhatTheTaskRuns) {
  struct Case {
    std::vector<std::string> keys;
    const char* command;
  };
  const std::vector<Case> cases = {
      {{"1p=C:\\a.exe"}, "C:\\a.exe"},
      {{"1p=)", "1j=notepad.exe"}, "notepad.exe"},
      {{"1p=)"}, ""},
      {{"1p=+", "1wz=开会"}, "开会"},
      {{"1p=+", "1wz=开会", "1mp=C:\\m.mp3"}, "C:\\m.mp3"},
      {{"1p=**", "1l=notepad.exe", "1k=C:\\a.exe", "1kk=C:\\b.exe"},
       "notepad.exe  -  C:\\a.exe  **  C:\\b.exe"},
      {{"1p=**", "1l=notepad.exe", "1k=C:\\a.exe"}, "notepad.exe  -  C:\\a.exe  **  "},
      {{"1p=%", "1sc=D:\\tmp\\*.*"}, "D:\\tmp\\*.*"},
  };
  for (const Case& c : cases) {
    TaskDialogRig rig;
    std::vector<std::string> lines = {"ALL=1", "1m=task", "1t=08:00"};
    lines.insert(lines.end(), c.keys.begin(), c.keys.end());
    std::string text = "[JH]\r\n";
    for (const auto& line : lines) text += Utf8ToAnsi(line) + "\r\n";
    rig.sched.fs.Put(kIni, text);
    const auto rows = BuildTaskRows(rig.sched.profile);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].command, c.command) << c.keys[0];
  }
}

TEST(TaskList, TypeEnabledAndAfterRunColour) {
  TaskDialogRig rig({"ALL=7", "1m=a",  "1ms=0", "1r=1", "2m=b",  "2ms=1", "2de=1",
                     "3m=c",  "3ms=2", "3de=0", "4m=d", "4ms=3", "5m=e",  "5ms=4",
                     "6m=f",  "6ms=5", "6R=1",  "7m=g", "7ms=x", "7de=2"});
  const auto rows = BuildTaskRows(rig.sched.profile);
  ASSERT_EQ(rows.size(), 7u);
  const std::vector<std::string> types = {"指定星期", "间隔时间",   "每天时间", "指定月日",
                                          "指定每号", "当ZEVO启动", ""};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].type, types[i]) << i;
  EXPECT_TRUE(rows[0].enabled);
  EXPECT_FALSE(rows[1].enabled);
  EXPECT_TRUE(rows[5].enabled) << "\"R\" is \"r\"";
  EXPECT_EQ(rows[0].type_colour, std::nullopt);
  EXPECT_EQ(rows[1].type_colour, (Colour{192, 0, 0}));
  EXPECT_EQ(rows[2].type_colour, (Colour{0, 128, 128}));
  EXPECT_EQ(rows[6].type_colour, std::nullopt);
}

TEST(TaskList, RowsWithoutNameAreLeftOutSoHolesNeverShow) {
  // Task 2 deleted, task 4 a name-less remnant, task 5 named without a time, task 6 beyond
  // "ALL".
  TaskDialogRig rig({"ALL=5", "1m=a", "1t=07:00", "3m=c", "3t=07:00", "4t=07:00", "4p=x", "5m=e",
                     "6m=f", "6t=07:00"});
  rig.Open();
  rig.list.Refresh();
  EXPECT_EQ(rig.frame.panel, TaskPanel::List);
  EXPECT_THAT(Numbers(rig.list_view.rows), ElementsAre(1, 3, 5));
  EXPECT_EQ(rig.list_view.rows[2].time, "");

  for (const char* all : {"abc", "", "-3"}) {
    TaskDialogRig garbage({std::string("ALL=") + all, "1m=a", "1t=07:00"});
    EXPECT_THAT(BuildTaskRows(garbage.sched.profile), IsEmpty()) << all;
  }
  TaskDialogRig huge({"ALL=99999", "1m=a", "352m=z"});
  EXPECT_THAT(Numbers(BuildTaskRows(huge.sched.profile)), ElementsAre(1, 352));
}

TEST(TaskList, CheckBoxActsOnTheRowWhoseBoxChanged) {
  TaskDialogRig rig({"ALL=3", "1m=a", "1t=07:00", "1r=1", "3m=c", "3t=07:00", "3r=1"});
  rig.sched.StartAt(6, 0);
  rig.Open();
  rig.list.Refresh();
  ASSERT_THAT(Numbers(rig.list_view.rows), ElementsAre(1, 3));
  rig.list_view.selected = 0;  // task 1 is selected, the user clicks the box of task 3
  rig.list.OnRowCheckChanged(1, false);
  EXPECT_EQ(rig.Stored(3, "r"), "");
  EXPECT_THAT(rig.File(), Not(HasSubstr("3r=")));
  EXPECT_EQ(rig.Stored(1, "r"), "1");
  EXPECT_THAT(rig.host.calls, ElementsAre("reload"));
  EXPECT_TRUE(rig.sched.timers.Running(TaskTimer::Reload));

  rig.list.OnRowCheckChanged(1, true);
  EXPECT_EQ(rig.Stored(3, "r"), "1");
  // A report of the state the row already has (the list filling itself) writes nothing.
  const int writes = rig.Writes();
  rig.list.OnRowCheckChanged(0, true);
  rig.list.OnRowCheckChanged(7, false);
  EXPECT_EQ(rig.Writes(), writes);
}

TEST(TaskList, TaskDisabledAfterItsRunIsEnabledAgainByItsBox) {
  TaskDialogRig rig(
      {"ALL=1", "1p=C:\\a.exe", "1m=a", "1t=08:00", "1r=1", "1ms=2", "1ws=1", "1de=0"});
  rig.sched.StartAt(8, 0);
  ASSERT_EQ(rig.sched.shell.opened.size(), 1u);
  rig.Open();
  rig.list.Refresh();
  ASSERT_EQ(rig.list_view.rows.size(), 1u);
  EXPECT_FALSE(rig.list_view.rows[0].enabled);
  EXPECT_EQ(rig.list_view.rows[0].type_colour, (Colour{0, 128, 128}));
  rig.list.OnRowCheckChanged(0, true);
  rig.sched.scheduler.OnReloadTimer();
  EXPECT_EQ(rig.sched.scheduler.Cached(1).enabled, "1");
}

TEST(TaskList, DeleteAsksFirstAndRemovesEveryKeyOfTheTask) {
  TaskDialogRig rig({"ALL=3", "1m=a", "1t=07:00", "2m=b", "2t=07:00", "2p=C:\\b.exe", "2sj=60",
                     "2jd=0", "2zz=kept", "3m=c", "3t=07:00"});
  rig.Open();
  rig.list.OnDeleteClicked();
  EXPECT_THAT(rig.prompts.messages, IsEmpty()) << "no row selected, nothing asked";

  rig.list.Refresh();
  rig.list_view.selected = 1;
  rig.prompts.answers = {PromptAnswer::No};
  const std::string before = rig.File();
  rig.list.OnDeleteClicked();
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "是否删除 序号2");
  EXPECT_EQ(rig.prompts.messages[0].title, "提示 ");
  EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Question);
  EXPECT_EQ(rig.prompts.messages[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(rig.File(), before);

  rig.prompts.answers = {PromptAnswer::Yes};
  const int writes = rig.Writes();
  rig.list.OnDeleteClicked();
  // One write of the settings file, after a copy of it was kept as the newest backup.
  EXPECT_EQ(rig.Writes(), writes + 2);
  EXPECT_EQ(AnsiToUtf8(rig.sched.fs.Bytes(std::string(kIni) + ".1")), before);
  EXPECT_EQ(rig.File(), "[JH]\r\nALL=3\r\n1m=a\r\n1t=07:00\r\n2zz=kept\r\n3m=c\r\n3t=07:00\r\n");
  EXPECT_THAT(Numbers(rig.list_view.rows), ElementsAre(1, 3));
  EXPECT_THAT(rig.host.calls, ElementsAre("reload"));
}

TEST(TaskList, RefreshOfAFullTableIsOneReadOfTheFile) {
  TaskDialogRig rig;
  std::string text = "[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= kMaxTaskNumber; ++n) {
    const std::string k = std::to_string(n);
    text += k + "p=C:\\p" + k + ".exe\r\n" + k + "m=t" + k + "\r\n" + k + "t=07:00\r\n" + k +
            "r=1\r\n" + k + "ms=0\r\n" + k + "we=3\r\n";
  }
  rig.sched.fs.Put(kIni, text);
  const int reads = rig.sched.fs.reads;
  const auto rows = BuildTaskRows(rig.sched.profile);
  EXPECT_EQ(rows.size(), 352u);
  EXPECT_EQ(rows[351].time, "07:00 (星期二)");
  EXPECT_EQ(rig.sched.fs.reads, reads + 1);
}

}  // namespace
}  // namespace zevo::testing
