// The countdown window's panel: the number shown as it counts on its timer, and 取消 and 确定
// fired through the window's event rows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_panel_view.h"
#include "fakes/fake_power_port.h"
#include "scheduler/countdown_panel.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CountdownPanelTest : public ::testing::Test {
 protected:
  CountdownPanelTest() {
    CreateControls(view, kCountdownControls);
    panel.SetCloseHandler([this] { ++closed; });
  }
  bool Fire(int id) {
    return DispatchEvent(CountdownEvents(), panel, view, id, ControlEvent::Click);
  }
  std::string Shown() { return view.controls[countdown::kNumber].text; }

  FakePower power;
  FakePanelView view;
  FakeUiTimers timers;
  CountdownPanel panel{power, view, timers};
  int closed = 0;
};

TEST_F(CountdownPanelTest, ShowsEachSecondOnItsTimerAndActsWhenItShowsZero) {
  panel.Open(PowerKind::Restart, "3");
  EXPECT_EQ(Shown(), "3");
  ASSERT_TRUE(timers.IsPending(countdown::kTickTimer));
  EXPECT_EQ(timers.pending[countdown::kTickTimer].milliseconds, 1000);
  EXPECT_TRUE(timers.pending[countdown::kTickTimer].repeating);
  std::vector<std::string> shown;
  while (timers.Fire(countdown::kTickTimer) && shown.size() < 10) shown.push_back(Shown());
  EXPECT_THAT(shown, ElementsAre("2", "1", "0"));
  EXPECT_THAT(power.calls, ElementsAre("exit 2"));
  EXPECT_FALSE(timers.IsPending(countdown::kTickTimer)) << "the timer stops at 0";
  EXPECT_EQ(closed, 0) << "the window stays open after acting";
}

TEST_F(CountdownPanelTest, ACountThatIsAlreadyOverActsAsItOpensAndStartsNoTimer) {
  for (const char* text : {"0", "-1", "abc", ""}) {
    FakePower over;
    FakeUiTimers no_timers;
    CountdownPanel opened(over, view, no_timers);
    opened.Open(PowerKind::ShutDown, text);
    EXPECT_EQ(Shown(), text);
    EXPECT_THAT(over.calls, ElementsAre("exit 12")) << "'" << text << "'";
    EXPECT_FALSE(no_timers.IsPending(countdown::kTickTimer)) << "'" << text << "'";
  }
}

TEST_F(CountdownPanelTest, CancelStopsTheCountAndClosesConfirmActsAndLeavesItRunning) {
  panel.Open(PowerKind::ShutDown, "5");
  ASSERT_TRUE(Fire(countdown::kConfirm));
  EXPECT_THAT(power.calls, ElementsAre("exit 12"));
  EXPECT_TRUE(timers.IsPending(countdown::kTickTimer)) << "确定 leaves the count running";
  EXPECT_EQ(closed, 0);

  timers.Fire(countdown::kTickTimer);
  ASSERT_TRUE(Fire(countdown::kCancel));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(timers.IsPending(countdown::kTickTimer));
  EXPECT_FALSE(panel.Model().Counting());
  EXPECT_EQ(Shown(), "4");
  EXPECT_THAT(power.calls, ElementsAre("exit 12")) << "nothing more after 取消";
  EXPECT_FALSE(Fire(countdown::kNumber)) << "the number is no button";
}

}  // namespace
}  // namespace zevo::testing
