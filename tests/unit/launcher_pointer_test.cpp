// The mouse over the launcher's cells: clicks, Ctrl-drags, their cancels, and which events are
// the cells' at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes/fake_pointer_window.h"
#include "launcher/icon_pointer.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

constexpr PointerTarget SlotAt(int s) { return {PointerPlace::Slot, s}; }
constexpr PointerTarget CaptionAt(int s) { return {PointerPlace::Caption, s}; }
constexpr PointerTarget ButtonAt(int k) { return {PointerPlace::GroupButton, k}; }
constexpr PointerTarget TabAt(int k) { return {PointerPlace::PageTab, k}; }
constexpr PointerTarget kBackground{PointerPlace::Background, 0};
constexpr PointerTarget kGroupList{PointerPlace::ChildWindow, 0};
constexpr PointerKeys kNoKeys{};
constexpr PointerKeys kCtrl{true, false, false};

class Pointer : public LauncherRig {
 protected:
  Pointer() {
    drag.Attach([this] { pointer.BeginIconDrag(); });
    pointer.SetIconDrag(&drag);
    window.on_mouse_lost = [this] { pointer.OnMouseTaken(); };
  }
  // Slots 1-3 of group "G" hold C:\f1.exe ... C:\f3.exe; launching leaves the window alone.
  void StartWithThreeIcons() {
    StartWith("[TAVO]\nwindows=2\nso=0\n[G]\n" + Records(1, 3) + "count=3\n");
  }
  bool Mouse(PointerEvent event, PointerTarget at, PointerKeys keys = {}) {
    return pointer.OnMouse(event, at, keys);
  }
  void Click(PointerTarget at) {
    Mouse(PointerEvent::Move, at);
    Mouse(PointerEvent::LeftPress, at);
    Mouse(PointerEvent::LeftRelease, at);
  }
  // The targets of records 1-4 of group "G".
  std::vector<std::string> Targets() {
    std::vector<std::string> targets;
    for (int n = 1; n <= 4; ++n) targets.push_back(store.ReadRecord("G", n).target);
    return targets;
  }

  FakePointerWindow window{windows};
  IconDrag drag{model, profile};
  IconPointer pointer{model, window};
  IconStore store{profile};
};

// A gesture over the icons: each step is a mouse event over a cell, or an end of the mouse
// (Esc, another window taking it, the system cancelling modes).
enum class Do { Move, Press, Release, Escape, MouseTaken, CancelMode };
struct Step {
  Do what;
  PointerTarget at{};
  PointerKeys keys{};
};

