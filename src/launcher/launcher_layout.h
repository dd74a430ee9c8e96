#pragma once
// The main window's design layout in twips (1440 per inch), before any proportional scaling.
// Views convert to pixels through the window's DPI; models reason in these units.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/twips.h"

namespace zevo {

inline constexpr int kDesignWindowWidth = 9165;
inline constexpr int kDesignWindowHeight = 5850;
inline constexpr int kDesignWindowLeft = 3615;
inline constexpr int kDesignWindowTop = 1500;
inline constexpr int kGroupButtonCount = 10;
inline constexpr Colour kGroupButtonBack{236, 235, 230};
inline constexpr Colour kFrameLight{192, 192, 192};
inline constexpr Colour kFrameDark{99, 99, 99};

TwipsRect GroupButtonRect(int k);  // k = 1..10
TwipsRect GroupListRect();
TwipsRect PageTabRect(int k);  // k = 1..10
TwipsRect SlotRect(int slot);  // slot = 1..32, 8 to a row
TwipsRect CaptionRect(int slot);
TwipsRect StatusLineRect();

// The launcher's controls that have a place of their own, each numbered from 1 within its kind
// (group buttons and page tabs 1..10, slots and captions 1..32); the group list and the status
// line are one each, numbered 0.
enum class LauncherControl { GroupButton, GroupList, PageTab, Slot, Caption, StatusLine };
// The control's place as designed; an empty place for a number its kind does not have.
TwipsRect DesignPlace(LauncherControl control, int index);

// Where the launcher's controls are now: their design places until proportional scaling gives
// them others. The highlight frame, the cells drawn and the pointer's hits all go by these.
class LauncherPlaces {
 public:
  LauncherPlaces();
  TwipsRect Of(LauncherControl control, int index) const;
  // False when the control was there already or there is no such control.
  bool Set(LauncherControl control, int index, const TwipsRect& place);

 private:
  // Ten group buttons and tabs, 32 slots and captions, the list and the status line.
  static constexpr std::size_t kCount = 2 * 10 + 2 * 32 + 2;
  std::array<TwipsRect, kCount> places_{};
};

// One line of the highlight frame, from (x1, y1) to (x2, y2) in twips.
struct FrameLine {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour;
  int weight = 1;  // pixels at 96 DPI: the keyboard's frame is drawn heavier than the mouse's
  bool operator==(const FrameLine&) const = default;
};
struct HoverFrameLines {
  FrameLine top, bottom, left, right;
  bool operator==(const HoverFrameLines&) const = default;
};
// The four lines around a control, keeping the colours they have.
HoverFrameLines FrameAround(const TwipsRect& control, const HoverFrameLines& current);
// The raised look the frame takes each time it is hidden.
HoverFrameLines RaisedFrameColours(const HoverFrameLines& current);

// The window's place in twips, and where it goes when a launch slides it out of sight at the
// screen edge it is docked at, leaving a strip of 40 twips. A window docked at no edge is
// docked at the top first. `tolerance` absorbs the rounding of a position that came back from
// pixels (one pixel's worth of twips).
struct WindowPlacement {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const WindowPlacement&) const = default;
};
WindowPlacement SlideOutOfSight(WindowPlacement window, int screen_width, int tolerance = 0);

}  // namespace zevo
