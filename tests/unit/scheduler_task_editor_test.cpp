#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "unit/task_dialog_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using namespace task_editor_id;

// The plan as "letters=value" lines, in write order.
std::vector<std::string> Lines(const std::vector<TaskWrite>& writes) {
  std::vector<std::string> lines;
  for (const TaskWrite& w : writes) {
    lines.push_back(std::string(TaskFieldLetters(w.field)) + "=" + w.value);
  }
  return lines;
}

// A program task put together the way a user does: 添加 picks the file, the time is typed.
void EnterProgram(TaskDialogRig& rig, const std::string& path, const std::string& time) {
  rig.prompts.files.push_back(path);
  rig.editor.OnAddPathClicked();
  rig.Type(kTimeBox, time);
  rig.editor.OnTimeChanged();
}

TEST(TaskEditor, OpensOnTheEditorWithTheMinuteStampAndNormalWindow) {
  TaskDialogRig rig;
  rig.host.stamp = "14:07";
  rig.Open();
  EXPECT_EQ(rig.frame.panel, TaskPanel::Editor);
  EXPECT_EQ(rig.Text(kTimeBox), "14:07");
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Minute);
  EXPECT_EQ(rig.editor.TimePartValue(), 7);
  EXPECT_EQ(rig.editor.WindowModeNumber(), "1");
  EXPECT_EQ(rig.editor_view.controls[kWindowModeCombo].selected, 0);
  EXPECT_TRUE(rig.Checked(kDailyOption));
  EXPECT_EQ(rig.Text(kActionCombo), "添加系统操作");
  // The caption clock: now, and every 900 ms.
  EXPECT_EQ(rig.frame.caption, "今天是 2026年12月13日 星期日 08:30:00");
  ASSERT_TRUE(rig.timers.IsPending(kCaptionTimer));
  EXPECT_EQ(rig.timers.pending[kCaptionTimer].milliseconds, 900);
  rig.sched.SetTime(9, 5, 7);
  rig.timers.Fire(kCaptionTimer);
  EXPECT_EQ(rig.frame.caption, "今天是 2026年12月13日 星期日 09:05:07");
  rig.dialog.Unload();
  EXPECT_FALSE(rig.timers.IsPending(kCaptionTimer));
}

TEST(TaskEditor, DailyProgramTaskIsWrittenListedAndRunsWhenItsMinuteComes) {
  TaskDialogRig rig;
  rig.icons.AddFile("C:\\Windows\\notepad.exe");
  rig.sched.StartAt(8, 30);
  rig.Open();
  EnterProgram(rig, "C:\\Windows\\notepad.exe", "08:31");
  EXPECT_EQ(rig.Text(kPathBox), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(rig.Text(kNameBox), "notepad");
  EXPECT_EQ(IconPath(rig.extras.picture), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(rig.extras.tooltip, "C:\\Windows\\notepad.exe");

  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())),
              ElementsAre("p=C:\\Windows\\notepad.exe", "m=notepad", "t=08:31", "r=1", "j=", "ms=2",
                          "ws=1"));
  const int writes_before = rig.Writes();
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Writes(), writes_before + 1) << "one save, one atomic write";
  EXPECT_EQ(rig.File(),
            "[JH]\r\nALL=1\r\n1p=C:\\Windows\\notepad.exe\r\n1m=notepad\r\n1t=08:31\r\n1r=1\r\n"
            "1j=\r\n1ms=2\r\n1ws=1\r\n");
  EXPECT_THAT(rig.host.calls, ElementsAre("main not topmost", "count 1", "reload"));

  // The list shows the new row, selected and focused.
  EXPECT_EQ(rig.frame.panel, TaskPanel::List);
  ASSERT_EQ(rig.list_view.rows.size(), 1u);
  EXPECT_EQ(rig.list_view.rows[0].name, "notepad");
  EXPECT_EQ(rig.list_view.selected, 0);
  EXPECT_TRUE(rig.list_view.focused);

  // The clock reloads 500 ms later and starts notepad at 08:31.
  EXPECT_TRUE(rig.sched.timers.Running(TaskTimer::Reload));
  rig.sched.scheduler.OnReloadTimer();
  rig.sched.Advance(60);
  EXPECT_THAT(rig.sched.shell.OpenLines(), ElementsAre("open C:\\Windows\\notepad.exe show 1"));
}

TEST(TaskEditor, SaveResetsTheFormButKeepsTimeTypeAndPanelValues) {
  TaskDialogRig rig;
  rig.Open();
  EnterProgram(rig, "C:\\a.exe", "09:15");
  rig.editor.OnTypeChosen(TaskType::AfterStartup);
  rig.Tick(kDeleteAfterRunCheck);
  rig.Tick(kCountdownCheck);
  rig.editor.OnCountdownClicked();
  rig.Type(kEndProcessBox, "x.exe");
  rig.editor.OnIntervalClicked();
  rig.Choose(kWindowModeCombo, 2);
  rig.editor.OnWindowModeChosen(2);
  rig.editor.OnSaveClicked();
  ASSERT_EQ(rig.Stored(1, "ws"), "3");

  EXPECT_EQ(rig.Text(kPathBox), "");
  EXPECT_EQ(rig.Text(kNameBox), "");
  EXPECT_EQ(rig.Text(kEndProcessBox), "");
  EXPECT_FALSE(rig.Checked(kDeleteAfterRunCheck));
  EXPECT_FALSE(rig.Checked(kCountdownCheck));
  EXPECT_FALSE(rig.Visible(kCountdownBox));
  EXPECT_FALSE(rig.editor.IntervalMode());
  EXPECT_EQ(rig.editor_view.controls[kIntervalButton].back, (Colour{160, 158, 186}));
  EXPECT_EQ(rig.Text(kActionCombo), "添加系统操作");
  EXPECT_EQ(rig.editor.WindowModeNumber(), "1");
  EXPECT_EQ(rig.extras.picture, nullptr);
  // What stays.
  EXPECT_EQ(rig.Text(kTimeBox), "09:15");
  EXPECT_EQ(rig.Text(kStartupSecondsBox), "60");
}

