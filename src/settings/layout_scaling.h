#pragma once
// Proportional layout scaling: with 比例缩小 on, a window's controls keep their
// proportions when the window is resized.
//
// The first call for a window records it and every control it has at that moment (its design
// layout, because start-up calls it before the saved size is applied). Every later call places
// each control at its recorded place and size times the ratio, as a whole-number percentage,
// between the window's inner size now and when it was recorded. Working from the record, never
// from the current places, keeps repeated resizing free of accumulated rounding.
//
// Everything is in whole twips: the windows of this program lay their controls out from twips
// at the window's DPI, so the record is taken from those twips and the view turns the result
// into pixels once.
//
// A control parked to the left of the window (negative left edge, out of sight) is recorded
// 75000 twips further right, like any visible control, and the offset is taken off again when
// it is placed, so it scales and stays parked.
#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/twips.h"

namespace zevo {

inline constexpr int kOffscreenOffset = 75000;

struct LineEnds {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const LineEnds&) const = default;
};

// A control as its window reports it, in twips relative to the window's inner area.
struct ScalableControl {
  std::string name;
  // The place in its control array; nullopt for a control that is not part of one.
  std::optional<int> index;
  bool is_line = false;
  // False for a control without a place (a timer, a menu): it is recorded with zeros and
  // never moved.
  bool has_place = true;
  TwipsRect box;  // controls other than lines
  LineEnds line;  // lines
};

// The window being scaled.
class ScalableWindow {
 public:
  virtual ~ScalableWindow() = default;
  virtual std::string Name() = 0;
  virtual bool IsMinimised() = 0;
  // The outer place and size, twips.
  virtual TwipsRect OuterTwips() = 0;
  // The inner (client) area's size, twips.
  virtual double InnerWidthTwips() = 0;
  virtual double InnerHeightTwips() = 0;
  // The controls, in the window's control order.
  virtual int ControlCount() = 0;
  virtual ScalableControl Control(int i) = 0;
  // Each returns false when the control refused the move as a whole (a list of fixed height
  // refuses a height, a control without a size any size); nothing of a refused move applies.
  virtual bool MoveControl(int i, int left, int top, std::optional<int> width,
                           std::optional<int> height) = 0;
  virtual bool SetLineEnds(int i, const LineEnds& ends) = 0;
  // A list box takes any height from now on instead of snapping to whole rows; controls that
  // have no such behaviour ignore it.
  virtual void TurnOffIntegralHeight(int i) = 0;
};

class LayoutScaling {
 public:
  // One entry per window, in the order they were first scaled.
  struct FormEntry {
    std::string name;
    int top = 0, left = 0, height = 0, width = 0;  // recorded, not used for scaling
    int inner_height = 0, inner_width = 0;
  };
  // One entry per control. For a line, top/left are its first end's y/x and
  // height/width its second end's y/x.
  struct ControlEntry {
    std::string control;
    int index = 0;
    std::string window;
    int top = 0, left = 0, height = 0, width = 0;
  };

  // Every control of `window` placed for its size now. A minimised window is left alone.
  void ScaleControls(ScalableWindow& window);

  const std::vector<FormEntry>& Forms() const { return forms_; }
  const std::vector<ControlEntry>& Controls() const { return controls_; }

 private:
  struct Percent {
    int width = 100, height = 100;
  };
  std::size_t FindOrRecordWindow(ScalableWindow& window, const std::string& name);
  void RecordControl(ScalableWindow& window, int i, const ScalableControl& control,
                     const std::string& window_name);
  const ControlEntry* FindControl(const std::string& window_name,
                                  const ScalableControl& control) const;
  void ScaleOne(ScalableWindow& window, int i, const ScalableControl& control,
                const ControlEntry& entry, Percent percent);

  std::vector<FormEntry> forms_;
  std::vector<ControlEntry> controls_;
  // The lookups the tables answer, kept beside them so a call costs one look-up per control
  // instead of a scan of the whole table.
  std::unordered_map<std::string, std::size_t> form_by_name_;
  std::unordered_map<std::string, std::size_t> control_by_index_;  // window, name, index
  std::unordered_map<std::string, std::size_t> control_by_name_;   // window, name
};

}  // namespace zevo
