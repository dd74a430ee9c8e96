#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/power_actions.h"
#include "fakes/fake_power_port.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PowerActions, EachKindExitsWithItsFlags) {
  for (const auto& [kind, flags, caption] :
       std::vector<std::tuple<PowerKind, std::string, std::string>>{
           {PowerKind::ShutDown, "exit 12", "倒计时关机"},
           {PowerKind::Restart, "exit 2", "倒计时重启"},
           {PowerKind::LogOff, "exit 0", "倒计时注销"}}) {
    FakePower power;
    PowerAction(power, kind);
    EXPECT_THAT(power.calls, ElementsAre(flags));
    EXPECT_EQ(CountdownCaption(kind), caption);
  }
}

TEST(Countdown, CountsDownOncePerSecondAndActsAtZero) {
  FakePower power;
  CountdownModel countdown(power);
  countdown.Open(PowerKind::Restart, "10");
  EXPECT_EQ(countdown.Caption(), "倒计时重启");
  EXPECT_EQ(countdown.Number(), "10");
  EXPECT_TRUE(countdown.Counting());
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    EXPECT_THAT(power.calls, IsEmpty()) << "at " << countdown.Number();
    countdown.Tick();
    shown.push_back(countdown.Number());
  }
  EXPECT_THAT(shown, ElementsAre("9", "8", "7", "6", "5", "4", "3", "2", "1", "0"));
  EXPECT_THAT(power.calls, ElementsAre("exit 2"));
  EXPECT_FALSE(countdown.Counting());
  countdown.Tick();
  EXPECT_THAT(power.calls, ElementsAre("exit 2")) << "the timer stopped at 0";
}

TEST(Countdown, CancelDropsTheActionAndConfirmActsAtOnce) {
  FakePower power;
  CountdownModel countdown(power);
  countdown.Open(PowerKind::ShutDown, "5");
  countdown.Tick();
  countdown.Tick();
  countdown.Cancel();
  for (int i = 0; i < 10; ++i) countdown.Tick();
  EXPECT_THAT(power.calls, IsEmpty());
  EXPECT_EQ(countdown.Number(), "3");

  countdown.Open(PowerKind::LogOff, "15");
  countdown.Confirm();
  EXPECT_THAT(power.calls, ElementsAre("exit 0"));
  EXPECT_TRUE(countdown.Counting()) << "确定 leaves the window and its count as they are";
}

TEST(Countdown, TextsThatAreNotAWholeNumberOfOneOrMore) {
  struct Case {
    const char* text;
    int ticks_until_action;  // 0: acts as the window opens
    const char* first_shown;
  };
  for (const Case& c : std::vector<Case>{{"0", 0, "0"},
                                         {"-3", 0, "-3"},
                                         {"abc", 0, "abc"},
                                         {"", 0, ""},
                                         {"2.5", 3, "2.5"},
                                         {" 2 ", 2, " 2 "},
                                         {"1", 1, "1"}}) {
    FakePower power;
    CountdownModel countdown(power);
    countdown.Open(PowerKind::ShutDown, c.text);
    EXPECT_EQ(countdown.Number(), c.first_shown);
    int ticks = 0;
    while (power.calls.empty() && ticks < 20) {
      countdown.Tick();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks_until_action) << "'" << c.text << "'";
    EXPECT_THAT(power.calls, ElementsAre("exit 12")) << c.text;
  }
  EXPECT_TRUE(WantsCountdown("15"));
  EXPECT_TRUE(WantsCountdown("0"));
  EXPECT_FALSE(WantsCountdown(""));
  EXPECT_FALSE(WantsCountdown("soon"));
}

}  // namespace
}  // namespace zevo::testing
