#include "shell/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zevo {

std::string SingleText(double value) {
  const float single = static_cast<float>(value);
  if (!std::isfinite(single)) return "0";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(single));
  std::string text(buffer);
  if (text == "-0") text = "0";
  // Very large values have always been written with a capital exponent ("1.677722E+07").
  if (const auto e = text.find('e'); e != std::string::npos) text[e] = 'E';
  return text;
}

SavedGeometry ReadGeometry(Settings& settings) {
  SavedGeometry saved;
  saved.height = settings.Text(SettingsKey::Height);
  saved.width = settings.Text(SettingsKey::Width);
  saved.left = settings.Text(SettingsKey::Left);
  saved.top = settings.WholeOr(SettingsKey::Top, 0);
  return saved;
}

void ApplyGeometry(const SavedGeometry& saved, MainWindowFrame& frame) {
  const auto height = ParseNumber(saved.height);
  if (!height) return;
  frame.SetHeightTwips(*height);
  const auto width = ParseNumber(saved.width);
  if (!width) return;
  frame.SetWidthTwips(*width);
  const auto left = ParseNumber(saved.left);
  if (!left) return;
  frame.SetLeftTwips(*left);
  frame.SetTopTwips(saved.top);
}

ScreenRect PlaceInside(const ScreenRect& window, const ScreenRect& work) {
  auto place = [](double start, double length, double area_start, double area_length) {
    if (length >= area_length) return area_start;
    return std::clamp(start, area_start, area_start + area_length - length);
  };
  ScreenRect placed = window;
  placed.left = place(window.left, window.width, work.left, work.width);
  placed.top = place(window.top, window.height, work.top, work.height);
  return placed;
}

void KeepOnScreen(MainWindowFrame& frame) {
  if (frame.OnAnyMonitor()) return;
  const ScreenRect window{frame.LeftTwips(), frame.TopTwips(), frame.WidthTwips(),
                          frame.HeightTwips()};
  const ScreenRect placed = PlaceInside(window, frame.NearestWorkArea());
  frame.SetLeftTwips(placed.left);
  frame.SetTopTwips(placed.top);
}

void SaveGeometry(MainWindowFrame& frame, Settings& settings) {
  (void)settings.Write(SettingsKey::Height, SingleText(frame.HeightTwips()));
  (void)settings.Write(SettingsKey::Width, SingleText(frame.WidthTwips()));
  (void)settings.Write(SettingsKey::Left, SingleText(frame.LeftTwips()));
  (void)settings.Write(SettingsKey::Top, SingleText(frame.TopTwips()));
}

}  // namespace zevo
