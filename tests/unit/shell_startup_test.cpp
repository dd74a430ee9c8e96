#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "shell/app_identity.h"
#include "shell/geometry.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(StartupTest, FirstStartWithoutSettingsFileRunsEveryStepInOrder) {
  ShellRig rig;
  const auto result =
      RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks());

  EXPECT_EQ(result, StartupResult::Running);
  // Absent keys: no geometry applied, status line shown, natural icon size, hidden in the tray,
  // no tray icon of tray mode, no docking, background, transparency or browser maximiser. The
  // first run opens the page once and the monthly visit of the same start does not again.
  EXPECT_THAT(
      rig.journal,
      ElementsAre("ty", "ApplyColours", "let messages run", "InstallDropHook", "let messages run",
                  "status line shown", "HideBorder", "natural icon size", "let messages run",
                  "ClearHiddenInTray", "LoadGroupList", "StartHotkeyRegistration", "HideToTray",
                  "LoadTaskTable", "open Iexplore.exe", "mouse step 10", "EnsureTaskClock"));
  EXPECT_THAT(rig.file_hold.calls, ElementsAre("hold C:\\Temp\\tavorin.ini"));
  EXPECT_EQ(rig.fs.files.count(kMarkerFile), 0u) << "the marker is only written with \"run\" on";
  EXPECT_THAT(rig.registry.writes, ElementsAre(std::string(kFirstRunKey) + "=1.7"));
  // Started on the 13th: all three monthly flags are armed for next month.
  EXPECT_EQ(rig.Tavo("ZEVO"), "1");
  EXPECT_EQ(rig.Tavo("ZEVO1"), "1");
  EXPECT_EQ(rig.Tavo("ZEVO2"), "1");
}

TEST(StartupTest, EverySettingOnRunsEveryGatedStep) {
  ShellRig rig;
  rig.registry.values[std::string(kFirstRunKey)] = "1.7";
  rig.SettingsFile(
      "[TAVO]\r\nh=6000\r\nw=9000\r\nl=300\r\nt=450\r\npath=1\r\nBJ=1\r\nIM=C:\\图片\\背景.jpg\r\n"
      "windows=4\r\nSZ=1\r\nTS=1\r\nTM=200\r\n3D=1\r\nS=0\r\n");
  const auto result =
      RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks());

  EXPECT_EQ(result, StartupResult::Running);
  EXPECT_THAT(
      rig.journal,
      ElementsAre("ty", "height 6000", "width 9000", "left 300", "top 450", "ApplyColours",
                  "let messages run", "InstallDropHook", "let messages run", "status line shown",
                  "HideBorder", "ApplyBackground C:\\图片\\背景.jpg", "StartEdgeDocking",
                  "natural icon size", "let messages run", "ApplyTransparency 200",
                  "ClearHiddenInTray", "LoadGroupList", "StartHotkeyRegistration", "LoadTaskTable",
                  "StartMaximiseWebWindows", "mouse step 10", "EnsureTaskClock"));
}

TEST(StartupTest, HooksNobodyFilledAreSkippedAndAThrowingStepDoesNotStopStartUp) {
  ShellRig rig;
  StartupHooks hooks;  // nothing filled
  hooks.ApplyColours = [] { throw std::runtime_error("no colours today"); };
  hooks.SetMouseStep = [&rig](int pixels) { rig.journal.push_back(std::to_string(pixels)); };
  EXPECT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, hooks),
            StartupResult::Running);
  EXPECT_TRUE(rig.Journaled("10"));
}

// Each row: the settings file, then the steps that must and must not appear.
struct GateCase {
  const char* name;
  const char* file;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }

class StartupGateTest : public ::testing::TestWithParam<GateCase> {};

