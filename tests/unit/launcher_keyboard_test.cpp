// The launcher from the keyboard: the focus over the grid, pages and groups, and the keys that
// act on the focused icon as the mouse acts on the icon under it.
#include "launcher/launcher_keyboard.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <utility>

#include "fakes/fake_key_focus_view.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

namespace k = launcher_keys;
constexpr Colour kFocusColour{0, 120, 215};

class Keyboard : public LauncherRig {
 protected:
  bool Press(int key, int modifiers = 0) { return keyboard.OnKeyDown(key, modifiers); }
  void PressTimes(int key, int times) {
    for (int i = 0; i < times; ++i) Press(key);
  }
  int FocusSlot() const {
    EXPECT_TRUE(keyboard.Focus().has_value());
    EXPECT_EQ(keyboard.Focus()->place, KeyFocusPlace::Slot);
    return keyboard.Focus() ? keyboard.Focus()->index : 0;
  }
  // The focus put on a slot from the first slot of the page, by arrows.
  // The focus put on a slot of the page shown, by arrows that never leave the page.
  void FocusOn(int slot) {
    if (!keyboard.Focus()) Press(k::kUp);  // shows the focus where it is
    PressTimes(k::kUp, 3);
    PressTimes(k::kLeft, (FocusSlot() - 1) % 8);
    PressTimes(k::kRight, (slot - 1) % 8);
    PressTimes(k::kDown, (slot - 1) / 8);
    ASSERT_EQ(FocusSlot(), slot);
  }

  FakeKeyFocusView focus_view;
  LauncherKeyboard keyboard{model, focus_view, kFocusColour};
};

TEST_F(Keyboard, FirstKeyShowsFocusOnFirstSlotThenArrowsMoveWithinThePage) {
  StartWith("[G]\n" + Records(1, 5) + "count=5\n");
  EXPECT_FALSE(keyboard.Focus().has_value());
  EXPECT_TRUE(Press(k::kDown));
  EXPECT_EQ(FocusSlot(), 1);  // shown where it is, not moved yet
  struct Case {
    int from;
    int key;
    int to;
  } cases[] = {
      {1, k::kRight, 2},  {2, k::kLeft, 1},   {1, k::kDown, 9},   {9, k::kUp, 1},
      {1, k::kUp, 1},     {25, k::kDown, 25}, {32, k::kDown, 32}, {8, k::kLeft, 7},
      {20, k::kDown, 28}, {1, k::kLeft, 1},  // the home page has no page before it
      {8, k::kRight, 8},                     // 5 records: no page after it either
  };
  for (const Case& c : cases) {
    FocusOn(c.from);
    Press(c.key);
    EXPECT_EQ(FocusSlot(), c.to) << c.from << " key " << c.key;
    EXPECT_EQ(model.CurrentPage(), 0);
  }
}

TEST_F(Keyboard, FocusFrameHasTheFocusColourAndTheMouseFrameKeepsItsRaisedLook) {
  StartWith("[G]\n" + Records(1, 5) + "count=5\n");
  Press(k::kRight);
  Press(k::kRight);
  ASSERT_TRUE(view.frame_visible);
  // Around the slot a little outside the mouse's frame, heavier and in the focus colour.
  const TwipsRect slot = SlotRect(2);
  const HoverFrameLines outside =
      FrameAround({slot.left - 30, slot.top - 30, slot.width + 60, slot.height + 60}, {});
  for (const auto& [line, expected] :
       {std::pair{view.frame.top, outside.top}, std::pair{view.frame.bottom, outside.bottom},
        std::pair{view.frame.left, outside.left}, std::pair{view.frame.right, outside.right}}) {
    EXPECT_EQ(std::tie(line.x1, line.y1, line.x2, line.y2),
              std::tie(expected.x1, expected.y1, expected.x2, expected.y2));
    EXPECT_EQ(line.colour, kFocusColour);
    EXPECT_EQ(line.weight, 2);
  }
  EXPECT_EQ(focus_view.shown.back(), (KeyFocus{KeyFocusPlace::Slot, 2}));

  model.OnSlotMouseMove(4);
  EXPECT_EQ(view.frame, RaisedFrameColours(FrameAround(SlotRect(4), HoverFrameLines{})));
  EXPECT_FALSE(model.FrameShowsFocus());
  // The keys go on from the focus, not from the mouse.
  Press(k::kRight);
  EXPECT_EQ(FocusSlot(), 3);
  EXPECT_EQ(view.frame.top.colour, kFocusColour);
}

