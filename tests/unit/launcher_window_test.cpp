// The main window's groups, pages, tabs and mouse state.
#include <gtest/gtest.h>

#include "launcher_rig.h"

namespace zevo::testing {
namespace {

using Window = LauncherRig;

TEST_F(Window, StartShowsButtonsFirstGroupHomePageAndTabs) {
  AddFile("C:\\f1.exe");
  StartWith("[G]\n" + Records(1, 32) + "count=32\n[H]\n1=x\ncount=1\n");
  EXPECT_EQ(view.buttons[0], "G");
  EXPECT_EQ(view.buttons[1], "H");
  EXPECT_TRUE(view.button_visible[1]);
  EXPECT_FALSE(view.button_visible[2]);
  EXPECT_FALSE(view.list_visible);
  EXPECT_EQ(view.title, "G");
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(view.captions[31], "图标32");
  EXPECT_EQ(SlotIcon(1), "C:\\f1.exe");
  EXPECT_EQ(SlotIcon(2), "");                          // no such file: a picture without an icon
  EXPECT_EQ(view.VisibleTabs(), std::vector<int>{1});  // a full home page offers page 1
}

TEST_F(Window, TabsFollowCount) {
  struct Case {
    const char* count;
    std::vector<int> tabs;
  } cases[] = {
      {"31", {}},  {"32", {1}}, {"64", {1, 2}}, {"352", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"abc", {}}, {"", {}},
  };
  for (const auto& c : cases) {
    StartWith(std::string("[G]\n1=a\ncount=") + c.count + "\n");
    EXPECT_EQ(view.VisibleTabs(), c.tabs) << c.count;
  }
}

TEST_F(Window, OpenPageLoadsItsRecordsAndTitlesGroupSlashPage) {
  StartWith("[G]\n" + Records(289, 320) + "count=320\n");
  model.OpenPage(9);
  EXPECT_EQ(view.captions[0], "图标289");
  EXPECT_EQ(view.captions[31], "图标320");
  EXPECT_EQ(view.title, "G/9");
  EXPECT_TRUE(view.tab_border[8]);
  model.OpenPage(3);
  EXPECT_FALSE(view.tab_border[8]);
  EXPECT_TRUE(view.tab_border[2]);
  EXPECT_EQ(view.captions[0], "");
}

TEST_F(Window, ListSelectionGoesHomeSoSlotFiveIsRecordFive) {
  StartWith("[G]\n" + Records(69, 69) + "[H]\n5=C:\\h5.exe\n5m=五\n");
  model.OpenPage(2);
  model.SelectGroupFromList(1);
  EXPECT_EQ(model.CurrentGroup(), "H");
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_EQ(view.title, "H");
  model.OnSlotPress(5, PointerButton::Left, false);
  EXPECT_EQ(model.PressedRecord(), 5);
  EXPECT_EQ(model.HoverPath(), "C:\\h5.exe");
}

TEST_F(Window, TwelveGroupsShowTenButtonsAndAListOfTwelve) {
  std::string ini = "[统计]\nb=12\n[组名]\n";
  for (int k = 1; k <= 12; ++k) ini += std::to_string(k) + "=组" + std::to_string(k) + "\n";
  Seed(ini);
  model.ShowGroupButtons();
  model.LoadGroupList();
  EXPECT_TRUE(view.button_visible[9]);
  EXPECT_EQ(view.buttons[9], "组10");
  EXPECT_TRUE(view.list_visible);
  EXPECT_EQ(view.list_items.size(), 12u);
  EXPECT_EQ(view.list_selection, 0);
  EXPECT_EQ(model.CurrentGroup(), "组1");
}

TEST_F(Window, RemovedGroupHidesItsButton) {
  StartWith("");
  Seed("[统计]\nb=1\n[组名]\n1=G\n2=H\n");
  model.ShowGroupButtons();
  EXPECT_FALSE(view.button_visible[1]);
  EXPECT_EQ(model.GroupCount(), 1);
}

TEST_F(Window, NoGroupsLeavesGridEmptyAndNoTabs) {
  Seed("[TAVO]\nwindows=2\n1=stray\n");
  model.ShowGroupButtons();
  model.LoadGroupList();
  EXPECT_EQ(model.CurrentGroup(), "");
  EXPECT_EQ(view.title, "桌面图标Lumo 1.7");
  EXPECT_TRUE(view.VisibleTabs().empty());
  model.OnSlotMouseMove(1);
  EXPECT_EQ(model.HoverPath(), "");
}

TEST_F(Window, SlotPictureRules) {
  AddFile("C:\\t.exe");
  icons_shell.AddFile("D:\\my.ico");
  StartWith(
      "[G]\n1=C:\\t.exe\n1g=D:\\my.ico\n2=C:\\t.exe\n2g=D:\\gone.ico\n3m=只有名字\n"
      "4=C:\\missing.exe\n");
  EXPECT_EQ(SlotIcon(1), "D:\\my.ico");
  EXPECT_EQ(SlotIcon(2), "C:\\t.exe");  // the custom icon file was deleted
  EXPECT_EQ(SlotIcon(3), "");
  EXPECT_EQ(view.captions[2], "只有名字");
  EXPECT_EQ(SlotIcon(4), "");
  EXPECT_EQ(view.captions[3], "");
}

TEST_F(Window, PageSwitchUsesIconCacheUntilAFileChanges) {
  for (int n = 1; n <= 32; ++n) AddFile("C:\\f" + std::to_string(n) + ".exe");
  StartWith("[G]\n" + Records(1, 32) + Records(33, 33) + "count=33\n");
  const int loads = icons_shell.loads;
  for (int round = 0; round < 3; ++round) {
    model.OpenPage(1);
    model.SelectGroupByButton(1);
  }
  EXPECT_EQ(icons_shell.loads, loads + 1);  // only page 1's record 33, once; home is cached
  icons_shell.Touch("C:\\f7.exe");
  model.SelectGroupByButton(1);
  EXPECT_EQ(icons_shell.loads, loads + 2);
  EXPECT_EQ(SlotIcon(7), "C:\\f7.exe");
}

TEST_F(Window, HoverOverSlotFramesItSetsHoverStateAndStatusLine) {
  StartWith("[G]\n" + Records(33, 40) + "count=40\n");
  model.OpenPage(1);
  model.OnSlotMouseMove(3);
  EXPECT_EQ(model.HoverSlot(), 3);
  EXPECT_EQ(model.HoverRecord(), 35);
  EXPECT_EQ(model.HoverPath(), "C:\\f35.exe");
  EXPECT_EQ(view.status_text, "C:\\f35.exe");
  EXPECT_EQ(model.CurrentDropMode(), DropMode::HoveredSlot);
  EXPECT_TRUE(view.frame_visible);
  EXPECT_EQ(view.frame.top.x1, SlotRect(3).left - 10);
  EXPECT_GT(memory.trims, 0);

  model.OnBackgroundMouseMove();
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(view.frame.top.colour, kFrameLight);
  EXPECT_EQ(model.HoverPath(), "");
  EXPECT_EQ(view.status_text, "");
  EXPECT_EQ(model.CurrentDropMode(), DropMode::FirstFree);

  model.OnSlotMouseMove(20);  // empty slot: no frame
  EXPECT_FALSE(view.frame_visible);
}

TEST_F(Window, TabHoverFramesTheTabOnce) {
  StartWith("[G]\ncount=100\n");
  model.OnTabMouseMove(2);
  EXPECT_TRUE(view.frame_visible);
  EXPECT_EQ(view.frame.top.x1, PageTabRect(2).left - 10);
  const int before = view.frame_sets;
  model.OnTabMouseMove(2);
  EXPECT_EQ(view.frame_sets, before);
}

TEST_F(Window, PressStatesAndMenus) {
  model.Commands().Register(LauncherCommand::DeleteIcon, [] {});
  model.Commands().Register(LauncherCommand::Locate, [] {});
  StartWith("[G]\n1=C:\\a.exe\n1m=a\n");

  model.OnSlotPress(1, PointerButton::Right, false);
  EXPECT_EQ(model.RightClickSlot(), model.HoverSlot());
  EXPECT_EQ(view.icon_menus, 1);
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::DeleteIcon));
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::EditIcon));
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::Locate));
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::CopyIcon));  // nobody handles it yet
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::AddIcon));

  model.OnSlotPress(2, PointerButton::Right, false);
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::DeleteIcon));
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::EditIcon));
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::Locate));
  EXPECT_TRUE(windows.calls.empty());  // a right press never drags the window

  model.OnSlotMouseMove(1);
  model.OnSlotPress(1, PointerButton::Left, false);
  EXPECT_TRUE(view.pressed[0]);
  model.OnSlotRelease(1, PointerButton::Left);
  EXPECT_FALSE(view.pressed[0]);
}