TEST_F(Pointer, AGestureLaunchesMovesAnIconOrDoesNothing) {
  const std::vector<std::string> unmoved{"C:\\f1.exe", "C:\\f2.exe", "C:\\f3.exe", ""};
  const std::vector<std::string> one_to_four{"", "C:\\f2.exe", "C:\\f3.exe", "C:\\f1.exe"};
  const std::string launch1 = "open C:\\f1.exe show 1";
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> launched;
    std::vector<std::string> targets;
  } cases[] = {
      {"a press and a release on an icon launch it",
       {{Do::Move, SlotAt(1)}, {Do::Press, SlotAt(1)}, {Do::Release, SlotAt(1)}},
       {launch1},
       unmoved},
      {"moves within the pressed icon keep it a click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1)},
        {Do::Move, SlotAt(1)},
        {Do::Move, SlotAt(1)},
        {Do::Release, SlotAt(1)}},
       {launch1},
       unmoved},
      {"away and back before the release is still a click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1)},
        {Do::Move, SlotAt(2)},
        {Do::Move, SlotAt(1)},
        {Do::Release, SlotAt(1)}},
       {launch1},
       unmoved},
      {"released over another icon: no click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1)},
        {Do::Move, SlotAt(2)},
        {Do::Release, SlotAt(2)}},
       {},
       unmoved},
      {"released over its caption or the empty area: no click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1)},
        {Do::Release, CaptionAt(1)},
        {Do::Move, SlotAt(2)},
        {Do::Press, SlotAt(2)},
        {Do::Release, kBackground}},
       {},
       unmoved},
      {"Ctrl held, released over another slot: the icon moves there, nothing launches",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(2)},
        {Do::Move, SlotAt(4)},
        {Do::Release, SlotAt(4)}},
       {},
       one_to_four},
      {"Ctrl held, released over a slot never moved over: the icon moves there",
       {{Do::Move, SlotAt(1)}, {Do::Press, SlotAt(1), kCtrl}, {Do::Release, SlotAt(4)}},
       {},
       one_to_four},
      {"Ctrl held, released on its own slot: neither a move nor a click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(1)},
        {Do::Release, SlotAt(1)}},
       {},
       unmoved},
      {"Ctrl with Shift or Alt is no drag: a click",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), {true, true, false}},
        {Do::Release, SlotAt(1)},
        {Do::Press, SlotAt(1), {true, false, true}},
        {Do::Move, SlotAt(4)},
        {Do::Release, SlotAt(4)}},
       {launch1},
       unmoved},
      {"Ctrl on an empty slot is no drag: the window moves, nothing launches",
       {{Do::Move, SlotAt(4)},
        {Do::Press, SlotAt(4), kCtrl},
        {Do::Move, SlotAt(1)},
        {Do::Release, SlotAt(1)}},
       {},
       unmoved},
      {"a drag dropped on the empty area or outside the window moves nothing",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(4)},
        {Do::Move, kBackground},
        {Do::Release, kBackground}},
       {},
       unmoved},
      {"a drag dropped on a caption, a tab, a group button or the group list moves nothing",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Release, CaptionAt(4)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Release, TabAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Release, ButtonAt(2)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Release, kGroupList}},
       {},
       unmoved},
      {"Esc ends a drag: the release over a slot is no drop, the next click launches",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(4)},
        {Do::Escape},
        {Do::Release, SlotAt(4)},
        {Do::Move, SlotAt(2)},
        {Do::Press, SlotAt(2)},
        {Do::Release, SlotAt(2)}},
       {"open C:\\f2.exe show 1"},
       unmoved},
      {"a drag whose mouse another window took is over; the next click launches",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(4)},
        {Do::MouseTaken},
        {Do::Move, SlotAt(4)},
        {Do::Press, SlotAt(4)},
        {Do::Release, SlotAt(4)},
        {Do::Move, SlotAt(2)},
        {Do::Press, SlotAt(2)},
        {Do::Release, SlotAt(2)}},
       {"open C:\\f2.exe show 1"},
       unmoved},
      {"the system cancelling modes ends a drag; the next click launches",
       {{Do::Move, SlotAt(1)},
        {Do::Press, SlotAt(1), kCtrl},
        {Do::Move, SlotAt(3)},
        {Do::CancelMode},
        {Do::Move, SlotAt(3)},
        {Do::Press, SlotAt(3)},
        {Do::Release, SlotAt(3)}},
       {"open C:\\f3.exe show 1"},
       unmoved},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shell.opened.clear();
    StartWithThreeIcons();
    for (const Step& step : c.steps) {
      switch (step.what) {
        case Do::Move:
          Mouse(PointerEvent::Move, step.at);
          break;
        case Do::Press:
          Mouse(PointerEvent::LeftPress, step.at, step.keys);
          break;
        case Do::Release:
          Mouse(PointerEvent::LeftRelease, step.at);
          break;
        case Do::Escape:
          EXPECT_TRUE(pointer.OnEscape());
          break;
        case Do::MouseTaken:
          window.TakeMouse();
          break;
        case Do::CancelMode:
          pointer.CancelIconDrag();
          break;
      }
    }
    EXPECT_EQ(shell.OpenLines(), c.launched);
    EXPECT_EQ(Targets(), c.targets);
    EXPECT_FALSE(pointer.IconDragging());
    EXPECT_FALSE(window.HoldsMouse()) << "the cells keep the mouse after the gesture";
  }
}

