// The panel 高级设置: its two boxes read from their keys, 保存 writing both at once, 取消 writing
// nothing, and its table fitting the dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "control_table_checks.h"
#include "launcher/launcher_menus.h"
#include "settings/advanced_panel.h"
#include "settings_rig.h"

namespace zevo::testing {
namespace {

struct AdvancedRig : JournalingSettingsFile {
  FakePanelView view;
  AdvancedPanel panel{settings, view};
  int closed = 0;
  AdvancedRig() {
    CreateControls(view, kAdvancedControls);
    panel.SetCloseHandler([this] { ++closed; });
  }
  void Click(int id) {
    ASSERT_TRUE(DispatchEvent(AdvancedEvents(), panel, view, id, ControlEvent::Click));
  }
};

TEST(AdvancedPanel, BoxesShowTheKeysQuietOnlyWhenOneCatchUpUnlessZero) {
  struct Case {
    const char* lines;
    bool quiet;
    bool catch_up;
  };
  for (const Case& c : {Case{"", false, true}, Case{"ZvQuiet=1\r\nZvCatchUp=0\r\n", true, false},
                        Case{"ZvQuiet=0\r\nZvCatchUp=1\r\n", false, true},
                        Case{"ZvQuiet=yes\r\nZvCatchUp=no\r\n", false, true},
                        Case{"ZvQuiet=\r\nZvCatchUp=\r\n", false, true}}) {
    AdvancedRig rig;
    rig.SettingsFile(c.lines);
    rig.panel.Load();
    EXPECT_EQ(rig.view.controls[advanced::kQuiet].checked, c.quiet) << c.lines;
    EXPECT_EQ(rig.view.controls[advanced::kCatchUp].checked, c.catch_up) << c.lines;
    EXPECT_EQ(rig.fs.writes, 0) << "opening writes nothing";
  }
}

TEST(AdvancedPanel, SaveWritesBothKeysInOneWriteAndClosesCancelWritesNothing) {
  AdvancedRig rig;
  rig.SettingsFile("so=1\r\n");
  rig.panel.Load();
  rig.view.controls[advanced::kQuiet].checked = true;
  rig.view.controls[advanced::kCatchUp].checked = false;
  rig.Click(advanced::kSave);
  EXPECT_EQ(rig.fs.writes, 1);
  EXPECT_THAT(rig.Tavo("ZvQuiet"), "1");
  EXPECT_THAT(rig.Tavo("ZvCatchUp"), "0");
  EXPECT_EQ(rig.closed, 1);

  AdvancedRig other;
  other.SettingsFile("so=1\r\n");
  other.panel.Load();
  other.view.controls[advanced::kQuiet].checked = true;
  other.Click(advanced::kCancel);
  EXPECT_EQ(other.fs.writes, 0);
  EXPECT_EQ(other.Tavo("ZvQuiet"), "");
  EXPECT_EQ(other.closed, 1);

  // Unticked and ticked the other way round.
  AdvancedRig back;
  back.SettingsFile("ZvQuiet=1\r\nZvCatchUp=0\r\n");
  back.panel.Load();
  back.view.controls[advanced::kQuiet].checked = false;
  back.view.controls[advanced::kCatchUp].checked = true;
  back.Click(advanced::kSave);
  EXPECT_EQ(back.Tavo("ZvQuiet"), "0");
  EXPECT_EQ(back.Tavo("ZvCatchUp"), "1");
}

TEST(AdvancedPanel, TheTableFitsTheDialogWithoutOverlapsAndEachBoxHasItsKey) {
  std::set<int> ids;
  for (const ControlSpec& row : kAdvancedControls) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
  }
  ExpectEveryControlInsideItsContainer(
      kAdvancedControls, {0, 0, kSettingsDialogWidthTwips, kSettingsDialogHeightTwips});
  ExpectNoTwoControlsOfOneContainerOverlap(kAdvancedControls);
  for (const AdvancedOption& option : kAdvancedOptions) {
    ASSERT_NE(FindControl(kAdvancedControls, option.id), nullptr);
    EXPECT_EQ(FindControl(kAdvancedControls, option.id)->kind, ControlKind::CheckBox);
  }
  EXPECT_EQ(FindControl(kAdvancedControls, advanced::kQuiet)->caption, "全屏时免打扰");
  EXPECT_EQ(FindControl(kAdvancedControls, advanced::kCatchUp)->caption, "补显错过的提醒");
}

// Opened from the end of the window's context menu and of the tray menu; what was there keeps
// its place.
TEST(AdvancedPanel, IsTheLastItemOfTheContextMenuAndOfTheTrayMenu) {
  const auto captions = [](std::span<const MenuEntry> entries) {
    std::vector<std::string> all;
    for (const MenuEntry& e : entries) {
      if (e.kind == MenuEntry::Item) all.push_back(e.caption);
    }
    return all;
  };
  EXPECT_THAT(captions(TrayMenuEntries()), ::testing::ElementsAre("关闭", "关于", "高级设置..."));
  const std::vector<std::string> context = captions(IconMenuEntries());
  ASSERT_GE(context.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(context.end() - 4, context.end()),
              ::testing::ElementsAre("组管理IT", "设置项IT", "关于 ZEVO", "高级设置..."));
  EXPECT_EQ(IconMenuEntries().back().command, Command::Advanced);
  EXPECT_EQ(TrayMenuEntries().back().command, Command::Advanced);
}

}  // namespace
}  // namespace zevo::testing