TEST(TaskEditor, EachTriggerTypeWritesItsKeysInOrder) {
  struct Case {
    TaskType type;
    void (*choose)(TaskDialogRig&);
    std::vector<std::string> tail;  // the plan after "j="
  };
  const std::vector<Case> cases = {
      {TaskType::Daily, [](TaskDialogRig&) {}, {"ms=2", "ws=1"}},
      // Opening selects today (a Sunday); 星期一 is the first entry and stores 2.
      {TaskType::Weekday, [](TaskDialogRig&) {}, {"ms=0", "we=1", "ws=1"}},
      {TaskType::Weekday,
       [](TaskDialogRig& rig) { rig.editor.OnWeekdayChosen(0); },
       {"ms=0", "we=2", "ws=1"}},
      {TaskType::MonthDay, [](TaskDialogRig&) {}, {"ms=3", "zq=12-13", "ws=1"}},
      {TaskType::MonthDay,
       [](TaskDialogRig& rig) {
         rig.Choose(kMonthCombo, 1);
         rig.Choose(kDayCombo, 28);
         rig.editor.OnMonthDayChosen();
       },
       {"ms=3", "zq=2-29", "ws=1"}},
      {TaskType::DayOfMonth, [](TaskDialogRig&) {}, {"ms=4", "da=13", "ws=1"}},
      {TaskType::DayOfMonth,
       [](TaskDialogRig& rig) { rig.editor.OnDayOfMonthChosen(30); },
       {"ms=4", "da=31", "ws=1"}},
      // 0 天 1 时, an empty 分 and 30 秒.
      {TaskType::AfterStartup,
       [](TaskDialogRig& rig) {
         rig.Type(kStartupHoursBox, "1");
         rig.Type(kStartupMinutesBox, "");
         rig.Type(kStartupSecondsBox, "30");
       },
       {"ms=5", "ws=1", "ST=3630"}},
  };
  for (const Case& c : cases) {
    TaskDialogRig rig;
    rig.Open();
    EnterProgram(rig, "C:\\a.exe", "08:00");
    rig.editor.OnTypeChosen(c.type);
    c.choose(rig);
    std::vector<std::string> expected = {"p=C:\\a.exe", "m=a", "t=08:00", "r=1", "j="};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())), ElementsAreArray(expected))
        << static_cast<int>(c.type);
  }
}

TEST(TaskEditor, TypeOptionsShowOnlyTheirPanel) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnTypeChosen(TaskType::Weekday);
  EXPECT_TRUE(rig.Visible(kWeekdayPanel));
  EXPECT_EQ(rig.editor_view.controls[kWeekdayCombo].selected, 6);  // today, 星期日
  rig.editor.OnTypeChosen(TaskType::AfterStartup);
  EXPECT_FALSE(rig.Visible(kWeekdayPanel));
  EXPECT_TRUE(rig.Visible(kStartupPanel));
  rig.editor.OnTypeChosen(TaskType::Daily);
  for (int panel : {kIntervalPanel, kWeekdayPanel, kMonthDayPanel, kDayOfMonthPanel, kStartupPanel,
                    kReminderPanel, kCheckProcessPanel, kFilePanel, kEndProcessPanel}) {
    EXPECT_FALSE(rig.Visible(panel)) << panel;
  }
}

TEST(TaskEditor, IntervalModeWritesRepeatKeysAndTheTypeOptionsLeaveIt) {
  TaskDialogRig rig;
  rig.Open();
  EnterProgram(rig, "C:\\a.exe", "08:00");
  rig.editor.OnIntervalClicked();
  EXPECT_TRUE(rig.editor.IntervalMode());
  EXPECT_TRUE(rig.Visible(kIntervalPanel));
  EXPECT_EQ(rig.Text(kIntervalValueBox), "5");
  EXPECT_EQ(rig.Text(kIntervalUnitLabel), "分钟");
  EXPECT_EQ(rig.editor_view.controls[kIntervalButton].back, (Colour{255, 128, 128}));
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())),
              ElementsAre("p=C:\\a.exe", "m=a", "t=08:00", "r=1", "j=", "sb=0", "qs=2", "ms=2",
                          "ws=1", "sj=300"));

  struct Unit {
    int index;
    const char* value;
    const char* seconds;
  };
  for (const Unit& u :
       {Unit{0, "30", "30"}, Unit{1, "5", "300"}, Unit{2, "1", "3600"}, Unit{3, "1", "86400"}}) {
    rig.editor.OnIntervalUnitChosen(u.index);
    EXPECT_EQ(rig.Text(kIntervalValueBox), u.value);
    EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(),
              std::string("sj=") + u.seconds);
  }
  rig.Type(kIntervalValueBox, "10");
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(), "sj=864000");

  rig.Tick(kEndlessCheck);
  rig.editor.OnEndlessClicked();
  EXPECT_EQ(rig.Text(kRepeatCountBox), "-1");
  EXPECT_FALSE(rig.editor_view.controls[kRepeatCountBox].enabled);
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())), ::testing::Contains("qs=-1"));
  rig.Tick(kEndlessCheck, false);
  rig.editor.OnEndlessClicked();
  EXPECT_EQ(rig.Text(kRepeatCountBox), "1");
  EXPECT_TRUE(rig.editor_view.controls[kRepeatCountBox].enabled);

  // Choosing a type afterwards runs hg: no interval keys any more.
  rig.editor.OnTypeChosen(TaskType::Weekday);
  EXPECT_FALSE(rig.editor.IntervalMode());
  EXPECT_EQ(rig.editor_view.controls[kIntervalButton].back, (Colour{160, 158, 186}));
  const auto lines = Lines(PlanTaskWrites(rig.editor.CurrentForm()));
  for (const char* key : {"sb=", "qs=", "sj="}) {
    for (const auto& line : lines) EXPECT_NE(line.rfind(key, 0), 0u) << line;
  }
}

