#pragma once
// A main window that records what was done to it, into a journal a test may share with hooks
// so that the order of everything start-up and shutdown do can be read in one list.
#include <string>
#include <vector>

#include "shell/main_window_frame.h"

namespace zevo::testing {

class FakeMainWindowFrame : public MainWindowFrame {
 public:
  explicit FakeMainWindowFrame(std::vector<std::string>& journal, WindowId id = 4242)
      : journal_(journal), id_(id) {}

  double height = 5850, width = 9165, left = 3615, top = 1500;
  bool visible = false;
  // The screens: one 1280 x 800 monitor at 96 DPI with a 40-pixel taskbar at the bottom, unless
  // a test says otherwise.
  struct Monitor {
    ScreenRect screen, work;
  };
  std::vector<Monitor> monitors = {
      Monitor{ScreenRect{0, 0, 19200, 12000}, ScreenRect{0, 0, 19200, 11400}}};

  WindowId Id() const override { return id_; }
  double HeightTwips() override { return height; }
  double WidthTwips() override { return width; }
  double LeftTwips() override { return left; }
  double TopTwips() override { return top; }
  void SetHeightTwips(double twips) override {
    height = twips;
    journal_.push_back("height " + Text(twips));
  }
  void SetWidthTwips(double twips) override {
    width = twips;
    journal_.push_back("width " + Text(twips));
  }
  void SetLeftTwips(double twips) override {
    left = twips;
    journal_.push_back("left " + Text(twips));
  }
  void SetTopTwips(double twips) override {
    top = twips;
    journal_.push_back("top " + Text(twips));
  }
  bool OnAnyMonitor() override {
    for (const auto& m : monitors) {
      if (left < m.screen.Right() && left + width > m.screen.left && top < m.screen.Bottom() &&
          top + height > m.screen.top) {
        return true;
      }
    }
    return false;
  }
  // Nearest by the distance between the centres: enough for the layouts the tests use.
  ScreenRect NearestWorkArea() override {
    const Monitor* nearest = &monitors.front();
    double best = -1;
    for (const auto& m : monitors) {
      const double dx = (m.screen.left + m.screen.width / 2) - (left + width / 2);
      const double dy = (m.screen.top + m.screen.height / 2) - (top + height / 2);
      const double distance = dx * dx + dy * dy;
      if (best < 0 || distance < best) {
        best = distance;
        nearest = &m;
      }
    }
    return nearest->work;
  }
  void Hide() override {
    visible = false;
    journal_.push_back("hide window");
  }
  void ShowRestored() override {
    visible = true;
    journal_.push_back("show window");
  }
  void LetMessagesRun() override { journal_.push_back("let messages run"); }

 private:
  static std::string Text(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }
  std::vector<std::string>& journal_;
  WindowId id_;
};

}  // namespace zevo::testing
