#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys_fixture.h"

namespace zevo {
namespace {

using testing::HotkeysFixture;

constexpr const char* kTwoRecords =
    "[TAVO]\nyj=1\n"
    "[HOT]\nALL=2\n"
    "1m=Ctrl+Alt\n1c=65\n1p=notepad.exe\n"
    "2m=\n2c=116\n2p=calc.exe\n";

TEST(HotkeyRegistrationTest, StartUpRegistersEveryRecordOnTheFirstTick) {
  HotkeysFixture f(kTwoRecords);
  std::vector<bool> timer;
  f.service.Registration().OnTimerChange([&](bool armed) { timer.push_back(armed); });

  f.service.Start();
  EXPECT_TRUE(f.service.Registration().TimerArmed());
  EXPECT_TRUE(f.hotkeys.registered.empty());  // nothing before the tick
  f.service.Registration().Tick();

  EXPECT_EQ(f.hotkeys.registered.at(1), std::make_pair(3, 65));
  EXPECT_EQ(f.hotkeys.registered.at(2), std::make_pair(0, 116));
  EXPECT_TRUE(f.service.Registration().Hooked());
  EXPECT_FALSE(f.service.Registration().TimerArmed());
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
}

TEST(HotkeyRegistrationTest, WithHotkeysSwitchedOffTheTimerKeepsCheckingUntilTheyAreOn) {
  for (const char* yj : {"", "yj=0\n", "yj=1.0\n", "yj= 1x\n", "YJ=01\n"}) {
    HotkeysFixture f(std::string("[TAVO]\n") + yj + "[HOT]\nALL=1\n1m=Ctrl\n1c=65\n");
    f.service.Start();
    for (int tick = 0; tick < 5; ++tick) f.service.Registration().Tick();
    EXPECT_TRUE(f.hotkeys.calls.empty()) << yj;
    EXPECT_TRUE(f.service.Registration().TimerArmed()) << yj;
    EXPECT_FALSE(f.service.Registration().Hooked()) << yj;

    // Another process switches them on: the next tick registers and the checking stops.
    f.Put("[TAVO]\nYJ=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n");
    f.service.Registration().Tick();
    EXPECT_EQ(f.hotkeys.registered.size(), 1u) << yj;
    EXPECT_FALSE(f.service.Registration().TimerArmed()) << yj;
  }
}

TEST(HotkeyRegistrationTest, BadRecordsAreSkippedAndTheOthersRegister) {
  HotkeysFixture f(
      "[TAVO]\nyj=1\n[HOT]\nALL=7\n"
      "1m=Ctrl\n1c=\n"        // empty key code
      "2m=Ctrl\n2c=abc\n"     // not a number
      "3m=Alt+Ctrl\n3c=66\n"  // unknown modifier name: registered without modifiers
      "4m=Shift\n4c=67\n"
      "5m=Ctrl\n5c=999\n"    // no such key
      "6m=Shift\n6c=67\n");  // the same combination as 4
  // ALL is 7 but record 7 has no keys at all.
  f.StartAndTick();
  EXPECT_EQ(f.hotkeys.registered.size(), 2u);
  EXPECT_EQ(f.hotkeys.registered.at(3), std::make_pair(0, 66));
  EXPECT_EQ(f.hotkeys.registered.at(4), std::make_pair(4, 67));
  EXPECT_FALSE(f.service.Registration().TimerArmed());
  EXPECT_TRUE(f.service.Registration().Hooked());

  // The duplicate's keys reach the first record only.
  EXPECT_EQ(f.hotkeys.Pressed(4, 67), 4);
}

TEST(HotkeyRegistrationTest, ACountThatIsNoNumberRegistersNothing) {
  for (const char* all : {"", "ALL=x\n", "ALL=-3\n", "ALL=0\n"}) {
    HotkeysFixture f(std::string("[TAVO]\nyj=1\n[HOT]\n") + all + "1m=Ctrl\n1c=65\n");
    f.StartAndTick();
    EXPECT_TRUE(f.hotkeys.registered.empty()) << all;
    EXPECT_FALSE(f.service.Registration().TimerArmed()) << all;
  }
}

TEST(HotkeyRegistrationTest, ACombinationHeldByAnotherProgramStaysUnregisteredQuietly) {
  HotkeysFixture f(kTwoRecords);
  f.hotkeys.held_by_others.insert({3, 65});
  f.StartAndTick();
  EXPECT_EQ(f.hotkeys.registered.count(1), 0u);
  EXPECT_EQ(f.hotkeys.registered.count(2), 1u);
  EXPECT_FALSE(f.service.Registration().TimerArmed());
}

TEST(HotkeyRegistrationTest, RegisteringAgainLetsGoOfTheOldCombinations) {
  HotkeysFixture f(kTwoRecords);
  f.StartAndTick();

  // The editor swaps the two combinations and deletes nothing: both must work afterwards.
  f.profile.Write("HOT", "1m", "");
  f.profile.Write("HOT", "1c", "116");
  f.profile.Write("HOT", "2m", "Ctrl+Alt");
  f.profile.Write("HOT", "2c", "65");
  f.service.Registration().ArmTimer();
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.Pressed(0, 116), 1);
  EXPECT_EQ(f.hotkeys.Pressed(3, 65), 2);