// From the Ctrl press to the drop the window holds the mouse and shows the four-arrow pointer,
// the moves frame the slot the icon would land in, and Esc ends it with the arrow again.
TEST_F(Pointer, ADragHoldsTheMouseFramesTheDestinationAndEscEndsIt) {
  StartWithThreeIcons();
  EXPECT_FALSE(pointer.OnEscape()) << "Esc without a drag is not the cells'";
  Mouse(PointerEvent::Move, SlotAt(1));
  ASSERT_TRUE(Mouse(PointerEvent::LeftPress, SlotAt(1), kCtrl));
  EXPECT_TRUE(pointer.IconDragging());
  EXPECT_TRUE(window.HoldsMouse());
  EXPECT_EQ(window.cursor, "move");
  EXPECT_EQ(window.key_focus_taken, 1) << "Esc must reach the window, not the group list";
  EXPECT_FALSE(view.pressed[0]) << "a dragged icon is not shown pressed";

  // Outside the window the moves and the release still come to the drag.
  EXPECT_TRUE(Mouse(PointerEvent::Move, SlotAt(3)));
  EXPECT_TRUE(view.frame_visible);
  EXPECT_EQ(view.frame, FrameAround(SlotRect(3), view.frame));
  EXPECT_EQ(drag.TargetRecord(), 3);
  EXPECT_TRUE(Mouse(PointerEvent::Move, kBackground));
  EXPECT_FALSE(view.frame_visible);
  EXPECT_TRUE(Mouse(PointerEvent::Move, SlotAt(2)));
  EXPECT_EQ(view.frame, FrameAround(SlotRect(2), view.frame));

  EXPECT_TRUE(pointer.OnEscape());
  EXPECT_FALSE(pointer.IconDragging());
  EXPECT_FALSE(drag.Dragging());
  EXPECT_FALSE(window.HoldsMouse());
  EXPECT_EQ(window.cursor, "arrow");
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(view.status_text, "");
  EXPECT_FALSE(pointer.OnEscape()) << "a second Esc has no drag to end";
}