TEST(TaskEditor, IntervalAndCountBoxesNeverHoldZeroOrNothing) {
  TaskDialogRig rig;
  rig.Open();
  for (const char* typed : {"", "0", "00", "abc"}) {
    rig.Type(kIntervalValueBox, typed);
    rig.editor.OnIntervalValueChanged();
    EXPECT_EQ(rig.Text(kIntervalValueBox), "1") << typed;
    rig.Type(kRepeatCountBox, typed);
    rig.editor.OnRepeatCountChanged();
    EXPECT_EQ(rig.Text(kRepeatCountBox), "1") << typed;
  }
  rig.Type(kIntervalValueBox, "7");
  rig.editor.OnIntervalValueChanged();
  EXPECT_EQ(rig.Text(kIntervalValueBox), "7");
  // A value far beyond any clock is still stored as the exact product.
  rig.editor.OnIntervalClicked();
  rig.editor.OnIntervalUnitChosen(3);
  rig.Type(kIntervalValueBox, "123456789012345678901");
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(),
            "sj=10666666570666666657046400");
}

TEST(TaskEditor, WebAddressMarkOutlivesSavesUntilAnIntervalSave) {
  TaskDialogRig rig;
  rig.Open();
  rig.prompts.inputs = {"http://"};
  rig.editor.OnWebClicked();
  EXPECT_FALSE(rig.editor.WebAddressChosen()) << "the default answer is ignored";
  rig.prompts.inputs = {"   "};
  rig.editor.OnWebClicked();
  EXPECT_FALSE(rig.editor.WebAddressChosen());
  EXPECT_FALSE(rig.Visible(kNewWindowCheck));

  rig.prompts.inputs = {"http://example.com/"};
  rig.editor.OnWebClicked();
  EXPECT_EQ(rig.Text(kPathBox), "http://example.com/");
  EXPECT_TRUE(rig.editor.WebAddressChosen());
  EXPECT_TRUE(rig.Visible(kNewWindowCheck));
  rig.Tick(kNewWindowCheck);
  rig.editor.OnNewWindowClicked();
  rig.Type(kNameBox, "web");
  EXPECT_THAT(
      Lines(PlanTaskWrites(rig.editor.CurrentForm())),
      ElementsAre("p=http://example.com/", "m=web", "t=08:30", "e=1", "r=1", "j=", "ms=2", "ws=1"));
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Stored(1, "e"), "1");
  EXPECT_FALSE(rig.Checked(kNewWindowCheck));
  EXPECT_FALSE(rig.Visible(kNewWindowCheck));
  EXPECT_TRUE(rig.editor.WebAddressChosen()) << "a save outside interval mode keeps the mark";

  // A later program task in interval mode is taken for a web address ("sb" = "1").
  rig.frame.ShowPanel(TaskPanel::Editor);
  EnterProgram(rig, "C:\\a.exe", "09:00");
  rig.editor.OnIntervalClicked();
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Stored(2, "sb"), "1");
  EXPECT_EQ(rig.Stored(2, "e"), "");
  EXPECT_FALSE(rig.editor.WebAddressChosen());

  // Only now does an interval task open its path in its folder.
  EnterProgram(rig, "C:\\b.exe", "09:00");
  rig.editor.OnIntervalClicked();
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Stored(3, "sb"), "0");
}

TEST(TaskEditor, ReminderTasksWriteMusicTextAndKind) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnReminderClicked();
  EXPECT_EQ(rig.Text(kPathBox), "+");
  EXPECT_EQ(rig.Text(kNameBox), "系统提醒");
  EXPECT_TRUE(rig.Visible(kReminderPanel));

  rig.Tick(kReminderTextCheck);
  rig.editor.OnReminderTextClicked();
  EXPECT_TRUE(rig.Visible(kReminderTextBox));
  rig.Type(kReminderTextBox, "开会");
  rig.Tick(kMusicCheck);
  rig.editor.OnMusicClicked();
  EXPECT_TRUE(rig.Visible(kMusicPanel));
  rig.Type(kMusicFileBox, "C:\\m.mp3");
  rig.Type(kPlayCountBox, "3");
  rig.editor_view.controls[kVolumeBar].value = -1500;
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())),
              ElementsAre("p=+", "m=系统提醒", "t=08:30", "r=1", "j=", "mp=C:\\m.mp3", "pc=3",
                          "pv=-1500", "wz=开会", "ms=2", "ws=1", "sb=5"));

  // Music alone on "+" is a reminder too; text ticked on another path as well.
  rig.Tick(kReminderTextCheck, false);
  rig.editor.OnReminderTextClicked();
  EXPECT_EQ(rig.Text(kPathBox), "+");
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(), "sb=5");

  // Clearing both empties the path.
  rig.Tick(kMusicCheck, false);
  rig.editor.OnMusicClicked();
  EXPECT_EQ(rig.Text(kPathBox), "");
  EXPECT_FALSE(rig.Visible(kMusicPanel));
}

TEST(TaskEditor, TextReminderSavedInTheWindowPopsUpWhenDue) {
  TaskDialogRig rig;
  rig.sched.StartAt(8, 30);
  rig.Open();
  rig.editor.OnReminderClicked();
  rig.Tick(kReminderTextCheck);
  rig.editor.OnReminderTextClicked();
  rig.Type(kReminderTextBox, "喝水");
  rig.Type(kTimeBox, "08:31");
  rig.editor.OnSaveClicked();
  rig.sched.scheduler.OnReloadTimer();
  rig.sched.Advance(60);
  EXPECT_THAT(rig.sched.windows.calls, ::testing::Contains("text 喝水"));
}

