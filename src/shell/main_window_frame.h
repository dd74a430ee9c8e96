#pragma once
// The main window as start-up, shutdown and the tray see it: its handle, its outer rectangle in
// twips, and showing and hiding. The Win32 main window implements it; tests use a recording fake.
#include "ports/types.h"

namespace zevo {

// A rectangle on the screen (a window, a monitor's work area), in twips.
struct ScreenRect {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  bool operator==(const ScreenRect&) const = default;
};

class MainWindowFrame {
 public:
  virtual ~MainWindowFrame() = default;
  virtual WindowId Id() const = 0;

  // The outer rectangle (frame included), in twips of the window's current DPI. While the
  // window is minimised (or hidden in the tray after a minimise) this is the rectangle it has
  // when restored, not the minimised one.
  virtual double HeightTwips() = 0;
  virtual double WidthTwips() = 0;
  virtual double LeftTwips() = 0;
  virtual double TopTwips() = 0;
  virtual void SetHeightTwips(double twips) = 0;
  virtual void SetWidthTwips(double twips) = 0;
  virtual void SetLeftTwips(double twips) = 0;
  virtual void SetTopTwips(double twips) = 0;

  // Whether any part of the outer rectangle lies on a monitor.
  virtual bool OnAnyMonitor() = 0;
  // The work area (the monitor without the taskbar) of the monitor nearest to the window.
  virtual ScreenRect NearestWorkArea() = 0;

  virtual void Hide() = 0;
  // Shows the window in its restored state (out of the minimised state, not maximised).
  virtual void ShowRestored() = 0;
  // Dispatches the messages already waiting, so a long handler does not freeze the window.
  virtual void LetMessagesRun() = 0;
};

}  // namespace zevo