  // The editor deletes record 2: its keys stay in the file, blank, and the count drops.
  f.profile.Write("HOT", "2m", "");
  f.profile.Write("HOT", "2c", "");
  f.profile.Write("HOT", "ALL", "1");
  f.service.Registration().ArmTimer();
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.Pressed(3, 65), 0);  // free for other programs again
  EXPECT_EQ(f.hotkeys.registered.size(), 1u);
}

TEST(HotkeyRegistrationTest, ApplyHotkeySplitsTheCombinationAtTheFirstComma) {
  HotkeysFixture f;
  auto& reg = f.service.Registration();
  EXPECT_TRUE(reg.ApplyHotkey(1, "Ctrl+Alt,65", HotkeyOperation::Add));
  EXPECT_FALSE(reg.ApplyHotkey(2, "Shift,1,2", HotkeyOperation::Add));  // "1,2" is no number
  EXPECT_TRUE(reg.ApplyHotkey(3, "70", HotkeyOperation::Add));          // no comma: key only
  EXPECT_FALSE(reg.ApplyHotkey(4, "Ctrl,", HotkeyOperation::Add));
  EXPECT_FALSE(reg.ApplyHotkey(5, "Ctrl", HotkeyOperation::Add));
  EXPECT_EQ(f.hotkeys.calls,
            (std::vector<std::string>{"register 1 3,65 ok", "register 3 0,70 ok"}));
}

TEST(HotkeyRegistrationTest, DelUnhooksButKeepsTheCombinationsHeld) {
  HotkeysFixture f(kTwoRecords);
  f.StartAndTick();
  ASSERT_TRUE(f.service.Registration().ApplyHotkey(1, "", HotkeyOperation::Del));
  EXPECT_FALSE(f.service.Registration().Hooked());
  EXPECT_EQ(f.hotkeys.registered.size(), 2u);  // another program still cannot take them

  f.PressKeys(3, 65);
  EXPECT_TRUE(f.shell.opened.empty());
  EXPECT_EQ(f.memory.trims, 0);

  // Switching hotkeys on again hooks again on the next tick.
  f.service.Registration().ArmTimer();
  f.service.Registration().Tick();
  f.PressKeys(3, 65);
  EXPECT_EQ(f.shell.opened.size(), 1u);
}

TEST(HotkeyRegistrationTest, AFailedApplyChangesNothingNotEvenTheHook) {
  HotkeysFixture f(kTwoRecords);
  f.StartAndTick();
  EXPECT_FALSE(f.service.Registration().ApplyHotkey(1, "x,y", HotkeyOperation::Del));
  EXPECT_TRUE(f.service.Registration().Hooked());
}

TEST(HotkeyHookTest, EveryMessageIsTrimmedAfterOnlyHotkeyMessagesAreDispatched) {
  HotkeysFixture f(kTwoRecords);
  f.service.OnWindowMessage(0x200, 0);  // not hooked yet: untouched
  EXPECT_EQ(f.memory.trims, 0);

  f.StartAndTick();
  f.service.OnWindowMessage(0x200, 1);  // a mouse move with 1 in its first parameter
  f.service.OnWindowMessage(0x111, 1);
  EXPECT_TRUE(f.shell.opened.empty());
  EXPECT_EQ(f.memory.trims, 2);

  f.Press(1);
  EXPECT_EQ(f.shell.opened.size(), 1u);
  EXPECT_EQ(f.memory.trims, 3);
}

}  // namespace
}  // namespace zevo
