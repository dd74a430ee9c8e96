// Docking the main window at a screen edge: the step's arithmetic at three DPIs, the choice of
// monitor, the timers and switches, and the empty-area handlers it shares with the launcher.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_docking_host.h"
#include "fakes/fake_panel_view.h"
#include "fakes/settings_file_rig.h"
#include "launcher_rig.h"
#include "settings/edge_docking.h"
#include "settings/main_area.h"

namespace zevo::testing {
namespace {

constexpr std::array<int, 3> kDpis{96, 144, 192};

// One value per DPI of kDpis.
struct PerDpi {
  int at96, at144, at192;
  int At(std::size_t i) const { return i == 0 ? at96 : i == 1 ? at144 : at192; }
};

// A scene on a 1280 x 800 screen at 96 DPI, with every place and size scaled to the DPI, so the
// same case holds on a larger screen of higher density. The window is 9000 x 5850 twips unless
// a case says otherwise.
struct StepCase {
  const char* what;
  Point window;                // top-left, in pixels at 96 DPI
  Point cursor;                // pixels at 96 DPI
  std::optional<PerDpi> x, y;  // where the step puts the window; none: that coordinate stays
  bool moves = true;
  bool minimised = false;
  int width = 600, height = 390;  // pixels at 96 DPI
  bool settles = true;            // a second step from the result changes nothing
};

DockScene Scene(const StepCase& c, int dpi) {
  auto px = [dpi](int at96) { return at96 * dpi / 96; };
  return {Point{px(c.cursor.x), px(c.cursor.y)},
          Rect{px(c.window.x), px(c.window.y), px(c.window.x + c.width), px(c.window.y + c.height)},
          c.minimised, Rect{0, 0, px(1280), px(800)}, dpi};
}

TEST(EdgeDockStepTest, RevealsAndHidesAtTheTopLeftAndRightEdges) {
  // Hidden strips: 25 twips (2, 2 and 3 pixels); revealed: 10 twips beyond the edge (1 pixel).
  const PerDpi hidden_top{-388, -583, -777};    // 25 - 5850 twips
  const PerDpi hidden_left{-598, -898, -1197};  // 25 - 9000 twips
  const PerDpi hidden_right{1278, 1918, 2557};  // screen width - 25 twips
  const PerDpi revealed{-1, -1, -1};            // -10 twips
  const StepCase cases[] = {
      {"cursor on the top strip reveals", {340, -386}, {500, 0}, std::nullopt, revealed},
      {"cursor away from a top window hides it", {340, 0}, {500, 600}, std::nullopt, hidden_top},
      {"a window near the left edge hides there", {2, 200}, {900, 600}, hidden_left, std::nullopt},
      {"cursor on the left strip reveals", {-596, 200}, {1, 300}, revealed, std::nullopt},
      {"a window reaching the right edge hides there",
       {680, 200},
       {100, 100},
       hidden_right,
       std::nullopt},
      {"cursor on the right strip reveals",
       {1276, 200},
       {1278, 300},
       PerDpi{681, 1021, 1361},
       std::nullopt},
      {"a window in the middle stays", {340, 200}, {100, 100}, std::nullopt, std::nullopt, false},
      {"a minimised window is never moved",
       {340, 0},
       {100, 600},
       std::nullopt,
       std::nullopt,
       false,
       true},
      {"the rectangle's own edge is outside it", {340, -386}, {340, 0}, std::nullopt, hidden_top},
      {"a corner window hides at the top first", {0, 0}, {900, 600}, std::nullopt, hidden_top},
      {"the bottom edge is never used", {340, 410}, {100, 100}, std::nullopt, std::nullopt, false},
      {"a window off every edge reveals at the top",
       {-100, -100},
       {500, 500},
       std::nullopt,
       revealed,
       true,
       false,
       1480,
       1000},
      {"a window off the screen to the right comes back",
       {1400, 100},
       {100, 100},
       PerDpi{680, 1020, 1360},
       std::nullopt,
       true,
       false,
       600,
       390,
       false},
      {"a window off the screen above and left comes back",
       {-700, -500},
       {100, 100},
       PerDpi{0, 0, 0},
       PerDpi{0, 0, 0},
       true,
       false,
       600,
       390,
       false},
  };
  for (std::size_t d = 0; d < kDpis.size(); ++d) {
    const int dpi = kDpis[d];
    for (const StepCase& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(dpi) + " DPI");
      DockScene scene = Scene(c, dpi);
      const auto next = EdgeDockStep(scene);
      ASSERT_EQ(next.has_value(), c.moves);
      if (!next) continue;
      EXPECT_EQ(next->x, c.x ? c.x->At(d) : scene.window.left);
      EXPECT_EQ(next->y, c.y ? c.y->At(d) : scene.window.top);
      if (!c.settles) continue;
      const int w = scene.window.Width(), h = scene.window.Height();
      scene.window = {next->x, next->y, next->x + w, next->y + h};
      EXPECT_EQ(EdgeDockStep(scene), std::nullopt) << "a second step moved it again";
    }
  }
}

TEST(EdgeDockStepTest, EdgeThresholdsAreFourPixelsAtTheTopAndLeftAndFourTwipsAtTheRight) {
  struct Case {
    const char* what;
    Rect window;  // pixels, on a screen of 1920 x 1080 pixels at any DPI
    bool moves;
  };
  const Case cases[] = {
      {"top at 4 pixels", {300, 4, 900, 394}, true},
      {"top and left at 5 pixels", {5, 5, 605, 395}, false},
      {"left edge at pixel 3", {3, 200, 603, 590}, true},
      {"left edge at 4 pixels", {4, 200, 604, 590}, true},
      {"right edge at the screen's width", {1320, 200, 1920, 590}, true},
      {"right edge one pixel short", {1319, 200, 1919, 590}, false},
  };
  for (int dpi : kDpis) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(dpi) + " DPI");
      const DockScene scene{{960, 1000}, c.window, false, {0, 0, 1920, 1080}, dpi};
      EXPECT_EQ(EdgeDockStep(scene).has_value(), c.moves);
    }
  }
}