TEST(TaskEditor, MusicControlsDriveTheProgramsPlayer) {
  TaskDialogRig rig;
  rig.Open();
  rig.prompts.files.push_back("C:\\Music\\song.mp3");
  rig.editor.OnAddMusicClicked();
  EXPECT_EQ(rig.Text(kMusicFileBox), "C:\\Music\\song.mp3");
  rig.Type(kPlayCountBox, "2");
  rig.editor_view.controls[kVolumeBar].value = -200;
  rig.editor.OnTestMusicClicked();
  rig.editor_view.controls[kVolumeBar].value = -2500;
  rig.editor.OnVolumeChanged();
  rig.editor.OnPauseMusicClicked();
  EXPECT_EQ(rig.Text(kPauseMusicButton), "继续");
  rig.editor.OnPauseMusicClicked();
  EXPECT_EQ(rig.Text(kPauseMusicButton), "暂停");
  EXPECT_THAT(rig.sched.music.calls, ElementsAre("load C:\\Music\\song.mp3", "volume -200",
                                                 "count 2", "volume -2500", "pause", "play"));
  EXPECT_THAT(rig.host.calls, ElementsAre("main not topmost"));
  // A count box that holds no number leaves the player's count alone.
  rig.sched.music.calls.clear();
  rig.Type(kPlayCountBox, "");
  rig.editor.OnTestMusicClicked();
  EXPECT_THAT(rig.sched.music.calls, ElementsAre("load C:\\Music\\song.mp3", "volume -2500"));
}

TEST(TaskEditor, ActionEntriesFillPathNameAndPanels) {
  struct Case {
    int index;
    const char* path;
    const char* name;
    std::vector<int> shown;
    const char* countdown_caption;
  };
  const std::vector<Case> cases = {
      {0, "*", "系统关机", {kCountdownFrame}, "关机前提醒"},
      {1, "(", "系统重启", {kCountdownFrame}, "重启前提醒"},
      {2, "&", "系统注销", {kCountdownFrame}, "注销前提醒"},
      {3, ")", "进程结束", {kEndProcessPanel}, nullptr},
      {4, "**", "判断进程", {kCheckProcessPanel}, nullptr},
      {6, "&d", "删除文件", {kFilePanel, kSourceFrame, kModeFrame}, nullptr},
      {7,
       "!",
       "复制文件",
       {kFilePanel, kSourceFrame, kDestinationFrame, kKeepExistingCheck, kNoProgressCheck},
       nullptr},
      {8, "%", "清空", {kFilePanel, kDestinationFrame, kModeFrame}, nullptr},
      {9,
       "@",
       "移动文件",
       {kFilePanel, kSourceFrame, kDestinationFrame, kKeepExistingCheck},
       nullptr},
  };
  const std::vector<int> switchable = {kCountdownFrame,   kEndProcessPanel,   kCheckProcessPanel,
                                       kFilePanel,        kSourceFrame,       kModeFrame,
                                       kDestinationFrame, kKeepExistingCheck, kNoProgressCheck};
  for (const Case& c : cases) {
    TaskDialogRig rig;
    rig.Open();
    rig.editor.OnIntervalClicked();
    rig.editor.OnActionChosen(c.index);
    EXPECT_EQ(rig.Text(kPathBox), c.path);
    EXPECT_EQ(rig.Text(kNameBox), c.name);
    EXPECT_FALSE(rig.editor.IntervalMode()) << c.name;
    const auto shown = [&](int id) {
      return std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end();
    };
    for (int id : switchable) {
      // The source frame's own state counts only while its panel shows.
      if (id == kSourceFrame && !shown(kFilePanel)) continue;
      EXPECT_EQ(rig.Visible(id), shown(id)) << c.name << " control " << id;
    }
    if (c.countdown_caption) {
      EXPECT_EQ(rig.Text(kCountdownFrame), c.countdown_caption);
    }
  }
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnActionChosen(7);
  EXPECT_EQ(rig.Text(kSourceFrame), "添加要复制的文件或文件夹");
  EXPECT_EQ(rig.Text(kDestinationFrame), "复制到此目录");
  rig.editor.OnActionChosen(8);
  EXPECT_EQ(rig.Text(kDestinationFrame), "添加要清空的目录");
  // 垃圾清理 keeps the panels and interval mode; a separator changes nothing but the frames.
  rig.editor.OnIntervalClicked();
  rig.editor.OnActionChosen(11);
  EXPECT_EQ(rig.Text(kPathBox), "-");
  EXPECT_EQ(rig.Text(kNameBox), "垃圾清理");
  EXPECT_TRUE(rig.editor.IntervalMode());
  EXPECT_TRUE(rig.Visible(kIntervalPanel));
  rig.editor.OnActionChosen(5);
  EXPECT_EQ(rig.Text(kPathBox), "-");
}

