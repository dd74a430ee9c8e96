#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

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
