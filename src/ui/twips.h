#pragma once
// Places and colours as the program's windows are designed: twips (1440 per inch) relative to
// the window or frame a control sits in, and 8-bit RGB colours. Views turn twips into pixels at
// the window's DPI; models reason in these units only.
#include <cstdint>

namespace zevo {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const TwipsRect&) const = default;
};

struct Colour {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Colour&) const = default;
};

// A colour as the windows' designers wrote it: 0x00BBGGRR.
constexpr Colour BgrColour(std::uint32_t bgr) {
  return {static_cast<std::uint8_t>(bgr & 0xFF), static_cast<std::uint8_t>((bgr >> 8) & 0xFF),
          static_cast<std::uint8_t>((bgr >> 16) & 0xFF)};
}

}  // namespace zevo
