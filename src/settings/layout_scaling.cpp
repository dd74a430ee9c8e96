#include "settings/layout_scaling.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zevo {
namespace {

// Far beyond any window, and far enough from the integer limits that the arithmetic below and
// the views' conversions to pixels cannot overflow, whatever size a settings file asks for.
constexpr std::int64_t kPlaceLimit = 1'000'000'000;

int Whole(double twips) {
  if (!std::isfinite(twips)) return 0;
  return static_cast<int>(std::clamp<double>(std::round(twips), -kPlaceLimit, kPlaceLimit));
}

int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, -kPlaceLimit, kPlaceLimit));
}

// percent × recorded, integer-divided by 100 (the fraction of a twip dropped).
int Scaled(int percent, int recorded) { return Saturate(std::int64_t{percent} * recorded / 100); }

// The whole-number percentage of `now` against `recorded`; none when nothing was recorded to
// compare with, and then the controls stay where they are.
std::optional<int> PercentOf(double now, int recorded) {
  if (recorded <= 0) return std::nullopt;
  const double hundredfold = std::max(0.0, now) * 100;
  return Saturate(static_cast<std::int64_t>(Whole(hundredfold)) / recorded);
}

int Parked(int left) { return left < 0 ? left + kOffscreenOffset : left; }

std::string IndexKey(const std::string& window, const std::string& control, int index) {
  std::string key = window;
  key += '\x1f';
  key += control;
  key += '\x1f';
  key += std::to_string(index);
  return key;
}

std::string NameKey(const std::string& window, const std::string& control) {
  std::string key = window;
  key += '\x1f';
  key += control;
  return key;
}

}  // namespace

std::size_t LayoutScaling::FindOrRecordWindow(ScalableWindow& window, const std::string& name) {
  if (auto it = form_by_name_.find(name); it != form_by_name_.end()) return it->second;
  const TwipsRect outer = window.OuterTwips();
  forms_.push_back({name, outer.top, outer.left, outer.height, outer.width,
                    Whole(window.InnerHeightTwips()), Whole(window.InnerWidthTwips())});
  const std::size_t position = forms_.size() - 1;
  form_by_name_.emplace(name, position);
  const int count = window.ControlCount();
  for (int i = 0; i < count; ++i) {
    const ScalableControl control = window.Control(i);
    if (!FindControl(name, control)) RecordControl(window, i, control, name);
  }
  return position;
}

void LayoutScaling::RecordControl(ScalableWindow& window, int i, const ScalableControl& c,
                                  const std::string& window_name) {
  ControlEntry entry{c.name, c.index.value_or(0), window_name};
  if (c.has_place && c.is_line) {
    entry.top = c.line.y1;
    entry.left = Parked(c.line.x1);
    entry.height = c.line.y2;
    entry.width = Parked(c.line.x2);
  } else if (c.has_place) {
    entry.top = c.box.top;
    entry.left = Parked(c.box.left);
    entry.height = c.box.height;
    entry.width = c.box.width;
  }
  controls_.push_back(std::move(entry));
  const std::size_t position = controls_.size() - 1;
  control_by_index_.emplace(IndexKey(window_name, c.name, controls_.back().index), position);
  control_by_name_.emplace(NameKey(window_name, c.name), position);  // keeps the first
  window.TurnOffIntegralHeight(i);
}

const LayoutScaling::ControlEntry* LayoutScaling::FindControl(const std::string& window_name,
                                                              const ScalableControl& c) const {
  const auto& map = c.index ? control_by_index_ : control_by_name_;
  const auto it =
      map.find(c.index ? IndexKey(window_name, c.name, *c.index) : NameKey(window_name, c.name));
  return it == map.end() ? nullptr : &controls_[it->second];
}

void LayoutScaling::ScaleControls(ScalableWindow& window) {
  if (window.IsMinimised()) return;
  const std::string name = window.Name();
  const FormEntry& form = forms_[FindOrRecordWindow(window, name)];
  // The window's size cannot change while its controls are placed, so both percentages hold
  // for the whole call.
  const auto width = PercentOf(window.InnerWidthTwips(), form.inner_width);
  const auto height = PercentOf(window.InnerHeightTwips(), form.inner_height);
  if (!width || !height) return;
  const int count = window.ControlCount();
  for (int i = 0; i < count; ++i) {
    const ScalableControl control = window.Control(i);
    // A control created after its window was recorded has no design place: it stays put.
    if (const ControlEntry* entry = FindControl(name, control)) {
      ScaleOne(window, i, control, *entry, {*width, *height});
    }
  }
}

void LayoutScaling::ScaleOne(ScalableWindow& window, int i, const ScalableControl& c,
                             const ControlEntry& e, Percent p) {
  if (!c.has_place) return;
  if (c.is_line) {
    const LineEnds ends{
        Scaled(p.width, e.left) - (c.line.x1 < 0 ? kOffscreenOffset : 0),
        Scaled(p.height, e.top),
        Scaled(p.width, e.width) - (c.line.x2 < 0 ? kOffscreenOffset : 0),
        Scaled(p.height, e.height),
    };
    (void)window.SetLineEnds(i, ends);
    return;
  }
  const int left = Scaled(p.width, e.left) - (c.box.left < 0 ? kOffscreenOffset : 0);
  const int top = Scaled(p.height, e.top);
  const int width = std::max(0, Scaled(p.width, e.width));
  const int height = std::max(0, Scaled(p.height, e.height));
  // A control that refuses a height (or any size) still takes what it accepts. A later attempt
  // would only repeat what an accepted one already placed, so it is made only after a refusal.
  if (window.MoveControl(i, left, top, width, height)) return;
  if (window.MoveControl(i, left, top, width, std::nullopt)) return;
  (void)window.MoveControl(i, left, top, std::nullopt, std::nullopt);
}

}  // namespace zevo
