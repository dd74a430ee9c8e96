// The launcher's design layout, highlight frame, slide-out and path names.
#include "launcher/launcher_layout.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/start_folder.h"
#include "core/units.h"
#include "launcher/path_names.h"

namespace zevo {
namespace {

TEST(LauncherLayoutTest, SlotsAndCaptionsFollowTheGrid) {
  EXPECT_EQ(SlotRect(1), (TwipsRect{600, 960, 495, 495}));
  EXPECT_EQ(SlotRect(8), (TwipsRect{600 + 7 * 1080, 960, 495, 495}));
  EXPECT_EQ(SlotRect(9), (TwipsRect{600, 2040, 495, 495}));
  EXPECT_EQ(SlotRect(32), (TwipsRect{600 + 7 * 1080, 4200, 495, 495}));
  EXPECT_EQ(CaptionRect(2).top, 1560);
  EXPECT_EQ(CaptionRect(3).top, 1515);
  EXPECT_EQ(CaptionRect(27).top, 4755);
  for (int s = 1; s <= 32; ++s) {
    // Centred under its slot: the same middle, in doubled twips to keep the halves.
    const TwipsRect slot = SlotRect(s), cap = CaptionRect(s);
    EXPECT_EQ(2 * slot.left + slot.width, 2 * cap.left + cap.width) << s;
    EXPECT_GT(cap.top, slot.Bottom()) << s;
  }
  EXPECT_EQ(GroupButtonRect(10), (TwipsRect{360 + 840 * 9, 120, 855, 375}));
  EXPECT_EQ(PageTabRect(3), (TwipsRect{600 + 840 * 2, 555, 375, 255}));
}

TEST(LauncherLayoutTest, LayoutIsWholePixelsApartAtCommonDpi) {
  // Neighbouring slots never overlap and stay inside the window at any scale.
  for (int dpi : {96, 144, 192}) {
    for (int s = 1; s < 32; ++s) {
      if (s % 8 == 0) continue;
      const int right = TwipsToPixels(SlotRect(s).Right(), dpi);
      EXPECT_LT(right, TwipsToPixels(SlotRect(s + 1).left, dpi)) << dpi << " " << s;
    }
    EXPECT_LE(TwipsToPixels(StatusLineRect().Bottom(), dpi),
              TwipsToPixels(kDesignWindowHeight, dpi));
  }
}

// Each control keeps a place of its own: moving one moves no other, and numbers a kind does
// not have have no place and take none.
TEST(LauncherLayoutTest, PlacesStartAsDesignedAndMoveOneControlAtATime) {
  LauncherPlaces places;
  EXPECT_EQ(places.Of(LauncherControl::Slot, 9), SlotRect(9));
  EXPECT_EQ(places.Of(LauncherControl::Caption, 2), CaptionRect(2));
  EXPECT_EQ(places.Of(LauncherControl::PageTab, 10), PageTabRect(10));
  EXPECT_EQ(places.Of(LauncherControl::GroupButton, 1), GroupButtonRect(1));
  EXPECT_EQ(places.Of(LauncherControl::GroupList, 0), GroupListRect());
  EXPECT_EQ(places.Of(LauncherControl::StatusLine, 0), StatusLineRect());

  const TwipsRect moved{300, 480, 247, 247};
  EXPECT_TRUE(places.Set(LauncherControl::Slot, 9, moved));
  EXPECT_FALSE(places.Set(LauncherControl::Slot, 9, moved)) << "already there";
  EXPECT_EQ(places.Of(LauncherControl::Slot, 9), moved);
  EXPECT_EQ(places.Of(LauncherControl::Caption, 9), CaptionRect(9));
  EXPECT_EQ(places.Of(LauncherControl::Slot, 10), SlotRect(10));
  EXPECT_EQ(places.Of(LauncherControl::PageTab, 9), PageTabRect(9));

  const std::pair<LauncherControl, int> none[] = {
      {LauncherControl::Slot, 0},      {LauncherControl::Slot, 33},
      {LauncherControl::PageTab, 11},  {LauncherControl::GroupButton, -1},
      {LauncherControl::GroupList, 1}, {LauncherControl::StatusLine, 1}};
  for (const auto& [control, index] : none) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(places.Set(control, index, moved));
    EXPECT_EQ(places.Of(control, index), TwipsRect{});
    EXPECT_EQ(DesignPlace(control, index), TwipsRect{});
  }
}

TEST(LauncherLayoutTest, FrameLinesAroundAControlAndRaisedColours) {
  HoverFrameLines start;
  const HoverFrameLines f = FrameAround({100, 200, 50, 60}, start);
  EXPECT_EQ(f.top, (FrameLine{90, 190, 175, 190, {}}));
  EXPECT_EQ(f.bottom, (FrameLine{90, 270, 180, 270, {}}));
  EXPECT_EQ(f.left, (FrameLine{90, 190, 90, 285, {}}));
  EXPECT_EQ(f.right, (FrameLine{160, 190, 160, 285, {}}));
  const HoverFrameLines raised = RaisedFrameColours(f);
  EXPECT_EQ(raised.top.colour, kFrameLight);
  EXPECT_EQ(raised.left.colour, kFrameLight);
  EXPECT_EQ(raised.bottom.colour, kFrameDark);
  EXPECT_EQ(raised.right.colour, kFrameDark);
  EXPECT_EQ(FrameAround({0, 0, 1, 1}, raised).top.colour, kFrameLight);
}

TEST(LauncherLayoutTest, SlideOutLeavesFortyTwipsAtTheDockedEdge) {
  const int screen = 19200;
  struct Case {
    WindowPlacement in;
    WindowPlacement out;
  } cases[] = {
      {{3000, -10, 9000, 6000}, {3000, -5960, 9000, 6000}},  // docked at the top
      {{-10, 500, 9000, 6000}, {-8960, 500, 9000, 6000}},    // docked at the left
      {{screen - 9000 + 10, 500, 9000, 6000}, {screen - 40, 500, 9000, 6000}},  // right
      {{3000, 1500, 9000, 6000}, {3000, -5960, 9000, 6000}},  // nowhere: to the top
      {{-10, -10, 9000, 6000}, {-8960, -5960, 9000, 6000}},   // a corner: both
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SlideOutOfSight(c.in, screen), c.out) << c.in.left << "," << c.in.top;
  }
  // A position that came back through pixels is a few twips off and still counts as docked.
  EXPECT_EQ(SlideOutOfSight({-15, 500, 9000, 6000}, screen, 14).left, -8960);
}