TEST(TaskEditor, FileActionsWriteSourceModeAndDestination) {
  struct Case {
    int action;
    bool recycle_bin;
    bool keep_existing;
    bool no_progress;
    std::vector<std::string> tail;  // the plan after "ws=1"
  };
  const std::vector<Case> cases = {
      {6, false, false, false, {"sc=C:\\src\\a.txt", "nl=0"}},
      {6, true, false, true, {"sc=C:\\src\\a.txt", "nl=1", "jd=0"}},
      {7, false, true, true, {"sc=C:\\src\\a.txt", "mb=D:\\dest", "nl=3", "h=1", "jd=0"}},
      {8, true, false, false, {"sc=D:\\dest\\*.*", "nl=1"}},
      {9, false, false, false, {"sc=C:\\src\\a.txt", "mb=D:\\dest", "nl=4"}},
  };
  for (const Case& c : cases) {
    TaskDialogRig rig;
    rig.Open();
    rig.editor.OnActionChosen(c.action);
    rig.prompts.files.push_back("C:\\src\\a.txt");
    rig.editor.OnSourceFileClicked();
    rig.prompts.folders.push_back("D:\\dest");
    rig.editor.OnDestinationFolderClicked();
    rig.editor.OnDeleteModeChosen(c.recycle_bin);
    rig.Tick(kKeepExistingCheck, c.keep_existing);
    rig.Tick(kNoProgressCheck, c.no_progress);
    const auto lines = Lines(PlanTaskWrites(rig.editor.CurrentForm()));
    const std::vector<std::string> tail(lines.begin() + 7, lines.end());
    EXPECT_THAT(tail, ElementsAreArray(c.tail)) << c.action;

    rig.editor.OnSaveClicked();
    EXPECT_EQ(rig.Text(kSourceBox), "");
    EXPECT_EQ(rig.Text(kDestinationBox), "");
    EXPECT_FALSE(rig.Checked(kNoProgressCheck));
    if (c.action == 7) {
      EXPECT_FALSE(rig.Checked(kKeepExistingCheck));
    }
  }
}

TEST(TaskEditor, ProgramChoosersOpenInTheProgramFolder) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnAddPathClicked();
  rig.editor.OnAbsentPathClicked();
  rig.editor.OnPresentPathClicked();
  rig.editor.OnSourceFileClicked();
  ASSERT_EQ(rig.prompts.file_requests.size(), 4u);
  for (const auto& request : rig.prompts.file_requests) {
    EXPECT_EQ(request.initial_folder, kProgramFolder);
    EXPECT_EQ(request.title, "添加程序");
    EXPECT_EQ(request.filter, "所有文件|*.*");
  }
  EXPECT_EQ(rig.Text(kPathBox), "") << "cancelled choosers change nothing";
}

TEST(TaskEditor, TheMusicChooserOpensInTheProgramFolder) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnAddMusicClicked();
  ASSERT_EQ(rig.prompts.file_requests.size(), 1u);
  EXPECT_EQ(rig.prompts.file_requests[0].initial_folder, kProgramFolder);
  EXPECT_EQ(rig.prompts.file_requests[0].title, "添加音乐");
  EXPECT_EQ(rig.prompts.file_requests[0].filter,
            "音乐文件  (*.mp3;*.wma;*.wav;*.mid)|*.mp3;*.wma;*.wav;*.mid");
  EXPECT_EQ(rig.Text(kMusicFileBox), "") << "a cancelled chooser changes nothing";
}

TEST(TaskEditor, DropsFillThePathSourceAndDestination) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnPathDropped("C:\\Docs\\report.final.doc");
  EXPECT_EQ(rig.Text(kPathBox), "C:\\Docs\\report.final.doc");
  EXPECT_EQ(rig.Text(kNameBox), "report.final");

  rig.shortcuts.targets["C:\\Desk\\记事本.lnk"] = "C:\\Windows\\notepad.exe";
  rig.editor.OnPathDropped("C:\\Desk\\记事本.lnk");
  EXPECT_EQ(rig.Text(kPathBox), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(rig.Text(kNameBox), "记事本");

  // A shortcut without a target leaves an empty path, which 确定 then refuses.
  rig.editor.OnPathDropped("C:\\Desk\\broken.LNK");
  EXPECT_EQ(rig.Text(kPathBox), "");
  EXPECT_EQ(rig.Text(kNameBox), "broken");
  rig.editor.OnSaveClicked();
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "路径不能为空");

  rig.editor.OnSourceDropped("C:\\Data");
  EXPECT_EQ(rig.Text(kSourceBox), "C:\\Data");
  rig.editor.OnDestinationDropped("C:\\Data\\file.txt");
  EXPECT_EQ(rig.Text(kDestinationBox), "C:\\Data");
  rig.icons.AddFile("C:\\Backup", 0, true);
  rig.editor.OnDestinationDropped("C:\\Backup");
  EXPECT_EQ(rig.Text(kDestinationBox), "C:\\Backup");
}

TEST(TaskEditor, ProcessCheckWritesWhatIsTicked) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnActionChosen(4);
  rig.Tick(kWhenAbsentCheck);
  rig.editor.OnWhenAbsentClicked();
  EXPECT_TRUE(rig.Visible(kAbsentPanel));
  rig.host.picks = {std::string("notepad")};
  rig.editor.OnPickCheckedProcess();
  EXPECT_EQ(rig.Text(kCheckedProcessBox), "notepad");
  rig.prompts.files = {std::string("C:\\a.exe"), std::string("C:\\b.exe")};
  rig.editor.OnAbsentPathClicked();
  rig.Tick(kWhenPresentCheck);
  rig.editor.OnWhenPresentClicked();
  EXPECT_TRUE(rig.Visible(kPresentProgramBox));
  rig.editor.OnPresentPathClicked();
  EXPECT_THAT(rig.host.calls, ElementsAre("pick 1", "main not topmost", "task window not topmost"));
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())),
              ElementsAre("p=**", "m=判断进程", "t=08:30", "r=1", "j=", "ms=2", "ws=1", "sb=4",
                          "j1=1", "l=notepad.exe", "k=C:\\a.exe", "j2=1", "kk=C:\\b.exe"));

  // 当有则运行 without 当没此进程.
  rig.Tick(kWhenAbsentCheck, false);
  rig.editor.OnWhenAbsentClicked();
  EXPECT_FALSE(rig.Visible(kAbsentPanel));
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())),
              ElementsAre("p=**", "m=判断进程", "t=08:30", "r=1", "j=", "ms=2", "ws=1", "j2=1",
                          "kk=C:\\b.exe"));
}

