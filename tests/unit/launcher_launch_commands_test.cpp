// The menu commands that start icons: 以管理员身份运行 on the pressed icon, and 启动本组全部 with
// its question, its pacing on the timer, its refusal of a second run, the after-launch rule once
// at the end and one message naming what did not start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_panel_view.h"
#include "launcher/launch_commands.h"
#include "launcher/launcher_menus.h"
#include "launcher_rig.h"
#include "ui/timer_keys.h"

namespace zevo::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr int kStep = timer_key::kLaunchGroupStep;

class LaunchCommandsTest : public LauncherRig {
 protected:
  LaunchCommandsTest() { commands.Attach(model.Commands()); }
  // The group menu of group button k, and its 启动本组全部 answered `answer`.
  void LaunchGroup(int k, PromptAnswer answer = PromptAnswer::Yes) {
    model.OnGroupButtonRightPress(k);
    prompts.answers.push_back(answer);
    model.RunCommand(LauncherCommand::LaunchGroup);
  }
  // Runs the paced starts to the end; the number of timer ticks it took.
  int RunToTheEnd() {
    int ticks = 0;
    while (timers.IsPending(kStep)) {
      EXPECT_EQ(timers.pending.at(kStep).milliseconds, 300);
      EXPECT_FALSE(timers.pending.at(kStep).repeating);
      timers.Fire(kStep);
      ++ticks;
    }
    return ticks;
  }

  FakeUiTimers timers;
  LaunchCommands commands{model, timers};
};

TEST_F(LaunchCommandsTest, TheMenusOfferTheCommandsInTheirPlaces) {
  Lines icon_submenu;
  bool inside = false;
  for (const MenuEntry& entry : IconMenuEntries()) {
    if (entry.kind == MenuEntry::SubmenuBegin) inside = true;
    if (entry.kind == MenuEntry::SubmenuEnd) inside = false;
    if (inside && entry.kind != MenuEntry::SubmenuBegin) {
      icon_submenu.push_back(entry.kind == MenuEntry::Separator ? "-" : entry.caption);
    }
  }
  EXPECT_EQ(icon_submenu,
            (Lines{"复制图标", "剪贴图标", "交换图标", "-", "网址标记", "以管理员身份运行"}));
  Lines group_menu;
  for (const MenuEntry& entry : GroupMenuEntries()) {
    group_menu.push_back(entry.kind == MenuEntry::Separator ? "-" : entry.caption);
  }
  EXPECT_EQ(group_menu, (Lines{"重命名", "启动本组全部", "-", "组管理", "设置项"}));
  StartWith("[G]\n1=C:\\a.exe\n");
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::RunAsAdmin));
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::LaunchGroup));
}

TEST_F(LaunchCommandsTest, RunAsAdministratorStartsThePressedIconElevated) {
  StartWith("[TAVO]\nso=0\nwindows=2\n[G]\n3=C:\\a.exe\n3a=-x\n");
  model.OnSlotMouseMove(3);
  model.OnSlotPress(3, PointerButton::Right, false);
  model.RunCommand(LauncherCommand::RunAsAdmin);
  EXPECT_EQ(shell.OpenLines(), Lines{"runas C:\\a.exe -x show 1"});
}

TEST_F(LaunchCommandsTest, AGroupStartsInRecordOrderOneEvery300MsThenTheWindowStepsOnce) {
  shell.journal = &host.calls;
  StartWith(
      "[TAVO]\nso=0\nwindows=1\n[G]\n7=C:\\c.exe\n7w=2\n1=C:\\a.exe\n1a=-p\n2=\n2m=只有名字\n"
      "4=http://example.com/\n4e=1\n[H]\n1=C:\\other.exe\n");
  LaunchGroup(1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "将启动 3 个项目，是否继续？");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Question);
  EXPECT_EQ(prompts.messages[0].buttons, PromptButtons::YesNo);
  // The first starts at once, each next one on the timer.
  EXPECT_EQ(shell.OpenLines(), Lines{"open C:\\a.exe -p show 1"});
  EXPECT_TRUE(commands.GroupStartRunning());
  EXPECT_EQ(RunToTheEnd(), 2);
  EXPECT_EQ(shell.OpenLines(),
            (Lines{"open C:\\a.exe -p show 1", "open Iexplore.exe http://example.com/ show 1",
                   "open C:\\c.exe show 3"}));
  EXPECT_FALSE(commands.GroupStartRunning());
  // Topmost paused around the question, then the three starts and one minimise after the last.
  EXPECT_EQ(host.calls, (Lines{"topmost", "open C:\\a.exe", "open Iexplore.exe", "open C:\\c.exe",
                               "minimise"}));
  EXPECT_EQ(prompts.messages.size(), 1u) << "everything started: no message";
}