TEST(PathNamesTest, ExtensionAndDerivedName) {
  struct Case {
    const char* path;
    const char* listed;
    const char* extension;
    const char* name;
  } cases[] = {
      {"C:\\Windows\\notepad.exe", "notepad.exe", "exe", "notepad"},
      {"C:\\Games", "Games", "", "Games"},
      {"C:\\a.b\\README", "README", "", "README"},
      {"C:\\v1.2.3", "v1.2.3", "3", "v1.2"},
      {"C:\\x.exe.exe", "x.exe.exe", "exe", "x"},
      {"C:\\nothing.txt", "", "txt", ""},
      {"C:\\文档\\报告.doc", "报告.doc", "doc", "报告"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionOf(c.path), c.extension) << c.path;
    EXPECT_EQ(DerivedName(c.listed, c.path), c.name) << c.path;
  }
  // A name without extension loses every dot.
  EXPECT_EQ(DerivedName("a.b.c", "C:\\x\\"), "abc");
}

TEST(StartFolderTest, AnExistingFileStartsInItsFolderAFolderInItselfAnythingElseInNone) {
  struct Case {
    const char* target;
    TargetKind kind;
    const char* folder;
  } cases[] = {
      {"C:\\Tools\\app.exe", TargetKind::ExistingFile, "C:\\Tools\\"},
      // Only the last component goes, even where the name recurs in a folder's name.
      {"C:\\git\\bin\\git", TargetKind::ExistingFile, "C:\\git\\bin\\"},
      {"c:/tools/APP.EXE", TargetKind::ExistingFile, "c:/tools/"},
      {"app.exe", TargetKind::ExistingFile, ""},
      {"D:\\Music", TargetKind::ExistingFolder, "D:\\Music"},
      // The shell finds these itself; a folder of ours would make the start fail.
      {"notepad.exe", TargetKind::Other, ""},
      {"%windir%\\regedit.exe", TargetKind::Other, ""},
      {"http://a.com/x.htm", TargetKind::Other, ""},
      {"C:\\gone\\app.exe", TargetKind::Other, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(StartFolderFor(c.target, c.kind), c.folder) << c.target;
}

}  // namespace
}  // namespace zevo