TEST(EdgeDockStepTest, MeasuresAgainstTheWindowsOwnMonitor) {
  // A second monitor left of the primary one, so its coordinates are negative.
  const Rect second{-1280, 0, 0, 800};
  EXPECT_EQ(EdgeDockStep({{-100, 700}, {-1000, 0, -400, 390}, false, second, 96}),
            (Point{-1000, -388}));
  EXPECT_EQ(EdgeDockStep({{-100, 700}, {-1278, 200, -678, 590}, false, second, 96}),
            (Point{-1280 - 598, 200}));
  EXPECT_EQ(EdgeDockStep({{-1, 300}, {-2, 200, 598, 590}, false, second, 96}),
            (Point{-600 + 1, 200}));  // revealed at its right edge, 10 twips beyond
}

TEST(EdgeDockStepTest, StartHidesAtTheTopLeavingTheStrip) {
  // 5850 twips high: the top goes to -5825 twips.
  EXPECT_EQ(HiddenAtTop({100, 300, 711, 690}, {0, 0, 1280, 800}, 96), (Point{100, -388}));
  EXPECT_EQ(HiddenAtTop({100, 300, 1016, 885}, {0, 0, 1920, 1200}, 144), (Point{100, -583}));
  EXPECT_EQ(HiddenAtTop({100, 300, 711, 690}, {1280, -200, 2560, 600}, 96), (Point{100, -588}));
}

