#pragma once
// The window manager as the models need it.
#include <string>

#include "ports/types.h"

namespace zevo {

// The z-order places SetWindowPos takes.
enum class ZOrder : int { Top = 0, Topmost = -1, NotTopmost = -2 };

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

// How far a window's visible frame lies inside its rectangle on each side, in pixels. Windows 10
// and 11 draw no part of a sizeable window's resize border: the rectangle reaches beyond what
// the user sees (about 7 pixels at 96 DPI, on every side but the top).
struct FrameInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const FrameInsets&) const = default;
};

// The frame the user sees of a window whose rectangle is `window`.
inline Rect VisibleFrame(const Rect& window, const FrameInsets& inset) {
  return {window.left + inset.left, window.top + inset.top, window.right - inset.right,
          window.bottom - inset.bottom};
}

class WindowPort {
 public:
  virtual ~WindowPort() = default;
  // Moves the window within the z-order without moving or sizing it.
  virtual void SetZOrder(WindowId window, ZOrder place, bool show_window = false) = 0;
  // Lets the user drag the window with the mouse until the button is released.
  virtual void BeginDrag(WindowId window) = 0;
  // The window's title; "" when the window does not exist.
  virtual std::string Title(WindowId window) = 0;
  // Whether the window exists and is a main window of this program (its window class).
  virtual bool IsOurMainWindow(WindowId window) = 0;
  virtual void ShowNormal(WindowId window) = 0;
  // Moves the window's top-left corner to a screen position in pixels; keeps size and z-order.
  virtual void MoveTo(WindowId window, Point pixels) = 0;
  virtual WindowId Foreground() = 0;
  virtual Point CursorPos() = 0;
  // The work area of the primary screen, in pixels.
  virtual Rect ScreenRect() = 0;
  // The window's class name (up to 255 characters); "" when the window does not exist.
  virtual std::string ClassName(WindowId window) = 0;
  virtual void ShowMaximised(WindowId window) = 0;
  // The window's visible frame inside its rectangle; all zero where the system does not say
  // (then the rectangle is what the user sees).
  virtual FrameInsets FrameInset(WindowId window) = 0;
  // The front-most shown top-level window, owned by no other, of a running program whose file
  // is `program` (the same path in any letter case); kNoWindow when no such program runs.
  virtual WindowId ProgramWindow(const std::string& program) = 0;
  // Restores the window when it is minimised and brings it to the front.
  virtual void BringToFront(WindowId window) = 0;
};

}  // namespace zevo
