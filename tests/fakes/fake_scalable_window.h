#pragma once
// A window in memory. Its controls take every move unless told to refuse a size.
#include <optional>
#include <string>
#include <vector>

#include "settings/layout_scaling.h"

namespace zevo::testing {

class FakeScalableWindow : public ScalableWindow {
 public:
  struct Item {
    ScalableControl control;
    bool refuses_height = false;
    bool refuses_size = false;
    bool integral_height = true;
  };

  std::string name = "MainWindow";
  bool minimised = false;
  TwipsRect outer{3615, 1500, 9165, 5850};
  double inner_width = 9045, inner_height = 5445;
  std::vector<Item> items;
  int moves = 0;

  void Add(const std::string& control, TwipsRect box, std::optional<int> index = std::nullopt) {
    items.push_back({ScalableControl{control, index, false, true, box, {}}});
  }
  void AddLine(const std::string& control, LineEnds ends) {
    items.push_back({ScalableControl{control, std::nullopt, true, true, {}, ends}});
  }
  TwipsRect Box(std::size_t i) const { return items.at(i).control.box; }

  std::string Name() override { return name; }
  bool IsMinimised() override { return minimised; }
  TwipsRect OuterTwips() override { return outer; }
  double InnerWidthTwips() override { return inner_width; }
  double InnerHeightTwips() override { return inner_height; }
  int ControlCount() override { return static_cast<int>(items.size()); }
  ScalableControl Control(int i) override { return items.at(i).control; }
  bool MoveControl(int i, int left, int top, std::optional<int> width,
                   std::optional<int> height) override {
    Item& item = items.at(i);
    if ((item.refuses_size && (width || height)) || (item.refuses_height && height)) return false;
    ++moves;
    TwipsRect& box = item.control.box;
    box.left = left;
    box.top = top;
    if (width) box.width = *width;
    if (height) box.height = *height;
    return true;
  }
  bool SetLineEnds(int i, const LineEnds& ends) override {
    items.at(i).control.line = ends;
    return true;
  }
  void TurnOffIntegralHeight(int i) override { items.at(i).integral_height = false; }
};

}  // namespace zevo::testing
