// The hotkeys let go while a full-screen program is in front and made again afterwards, and
// renewed after sleep or an unlock: what the system holds, what a press reaches, and what the
// editor's list marks as unregistered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hotkeys/hotkey_editor.h"
#include "hotkeys/hotkey_list.h"
#include "hotkeys_fixture.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;

constexpr const char* kThree =
    "[TAVO]\nyj=1\n[HOT]\nALL=3\n"
    "1m=Ctrl+Alt\n1c=65\n1p=notepad.exe\n1v=记事本\n"
    "2m=Ctrl+Alt\n2c=83\n2p=?\n2v=禁用/启用热键\n"
    "3m=\n3c=116\n3p=calc.exe\n3v=计算器\n";

std::vector<std::string> ListEntries(HotkeysFixture& f) {
  return HotkeyList(f.profile, f.service.Registration()).Entries(3);
}

TEST(HotkeyQuietTest, QuietLetsGoOfEveryKeyAndItsEndTakesThemBackButOneTakenMeanwhile) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.StartAndTick();
  ASSERT_EQ(f.hotkeys.registered.size(), 3u);

  f.service.SetQuiet(true);
  EXPECT_TRUE(f.hotkeys.registered.empty()) << "the keys must reach the full-screen program";
  f.PressKeys(0, 116);
  EXPECT_TRUE(f.shell.opened.empty());
  f.service.Registration().Tick();  // a stray tick registers nothing while quiet
  EXPECT_TRUE(f.hotkeys.registered.empty());

  f.hotkeys.held_by_others.insert({3, 65});  // the game took Ctrl+Alt+A meanwhile
  f.service.SetQuiet(false);
  EXPECT_EQ(f.hotkeys.registered.size(), 2u);
  EXPECT_THAT(ListEntries(f), ElementsAre("记事本（未注册）", "禁用/启用热键", "计算器"));
  f.PressKeys(0, 116);
  EXPECT_EQ(f.shell.opened.size(), 1u);
}

TEST(HotkeyQuietTest, TheListMarksNothingWhileQuiet) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.StartAndTick();
  f.service.SetQuiet(true);
  EXPECT_THAT(ListEntries(f), ElementsAre("记事本", "禁用/启用热键", "计算器"));
}

TEST(HotkeyQuietTest, RenewalRegistersEveryRecordAgainAndMarksWhatFailsNow) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.hotkeys.held_by_others.insert({0, 116});  // F5 taken before start-up
  f.StartAndTick();
  ASSERT_EQ(f.hotkeys.registered.size(), 2u);

  // While the machine slept the other program let F5 go, and a third one took Ctrl+Alt+S.
  f.hotkeys.held_by_others = {{3, 83}};
  f.service.Renew();
  EXPECT_EQ(f.hotkeys.Pressed(0, 116), 3);
  EXPECT_EQ(f.hotkeys.Pressed(3, 65), 1);
  EXPECT_FALSE(f.service.Registration().IsRegistered(2));
  EXPECT_THAT(ListEntries(f), ElementsAre("记事本", "禁用/启用热键（未注册）", "计算器"));
}

TEST(HotkeyQuietTest, WhileSuspendedRenewalAndQuietKeepOnlyTheSwitch) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.StartAndTick();
  f.PressKeys(3, 83);  // 禁用/启用热键
  ASSERT_TRUE(f.service.Functions().State().hotkeys_suspended);

  f.service.Renew();
  EXPECT_THAT(f.hotkeys.registered, ElementsAre(std::make_pair(2, std::make_pair(3, 83))));
  f.service.SetQuiet(true);
  EXPECT_TRUE(f.hotkeys.registered.empty());
  f.service.SetQuiet(false);
  EXPECT_THAT(f.hotkeys.registered, ElementsAre(std::make_pair(2, std::make_pair(3, 83))));

  f.PressKeys(3, 83);  // the switch still brings the others back
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.registered.size(), 3u);
}

TEST(HotkeyQuietTest, APassAskedForDuringQuietRunsWhenItEndsWithTheRecordsAsTheyAreThen) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.StartAndTick();
  f.service.SetQuiet(true);
  std::string four = std::string(kThree) + "4m=Alt\n4c=66\n4p=write.exe\n";
  four.replace(four.find("ALL=3"), 5, "ALL=4");
  f.Seed(four);
  f.service.Registration().ArmTimer();  // the editor saved a hotkey
  f.service.Registration().Tick();
  EXPECT_FALSE(f.service.Registration().TimerArmed());
  EXPECT_TRUE(f.hotkeys.registered.empty());

  f.service.SetQuiet(false);
  EXPECT_EQ(f.hotkeys.registered.size(), 4u);
  EXPECT_EQ(f.hotkeys.Pressed(1, 66), 4);
}

TEST(HotkeyQuietTest, HotkeysSwitchedOffDuringQuietStayOffAfterIt) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.StartAndTick();
  f.service.SetQuiet(true);
  FakePrompts prompts;
  HotkeysDisabledChanged(true, f.profile, f.service.Registration(), prompts);  // 禁用热键 ticked
  f.service.SetQuiet(false);
  EXPECT_TRUE(f.hotkeys.registered.empty());
  f.service.Renew();
  EXPECT_TRUE(f.hotkeys.registered.empty());
}

TEST(HotkeyQuietTest, RenewalWaitsForAPendingPassAndDoesNothingWhileQuiet) {
  HotkeysFixture f;
  f.Seed(kThree);
  f.service.Start();  // the first pass is still pending
  f.service.Renew();
  EXPECT_TRUE(f.hotkeys.calls.empty());

  f.service.Registration().Tick();
  f.service.SetQuiet(true);
  f.hotkeys.calls.clear();
  f.service.Renew();
  EXPECT_TRUE(f.hotkeys.calls.empty());
  EXPECT_TRUE(f.hotkeys.registered.empty());
}

}  // namespace
}  // namespace zevo::testing