TEST(TaskEditor, EndProcessAndCountdownTasks) {
  TaskDialogRig rig;
  rig.Open();
  rig.editor.OnActionChosen(3);
  rig.host.picks = {std::string("calc.exe")};
  rig.editor.OnPickEndProcess();
  EXPECT_EQ(rig.host.calls.back(), "pick 2");
  EXPECT_THAT(
      Lines(PlanTaskWrites(rig.editor.CurrentForm())),
      ElementsAre("p=)", "m=进程结束", "t=08:30", "r=1", "j=calc.exe", "ms=2", "ws=1", "sb=3"));

  rig.editor.OnActionChosen(0);
  rig.Tick(kCountdownCheck);
  rig.editor.OnCountdownClicked();
  EXPECT_TRUE(rig.Visible(kCountdownBox));
  EXPECT_TRUE(rig.Visible(kCountdownLabel));
  EXPECT_EQ(rig.Text(kCountdownBox), "15");
  for (const char* below_one : {"0", "", "00"}) {
    rig.Type(kCountdownBox, below_one);
    rig.editor.OnCountdownChanged();
    EXPECT_EQ(rig.Text(kCountdownBox), "10") << below_one;
  }
  rig.Type(kCountdownBox, "30");
  rig.editor.OnCountdownChanged();
  // The end-process name stays in its box but is no end-process task any more.
  EXPECT_THAT(
      Lines(PlanTaskWrites(rig.editor.CurrentForm())),
      ElementsAre("p=*", "m=系统关机", "t=08:30", "r=1", "j=calc.exe", "ms=2", "ws=1", "gj=30"));
}

TEST(TaskEditor, SaveRefusesWhatTheClockCouldNotUse) {
  struct Case {
    const char* time;
    const char* stored;  // nullptr: refused
  };
  // "8:05" is a time; it is stored as the clock's minute stamp will read, "08:05".
  const std::vector<Case> cases = {{"08:05", "08:05"},  {"8:05", "08:05"},  {"0:00", "00:00"},
                                   {"23:59", "23:59"},  {"00:00", "00:00"}, {"24:00", nullptr},
                                   {"12:60", nullptr},  {"abc", nullptr},   {"", nullptr},
                                   {"12:345", nullptr}, {"1205", nullptr},  {"12:5", nullptr},
                                   {":05", nullptr}};
  for (const Case& c : cases) {
    TaskDialogRig rig;
    rig.host.stamp = "10:42";
    rig.Open();
    EnterProgram(rig, "C:\\a.exe", c.time);
    rig.editor.OnSaveClicked();
    if (c.stored) {
      EXPECT_EQ(rig.Stored(1, "t"), c.stored) << c.time;
      EXPECT_THAT(rig.prompts.messages, IsEmpty()) << c.time;
      continue;
    }
    ASSERT_EQ(rig.prompts.messages.size(), 1u) << c.time;
    EXPECT_EQ(rig.prompts.messages[0].text, "时间格式不正确");
    EXPECT_EQ(rig.prompts.messages[0].title, "ZEVO");
    EXPECT_EQ(rig.Text(kTimeBox), "10:42");
    EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Minute);
    EXPECT_EQ(rig.editor.TimePartValue(), 42);
    EXPECT_EQ(rig.File(), "[JH]\r\n") << c.time;
  }
}

TEST(TaskEditor, SaveAsksForPathFirstThenTimeThenName) {
  TaskDialogRig rig;
  rig.Open();
  rig.Type(kTimeBox, "99:99");
  rig.editor.OnSaveClicked();
  rig.Type(kPathBox, "C:\\a.exe");
  rig.editor.OnSaveClicked();
  rig.Type(kTimeBox, "08:00");
  rig.editor.OnSaveClicked();
  ASSERT_EQ(rig.prompts.messages.size(), 3u);
  EXPECT_EQ(rig.prompts.messages[0].text, "路径不能为空");
  EXPECT_EQ(rig.prompts.messages[1].text, "时间格式不正确");
  EXPECT_EQ(rig.prompts.messages[2].text, "名称不能为空");
  EXPECT_EQ(rig.prompts.messages[2].buttons, PromptButtons::Ok);
  EXPECT_EQ(rig.editor_view.focused, kNameBox);
  EXPECT_EQ(rig.File(), "[JH]\r\n");
}

TEST(TaskEditor, ValuesTheFileWouldCutAreRefusedBeforeAnythingIsWritten) {
  std::string chinese127;
  for (int i = 0; i < 127; ++i) chinese127 += "汉";
  struct Case {
    std::function<void(TaskDialogRig&)> fill;
    std::string message;  // "": saved whole
  };
  const std::vector<Case> cases = {
      {[](TaskDialogRig& rig) {
         EnterProgram(rig, "C:\\" + std::string(248, 'p') + ".exe", "08:00");
       },
       ValueTooLongMessage("路径")},
      {[&](TaskDialogRig& rig) {
         EnterProgram(rig, "C:\\a.exe", "08:00");
         rig.Type(kNameBox, chinese127 + "汉");
       },
       ValueTooLongMessage("名称")},
      {[&](TaskDialogRig& rig) {
         rig.editor.OnReminderClicked();
         rig.Tick(kReminderTextCheck);
         rig.editor.OnReminderTextClicked();
         rig.Type(kReminderTextBox, chinese127 + "!");
       },
       ValueTooLongMessage("提醒文字")},
      // What is stored counts: the folder to empty fits, the pattern made of it does not.
      {[](TaskDialogRig& rig) {
         rig.editor.OnActionChosen(8);
         rig.Type(kDestinationBox, "D:\\" + std::string(248, 't'));
       },
       ValueTooLongMessage("文件或目录路径")},
      // 254 bytes in the file, 381 in UTF-8: kept whole.
      {[&](TaskDialogRig& rig) {
         rig.editor.OnReminderClicked();
         rig.Tick(kReminderTextCheck);
         rig.editor.OnReminderTextClicked();
         rig.Type(kReminderTextBox, chinese127);
       },
       ""},
  };
  for (const Case& c : cases) {
    TaskDialogRig rig;
    rig.Open();
    c.fill(rig);
    const std::string path = rig.Text(kPathBox);
    rig.editor.OnSaveClicked();
    if (c.message.empty()) {
      EXPECT_THAT(rig.prompts.messages, IsEmpty());
      EXPECT_EQ(rig.Stored(1, "wz"), chinese127);
      continue;
    }
    ASSERT_EQ(rig.prompts.messages.size(), 1u) << c.message;
    EXPECT_EQ(rig.prompts.messages[0].text, c.message);
    EXPECT_EQ(rig.prompts.messages[0].title, "ZEVO");
    EXPECT_EQ(rig.File(), "[JH]\r\n") << "not even the count: " << c.message;
    EXPECT_EQ(rig.Text(kPathBox), path) << "the form stays for the user";
  }
}