TEST_F(Keyboard, RightAndLeftAtThePageEdgeTurnThePage) {
  StartWith("[G]\n" + Records(1, 70) + "count=70\n");
  FocusOn(16);  // second row, last column
  Press(k::kRight);
  EXPECT_EQ(model.CurrentPage(), 1);
  EXPECT_EQ(FocusSlot(), 9);  // second row, first column
  EXPECT_EQ(view.title, "G/1");
  EXPECT_EQ(view.captions[8], "图标41");
  Press(k::kRight);
  EXPECT_EQ(FocusSlot(), 10);
  EXPECT_EQ(model.CurrentPage(), 1);

  PressTimes(k::kLeft, 2);  // slot 9, then past the left edge
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_EQ(FocusSlot(), 16);
  EXPECT_EQ(view.title, "G");
  EXPECT_EQ(view.captions[15], "图标16");

  // 70 records: pages 0, 1 and 2; the last page turns no further.
  Press(k::kPageDown);
  Press(k::kPageDown);
  EXPECT_EQ(model.CurrentPage(), 2);
  Press(k::kRight);
  EXPECT_EQ(model.CurrentPage(), 2);
  EXPECT_EQ(FocusSlot(), 16);
}

TEST_F(Keyboard, PageUpAndDownKeepTheSlotAndStopAtTheEnds) {
  StartWith("[G]\n" + Records(1, 64) + "count=64\n");
  FocusOn(5);
  Press(k::kPageUp);
  EXPECT_EQ(model.CurrentPage(), 0);
  Press(k::kPageDown);
  EXPECT_EQ(model.CurrentPage(), 1);
  EXPECT_EQ(FocusSlot(), 5);
  EXPECT_EQ(view.captions[4], "图标37");
  Press(k::kPageDown);
  EXPECT_EQ(model.CurrentPage(), 2);  // 64 records offer tab 2: an empty page to fill
  Press(k::kPageDown);
  EXPECT_EQ(model.CurrentPage(), 2);
  Press(k::kPageUp);
  Press(k::kPageUp);
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_EQ(view.title, "G");
  EXPECT_EQ(view.captions[4], "图标5");
}

TEST_F(Keyboard, HomeAndEndGoToTheFirstAndLastIconOfTheGroup) {
  struct Case {
    int count;
    int page;
    int slot;
  } cases[] = {{70, 2, 6}, {32, 0, 32}, {33, 1, 1}, {1, 0, 1}, {0, 0, 1}, {352, 10, 32}};
  for (const Case& c : cases) {
    StartWith("[G]\n" + Records(1, c.count) + "count=" + std::to_string(c.count) + "\n");
    Press(k::kEnd);
    EXPECT_EQ(model.CurrentPage(), c.page) << c.count;
    EXPECT_EQ(FocusSlot(), c.slot) << c.count;
    Press(k::kHome);
    EXPECT_EQ(model.CurrentPage(), 0) << c.count;
    EXPECT_EQ(FocusSlot(), 1) << c.count;
  }
}

TEST_F(Keyboard, CtrlTabWrapsOverTheGroupsAndCtrlDigitPicksOne) {
  Seed("[统计]\nb=3\n[组名]\n1=G\n2=H\n3=I\n[G]\n1=g\n1m=甲\n[H]\n1=h\n1m=乙\n[I]\n1=i\n1m=丙\n");
  model.ShowGroupButtons();
  model.LoadGroupList();
  struct Case {
    int key;
    int modifiers;
    const char* group;
  } steps[] = {
      {k::kTab, k::kCtrl, "H"},
      {k::kTab, k::kCtrl, "I"},
      {k::kTab, k::kCtrl, "G"},  // past the last group: the first
      {k::kTab, k::kCtrl | k::kShift, "I"},
      {k::kDigit1 + 1, k::kCtrl, "H"},
      {k::kDigit1 + 3, k::kCtrl, "H"},  // Ctrl+4 with three groups: nothing
      {k::kDigit1 + 8, k::kCtrl, "H"},
      {k::kDigit1, k::kCtrl, "G"},
  };
  for (const Case& c : steps) {
    EXPECT_TRUE(Press(c.key, c.modifiers));
    EXPECT_EQ(model.CurrentGroup(), c.group) << c.key << "/" << c.modifiers;
    EXPECT_EQ(view.title, c.group);
  }
  EXPECT_EQ(view.captions[0], "甲");
  EXPECT_EQ(FocusSlot(), 1);
  // A group switch comes to a screen reader as a new focus on the new page.
  EXPECT_GE(focus_view.shown.size(), std::size(steps) - 2);
}

