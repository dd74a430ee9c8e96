#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fakes/fake_tray_port.h"
#include "shell/tray.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;

struct TrayRig : ShellRig {
  FakeTrayPort icon;
  Tray tray{icon, frame, memory};
};

TEST(TrayTest, HideToTrayAddsOneIconHidesAndTrims) {
  TrayRig rig;
  rig.tray.HideToTray();
  rig.tray.HideToTray();  // a second add is refused by the system and changes nothing
  EXPECT_THAT(rig.icon.calls, ElementsAre("add", "add"));
  EXPECT_TRUE(rig.icon.present);
  EXPECT_THAT(rig.journal, ElementsAre("hide window", "hide window"));
  EXPECT_TRUE(rig.tray.HiddenInTray());
  EXPECT_TRUE(rig.tray.HiddenByToggle());
  EXPECT_EQ(rig.memory.trims, 2);
}

TEST(TrayTest, LeftClickBringsTheWindowBackAndKeepsTheIcon) {
  TrayRig rig;
  rig.tray.HideToTray();
  EXPECT_EQ(rig.tray.OnTrayMouse(TrayMouse::LeftButtonUp), TrayReaction::None);
  EXPECT_TRUE(rig.frame.visible);
  EXPECT_FALSE(rig.tray.HiddenInTray());
  EXPECT_FALSE(rig.tray.HiddenByToggle());
  EXPECT_TRUE(rig.icon.present);
}

TEST(TrayTest, RightClickOffersTheMenuOnlyWhileHidden) {
  TrayRig rig;
  EXPECT_EQ(rig.tray.OnTrayMouse(TrayMouse::RightButtonUp), TrayReaction::None);
  rig.tray.HideToTray();
  EXPECT_EQ(rig.tray.OnTrayMouse(TrayMouse::RightButtonUp), TrayReaction::ShowTrayMenu);
  EXPECT_EQ(rig.tray.OnTrayMouse(TrayMouse::Other), TrayReaction::None);
  EXPECT_TRUE(rig.tray.HiddenInTray()) << "the menu does not show the window";
}

TEST(TrayTest, MinimisingHidesToTheTrayOnlyInTrayMode) {
  struct Case {
    const char* windows;
    bool minimised;
    bool hidden;
  };
  for (const Case& c : {Case{"3", true, true}, Case{"3", false, false}, Case{"2", true, false},
                        Case{"", true, false}, Case{"3.0", true, false}}) {
    TrayRig rig;
    rig.SettingsFile(std::string("[TAVO]\r\nwindows=") + c.windows + "\r\n");
    rig.tray.OnResized(c.minimised, rig.settings);
    EXPECT_EQ(rig.tray.HiddenInTray(), c.hidden) << c.windows << " " << c.minimised;
    EXPECT_EQ(rig.icon.present, c.hidden);
  }
}

TEST(TrayTest, ResizeClearsHiddenInTray) {
  TrayRig rig;
  rig.tray.HideToTray();
  rig.tray.OnResized(false, rig.settings);
  EXPECT_FALSE(rig.tray.HiddenInTray());
  EXPECT_TRUE(rig.tray.HiddenByToggle()) << "only a click on the icon clears the toggle flag";
}

TEST(TrayTest, IconComesBackWhenTheTaskbarIsRecreated) {
  TrayRig rig;
  rig.tray.OnTaskbarRecreated();
  EXPECT_FALSE(rig.icon.present) << "no icon was there before";
  rig.tray.HideToTray();
  rig.icon.present = false;  // Explorer restarted and forgot every icon
  rig.tray.OnTaskbarRecreated();
  EXPECT_TRUE(rig.icon.present);
  rig.tray.RemoveTrayIcon();
  rig.tray.OnTaskbarRecreated();
  EXPECT_FALSE(rig.icon.present) << "a removed icon stays removed";
}

TEST(TrayTest, RemoveDeletesTheIcon) {
  TrayRig rig;
  rig.tray.AddTrayIcon();
  rig.tray.RemoveTrayIcon();
  EXPECT_FALSE(rig.icon.present);
  EXPECT_THAT(rig.icon.calls, ElementsAre("add", "remove"));
}

}  // namespace
}  // namespace zevo::testing
