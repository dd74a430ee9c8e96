#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "fakes/fake_panel_view.h"
#include "scheduler/reminder_panel.h"
#include "scheduler/reminders.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;

TEST(ReminderWindow, FirstTextShowsOnlyTheLabelAndASecondOneTheHistory) {
  ReminderWindowModel reminder;
  EXPECT_EQ(reminder.Caption(), "文字提醒");

  EXPECT_TRUE(reminder.SetText("喝水", "08:30"));
  reminder.BeginShake();
  EXPECT_EQ(reminder.Label(), "喝水");
  EXPECT_EQ(reminder.Caption(), "文字提醒  08:30");
  EXPECT_THAT(reminder.History(), ElementsAre("喝水  ***  08:30"));
  EXPECT_FALSE(reminder.HistoryVisible());

  EXPECT_TRUE(reminder.SetText("开会", "09:00"));
  EXPECT_FALSE(reminder.HistoryVisible()) << "the history shows when the shake starts";
  reminder.BeginShake();
  EXPECT_TRUE(reminder.HistoryVisible());
  EXPECT_THAT(reminder.History(), ElementsAre("喝水  ***  08:30", "开会  ***  09:00"));
  EXPECT_EQ(reminder.SelectedLine(), 1);
  EXPECT_EQ(reminder.Caption(), "文字提醒  09:00");
}

TEST(ReminderWindow, SameTextAgainAddsNothingAndDoesNotShake) {
  ReminderWindowModel reminder;
  ASSERT_TRUE(reminder.SetText("喝水", "08:30"));
  EXPECT_FALSE(reminder.SetText("喝水", "08:31"));
  EXPECT_EQ(reminder.History().size(), 1u);
  EXPECT_EQ(reminder.Caption(), "文字提醒  08:30");
}

TEST(ReminderWindow, ShakeEndsWhereItStarted) {
  const auto steps = ReminderWindowModel::ShakeSteps();
  ASSERT_EQ(steps.size(), 28u);
  EXPECT_EQ(steps[0], (ShakeStep{0, -45}));
  EXPECT_EQ(steps[1], (ShakeStep{-45, 0}));
  int x = 0, y = 0;
  for (const auto& s : steps) {
    x += s.dx;
    y += s.dy;
    EXPECT_LE(std::abs(x) + std::abs(y), 90);
  }
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

}  // namespace
}  // namespace zevo::testing

namespace zevo::testing {
namespace {

class FakeReminderHost : public ReminderWindowHost {
 public:
  std::string caption;
  std::vector<ShakeStep> moves;
  std::vector<int> snoozes;
  void SetCaption(const std::string& text) override { caption = text; }
  void MoveBy(int dx, int dy) override { moves.push_back({dx, dy}); }
  void Snooze(int minutes) override { snoozes.push_back(minutes); }
};

class ReminderPanelTest : public ::testing::Test {
 protected:
  ReminderPanelTest() { CreateControls(view, kReminderControls); }
  // Runs the shake timer's ticks while it is pending; returns how many ran.
  int RunShake() {
    int ticks = 0;
    while (timers.Fire(reminder::kShakeStepTimer) && ticks < 100) ++ticks;
    return ticks;
  }
  const FakePanelView::Control& History() { return view.controls[reminder::kHistory]; }

  FakePanelView view;
  FakeUiTimers timers;
  FakeReminderHost host;
  ReminderPanel panel{view, timers, host};
};

TEST_F(ReminderPanelTest, ANewTextShowsAtOnceAndShakesTheWindow150MsLaterBackToWhereItWas) {
  panel.SetText("喝水", "08:30");
  EXPECT_EQ(view.controls[reminder::kLabel].text, "喝水");
  EXPECT_THAT(History().items, ElementsAre("喝水  ***  08:30"));
  EXPECT_EQ(History().selected, 0);
  EXPECT_EQ(host.caption, "文字提醒  08:30");
  ASSERT_TRUE(timers.IsPending(reminder::kShakeDelayTimer));
  EXPECT_EQ(timers.pending[reminder::kShakeDelayTimer].milliseconds, 150);
  EXPECT_TRUE(host.moves.empty()) << "nothing moves before the delay";

  ASSERT_TRUE(timers.Fire(reminder::kShakeDelayTimer));
  EXPECT_FALSE(History().visible) << "one line shows no history";
  EXPECT_TRUE(panel.Shaking());
  EXPECT_EQ(host.moves.size(), 1u) << "the first move comes at once";
  EXPECT_EQ(timers.pending[reminder::kShakeStepTimer].milliseconds, 40);
  EXPECT_EQ(RunShake(), 27);
  EXPECT_FALSE(panel.Shaking());
  EXPECT_FALSE(timers.IsPending(reminder::kShakeStepTimer));
  EXPECT_EQ(host.moves, ReminderWindowModel::ShakeSteps());
}

TEST_F(ReminderPanelTest, ASecondTextShowsTheHistoryAndDuringAShakeStartsNoSecondShake) {
  panel.SetText("喝水", "08:30");
  timers.Fire(reminder::kShakeDelayTimer);
  timers.Fire(reminder::kShakeStepTimer);  // two moves of the first shake
  panel.SetText("开会", "09:00");
  EXPECT_THAT(History().items, ElementsAre("喝水  ***  08:30", "开会  ***  09:00"));
  EXPECT_EQ(History().selected, 1);
  EXPECT_EQ(host.caption, "文字提醒  09:00");
  timers.Fire(reminder::kShakeDelayTimer);
  EXPECT_TRUE(History().visible);
  EXPECT_EQ(host.moves.size(), 2u) << "the running shake goes on from where it was";
  RunShake();
  EXPECT_EQ(host.moves, ReminderWindowModel::ShakeSteps());

  const auto log = view.log.size();
  panel.SetText("开会", "09:01");
  EXPECT_EQ(view.log.size(), log) << "the same text again changes nothing";
  EXPECT_FALSE(timers.IsPending(reminder::kShakeDelayTimer));
}

TEST_F(ReminderPanelTest, AFreshWindowForgetsTheHistoryAndAnyPendingShake) {
  panel.SetText("喝水", "08:30");
  timers.Fire(reminder::kShakeDelayTimer);
  panel.Reset();
  EXPECT_TRUE(panel.Model().History().empty());
  EXPECT_FALSE(panel.Shaking());
  EXPECT_TRUE(timers.pending.empty());
  panel.SetText("喝水", "08:40");
  EXPECT_THAT(panel.Model().History(), ElementsAre("喝水  ***  08:40"))
      << "the old label is gone too, so the same text shows again";
}

}  // namespace
}  // namespace zevo::testing
