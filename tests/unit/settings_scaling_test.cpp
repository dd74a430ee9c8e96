// Proportional layout scaling: the record of the design layout, scaling from it, parked
// controls, lines, controls that refuse a size, sizes a settings file should never hold, and
// the main window's highlight frame around its scaled controls.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fakes/fake_scalable_window.h"
#include "launcher/icon_drag.h"
#include "launcher_rig.h"
#include "settings/layout_scaling.h"
#include "settings/main_window_scaling.h"

namespace zevo {
// Places read as twips in a failure message.
static void PrintTo(const TwipsRect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}
}  // namespace zevo

namespace zevo::testing {
namespace {

class Scaling : public ::testing::Test {
 protected:
  Scaling() {
    window.Add("Command1", {360, 120, 855, 375}, 0);  // an array of buttons
    window.Add("Command1", {1201, 120, 855, 375}, 1);
    window.Add("List1", {3960, 5160, 1095, 300});
    window.Add("Picture1", {8161, 961, 495, 495});
    window.Add("Parked", {1200 - kOffscreenOffset, 2000, 600, 400});
    window.AddLine("Line1", {590, 950, 1110, 950});
  }
  // Scales the window at the given share of its recorded inner size.
  void ScaleTo(double width_share, double height_share) {
    window.inner_width = 9045 * width_share;
    window.inner_height = 5445 * height_share;
    scaling.ScaleControls(window);
  }

