#pragma once
// The main window as edge docking sees it: a pointer, a frame and monitors the test sets, every
// move kept.
#include <vector>

#include "settings/edge_docking.h"

namespace zevo::testing {

class FakeDockingHost : public DockingHost {
 public:
  Point cursor{100, 700};
  Rect window{300, 100, 900, 490};  // 9000 x 5850 twips at 96 DPI
  FrameInsets inset;
  bool minimised = false;
  int dpi = 96;
  std::vector<Rect> monitors{{0, 0, 1280, 800}};
  std::vector<Point> moves;
  int monitor_queries = 0;

  Point CursorPos() override { return cursor; }
  Rect WindowRect() override { return window; }
  FrameInsets FrameInset() override { return inset; }
  bool IsMinimised() override { return minimised; }
  int Dpi() override { return dpi; }
  std::vector<Rect> Monitors() override {
    ++monitor_queries;
    return monitors;
  }
  void MoveTo(Point p) override {
    moves.push_back(p);
    window = {p.x, p.y, p.x + window.Width(), p.y + window.Height()};
  }
};

}  // namespace zevo::testing
