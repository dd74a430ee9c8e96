// Quiet while a full-screen program is in front: the decision from the window in front and the
// shell's notification state, the option read at each decision, and the listeners told once per
// change.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_full_screen_probe.h"
#include "fakes/settings_file_rig.h"
#include "shell/quiet_mode.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FullScreenInFrontTest, WindowsAndNotificationStates) {
  const Rect monitor{0, 0, 1280, 800};
  const Rect second{1280, 0, 3200, 1080};
  struct Case {
    const char* what;
    ForegroundWindow front;
    NotificationState state;
    bool full_screen;
  };
  const Case cases[] = {
      {"a window covering its monitor exactly",
       {true, false, "Game", monitor, monitor},
       NotificationState::Accepts,
       true},
      {"a window reaching beyond its monitor (a frame outside it)",
       {true, false, "Game", {-8, -8, 1288, 808}, monitor},
       NotificationState::Accepts,
       true},
      {"covering the second monitor",
       {true, false, "Video", second, second},
       NotificationState::Accepts,
       true},
      {"one pixel short at the bottom",
       {true, false, "App", {0, 0, 1280, 799}, monitor},
       NotificationState::Accepts,
       false},
      {"one pixel short at the left",
       {true, false, "App", {1, 0, 1280, 800}, monitor},
       NotificationState::Accepts,
       false},
      {"a maximised window leaving the taskbar",
       {true, false, "App", {0, 0, 1280, 760}, monitor},
       NotificationState::Accepts,
       false},
      {"the desktop",
       {true, false, "Progman", monitor, monitor},
       NotificationState::Accepts,
       false},
      {"the desktop's worker",
       {true, false, "WorkerW", monitor, monitor},
       NotificationState::Accepts,
       false},
      {"the desktop window, in front when nothing else is",
       {true, false, "#32769", monitor, monitor},
       NotificationState::Accepts,
       false},
      {"the taskbar",
       {true, false, "Shell_TrayWnd", monitor, monitor},
       NotificationState::Accepts,
       false},
      {"the program's own window covering the screen",
       {true, true, "ZevoMain", monitor, monitor},
       NotificationState::Accepts,
       false},
      {"no window in front", {}, NotificationState::Accepts, false},
      {"a window on no monitor",
       {true, false, "Game", monitor, {}},
       NotificationState::Accepts,
       false},
      {"the shell says busy",
       {true, false, "App", {0, 0, 10, 10}, monitor},
       NotificationState::Busy,
       true},
      {"the shell says Direct3D full screen", {}, NotificationState::FullScreenDirect3D, true},
      {"the shell says presentation",
       {true, false, "Progman", monitor, monitor},
       NotificationState::Presentation,
       true},
      {"the shell says busy but the own window is in front",
       {true, true, "ZevoMain", {0, 0, 10, 10}, monitor},
       NotificationState::Busy,
       false},
      {"another state of the shell",
       {true, false, "App", {0, 0, 10, 10}, monitor},
       NotificationState::Other,
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FullScreenInFront(c.front, c.state), c.full_screen) << c.what;
  }
}

struct QuietRig : SettingsFileRig {
  FakeFullScreenProbe probe;
  QuietMode quiet{settings, probe};
  std::vector<bool> told;
  QuietRig() {
    quiet.Subscribe([this](bool q) { told.push_back(q); });
  }
  void Option(bool on) { Seed(on ? "[TAVO]\r\nZvQuiet=1\r\n" : "[TAVO]\r\nwindows=2\r\n"); }
};

TEST(QuietModeTest,
     EntersWhileAFullScreenProgramIsInFrontAndLeavesAfterwardsTellingEachChangeOnce) {
  QuietRig rig;
  rig.Option(true);
  rig.quiet.Evaluate();
  EXPECT_FALSE(rig.quiet.Quiet());

  rig.probe.FullScreenGame();
  rig.quiet.Evaluate();
  rig.quiet.Evaluate();  // the same window moving within its monitor
  EXPECT_TRUE(rig.quiet.Quiet());

  rig.probe.front.own = true;  // the user brings the program's own window to the front
  rig.quiet.Evaluate();
  EXPECT_FALSE(rig.quiet.Quiet());

  rig.probe.front.own = false;
  rig.quiet.Evaluate();
  rig.probe.OrdinaryWindow();
  rig.quiet.Evaluate();
  EXPECT_THAT(rig.told, ElementsAre(true, false, true, false));
}

TEST(QuietModeTest, WithTheOptionOffNothingIsAskedAndNothingIsQuiet) {
  for (const char* file : {"", "[TAVO]\r\nZvQuiet=0\r\n", "[TAVO]\r\nZvQuiet=yes\r\n"}) {
    QuietRig rig;
    rig.Seed(file);
    rig.probe.FullScreenGame();
    rig.probe.state = NotificationState::FullScreenDirect3D;
    rig.quiet.Evaluate();
    EXPECT_FALSE(rig.quiet.Quiet()) << file;
    EXPECT_EQ(rig.probe.questions, 0) << file;
    EXPECT_THAT(rig.told, IsEmpty()) << file;
  }
}

TEST(QuietModeTest, TheOptionIsReadAtEachDecisionSoAFileChangedMeanwhileCounts) {
  QuietRig rig;
  rig.Option(false);
  rig.probe.FullScreenGame();
  rig.quiet.Evaluate();
  EXPECT_FALSE(rig.quiet.Quiet());

  rig.Option(true);  // ticked meanwhile, as the settings dialog of the program writes it
  rig.quiet.Evaluate();
  EXPECT_TRUE(rig.quiet.Quiet());

  rig.Option(false);  // unticked while the game is still in front: quiet ends at the next look
  rig.quiet.Evaluate();
  EXPECT_FALSE(rig.quiet.Quiet());
  EXPECT_THAT(rig.told, ElementsAre(true, false));
}

TEST(QuietModeTest, ListenersAreToldInTheOrderTheySubscribed) {
  QuietRig rig;
  rig.Option(true);
  std::vector<std::string> order;
  rig.quiet.Subscribe(
      [&](bool q) { order.push_back(std::string("hotkeys ") + (q ? "on" : "off")); });
  rig.quiet.Subscribe(
      [&](bool q) { order.push_back(std::string("docking ") + (q ? "on" : "off")); });
  rig.probe.state = NotificationState::Presentation;
  rig.quiet.Evaluate();
  EXPECT_THAT(order, ElementsAre("hotkeys on", "docking on"));
  EXPECT_THAT(rig.told, ElementsAre(true));
}

TEST(QuietModeTest, TheSlowRecheckStandsInUntilAnotherProgramsWindowIsReported) {
  QuietRig rig;
  rig.Option(true);
  EXPECT_TRUE(rig.quiet.WantsRecheck());
  rig.probe.FullScreenGame();
  rig.quiet.OnForegroundReport(false);  // the program's own window: says nothing of the others
  EXPECT_TRUE(rig.quiet.WantsRecheck());
  EXPECT_TRUE(rig.quiet.Quiet());
  rig.probe.OrdinaryWindow();
  rig.quiet.OnForegroundReport(true);
  EXPECT_FALSE(rig.quiet.WantsRecheck());
  EXPECT_FALSE(rig.quiet.Quiet());
}

}  // namespace
}  // namespace zevo::testing
