#pragma once
// Sizes and places are stored in twips (1440 to the inch) and shown in pixels of the window's
// monitor. Every conversion goes through these two functions so a window never mixes scales.
#include <algorithm>
#include <cmath>

namespace zevo {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kDefaultDpi = 96;

// Rounded to the nearest pixel, halves away from zero, so +x and -x stay mirror images. A
// hand-edited settings file may hold any number: the result is kept within a range every
// window call accepts.
inline int TwipsToPixels(double twips, int dpi) {
  constexpr double kLimit = 1 << 24;
  const double pixels = std::round(twips * dpi / kTwipsPerInch);
  if (std::isnan(pixels)) return 0;
  return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

inline double PixelsToTwips(int pixels, int dpi) {
  return static_cast<double>(pixels) * kTwipsPerInch / (dpi > 0 ? dpi : kDefaultDpi);
}

}  // namespace zevo
