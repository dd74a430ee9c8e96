// Ctrl-dragging an icon to another slot of the page.
#include <gtest/gtest.h>

#include "launcher/icon_drag.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

class Drag : public LauncherRig {
 protected:
  Drag() {
    drag.Attach([this] { ++begun; });
  }
  void CtrlPress(int slot) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Left, /*ctrl_only=*/true);
  }
  // Press on `from`, move over the slots on the way, release over `to`.
  void DragIcon(int from, std::initializer_list<int> over, int to) {
    CtrlPress(from);
    for (int s : over) drag.DragOverSlot(s);
    drag.DropOnSlot(to);
  }
  IconRecord Record(int n) { return store.ReadRecord("G", n); }

  IconStore store{profile};
  IconDrag drag{model, profile};
  int begun = 0;
};

TEST_F(Drag, SlotTwoToNineOnPageThreeMovesRecord98To105) {
  AddFile("C:\\f98.exe");
  StartWith("[G]\n" + Records(97, 99) + "98g=C:\\i.ico\n98e=1\ncount=3\n");
  model.OpenPage(3);
  DragIcon(2, {3, 10, 9}, 9);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(Record(105), (IconRecord{"C:\\f98.exe", "图标98", "C:\\i.ico", "1"}));
  EXPECT_EQ(Record(98), IconRecord{});
  EXPECT_EQ(view.captions[8], "图标98");
  EXPECT_EQ(SlotIcon(9), "C:\\f98.exe");
  EXPECT_EQ(view.captions[1], "");
  EXPECT_EQ(SlotIcon(2), "");
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(store.RecordCount("G"), 3);
}

TEST_F(Drag, StraightDownOnPageOneLandsInRecord45) {
  StartWith("[G]\n" + Records(37, 37));
  model.OpenPage(1);
  DragIcon(5, {13}, 13);
  EXPECT_EQ(Record(45).target, "C:\\f37.exe");
  EXPECT_EQ(Record(13), IconRecord{});
  EXPECT_EQ(Record(37), IconRecord{});
}

TEST_F(Drag, OwnSlotBackgroundAndNonSlotDropsWriteNothing) {
  StartWith("[G]\n" + Records(1, 2));
  const std::string before = File();
  const int writes = fs.writes;
  DragIcon(1, {2, 1}, 1);  // back on its own slot
  CtrlPress(2);
  drag.DragOverSlot(5);
  drag.DragOverBackground();
  EXPECT_FALSE(view.frame_visible);
  drag.DropOnBackground();
  drag.DropOnSlot(5);  // no drag any more
  EXPECT_EQ(File(), before);
  EXPECT_EQ(fs.writes, writes);
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(view.captions[1], "图标2");
}

TEST_F(Drag, ADropOnATabOrCaptionKeepsTheSourceForTheNextDrop) {
  StartWith("[G]\n" + Records(1, 1));
  CtrlPress(1);
  drag.DragOverSlot(4);
  // A tab, a caption or a group button report no drop; the drag stays as it was.
  EXPECT_TRUE(drag.Dragging());
  drag.DropOnSlot(4);
  EXPECT_EQ(Record(4).target, "C:\\f1.exe");
}

TEST_F(Drag, MovingOverSlotsReadsAndWritesNothingUntilTheDrop) {
  StartWith("[G]\n" + Records(1, 1));
  CtrlPress(1);
  const int reads = fs.reads;
  const int writes = fs.writes;
  const int frames = view.frame_sets;
  for (int i = 0; i < 50; ++i) drag.DragOverSlot(6);  // many moves within one slot
  EXPECT_EQ(view.frame_sets, frames + 1);
  EXPECT_EQ(drag.TargetRecord(), 6);
  for (int s = 1; s <= 32; ++s) drag.DragOverSlot(s);
  EXPECT_EQ(fs.reads, reads);
  EXPECT_EQ(fs.writes, writes);
  drag.DropOnSlot(32);
  EXPECT_EQ(fs.writes, writes + 1);  // the whole move is one write
}

TEST_F(Drag, DropOnAnotherIconReplacesItAndTheCountFollows) {
  StartWith("[G]\n" + Records(1, 2) + "count=2\n");
  DragIcon(1, {2}, 2);
  EXPECT_EQ(Record(2).target, "C:\\f1.exe");
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(store.RecordCount("G"), 1);
}

// A drag that lost its mouse, or that Esc ended: the drag is gone, nothing is written, and the
// frame and the status line are as they are with nothing under the pointer.
TEST_F(Drag, ACancelledDragWritesNothingAndClearsTheFrameAndTheStatusLine) {
  StartWith("[G]\n" + Records(1, 2) + "count=2\n");
  const std::string before = File();
  const int writes = fs.writes;
  CtrlPress(1);
  drag.DragOverSlot(2);
  ASSERT_TRUE(view.frame_visible);
  ASSERT_EQ(view.status_text, "C:\\f1.exe");

  drag.CancelDrag();
  EXPECT_FALSE(drag.Dragging());
  EXPECT_EQ(drag.TargetRecord(), 0);
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(view.frame.top.colour, kFrameLight) << "the frame takes its raised look again";
  EXPECT_EQ(view.status_text, "");
  EXPECT_EQ(model.HoverPath(), "");

  drag.DropOnSlot(2);  // a release that comes after all
  EXPECT_EQ(File(), before);
  EXPECT_EQ(fs.writes, writes);
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(view.captions[1], "图标2");

  // With no drag to end, the hover shown stays.
  model.OnSlotMouseMove(2);
  drag.CancelDrag();
  EXPECT_TRUE(view.frame_visible);
  EXPECT_EQ(view.status_text, "C:\\f2.exe");
}

TEST_F(Drag, WithoutCtrlOrOnAnEmptySlotNoDragStarts) {
  StartWith("[G]\n" + Records(1, 1));
  model.OnSlotMouseMove(1);
  model.OnSlotPress(1, PointerButton::Left, /*ctrl_only=*/false);
  CtrlPress(3);
  EXPECT_EQ(begun, 0);
  EXPECT_FALSE(drag.Dragging());
}

}  // namespace
}  // namespace zevo::testing