TEST(TaskEditor, FullTaskTableWritesNothingAndSaysSo) {
  TaskDialogRig rig;
  std::string text = "[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= kMaxTaskNumber; ++n) {
    text +=
        std::to_string(n) + "m=t" + std::to_string(n) + "\r\n" + std::to_string(n) + "t=07:00\r\n";
  }
  rig.sched.fs.Put(kIni, text);
  rig.Open();
  EnterProgram(rig, "C:\\a.exe", "08:00");
  const int writes = rig.Writes();
  rig.editor.OnSaveClicked();
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "计划任务已满 352 个，不能再添加。");
  EXPECT_EQ(rig.Writes(), writes);
  EXPECT_EQ(rig.sched.fs.Bytes(kIni), text);
  EXPECT_EQ(rig.Text(kPathBox), "C:\\a.exe") << "the form stays for the user";
}

TEST(TaskEditor, NewTaskFillsTheFirstHoleAndRaisesTheCountOnlyWhenNeeded) {
  TaskDialogRig rig({"ALL=3", "1m=a", "1t=07:00", "3m=c", "3t=07:00"});
  rig.Open();
  EnterProgram(rig, "C:\\b.exe", "08:00");
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Stored(2, "m"), "b");
  EXPECT_EQ(rig.sched.profile.Read("JH", "ALL"), "3");
  EXPECT_EQ(rig.list_view.selected, 1) << "the new task's row, 序号 2";
  EXPECT_EQ(rig.list_view.rows[1].number, 2);
}

TEST(TaskEditor, TimeStepsByHourOrMinuteWithWrap) {
  TaskDialogRig rig;
  rig.host.stamp = "23:59";
  rig.Open();
  rig.editor.OnStepPressed(+1);
  ASSERT_TRUE(rig.timers.IsPending(kStepTimer));
  EXPECT_EQ(rig.timers.pending[kStepTimer].milliseconds, 80);
  EXPECT_TRUE(rig.timers.pending[kStepTimer].repeating);
  EXPECT_EQ(rig.Text(kTimeBox), "23:59") << "the first step comes after 80 ms";
  rig.timers.Fire(kStepTimer);
  EXPECT_EQ(rig.Text(kTimeBox), "23:00");
  rig.timers.Fire(kStepTimer);
  EXPECT_EQ(rig.Text(kTimeBox), "23:01");
  rig.editor.OnStepReleased();
  EXPECT_FALSE(rig.timers.IsPending(kStepTimer));

  rig.editor.OnTimeBoxClicked(1);
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Hour);
  EXPECT_EQ(rig.editor.TimePartValue(), 23);
  rig.editor.StepTime(+1);
  EXPECT_EQ(rig.Text(kTimeBox), "00:01");
  rig.editor.StepTime(-1);
  EXPECT_EQ(rig.Text(kTimeBox), "23:01");
  rig.editor.OnTimeBoxClicked(2);
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Hour);
  rig.editor.OnTimeBoxClicked(4);
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Minute);
  rig.editor.StepTime(-1);
  rig.editor.StepTime(-1);
  EXPECT_EQ(rig.Text(kTimeBox), "23:59");

  // 当前时间 switches stepping back to the minute.
  rig.editor.OnTimeBoxClicked(0);
  rig.host.stamp = "07:05";
  rig.editor.OnNowClicked();
  EXPECT_EQ(rig.Text(kTimeBox), "07:05");
  EXPECT_EQ(rig.editor.CurrentTimePart(), TimePart::Minute);
  rig.editor.StepTime(+1);
  EXPECT_EQ(rig.Text(kTimeBox), "07:06");

  // A short or odd text is stepped without harm.
  rig.Type(kTimeBox, "8:05");
  rig.editor.OnTimeBoxClicked(0);
  EXPECT_EQ(rig.editor.TimePartValue(), 8);
  rig.editor.StepTime(+1);
  EXPECT_EQ(rig.Text(kTimeBox), "09:05");
  rig.Type(kTimeBox, "时");
  rig.editor.OnTimeBoxClicked(5);
  rig.editor.StepTime(+1);
  EXPECT_EQ(rig.Text(kTimeBox), "时01");
}

