#pragma once
// The main window's size and place in the settings file: "h", "w", "l", "t" in twips.
#include <string>

#include "shell/main_window_frame.h"
#include "shell/settings_keys.h"

namespace zevo {

// The text of a single-precision number, as the program has always written sizes: up to seven
// significant digits, fraction digits only when there are any ("5850", "1234.5", "-375").
std::string SingleText(double value);

// The geometry as start-up reads it: "h", "w", "l" as text, "t" as a whole number (0 when it is
// no number).
struct SavedGeometry {
  std::string height, width, left;
  int top = 0;
};
SavedGeometry ReadGeometry(Settings& settings);

// Applies height, width, left, top, in this order. The first value that is no number stops it, and
// the window keeps its designed size and place for the values not applied.
void ApplyGeometry(const SavedGeometry& saved, MainWindowFrame& frame);

// A window that lies on no monitor (its monitor was removed, "l" or "t" were edited by hand)
// comes back onto the work area of the nearest monitor, keeping its size; a window on a monitor
// stays where it is.
void KeepOnScreen(MainWindowFrame& frame);

// Where a window of `window`'s size goes inside `work`: the nearest place that lies wholly
// inside it, or its top left corner when the window is larger than the work area.
ScreenRect PlaceInside(const ScreenRect& window, const ScreenRect& work);

// Writes height, width, left and top, in this order.
void SaveGeometry(MainWindowFrame& frame, Settings& settings);

}  // namespace zevo