  FakeScalableWindow window;
  LayoutScaling scaling;
};

TEST_F(Scaling, FirstCallRecordsTheDesignLayoutAndMovesNothing) {
  const FakeScalableWindow design = window;
  scaling.ScaleControls(window);
  ASSERT_EQ(scaling.Forms().size(), 1u);
  const auto& form = scaling.Forms()[0];
  EXPECT_EQ(form.name, "MainWindow");
  EXPECT_EQ((std::vector<int>{form.top, form.left, form.height, form.width}),
            (std::vector<int>{1500, 3615, 5850, 9165}));
  EXPECT_EQ(form.inner_width, 9045);
  EXPECT_EQ(form.inner_height, 5445);

  ASSERT_EQ(scaling.Controls().size(), 6u);
  const auto& parked = scaling.Controls()[4];
  EXPECT_EQ(parked.left, 1200);  // recorded as an ordinary place
  const auto& line = scaling.Controls()[5];
  EXPECT_EQ((std::vector<int>{line.left, line.top, line.width, line.height}),
            (std::vector<int>{590, 950, 1110, 950}));
  EXPECT_EQ(scaling.Controls()[1].index, 1);
  EXPECT_EQ(scaling.Controls()[2].index, 0);
  for (std::size_t i = 0; i < window.items.size(); ++i) {
    EXPECT_EQ(window.Box(i), design.Box(i)) << i;
    EXPECT_FALSE(window.items[i].integral_height) << i;
  }

  scaling.ScaleControls(window);  // recorded once only
  EXPECT_EQ(scaling.Forms().size(), 1u);
  EXPECT_EQ(scaling.Controls().size(), 6u);
}

TEST_F(Scaling, HalfTheWidthHalvesLeftsAndWidthsAndKeepsHeights) {
  scaling.ScaleControls(window);
  ScaleTo(0.5, 1);  // 4522.5 twips: 452250 / 9045 = 50 %
  EXPECT_EQ(window.Box(0), (TwipsRect{180, 120, 427, 375}));
  EXPECT_EQ(window.Box(1), (TwipsRect{600, 120, 427, 375}));  // 1201 / 2, fraction dropped
  EXPECT_EQ(window.Box(3), (TwipsRect{4080, 961, 247, 495}));
  EXPECT_EQ(window.Box(4), (TwipsRect{600 - kOffscreenOffset, 2000, 300, 400}));
  EXPECT_EQ(window.items[5].control.line, (LineEnds{295, 950, 555, 950}));
}

TEST_F(Scaling, PercentagesAreWholeNumbersOfTheRecordedInnerSize) {
  scaling.ScaleControls(window);
  window.inner_width = 9044;  // 99.99 %: 99
  window.inner_height = 5445 * 1.5;
  scaling.ScaleControls(window);
  EXPECT_EQ(window.Box(3),
            (TwipsRect{8161 * 99 / 100, 961 * 150 / 100, 495 * 99 / 100, 495 * 150 / 100}));
}

TEST_F(Scaling, ParkedControlScalesAndStaysParked) {
  scaling.ScaleControls(window);
  ScaleTo(2, 1);
  EXPECT_EQ(window.Box(4).left, -72600);  // 2400 - 75000
  ScaleTo(0.5, 1);
  EXPECT_EQ(window.Box(4).left, 600 - kOffscreenOffset);
}

TEST_F(Scaling, HundredPercentReturnsEveryControlToItsRecord) {
  const FakeScalableWindow design = window;
  scaling.ScaleControls(window);
  ScaleTo(0.37, 0.61);
  ScaleTo(3.3, 0.05);
  ScaleTo(1, 1);
  for (std::size_t i = 0; i < window.items.size(); ++i) {
    EXPECT_EQ(window.Box(i), design.Box(i)) << i;
  }
  EXPECT_EQ(window.items[5].control.line, design.items[5].control.line);
}

TEST_F(Scaling, ParkedLineEndsKeepTheirOffset) {
  window.AddLine("Line2", {-74000, 100, -73000, 300});
  scaling.ScaleControls(window);
  EXPECT_EQ(scaling.Controls()[6].left, 1000);
  EXPECT_EQ(scaling.Controls()[6].width, 2000);
  ScaleTo(2, 2);
  EXPECT_EQ(window.items[6].control.line, (LineEnds{-73000, 200, -71000, 600}));
}

TEST_F(Scaling, ControlsThatRefuseASizeStillTakeWhatTheyAccept) {
  window.items[2].refuses_height = true;  // a list of fixed height
  window.items[3].refuses_size = true;    // a control without a size
  scaling.ScaleControls(window);
  ScaleTo(0.5, 0.5);
  EXPECT_EQ(window.Box(2), (TwipsRect{1980, 2580, 547, 300}));
  EXPECT_EQ(window.Box(3), (TwipsRect{4080, 480, 495, 495}));
  EXPECT_EQ(window.Box(0), (TwipsRect{180, 60, 427, 187}));  // the others unaffected
}

TEST_F(Scaling, MinimisedWindowIsLeftAloneAndScaledOnRestore) {
  window.minimised = true;
  scaling.ScaleControls(window);
  EXPECT_TRUE(scaling.Forms().empty());  // not even recorded while minimised
  window.minimised = false;
  scaling.ScaleControls(window);
  window.minimised = true;
  ScaleTo(0.5, 1);
  EXPECT_EQ(window.moves, 5);  // the first call's moves only
  window.minimised = false;
  scaling.ScaleControls(window);
  EXPECT_EQ(window.Box(3).left, 4080);
}

TEST_F(Scaling, ArrayMembersAndLoneControlsAreFoundByTheirOwnKeys) {
  scaling.ScaleControls(window);
  // A control that was not there when the window was recorded stays where it is; so does an
  // array member with an index the record never saw.
  window.Add("Late", {500, 500, 100, 100});
  window.Add("Command1", {700, 700, 100, 100}, 7);
  ScaleTo(0.5, 0.5);
  EXPECT_EQ(window.Box(6), (TwipsRect{500, 500, 100, 100}));
  EXPECT_EQ(window.Box(7), (TwipsRect{700, 700, 100, 100}));
  EXPECT_EQ(window.Box(1).left, 600);  // its own record, not its array's first member's

  // Another window with controls of the same names has its own record.
  FakeScalableWindow other;
  other.name = "Other";
  other.inner_width = 1000;
  other.inner_height = 1000;
  other.Add("List1", {100, 100, 200, 200});
  scaling.ScaleControls(other);
  other.inner_width = 2000;
  scaling.ScaleControls(other);
  EXPECT_EQ(other.Box(0), (TwipsRect{200, 100, 400, 200}));
  EXPECT_EQ(scaling.Forms().size(), 2u);
}

TEST_F(Scaling, ExtremeSizesNeverLeaveANegativeSize) {
  scaling.ScaleControls(window);
  struct Case {
    const char* what;
    double inner_width, inner_height;
  } cases[] = {
      {"1 x 1 pixels", 15, 15},
      {"no inner area at all", 0, 0},
      {"a client area reported negative", -30, -30},
      {"100000 twips", 100000, 100000},
      {"far beyond any screen", 1e12, 1e12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window.inner_width = c.inner_width;
    window.inner_height = c.inner_height;
    scaling.ScaleControls(window);
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_GE(window.Box(i).width, 0) << i;
      EXPECT_GE(window.Box(i).height, 0) << i;
    }
  }
  ScaleTo(0, 0);
  EXPECT_EQ(window.Box(3), (TwipsRect{0, 0, 0, 0}));
}

TEST_F(Scaling, AWindowRecordedWithoutAnInnerAreaIsNeverMoved) {
  window.inner_width = 0;
  scaling.ScaleControls(window);
  window.inner_width = 9045;
  scaling.ScaleControls(window);
  EXPECT_EQ(window.moves, 0);
}

// The main window at a size of its own: its controls are the launcher's.
class ResizedMainWindow : public MainWindowControls {
 public:
  using MainWindowControls::MainWindowControls;
  static constexpr double kInnerWidth = 9045, kInnerHeight = 5445;
  double inner_width = kInnerWidth, inner_height = kInnerHeight;