TEST_F(Keyboard, GroupSwitchGoesToTheHomePage) {
  StartWith("[G]\n" + Records(1, 40) + "count=40\n[H]\n1=C:\\h1.exe\n1m=乙\ncount=1\n");
  Press(k::kPageDown);
  ASSERT_EQ(model.CurrentPage(), 1);
  Press(k::kDigit1 + 1, k::kCtrl);
  EXPECT_EQ(model.CurrentPage(), 0);
  EXPECT_EQ(view.captions[0], "乙");
}

TEST_F(Keyboard, EnterStartsTheFocusedIconWhereverTheMouseWas) {
  listing.AddFile("C:\\f34.exe", "f34.exe");
  StartWith("[TAVO]\nso=0\nwindows=1\n[G]\n" + Records(1, 40) + "count=40\n");
  Press(k::kPageDown);
  FocusOn(2);
  model.OnSlotMouseMove(7);  // the mouse rests on another icon
  model.OnBackgroundMouseMove();
  EXPECT_TRUE(Press(k::kEnter));
  EXPECT_EQ(shell.OpenLines(), std::vector<std::string>{"open C:\\f34.exe in C:\\ show 1"});
  EXPECT_EQ(host.calls, std::vector<std::string>{"minimise"});  // the after-launch rule
  EXPECT_EQ(model.PressedRecord(), 34);
  EXPECT_FALSE(view.pressed[1]);  // no pressed look left behind
}