TEST(EdgeDockStepTest, TheStripAndTheOverhangAreTheVisibleFramesWhereTheRectangleIsLarger) {
  // Windows 10 and 11 draw no part of a sizeable window's resize border: its rectangle reaches
  // beyond the frame the user sees (7 pixels a side here). Whatever the border, 25 twips of the
  // visible frame stay on the screen, and a revealed frame lies 10 twips beyond the edge.
  const FrameInsets inset{7, 7, 7, 7};
  using Measure = int (*)(const Rect& visible, const Rect& screen);
  using Place = Point (*)(const Rect& visible, const Rect& screen);
  struct EdgeCase {
    const char* edge;
    Place touching;  // the visible frame's top-left when it touches the edge
    Measure on_screen;
    Measure beyond;
    Place on_strip;  // a pointer over the part on the screen
  };
  const EdgeCase cases[] = {
      {"top",
       [](const Rect& v, const Rect& s) {
         return Point{v.left, s.top};
       },
       [](const Rect& v, const Rect& s) { return v.bottom - s.top; },
       [](const Rect& v, const Rect& s) { return s.top - v.top; },
       [](const Rect& v, const Rect&) {
         return Point{v.left + 50, v.bottom - 1};
       }},
      {"left",
       [](const Rect& v, const Rect& s) {
         return Point{s.left + 2, v.top};
       },
       [](const Rect& v, const Rect& s) { return v.right - s.left; },
       [](const Rect& v, const Rect& s) { return s.left - v.left; },
       [](const Rect& v, const Rect&) {
         return Point{v.right - 1, v.top + 50};
       }},
      {"right",
       [](const Rect& v, const Rect& s) {
         return Point{s.right - v.Width(), v.top};
       },
       [](const Rect& v, const Rect& s) { return s.right - v.left; },
       [](const Rect& v, const Rect& s) { return v.right - s.right; },
       [](const Rect& v, const Rect&) {
         return Point{v.left + 1, v.top + 50};
       }},
  };
  for (int dpi : kDpis) {
    auto px = [dpi](int at96) { return at96 * dpi / 96; };
    const Rect screen{0, 0, px(1280), px(800)};
    const double strip = 25.0 * dpi / 1440, overhang = 10.0 * dpi / 1440;  // in pixels
    const Point away{px(640), px(700)};
    for (const EdgeCase& c : cases) {
      SCOPED_TRACE(std::string(c.edge) + " at " + std::to_string(dpi) + " DPI");
      Rect window{px(340), px(200), px(340 + 600), px(200 + 390)};
      auto step = [&](const Point& cursor) {
        const auto next = EdgeDockStep({cursor, window, false, screen, dpi, inset});
        if (next) window = {next->x, next->y, next->x + window.Width(), next->y + window.Height()};
        return next.has_value();
      };
      auto visible = [&] { return VisibleFrame(window, inset); };
      const Point start = c.touching(visible(), screen);
      window = {start.x - inset.left, start.y - inset.top, start.x - inset.left + window.Width(),
                start.y - inset.top + window.Height()};

      ASSERT_TRUE(step(away));
      EXPECT_NEAR(c.on_screen(visible(), screen), strip, 1.0) << "hidden";
      EXPECT_FALSE(step(away));
      ASSERT_TRUE(step(c.on_strip(visible(), screen)));
      EXPECT_NEAR(c.beyond(visible(), screen), overhang, 1.0) << "revealed";
      EXPECT_FALSE(step(c.on_strip(visible(), screen)));
      ASSERT_TRUE(step(away));
      EXPECT_NEAR(c.on_screen(visible(), screen), strip, 1.0) << "hidden again";
    }
  }
}

TEST(ChooseScreenTest, KeepsTheDockingMonitorWhileTheWindowOverlapsIt) {
  const Rect left{0, 0, 1280, 800}, right{1280, 0, 2560, 800};
  const std::vector<Rect> both{left, right};
  // Hidden at the left edge of the right monitor: mostly on the left one.
  const Rect hidden{1282 - 600, 200, 1282, 590};
  EXPECT_EQ(*ChooseScreen(hidden, both, right), right);
  EXPECT_EQ(*ChooseScreen(hidden, both, std::nullopt), left);
  // Dragged wholly onto the left monitor: that one from now on.
  EXPECT_EQ(*ChooseScreen({100, 100, 700, 490}, both, right), left);
  // The docking monitor was removed: the one the window overlaps, else the nearest.
  EXPECT_EQ(*ChooseScreen(hidden, {left}, right), left);
  EXPECT_EQ(*ChooseScreen({1400, 100, 2000, 490}, {left}, right), left);
  EXPECT_EQ(*ChooseScreen({3000, 100, 3600, 490}, both, std::nullopt), right);
  EXPECT_EQ(ChooseScreen(hidden, {}, right), nullptr);
}

// The file system counts every look at the settings file, reads and change checks alike.
class Docking : public ::testing::Test, protected SettingsFileRig {
 protected:
  // The tick the 150 ms timer runs; it must be running.
  void Tick() { ASSERT_TRUE(timers.Fire(EdgeDocking::kTickTimer)); }
  // The window reports the pointer over it (or a move), and the next tick runs.
  void WakeAndTick() {
    docking.Wake();
    Tick();
  }

  FakeDockingHost host;
  FakeUiTimers timers;
  EdgeDocking docking{settings, host, timers};
};

TEST_F(Docking, StartHidesAtTheTopAfterThirteenHundredMillisecondsThenTicksEvery150) {
  docking.ScheduleStart();
  ASSERT_TRUE(timers.IsPending(EdgeDocking::kStartTimer));
  EXPECT_EQ(timers.pending[EdgeDocking::kStartTimer].milliseconds, 1300);
  EXPECT_FALSE(docking.Active());
  EXPECT_TRUE(host.moves.empty());

  timers.Fire(EdgeDocking::kStartTimer);
  EXPECT_EQ(host.window.top, -388);  // -5825 twips: a strip of 25 twips stays
  EXPECT_TRUE(docking.Active());
  EXPECT_EQ(timers.pending[EdgeDocking::kTickTimer].milliseconds, 150);
  EXPECT_TRUE(timers.pending[EdgeDocking::kTickTimer].repeating);

  host.cursor = {500, 0};  // the top screen row, over the strip
  Tick();
  EXPECT_EQ(host.window.top, -1);  // -10 twips
  host.cursor = {500, 600};
  Tick();
  EXPECT_EQ(host.window.top, -388);

  docking.StartEdgeDocking();  // runs once a run
  EXPECT_EQ(host.moves.size(), 3u);
}