TEST_F(Window, LeftPressOnEmptySlotOrCaptionDragsTheWindow) {
  StartWith("[G]\n1=C:\\a.exe\n");
  model.OnSlotPress(2, PointerButton::Left, false);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"drag 4660"});
  model.OnSlotMouseMove(1);
  model.OnCaptionPress(1, PointerButton::Left);  // over an icon: no drag
  model.OnBackgroundMouseMove();
  model.OnCaptionPress(1, PointerButton::Left);
  EXPECT_EQ(windows.calls.size(), 2u);
}

TEST_F(Window, CtrlPressStartsIconDragWhenWired) {
  int drags = 0;
  model.SetIconDragHandler([&] { ++drags; });
  StartWith("[G]\n1=C:\\a.exe\n");
  model.OnSlotPress(1, PointerButton::Left, true);
  model.OnSlotPress(2, PointerButton::Left, true);  // empty slot: moves the window instead
  EXPECT_EQ(drags, 1);
  EXPECT_FALSE(view.pressed[0]);
  EXPECT_EQ(windows.calls.size(), 1u);
}

TEST_F(Window, PressWithPendingEditRunsThatCommandOnly) {
  int pastes = 0;
  model.Commands().Register(LauncherCommand::CutIcon, [&] { ++pastes; });
  StartWith("[G]\n1=C:\\a.exe\n");
  model.SetPending(PendingEdit::Cut);
  model.OnSlotMouseMove(5);
  EXPECT_TRUE(view.pending_cursor);
  EXPECT_TRUE(view.frame_visible);  // an empty slot is framed while an edit waits
  model.OnSlotPress(5, PointerButton::Right, false);
  EXPECT_EQ(pastes, 1);
  EXPECT_EQ(view.icon_menus, 0);
}