TEST_F(Keyboard, EnterOnAnEmptySlotStartsNothingAndCompletesAPendingPaste) {
  StartWith("[TAVO]\nso=0\nwindows=2\n[G]\n1=C:\\a.exe\n1m=A\ncount=1\n");
  FocusOn(3);
  Press(k::kEnter);
  EXPECT_TRUE(shell.opened.empty());

  int pastes = 0;
  int paste_record = 0;
  model.Commands().Register(Command::CopyIcon, [&] {
    ++pastes;
    paste_record = model.HoverRecord();
  });
  model.SetPending(PendingEdit::Copy);
  Press(k::kLeft);
  Press(k::kEnter);
  EXPECT_EQ(pastes, 1);
  EXPECT_EQ(paste_record, 2);
  EXPECT_EQ(model.Pending(), PendingEdit::None);
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(Keyboard, MenuKeyF2AndDeleteActOnTheFocusedRecord) {
  StartWith("[G]\n" + Records(1, 40) + "count=40\n");
  std::vector<std::string> ran;
  auto note = [&](const char* what) {
    return [&, what] {
      ran.push_back(std::string(what) + " " + std::to_string(model.PressedRecord()) + " " +
                    model.Selection().target);
    };
  };
  model.Commands().Register(Command::ModifyIcon, note("modify"));
  model.Commands().Register(Command::DeleteIcon, note("delete"));
  Press(k::kPageDown);
  FocusOn(3);
  model.OnSlotMouseMove(9);  // the mouse elsewhere

  Press(k::kApps);
  EXPECT_EQ(view.icon_menus, 1);
  EXPECT_EQ(view.icon_menu_slot, 3);
  EXPECT_EQ(model.RightClickRecord(), 35);
  EXPECT_EQ(model.RightClickSlot(), 3);
  Press(k::kRight);
  EXPECT_TRUE(Press(k::kF10, k::kShift));
  EXPECT_EQ(view.icon_menu_slot, 4);
  EXPECT_EQ(model.RightClickRecord(), 36);
  EXPECT_TRUE(model.CommandEnabled(Command::DeleteIcon));

  Press(k::kF2);
  Press(k::kDelete);
  EXPECT_EQ(ran, (std::vector<std::string>{"modify 36 C:\\f36.exe", "delete 36 C:\\f36.exe"}));
  EXPECT_EQ(FocusSlot(), 4);
  EXPECT_TRUE(model.FrameShowsFocus());
}

TEST_F(Keyboard, DeleteOnAnEmptySlotAsksNothing) {
  StartWith("[G]\n1=C:\\a.exe\n1m=A\ncount=1\n");
  int deletes = 0;
  model.Commands().Register(Command::DeleteIcon, [&] { ++deletes; });
  FocusOn(2);
  Press(k::kDelete);
  EXPECT_EQ(deletes, 0);
  Press(k::kLeft);
  Press(k::kDelete);
  EXPECT_EQ(deletes, 1);
}

TEST_F(Keyboard, TabGoesFromTheGridToTheButtonsAndTheListWhenShown) {
  StartWith("[G]\n1=C:\\a.exe\n1m=A\ncount=1\n[H]\n1=C:\\b.exe\n1m=B\ncount=1\n");
  Press(k::kDigit1 + 1, k::kCtrl);  // group H, focus on the grid
  FocusOn(3);
  Press(k::kTab);
  EXPECT_EQ(keyboard.Focus(), (KeyFocus{KeyFocusPlace::GroupButton, 2}));  // the group shown
  EXPECT_EQ(view.frame.left.x1, GroupButtonRect(2).left - 40);
  EXPECT_EQ(view.frame.top.y1, GroupButtonRect(2).top - 40);
  EXPECT_EQ(view.frame.bottom.colour, kFocusColour);
  Press(k::kLeft);
  EXPECT_EQ(keyboard.Focus(), (KeyFocus{KeyFocusPlace::GroupButton, 1}));
  Press(k::kLeft);
  EXPECT_EQ(keyboard.Focus(), (KeyFocus{KeyFocusPlace::GroupButton, 1}));
  Press(k::kEnter);
  EXPECT_EQ(model.CurrentGroup(), "G");
  Press(k::kTab);  // two groups: no list, back to the grid where the focus was
  EXPECT_EQ(FocusSlot(), 1);
  Press(k::kTab, k::kShift);
  EXPECT_EQ(keyboard.Focus(), (KeyFocus{KeyFocusPlace::GroupButton, 1}));
  Press(k::kApps);
  EXPECT_EQ(view.group_menus, 1);
  EXPECT_EQ(view.icon_menus, 0);
}

TEST_F(Keyboard, TwelveGroupsPutTheListInTheRing) {
  std::string names = "[统计]\nb=12\n[组名]\n";
  for (int g = 1; g <= 12; ++g) names += std::to_string(g) + "=组" + std::to_string(g) + "\n";
  Seed(names);
  model.ShowGroupButtons();
  model.LoadGroupList();
  Press(k::kTab);  // shows the focus on the grid
  Press(k::kTab);
  Press(k::kTab);
  EXPECT_EQ(keyboard.Focus(), (KeyFocus{KeyFocusPlace::GroupList, 0}));
  EXPECT_EQ(focus_view.shown.back(), (KeyFocus{KeyFocusPlace::GroupList, 0}));
  EXPECT_FALSE(view.frame_visible);
  // In the list only Tab and the group keys are ours; the list's own keys stay its own.
  EXPECT_FALSE(keyboard.OnGroupListKey(k::kDown, 0));
  EXPECT_TRUE(keyboard.OnGroupListKey(k::kTab, 0));
  EXPECT_EQ(FocusSlot(), 1);
  // Ctrl+Tab from the twelfth group wraps to the first; Ctrl+9 reaches only the ninth.
  Press(k::kDigit1 + 8, k::kCtrl);
  EXPECT_EQ(model.CurrentGroup(), "组9");
  for (int i = 0; i < 3; ++i) Press(k::kTab, k::kCtrl);
  EXPECT_EQ(model.CurrentGroup(), "组12");
  Press(k::kTab, k::kCtrl);
  EXPECT_EQ(model.CurrentGroup(), "组1");
}

TEST_F(Keyboard, KeysNotTheLaunchersArePassedOn) {
  StartWith("[G]\n1=C:\\a.exe\n");
  EXPECT_FALSE(Press('A'));
  EXPECT_FALSE(Press(k::kLeft, k::kAlt));
  EXPECT_FALSE(Press(k::kF10));
  EXPECT_FALSE(Press(k::kEnter, k::kCtrl));
}

TEST(KeyTable, NoKeyIsAnsweredTwiceInOnePlace) {
  std::set<std::tuple<int, int, int>> seen;
  for (const LauncherKeyboard::KeyRow& row : LauncherKeyboard::Keys()) {
    ASSERT_NE(row.run, nullptr);
    const std::vector<LauncherKeyboard::Area> areas =
        row.area == LauncherKeyboard::Area::Any
            ? std::vector{LauncherKeyboard::Area::Grid, LauncherKeyboard::Area::Buttons,
                          LauncherKeyboard::Area::List}
            : std::vector{row.area};
    for (const auto area : areas) {
      EXPECT_TRUE(seen.emplace(static_cast<int>(area), row.key, row.modifiers).second)
          << "key " << row.key << " modifiers " << row.modifiers;
    }
  }
}

TEST_F(Keyboard, SlotDescriptionNamesGroupAndTarget) {
  StartWith("[G]\n1=C:\\a.exe\n1m=A\ncount=1\n");
  EXPECT_EQ(model.SlotDescription(1), "组：G，目标：C:\\a.exe");
  EXPECT_EQ(model.SlotDescription(2), "组：G，空位");
}

}  // namespace
}  // namespace zevo::testing