TEST_F(LaunchCommandsTest, NoStartsNothingAndAnEmptyGroupAsksNothing) {
  StartWith("[TAVO]\nso=0\nwindows=0\n[G]\n1=C:\\a.exe\n[H]\n1=\n1m=空\n");
  LaunchGroup(1, PromptAnswer::No);
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_FALSE(timers.IsPending(kStep));
  EXPECT_EQ(host.calls, Lines{"topmost"}) << "no after-launch rule, no close";
  prompts.messages.clear();
  LaunchGroup(2);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(LaunchCommandsTest, ASecondRunWhileOneRunsIsRefused) {
  StartWith("[TAVO]\nso=0\nwindows=2\n[G]\n1=C:\\a.exe\n2=C:\\b.exe\n3=C:\\c.exe\n");
  LaunchGroup(1);
  timers.Fire(kStep);
  LaunchGroup(1);  // answers Yes, were it asked
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, "上一次“启动本组全部”还没有完成，请等它完成后再试。");
  EXPECT_EQ(prompts.messages[1].buttons, PromptButtons::Ok);
  EXPECT_EQ(RunToTheEnd(), 1);
  EXPECT_EQ(shell.OpenLines(),
            (Lines{"open C:\\a.exe show 1", "open C:\\b.exe show 1", "open C:\\c.exe show 1"}));
  // Once done, the group can be started again.
  prompts.answers.clear();
  LaunchGroup(1);
  EXPECT_EQ(prompts.messages.back().text, "将启动 3 个项目，是否继续？");
}

TEST_F(LaunchCommandsTest, ThreeHundredAndFiftyTwoRecordsAreAskedForAndPaced) {
  StartWith("[TAVO]\nso=0\nwindows=2\n[G]\n" + Records(1, kRecordsPerGroup));
  LaunchGroup(1);
  EXPECT_EQ(prompts.messages[0].text, "将启动 352 个项目，是否继续？");
  EXPECT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(RunToTheEnd(), 351);
  ASSERT_EQ(shell.opened.size(), 352u);
  EXPECT_EQ(shell.opened.back().file, "C:\\f352.exe");
}

TEST_F(LaunchCommandsTest, TheRecordsThatFailAreNamedInOneMessageAtTheEnd) {
  shell.journal = &host.calls;
  shell.failing_files = {"C:\\b.exe", "C:\\d.exe"};
  shell.refused_files = {"C:\\c.exe"};
  StartWith(
      "[TAVO]\nso=0\nwindows=0\n[G]\n1=C:\\a.exe\n2=C:\\b.exe\n2m=乙\n3=C:\\c.exe\n3r=1\n"
      "4=C:\\d.exe\n");
  LaunchGroup(1);
  RunToTheEnd();
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[1].text, "以下项目未能启动：\n乙\nC:\\d.exe")
      << "a No at the elevation prompt is no failure";
  EXPECT_EQ(prompts.messages[1].icon, PromptIcon::Warning);
  EXPECT_EQ(host.calls.back(), "close") << "the after-launch rule once, after the message";

  // A group whose every record is broken: all named, the rule applied all the same.
  host.calls.clear();
  prompts.messages.clear();
  shell.failing_files = {"C:\\a.exe", "C:\\b.exe", "C:\\c.exe", "C:\\d.exe"};
  shell.refused_files.clear();
  LaunchGroup(1);
  RunToTheEnd();
  EXPECT_EQ(prompts.messages.back().text,
            "以下项目未能启动：\nC:\\a.exe\n乙\nC:\\c.exe\nC:\\d.exe");
  EXPECT_EQ(host.calls.back(), "close");
}

}  // namespace
}  // namespace zevo::testing