TEST_P(StartupGateTest, KeyDecidesStep) {
  ShellRig rig;
  rig.registry.values[std::string(kFirstRunKey)] = "1.7";
  rig.SettingsFile(std::string("[TAVO]\r\n") + GetParam().file);
  (void)RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks());
  for (const auto& step : GetParam().present) EXPECT_TRUE(rig.Journaled(step)) << step;
  for (const auto& step : GetParam().absent) EXPECT_FALSE(rig.Journaled(step)) << step;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StartupGateTest,
    ::testing::Values(
        // "PATH": numeric test; the dialog writes "path".
        GateCase{"StatusLineOff", "path=0\r\n", {"status line hidden"}, {"status line shown"}},
        GateCase{"StatusLineText", "PATH=yes\r\n", {"status line shown"}, {}},
        GateCase{"StatusLineOneDotZero", "PATH=1.0\r\n", {"status line shown"}, {}},
        // "SZ": numeric; written "SZ", read "sz".
        GateCase{"NaturalSizeOff", "SZ=0\r\n", {}, {"natural icon size"}},
        GateCase{"NaturalSizeLowerCase", "sz=1\r\n", {"natural icon size"}, {}},
        // "BJ": text test; "IM" passed as it is, even when empty.
        GateCase{"BackgroundOnWithoutPicture", "BJ=1\r\n", {"ApplyBackground "}, {}},
        GateCase{"BackgroundNotExactlyOne",
                 "BJ=1.0\r\nIM=C:\\a.jpg\r\n",
                 {},
                 {"ApplyBackground C:\\a.jpg"}},
        // "ts" numeric, "tm" applied only when it is a whole number.
        GateCase{"TransparencyOff", "TS=0\r\nTM=100\r\n", {}, {"ApplyTransparency 100"}},
        GateCase{"TransparencyAbsentButOpacityStored", "TM=128\r\n", {"ApplyTransparency 128"}, {}},
        GateCase{"OpacityNotANumber", "TS=1\r\nTM=half\r\n", {}, {"ApplyTransparency 0"}},
        // "windows" text tests: "4" docks, "3" adds the tray icon.
        GateCase{"DockMode", "windows=4\r\n", {"StartEdgeDocking"}, {"AddTrayIcon"}},
        GateCase{"DockModeNotText", "windows=4.0\r\n", {}, {"StartEdgeDocking"}},
        // "S": with tray mode, numeric for 1; unreadable hides whatever the mode.
        GateCase{"TrayModeShown", "windows=3\r\nS=0\r\n", {"AddTrayIcon"}, {"HideToTray"}},
        GateCase{"TrayModeHidden", "windows=3\r\nS=1\r\n", {"HideToTray", "AddTrayIcon"}, {}},
        GateCase{"HiddenFlagWithoutTrayMode", "windows=2\r\nS=1\r\n", {}, {"HideToTray"}},
        GateCase{"NoHiddenFlagAnyMode", "windows=2\r\n", {"HideToTray"}, {"AddTrayIcon"}},
        GateCase{"HiddenFlagNotANumber", "windows=1\r\nS=x\r\n", {"HideToTray"}, {}},
        // "3D": text test.
        GateCase{"MaximiserOn", "3D=1\r\n", {"StartMaximiseWebWindows"}, {}},
        GateCase{"MaximiserOff", "3D=0\r\n", {}, {"StartMaximiseWebWindows"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GeometryCase {
  const char* name;
  const char* file;
  std::vector<std::string> applied;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class StartupGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(StartupGeometryTest, AppliesSavedValuesUpToTheFirstThatIsNoNumber) {
  ShellRig rig;
  rig.SettingsFile(std::string("[TAVO]\r\n") + GetParam().file);
  ApplyGeometry(ReadGeometry(rig.settings), rig.frame);
  EXPECT_EQ(rig.journal, GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(
    Values, StartupGeometryTest,
    ::testing::Values(
        GeometryCase{"All",
                     "h=6000\r\nw=9000.5\r\nl=-300\r\nt=450\r\n",
                     {"height 6000", "width 9000.5", "left -300", "top 450"}},
        GeometryCase{"NoneSaved", "", {}},
        GeometryCase{"HeightMissing", "w=9000\r\nl=300\r\nt=450\r\n", {}},
        GeometryCase{"WidthNoNumber", "h=6000\r\nw=wide\r\nl=300\r\nt=450\r\n", {"height 6000"}},
        GeometryCase{"LeftMissing", "h=6000\r\nw=9000\r\nt=450\r\n", {"height 6000", "width 9000"}},
        // "t" is read as a whole number: absent or not a number gives 0, a fraction rounds.
        GeometryCase{"TopMissing",
                     "h=6000\r\nw=9000\r\nl=300\r\n",
                     {"height 6000", "width 9000", "left 300", "top 0"}},
        GeometryCase{"TopFraction",
                     "h=6000\r\nw=9000\r\nl=300\r\nt=450.6\r\n",
                     {"height 6000", "width 9000", "left 300", "top 451"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A saved place on no monitor comes back onto the nearest monitor's work area at start-up; a
// place that shows even a strip of the window (as docking leaves it) is kept.
TEST(StartupOffScreenTest, APlaceOnNoMonitorComesBackOntoTheNearestWorkArea) {
  struct Case {
    const char* name;
    const char* l;
    const char* t;
    std::vector<std::string> moves;  // after "height", "width", "left", "top" of the saved values
  } cases[] = {
      {"on the monitor", "300", "450", {}},
      {"a strip left at the top edge", "300", "-5825", {}},
      {"far right", "40000", "450", {"left 10035", "top 450"}},
      {"far left and above", "-30000", "-9000", {"left 0", "top 0"}},
      {"below the screen", "300", "15000", {"left 300", "top 5400"}},
  };
  for (const auto& c : cases) {
    ShellRig rig;
    rig.SettingsFile(std::string("[TAVO]\r\nS=0\r\nh=6000\r\nw=9165\r\nl=") + c.l + "\r\nt=" + c.t +
                     "\r\n");
    ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, StartupHooks{}),
              StartupResult::Running);
    std::vector<std::string> expected{"height 6000", "width 9165", std::string("left ") + c.l,
                                      std::string("top ") + c.t};
    expected.insert(expected.end(), c.moves.begin(), c.moves.end());
    expected.push_back("let messages run");
    rig.journal.resize(std::min(rig.journal.size(), expected.size()));
    EXPECT_EQ(rig.journal, expected) << c.name;
  }
}

TEST(StartupOffScreenTest, AWindowOffAllMonitorsGoesToTheNearestOneOfSeveral) {
  ShellRig rig;
  // A second monitor right of the first, a little higher, with its taskbar on the left.
  rig.frame.monitors.push_back(
      {ScreenRect{19200, -1500, 28800, 16200}, ScreenRect{20100, -1500, 27900, 16200}});
  rig.SettingsFile("[TAVO]\r\nS=0\r\nh=6000\r\nw=9000\r\nl=60000\r\nt=-20000\r\n");
  ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, StartupHooks{}),
            StartupResult::Running);
  EXPECT_EQ(rig.frame.left, 48000 - 9000);
  EXPECT_EQ(rig.frame.top, -1500);
}

TEST(StartupOffScreenTest, PlaceInsideKeepsTheSizeAndPrefersTheTopLeftOfAnAreaTooSmall) {
  const ScreenRect work{0, 0, 19200, 11400};
  EXPECT_EQ(PlaceInside({-500, 300, 9000, 6000}, work), (ScreenRect{0, 300, 9000, 6000}));
  EXPECT_EQ(PlaceInside({30000, 20000, 9000, 6000}, work), (ScreenRect{10200, 5400, 9000, 6000}));
  EXPECT_EQ(PlaceInside({5000, 5000, 25000, 12000}, work), (ScreenRect{0, 0, 25000, 12000}));
}

TEST(StartupSingleInstanceTest, LiveInstanceIsShownMovedAndNothingIsWritten) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nrun=1\r\n");
  rig.Marker("777");
  rig.windows.our_windows = {777};
  rig.windows.titles[777] = std::string(kMainWindowTitle);
  const int writes_before = rig.fs.writes;

  const auto result =
      RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks());

  EXPECT_EQ(result, StartupResult::AnotherInstanceShown);
  EXPECT_THAT(rig.windows.calls, ElementsAre("show 777", "move 777 230,10"));
  EXPECT_THAT(rig.journal, IsEmpty()) << "no other start-up step runs";
  EXPECT_THAT(rig.file_hold.calls, IsEmpty());
  EXPECT_THAT(rig.registry.writes, IsEmpty());
  EXPECT_EQ(rig.fs.writes, writes_before);
}

struct MarkerCase {
  const char* name;
  const char* run;           // value of "run"
  const char* marker;        // nullptr: no marker file
  bool handle_is_ours;       // the marker's handle is a main window of this program
  const char* marker_after;  // nullptr: no marker file afterwards
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class StartupMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(StartupMarkerTest, MarkerAfterStartUp) {
  const auto& c = GetParam();
  ShellRig rig;
  rig.SettingsFile(std::string("[TAVO]\r\nrun=") + c.run + "\r\n");
  if (c.marker) rig.Marker(c.marker);
  rig.windows.titles[555] = "无标题 - 记事本";  // a stranger's window with a title
  if (c.handle_is_ours) rig.windows.our_windows = {555};
  const std::string before = c.marker ? rig.fs.Bytes(kMarkerFile) : "";

  EXPECT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks()),
            StartupResult::Running);

  EXPECT_THAT(rig.windows.calls, IsEmpty()) << "no window but ours is ever shown or moved";
  if (!c.marker_after) {
    EXPECT_EQ(rig.fs.files.count(kMarkerFile), 0u);
  } else if (std::string(c.marker_after) == "unchanged") {
    EXPECT_EQ(rig.fs.Bytes(kMarkerFile), before);
  } else {
    Profile marker(kMarkerFile, rig.fs);
    EXPECT_EQ(marker.Read("check", "value"), c.marker_after);
  }
  EXPECT_TRUE(rig.Journaled("EnsureTaskClock")) << "start-up went on to the end";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupMarkerTest,
    ::testing::Values(MarkerCase{"DeadHandleIsOverwritten", "1", "999", false, "4242"},
                      MarkerCase{"MissingMarkerIsWritten", "1", nullptr, false, "4242"},
                      // A stale marker whose number Windows gave to another program's window.
                      MarkerCase{"StrangersWindowCountsAsDead", "1", "555", false, "4242"},
                      MarkerCase{"OwnHandleIsNoOtherInstance", "1", "4242", false, "4242"},
                      MarkerCase{"GarbageMarkerIsOverwritten", "1", "12abc", false, "4242"},
                      // "run" is tested as text: anything but "1" leaves the marker alone.
                      MarkerCase{"RunOffLeavesMarker", "0", "555", true, "unchanged"},
                      MarkerCase{"RunOneDotZeroIsOff", "1.0", "555", true, "unchanged"},
                      MarkerCase{"RunOffWritesNoMarker", "", nullptr, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zevo::testing