// While a pressed icon holds the mouse, every event goes to it, wherever the pointer is.
TEST_F(Pointer, APressedIconTakesTheMovesAndOnlyItsOwnReleaseLaunches) {
  StartWithThreeIcons();
  Mouse(PointerEvent::Move, SlotAt(1));
  Mouse(PointerEvent::LeftPress, SlotAt(1));
  EXPECT_TRUE(window.HoldsMouse());
  EXPECT_TRUE(view.pressed[0]);
  EXPECT_TRUE(Mouse(PointerEvent::Move, SlotAt(2)));
  EXPECT_EQ(view.status_text, "C:\\f1.exe") << "the move over slot 2 went to the held slot";
  EXPECT_TRUE(Mouse(PointerEvent::Move, kBackground)) << "the held slot takes moves outside";
  EXPECT_TRUE(view.frame_visible);
  EXPECT_TRUE(Mouse(PointerEvent::LeftRelease, SlotAt(2)));
  EXPECT_FALSE(view.pressed[0]);
  EXPECT_FALSE(window.HoldsMouse());
  EXPECT_TRUE(shell.opened.empty());

  // A release that comes without a press (the press was on the empty area) is no click.
  Mouse(PointerEvent::Move, SlotAt(2));
  Mouse(PointerEvent::LeftRelease, SlotAt(2));
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(Pointer, AGroupButtonClicksWhenReleasedOverItAndComesUpWhenTheMouseIsTaken) {
  StartWithThreeIcons();
  ASSERT_EQ(model.CurrentGroup(), "G");
  Mouse(PointerEvent::LeftPress, ButtonAt(2));
  EXPECT_TRUE(window.buttons_pressed[1]);
  EXPECT_TRUE(window.HoldsMouse());
  Mouse(PointerEvent::LeftRelease, ButtonAt(1));
  EXPECT_FALSE(window.buttons_pressed[1]);
  EXPECT_FALSE(window.HoldsMouse());
  EXPECT_EQ(model.CurrentGroup(), "G") << "released over another button";

  Mouse(PointerEvent::LeftPress, ButtonAt(2));
  window.TakeMouse();
  EXPECT_FALSE(window.buttons_pressed[1]) << "the button stays down without its mouse";
  Mouse(PointerEvent::LeftRelease, ButtonAt(2));
  EXPECT_EQ(model.CurrentGroup(), "G") << "a release without its press is no click";

  Mouse(PointerEvent::LeftPress, ButtonAt(2));
  Mouse(PointerEvent::Move, kBackground);
  Mouse(PointerEvent::LeftRelease, ButtonAt(2));
  EXPECT_EQ(model.CurrentGroup(), "H");
  EXPECT_FALSE(window.buttons_pressed[1]);

  Mouse(PointerEvent::RightPress, ButtonAt(1));
  EXPECT_EQ(view.group_menus, 1);
  EXPECT_EQ(model.CurrentGroupNumber(), 1);
}

// Events over the empty area and the group list, and any while the window holds the mouse for
// the empty area, are not the cells'; the others are, each to its own handler.
TEST_F(Pointer, OnlyTheCellsEventsAreTheirs) {
  StartWith("[TAVO]\nwindows=2\nso=0\n[G]\n" + Records(1, 40) + "count=40\n");
  for (PointerEvent event : {PointerEvent::Move, PointerEvent::LeftPress, PointerEvent::LeftRelease,
                             PointerEvent::RightPress}) {
    EXPECT_FALSE(Mouse(event, kBackground));
    EXPECT_FALSE(Mouse(event, kGroupList));
  }
  EXPECT_TRUE(Mouse(PointerEvent::RightRelease, {PointerPlace::StatusLine, 0}));
  EXPECT_TRUE(Mouse(PointerEvent::RightRelease, SlotAt(5)))
      << "a right release over an icon is not the empty area's (no second menu)";

  const int renewals = window.cursor_renewals;
  Mouse(PointerEvent::Move, TabAt(1));
  EXPECT_EQ(window.cursor_renewals, renewals + 1);
  EXPECT_EQ(view.frame, FrameAround(PageTabRect(1), view.frame));
  Mouse(PointerEvent::LeftRelease, TabAt(1));
  EXPECT_EQ(model.CurrentPage(), 1);

  Mouse(PointerEvent::Move, SlotAt(1));
  Mouse(PointerEvent::RightPress, SlotAt(1));
  EXPECT_EQ(view.icon_menus, 1);
  EXPECT_EQ(model.RightClickRecord(), 33);

  // The empty area's window drag holds the mouse: the cells leave its events alone.
  window.HoldForOthers();
  EXPECT_FALSE(Mouse(PointerEvent::Move, SlotAt(2)));
  EXPECT_FALSE(Mouse(PointerEvent::LeftRelease, SlotAt(2)));
  EXPECT_EQ(model.HoverSlot(), 1);
  EXPECT_TRUE(shell.opened.empty());
}

// A left press on a caption with no icon under the pointer moves the window; with one it does
// nothing.
TEST_F(Pointer, ACaptionPressMovesTheWindowOnlyWithoutAnIcon) {
  StartWithThreeIcons();
  Mouse(PointerEvent::Move, SlotAt(1));
  Mouse(PointerEvent::LeftPress, CaptionAt(1));
  EXPECT_TRUE(windows.calls.empty());
  Mouse(PointerEvent::Move, kBackground);
  model.OnBackgroundMouseMove();
  Mouse(PointerEvent::LeftPress, CaptionAt(1));
  EXPECT_EQ(windows.calls, std::vector<std::string>{"drag " + std::to_string(host.window)});
}

// The shell drags files over the window: the hover rules apply once each time the pointer comes
// over something else, and a new drag starts afresh.
TEST_F(Pointer, AShellDragOverTheWindowHoversOncePerPlace) {
  StartWithThreeIcons();
  pointer.TrackDragOver(SlotAt(2));
  EXPECT_EQ(view.status_text, "C:\\f2.exe");
  EXPECT_EQ(model.CurrentDropMode(), DropMode::HoveredSlot);
  const int trims = memory.trims;
  pointer.TrackDragOver(SlotAt(2));
  EXPECT_EQ(memory.trims, trims) << "the same slot again ran the hover rules again";
  pointer.TrackDragOver(CaptionAt(2));
  EXPECT_EQ(view.status_text, "C:\\f2.exe") << "a caption changes nothing";
  pointer.TrackDragOver(kBackground);
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(model.CurrentDropMode(), DropMode::FirstFree);
  pointer.TrackDragOver(kGroupList);
  EXPECT_EQ(model.CurrentDropMode(), DropMode::FirstFree);
  pointer.TrackDragOver(SlotAt(3));
  EXPECT_EQ(view.status_text, "C:\\f3.exe");

  model.OnBackgroundMouseMove();
  pointer.TrackDragOver(SlotAt(3));
  EXPECT_EQ(view.status_text, "") << "still over slot 3: nothing new";
  pointer.ResetDragTracking();
  pointer.TrackDragOver(SlotAt(3));
  EXPECT_EQ(view.status_text, "C:\\f3.exe") << "a new drag starts over slot 3";
}

}  // namespace
}  // namespace zevo::testing