TEST_F(Window, HoverOverGroupButtonSelectsWhenOptionOnOrBroken) {
  for (const char* p : {"", "1", "x", "0"}) {
    StartWith(std::string("[TAVO]\nP=") + p + "\n[H]\n1=C:\\h.exe\n");
    model.OnGroupButtonMouseMove(1);  // G is shown already; moving over it changes nothing
    model.OnGroupButtonMouseMove(2);
    const bool selects = std::string(p) != "0";
    EXPECT_EQ(model.CurrentGroup(), selects ? "H" : "G") << p;
    EXPECT_EQ(model.CurrentGroupNumber(), 2) << p;
    model.SelectGroupByButton(1);
    model.OnGroupButtonMouseMove(2);  // same name as last hovered: no reselect
    EXPECT_EQ(model.CurrentGroup(), "G") << p;
  }
}

TEST_F(Window, GroupButtonClickClearsDropModeAndGoesHome) {
  StartWith("[G]\ncount=64\n[H]\n1=C:\\h.exe\n");
  model.OpenPage(2);
  model.OnBackgroundMouseMove();
  model.SelectGroupByButton(2);
  EXPECT_EQ(model.CurrentDropMode(), DropMode::None);
  EXPECT_EQ(model.CurrentGroup(), "H");
  EXPECT_EQ(model.CurrentGroupNumber(), 2);
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_FALSE(view.tab_border[1]);
  model.SelectGroupByButton(7);  // no such group: the current one reloads
  EXPECT_EQ(model.CurrentGroup(), "H");
}

TEST_F(Window, LongAndOddCaptionsPassThrough) {
  const std::string long_caption(300, 'x');
  StartWith("[G]\n1=C:\\😀\\a.exe\n1m=" + long_caption + "\n");
  EXPECT_EQ(view.captions[0], std::string(254, 'x'));  // the file keeps at most 254 bytes
  model.OnSlotMouseMove(1);
  EXPECT_EQ(model.HoverPath(), "C:\\😀\\a.exe");
}

}  // namespace
}  // namespace zevo::testing