  bool IsMinimised() override { return false; }
  TwipsRect OuterTwips() override { return {3615, 1500, 9165, 5850}; }
  double InnerWidthTwips() override { return inner_width; }
  double InnerHeightTwips() override { return inner_height; }
};

class MainWindowScaling : public LauncherRig {
 protected:
  MainWindowScaling() {
    StartWith("[G]\n" + Records(1, 32) + "count=32\n");
    drag.Attach([] {});
    scaling.ScaleControls(window);  // the record, as start-up makes it
  }
  void ScaleTo(int percent) {
    window.inner_width = ResizedMainWindow::kInnerWidth * percent / 100;
    window.inner_height = ResizedMainWindow::kInnerHeight * percent / 100;
    scaling.ScaleControls(window);
  }
  // Where a control designed at `design` is at `percent` of the window's size.
  static TwipsRect Scaled(const TwipsRect& design, int percent) {
    return {design.left * percent / 100, design.top * percent / 100, design.width * percent / 100,
            design.height * percent / 100};
  }
  // The control the frame's lines are drawn around (each 10 twips outside its edges).
  TwipsRect Framed() const {
    const HoverFrameLines& f = view.frame;
    const int left = f.top.x1 + 10, top = f.top.y1 + 10;
    return {left, top, f.right.x1 - 10 - left, f.bottom.y1 - 10 - top};
  }

  ResizedMainWindow window{model};
  LayoutScaling scaling;
  IconDrag drag{model, profile};
};

TEST_F(MainWindowScaling, HoverPressAndDragFramesSurroundTheScaledSlotOrTab) {
  struct Case {
    const char* what;
    std::function<void()> act;
    TwipsRect design;
  };
  const Case cases[] = {
      {"hover over slot 11", [this] { model.OnSlotMouseMove(11); }, SlotRect(11)},
      {"press on slot 20",
       [this] {
         model.OnSlotMouseMove(20);
         model.OnSlotPress(20, PointerButton::Left, false);
       },
       SlotRect(20)},
      {"hover over tab 7", [this] { model.OnTabMouseMove(7); }, PageTabRect(7)},
      {"Ctrl-drag from slot 1 over slot 26",
       [this] {
         model.OnSlotMouseMove(1);
         model.OnSlotPress(1, PointerButton::Left, true);
         drag.DragOverSlot(26);
       },
       SlotRect(26)},
  };
  for (int percent : {50, 150}) {
    ScaleTo(percent);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(percent) + " %");
      model.OnBackgroundMouseMove();
      ASSERT_FALSE(view.frame_visible);
      c.act();
      drag.DropOnBackground();
      ASSERT_TRUE(view.frame_visible);
      EXPECT_EQ(Framed(), Scaled(c.design, percent));
    }
  }
}

TEST_F(MainWindowScaling, AFrameShownFollowsItsControlWhenTheWindowIsScaled) {
  model.OnSlotMouseMove(5);
  ASSERT_EQ(Framed(), SlotRect(5));
  ScaleTo(150);
  EXPECT_EQ(view.places.at({LauncherControl::Slot, 5}), Scaled(SlotRect(5), 150))
      << "the slot is drawn where the frame is";
  EXPECT_TRUE(view.frame_visible);
  EXPECT_EQ(Framed(), Scaled(SlotRect(5), 150));
  ScaleTo(100);
  EXPECT_EQ(Framed(), SlotRect(5));
  // The drag's "already around this slot" test goes by the slot's place now.
  ScaleTo(50);
  model.OnSlotPress(5, PointerButton::Left, true);
  drag.DragOverSlot(6);
  const int frames = view.frame_sets;
  drag.DragOverSlot(6);
  EXPECT_EQ(view.frame_sets, frames);
  EXPECT_EQ(Framed(), Scaled(SlotRect(6), 50));
}

}  // namespace
}  // namespace zevo::testing