TEST(TaskEditor, BoxesTakeOnlyTheirKeys) {
  EXPECT_TRUE(TaskEditorModel::AcceptsDigitKey('0'));
  EXPECT_TRUE(TaskEditorModel::AcceptsDigitKey('9'));
  EXPECT_TRUE(TaskEditorModel::AcceptsDigitKey('\b'));
  EXPECT_FALSE(TaskEditorModel::AcceptsDigitKey(':'));
  EXPECT_FALSE(TaskEditorModel::AcceptsDigitKey('a'));
  EXPECT_FALSE(TaskEditorModel::AcceptsDigitKey('\r'));

  EXPECT_TRUE(TaskEditorModel::AcceptsStartupKey('\r', "1"));
  EXPECT_TRUE(TaskEditorModel::AcceptsStartupKey('5', "1234567890"));
  EXPECT_FALSE(TaskEditorModel::AcceptsStartupKey('5', "12345678901"));
  EXPECT_TRUE(TaskEditorModel::AcceptsStartupKey('\b', "12345678901"));
  EXPECT_FALSE(TaskEditorModel::AcceptsStartupKey('-', ""));

  // Blanks typed or pasted into the time box go.
  TaskDialogRig rig;
  rig.Open();
  rig.Type(kTimeBox, " 08 :30");
  rig.editor.OnTimeChanged();
  EXPECT_EQ(rig.Text(kTimeBox), "08:30");
  // A start-up box holding 0 selects its text on a click.
  rig.editor.OnStartupBoxClicked(kStartupDaysBox);
  rig.editor.OnStartupBoxClicked(kStartupSecondsBox);
  EXPECT_THAT(rig.extras.selected_all, ElementsAre(kStartupDaysBox));
}

TEST(TaskEditor, StartupDelayOfElevenDigitBoxesIsExact) {
  TaskDialogRig rig;
  rig.Open();
  EnterProgram(rig, "C:\\a.exe", "08:00");
  rig.editor.OnTypeChosen(TaskType::AfterStartup);
  for (int id : {kStartupDaysBox, kStartupHoursBox, kStartupMinutesBox, kStartupSecondsBox}) {
    rig.Type(id, "99999999999");
  }
  // 99999999999 x (86400 + 3600 + 60 + 1)
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(), "ST=9006099999909939");
}

TEST(TaskEditor, AfterRunChecksExcludeEachOther) {
  TaskDialogRig rig;
  rig.Open();
  EnterProgram(rig, "C:\\a.exe", "08:00");
  rig.Tick(kDeleteAfterRunCheck);
  rig.editor.OnDeleteAfterRunClicked();
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(), "de=1");
  rig.Tick(kDisableAfterRunCheck);
  rig.editor.OnDisableAfterRunClicked();
  EXPECT_FALSE(rig.Checked(kDeleteAfterRunCheck));
  EXPECT_EQ(Lines(PlanTaskWrites(rig.editor.CurrentForm())).back(), "de=0");
}

TEST(TaskEditor, PrefillFromTheIconUnderThePointer) {
  TaskDialogRig rig;
  rig.sched.fs.Put(kIni, Utf8ToAnsi("[工具]\r\n5=C:\\Tools\\np.exe\r\n5m=记事本\r\n5e=1\r\n"));
  const TaskPrefill prefill = PrefillFromIcon(rig.sched.profile, "工具", 5);
  rig.Open(prefill);
  EXPECT_EQ(rig.Text(kPathBox), "C:\\Tools\\np.exe");
  EXPECT_EQ(rig.Text(kNameBox), "记事本");
  EXPECT_EQ(rig.editor.NewWindowFlag(), "1");
  EXPECT_EQ(rig.extras.tooltip, "C:\\Tools\\np.exe");
  // The flag reaches the file only with 新窗口打开 ticked.
  EXPECT_THAT(Lines(PlanTaskWrites(rig.editor.CurrentForm())), Not(::testing::Contains("e=1")));
}

TEST(TaskEditor, NonGbkPathsAreStoredWholeAndPathsTheFileWouldCutAreRefused) {
  TaskDialogRig rig;
  rig.Open();
  const std::string long_path = "C:\\" + std::string(296, 'x') + ".exe";
  EnterProgram(rig, long_path, "08:00");
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.File(), "[JH]\r\n") << "it would read back as its first 254 bytes";

  EnterProgram(rig, "C:\\😀\\한국어.exe", "08:00");
  rig.editor.OnSaveClicked();
  EXPECT_EQ(rig.Stored(1, "p"), "C:\\😀\\한국어.exe");
  EXPECT_EQ(rig.Stored(1, "m"), "한국어");
}

TEST(TaskEditor, ViewShowsTheRefilledList) {
  TaskDialogRig rig({"ALL=1", "1m=a", "1t=07:00"});
  rig.Open();
  rig.editor.OnViewClicked();
  EXPECT_EQ(rig.frame.panel, TaskPanel::List);
  EXPECT_EQ(rig.list_view.rows.size(), 1u);
  rig.list.OnAddClicked();
  EXPECT_EQ(rig.frame.panel, TaskPanel::Editor);
}

TEST(TaskEditor, ControlTableNamesEachControlOnceInsideItsContainer) {
  std::vector<ControlSpec> all;
  for (ControlTable table : {TaskDialogControls(), TaskEditorControls(), TaskListControls()}) {
    all.insert(all.end(), table.begin(), table.end());
  }
  for (const ControlSpec& spec : all) {
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [&](const ControlSpec& s) { return s.id == spec.id; }),
              1)
        << spec.id;
    if (spec.container == 0) continue;
    const auto parent = std::find_if(all.begin(), all.end(),
                                     [&](const ControlSpec& s) { return s.id == spec.container; });
    ASSERT_NE(parent, all.end()) << spec.id;
    EXPECT_TRUE(parent->kind == ControlKind::Frame || parent->kind == ControlKind::Panel);
    EXPECT_LE(spec.place.Right(), parent->place.width) << spec.id;
    EXPECT_LE(spec.place.Bottom(), parent->place.height) << spec.id;
  }
  const ControlSpec* list = FindControl(TaskListControls(), task_list_id::kList);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->place.width, 7095);
  EXPECT_EQ(list->place.height, 4695);
}

}  // namespace
}  // namespace zevo::testing
