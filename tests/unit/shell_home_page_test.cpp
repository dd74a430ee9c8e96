#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/app_identity.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One start as start-up runs the visit: day 1, then days 2 and 3, then re-arming.
int PagesOpenedByStart(ShellRig& rig, int day) {
  rig.clock.now.day = day;
  const auto before = rig.shell.opened.size();
  HomePage home(rig.settings, rig.shell, rig.registry, rig.clock, kHomePage);
  home.VisitDay1();
  home.VisitDays2And3();
  home.Rearm();
  return static_cast<int>(rig.shell.opened.size() - before);
}

std::string Flags(ShellRig& rig) {
  return rig.Tavo("ZEVO") + rig.Tavo("ZEVO1") + rig.Tavo("ZEVO2");
}

TEST(HomePageVisitTest, OpensAtMostOnceAMonthOnTheFirstDays) {
  ShellRig rig;
  EXPECT_EQ(PagesOpenedByStart(rig, 15), 0);
  EXPECT_EQ(Flags(rig), "111");
  EXPECT_EQ(PagesOpenedByStart(rig, 2), 1) << "day 1 was missed; day 2 opens";
  EXPECT_EQ(Flags(rig), "100") << "day 2 disarms days 2 and 3; day 1 re-arms at once";
  EXPECT_EQ(PagesOpenedByStart(rig, 3), 0);
  EXPECT_EQ(Flags(rig), "110");
  EXPECT_EQ(PagesOpenedByStart(rig, 4), 0);
  EXPECT_EQ(Flags(rig), "111") << "day 4 re-arms all three";
}

TEST(HomePageVisitTest, DayOneDisarmsAllThreeAndNothingReArmsThatDay) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nZEVO=1\r\nZEVO1=1\r\nZEVO2=1\r\n");
  EXPECT_EQ(PagesOpenedByStart(rig, 1), 1);
  EXPECT_EQ(Flags(rig), "000");
  EXPECT_EQ(PagesOpenedByStart(rig, 1), 0);
  EXPECT_EQ(PagesOpenedByStart(rig, 2), 0);
  EXPECT_EQ(PagesOpenedByStart(rig, 3), 0);
  EXPECT_EQ(Flags(rig), "110");
}

TEST(HomePageVisitTest, FlagsAreTestedAsText) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nZEVO=1.0\r\n");
  EXPECT_EQ(PagesOpenedByStart(rig, 1), 0);
  EXPECT_EQ(rig.Tavo("ZEVO"), "1.0") << "not armed, and day 1 never re-arms";
}

TEST(FirstRunMarkerTest, FirstRunOpensThePageOnceAndWritesTheMarker) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nZEVO=1\r\nZEVO1=1\r\nZEVO2=1\r\n");
  rig.clock.now.day = 1;
  rig.home.FirstRunMarker();
  rig.home.VisitDay1();
  rig.home.VisitDays2And3();
  rig.home.Rearm();

  EXPECT_THAT(rig.shell.OpenLines(),
              ElementsAre("open Iexplore.exe \"C:\\ZEVO\\help\\index.html\" show 2"));
  EXPECT_THAT(rig.registry.writes, ElementsAre(std::string(kFirstRunKey) + "=1.7"));
  EXPECT_TRUE(rig.home.HomePageShown());
  EXPECT_EQ(Flags(rig), "000") << "the day-1 visit still disarms the flags";
}

TEST(FirstRunMarkerTest, MarkerPresentDoesNothing) {
  ShellRig rig;
  rig.registry.values[std::string(kFirstRunKey)] = "1.7";
  rig.home.FirstRunMarker();
  EXPECT_THAT(rig.shell.opened, IsEmpty());
  EXPECT_THAT(rig.registry.writes, IsEmpty());
  EXPECT_FALSE(rig.home.HomePageShown());
}

TEST(FirstRunMarkerTest, MarkerIsUnderTheCurrentUsersClasses) {
  EXPECT_EQ(kFirstRunKey.substr(0, 28), "HKCU\\Software\\Classes\\CLSID\\");
  EXPECT_TRUE(kFirstRunKey.ends_with(std::string(kFirstRunGuid) + "\\Lumo\\"));
}

TEST(OpenHomePageTest, WithoutThatBrowserTheDefaultBrowserOpensTheHelpPage) {
  ShellRig rig;
  rig.shell.failing_files = {"Iexplore.exe"};
  rig.environment.program_folder = "C:\\Users\\Li Lei\\AppData\\Local\\Programs\\ZEVO";
  OpenHomePage(rig.shell, HomePageAddress(rig.environment));
  const std::string page = "C:\\Users\\Li Lei\\AppData\\Local\\Programs\\ZEVO\\help\\index.html";
  // Quoted for the browser, whose command line would split the blank; whole for the shell.
  EXPECT_THAT(rig.shell.OpenLines(),
              ElementsAre("open Iexplore.exe \"" + page + "\" show 2", "open " + page + " show 2"));
}

TEST(HomePageVisitTest, ShutdownVisitIgnoresWhetherStartUpShowedThePage) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nZEVO=1\r\n");
  rig.clock.now.day = 1;
  rig.home.FirstRunMarker();  // shows the page in this run
  rig.home.VisitAll();
  EXPECT_EQ(rig.shell.opened.size(), 2u);
}

}  // namespace
}  // namespace zevo::testing