TEST_F(Docking, StartAndTicksMeasureTheVisibleFrame) {
  // As Windows 10 and 11 report a sizeable window: an invisible border left, right and below.
  host.inset = {7, 0, 7, 7};
  docking.StartEdgeDocking();
  EXPECT_EQ(VisibleFrame(host.window, host.inset).bottom, 2);  // 25 twips
  EXPECT_EQ(host.window.bottom, 9);

  host.cursor = {500, 1};  // over the visible strip
  WakeAndTick();
  EXPECT_EQ(host.window.top, -1);               // -10 twips
  host.cursor = {500, host.window.bottom - 3};  // over the invisible border only
  Tick();
  EXPECT_EQ(VisibleFrame(host.window, host.inset).bottom, 2);
  Tick();
  EXPECT_FALSE(docking.Ticking()) << "the pointer is away from the window the user sees";
}

TEST_F(Docking, AnIdleTickMovesNothingReadsNoSettingsAndLetsTheTicksRest) {
  Seed("[TAVO]\r\nwindows=4\r\n");
  docking.StartEdgeDocking();
  Tick();  // hidden already, the pointer away: nothing to do until something happens
  EXPECT_TRUE(docking.Active());
  EXPECT_FALSE(docking.Ticking());
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer));
  const std::size_t moves = host.moves.size();
  const int stamps = fs.stamps, reads = fs.reads, queries = host.monitor_queries;
  for (int i = 0; i < 20; ++i) WakeAndTick();
  EXPECT_EQ(host.moves.size(), moves);
  EXPECT_EQ(fs.stamps, stamps);
  EXPECT_EQ(fs.reads, reads);
  EXPECT_EQ(host.monitor_queries, queries);

  // The pointer reaches the strip: the window reports it and the next tick reveals.
  host.cursor = {500, 0};
  WakeAndTick();
  EXPECT_EQ(host.window.top, -1);
  Tick();  // the pointer inside: the ticks go on, to see it leave
  EXPECT_TRUE(docking.Ticking());
  host.cursor = {500, 600};
  Tick();
  EXPECT_EQ(host.window.top, -388);

  docking.SwitchOff();
  docking.Wake();  // no ticks while docking is off
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer));
}

TEST_F(Docking, WhileQuietThePointerAtTheEdgeDoesNotBringTheWindowOut) {
  docking.StartEdgeDocking();
  ASSERT_EQ(host.window.top, -388);
  docking.SetQuiet(true);  // a full-screen program came to the front
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer));
  host.cursor = {500, 0};  // over the strip
  docking.Wake();
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer)) << "no ticks while quiet";
  docking.Tick();  // one already queued when quiet began
  EXPECT_EQ(host.window.top, -388);
  docking.SwitchOff();
  docking.SwitchOn();  // the settings dialog closing in mode "4"
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer));

  docking.SetQuiet(false);
  Tick();
  EXPECT_EQ(host.window.top, -1);
}

TEST_F(Docking, MinimisedWindowIsLeftAlone) {
  docking.SwitchOn();
  host.window = {300, 0, 900, 390};
  host.minimised = true;
  Tick();
  EXPECT_TRUE(host.moves.empty());
  host.minimised = false;
  WakeAndTick();  // restoring moves the window, which it reports
  EXPECT_EQ(host.moves.size(), 1u);
}

