#pragma once
// Docking the main window at the top, left or right edge of its screen in the "hide" run state:
// while the mouse is away the window sits almost entirely off the screen, leaving a strip of 25
// twips, and it slides back into view when the mouse touches that strip.
//
// Units are mixed on purpose, because the thresholds were tuned that way: the window's place
// and size and the screen's width are compared in twips, while the "touches the edge" tests
// (4 pixels) and the cursor test use the pixels the system reports. Positions are worked out in
// twips and turned into pixels once, with the window's DPI.
//
// "The screen" is the monitor the window is on, its full area (taskbar included): on a single
// monitor that is the whole screen at (0, 0). "The window" is the frame the user sees: where the
// system draws a sizeable window's resize border invisibly, a strip measured on the window's
// rectangle would lie wholly inside that border and nothing of a hidden window would show.
#include <optional>
#include <vector>

#include "ports/window_port.h"
#include "shell/settings_keys.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

inline constexpr int kDockStartDelayMs = 1300;
inline constexpr int kDockTickMs = 150;
// The strip of a hidden window that stays on the screen, and how far beyond the edge a revealed
// window sits, in twips.
inline constexpr int kDockStripTwips = 25;
inline constexpr int kDockRevealOverhangTwips = 10;
// How close to the top or left edge a window counts as touching it, in pixels; to the right
// edge, in twips.
inline constexpr int kDockTouchPixels = 4;
inline constexpr int kDockTouchRightTwips = 4;

// What one docking step sees, all in screen pixels.
struct DockScene {
  Point cursor;
  Rect window;  // the outer rectangle
  bool minimised = false;
  Rect screen;  // the full area of the window's monitor
  int dpi = 96;
  FrameInsets inset;  // the visible frame inside `window`
};

// The arithmetic of each docking tick (Tick): where the window's top-left corner goes, in screen
// pixels, or nothing when it stays where it is. A window that lies entirely off `screen` is first
// brought back onto it, so a window docked on a monitor that was since removed cannot stay lost.
std::optional<Point> EdgeDockStep(const DockScene& scene);

// The arithmetic of StartEdgeDocking: the window's top-left corner once it is pushed up so only the
// bottom strip of its visible frame stays on `screen`.
Point HiddenAtTop(const Rect& window, const Rect& screen, int dpi, const FrameInsets& inset = {});

// The monitor docking measures against: the one it measured against last while the window
// still overlaps it (a hidden window is mostly off its monitor, often on a neighbour), else the
// one the window overlaps most, else the nearest. Null only when there is no monitor at all.
const Rect* ChooseScreen(const Rect& window, const std::vector<Rect>& monitors,
                         const std::optional<Rect>& last);

// The main window as docking needs it.
class DockingHost {
 public:
  virtual ~DockingHost() = default;
  virtual Point CursorPos() = 0;
  virtual Rect WindowRect() = 0;
  // The visible frame inside WindowRect.
  virtual FrameInsets FrameInset() = 0;
  virtual bool IsMinimised() = 0;
  virtual int Dpi() = 0;
  // The full areas of the monitors that exist now, in screen pixels.
  virtual std::vector<Rect> Monitors() = 0;
  // Moves the window's top-left corner (of WindowRect); keeps its size and its place in the
  // z-order.
  virtual void MoveTo(Point pixels) = 0;
};

class EdgeDocking {
 public:
  // Keys of the docking's timers in `timers`.
  static constexpr int kStartTimer = timer_key::kDockingStart;
  static constexpr int kTickTimer = timer_key::kDockingTick;

  EdgeDocking(Settings& settings, DockingHost& host, UiTimers& timers);

  // Start-up in mode "4": `StartEdgeDocking` 1300 ms from now.
  void ScheduleStart();
  // Hides the window at the top of its screen and switches docking on. Runs once a run.
  void StartEdgeDocking();

  // While docking is on, `Tick` runs every 150 ms. The settings dialog's closing step
  // switches it on in mode "4" and off otherwise (its StartEdgeDocking/StopEdgeDocking hooks).
  bool Active() const { return active_; }
  void SwitchOn();
  void SwitchOff();

  // A tick that finds the pointer outside the window and moves nothing would find the same
  // until the pointer reaches the window, the window moves or the monitors change: the ticks
  // rest until then, so an idle program does not wake up every 150 ms for nothing. The window
  // reports those events here; while docking is on, the ticks resume, the first 150 ms later.
  void Wake();
  bool Ticking() const { return ticking_; }

  // While a full-screen program is in front the pointer reaching the edge must not bring the
  // window out over it: the ticks rest and the window stays where it is. They resume when quiet
  // ends.
  void SetQuiet(bool quiet);
  bool Quiet() const { return quiet_; }

  // A mouse move over the main window's empty area switches docking on in mode "4".
  void OnMainAreaMouseMove();
  // Monitors were added, removed or rearranged.
  void OnDisplayChanged();

  // One docking step, every 150 ms while docking is on. Reads no settings; asks the system for the
  // monitors only after they changed, and moves the window only when its place changes.
  void Tick();

 private:
  const Rect* Screen(const Rect& window);

  Settings& settings_;
  DockingHost& host_;
  UiTimers& timers_;
  void StartTicking();
  void Rest();

  bool active_ = false;
  bool ticking_ = false;
  bool started_ = false;
  bool quiet_ = false;
  std::optional<std::vector<Rect>> monitors_;
  std::optional<Rect> last_screen_;
};

}  // namespace zevo