TEST_F(Docking, SwitchesTurnTheTickOnAndOffAndTheEmptyAreaOnlyOnInModeFour) {
  docking.SwitchOn();
  docking.SwitchOn();
  EXPECT_EQ(timers.requests[EdgeDocking::kTickTimer], 1);  // one timer, not one per switch
  docking.SwitchOff();
  EXPECT_FALSE(docking.Active());
  EXPECT_FALSE(timers.IsPending(EdgeDocking::kTickTimer));

  struct Case {
    const char* file;
    bool switches_on;
  } cases[] = {{"[TAVO]\r\nwindows=4\r\n", true},
               {"[TAVO]\r\nwindows=3\r\n", false},
               {"[TAVO]\r\nwindows=4.0\r\n", false},  // a text test
               {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Seed(c.file);
    docking.SwitchOff();
    docking.OnMainAreaMouseMove();
    EXPECT_EQ(docking.Active(), c.switches_on);
    EXPECT_EQ(timers.IsPending(EdgeDocking::kTickTimer), c.switches_on);
    docking.SwitchOn();
    docking.OnMainAreaMouseMove();  // never switches it off
    EXPECT_TRUE(docking.Active());
  }
}

TEST_F(Docking, ComesBackOntoAMonitorThatExistsWhenItsMonitorIsRemoved) {
  host.monitors = {{0, 0, 1280, 800}, {1280, 0, 2560, 800}};
  host.window = {1600, 100, 2200, 490};
  docking.StartEdgeDocking();
  ASSERT_EQ(host.window.top, -388);
  host.cursor = {1000, 700};  // on the remaining monitor

  host.monitors = {{0, 0, 1280, 800}};
  docking.OnDisplayChanged();
  Tick();
  EXPECT_EQ(host.window, (Rect{680, 0, 1280, 390}));
  Tick();  // and docks at the edge it now touches
  EXPECT_EQ(host.window.top, -388);
  EXPECT_GT(host.window.bottom, 0);
  EXPECT_LE(host.window.right, 1280);
}

TEST_F(Docking, HiddenAtTheLeftOfTheRightMonitorStaysThere) {
  // Mostly on the left monitor while hidden; it must not jump over to that one.
  host.monitors = {{0, 0, 1280, 800}, {1280, 0, 2560, 800}};
  host.window = {1282, 200, 1882, 590};
  docking.SwitchOn();
  Tick();
  EXPECT_EQ(host.window.left, 1280 - 598);
  for (int i = 0; i < 5; ++i) WakeAndTick();
  EXPECT_EQ(host.window.left, 1280 - 598);
  host.cursor = {1281, 300};
  WakeAndTick();
  EXPECT_EQ(host.window.left, 1279);
}

// The main window's empty area: launcher and docking behind one handler per mouse event.
class EmptyArea : public LauncherRig {
 protected:
  FakeDockingHost dock_host;
  FakeUiTimers timers;
  EdgeDocking docking{settings, dock_host, timers};
  MainArea area{model, docking, memory};
};

TEST_F(EmptyArea, MouseMoveHidesTheFrameClearsTheIconAndSwitchesDockingOnInModeFour) {
  StartWith("[TAVO]\nwindows=4\n[G]\n1=C:\\a.exe\n1m=a\n");
  model.OnSlotMouseMove(1);
  ASSERT_TRUE(view.frame_visible);
  const int trims = memory.trims;
  area.OnMouseMove();
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(model.HoverPath(), "");
  EXPECT_EQ(model.CurrentDropMode(), DropMode::FirstFree);
  EXPECT_TRUE(docking.Active());
  EXPECT_EQ(memory.trims, trims + 1);

  StartWith("[TAVO]\nwindows=2\n");
  docking.SwitchOff();
  area.OnMouseMove();
  EXPECT_FALSE(docking.Active());
}

TEST_F(EmptyArea, LeftPressDragsTheWindowOtherButtonsDoNot) {
  StartWith("[G]\n1=C:\\a.exe\n");
  area.OnButtonDown(PointerButton::Right);
  area.OnButtonDown(PointerButton::Middle);
  EXPECT_TRUE(windows.calls.empty());
  area.OnButtonDown(PointerButton::Left);
  EXPECT_TRUE(view.move_cursor);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"drag 4660"});
}

TEST_F(EmptyArea, RightReleaseOpensTheIconMenuWithLocateDisabledOverNoIcon) {
  model.Commands().Register(LauncherCommand::Locate, [] {});
  model.Commands().Register(LauncherCommand::DeleteIcon, [] {});
  StartWith("[G]\n1=C:\\a.exe\n1m=a\n");
  model.OnSlotPress(1, PointerButton::Right, false);  // over an icon: everything enabled
  ASSERT_TRUE(model.CommandEnabled(LauncherCommand::Locate));
  ASSERT_TRUE(model.CommandEnabled(LauncherCommand::EditIcon));
  const int menus = view.icon_menus;

  area.OnMouseMove();
  area.OnButtonUp(PointerButton::Left);
  EXPECT_EQ(view.icon_menus, menus);
  area.OnButtonUp(PointerButton::Right);
  EXPECT_EQ(view.icon_menus, menus + 1);
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::Locate));
  EXPECT_FALSE(model.CommandEnabled(LauncherCommand::EditIcon));

  // Released with an icon still under the pointer: 定位图标 comes back.
  model.OnSlotMouseMove(1);
  area.OnButtonUp(PointerButton::Right);
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::Locate));
}

}  // namespace
}  // namespace zevo::testing
