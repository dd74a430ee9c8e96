#include <gtest/gtest.h>

#include <string>

#include "launcher/icon_pixels.h"

namespace zevo {
namespace {

IconPixels Sample(int width, int height) {
  IconPixels pixels{width, height, {}};
  for (int i = 0; i < width * height; ++i) {
    pixels.bgra.push_back(0x80000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8));
  }
  return pixels;
}

TEST(IconPixels, ARoundTripKeepsEveryPixelAndTheSize) {
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{32, 32}, std::pair{48, 40}}) {
    const IconPixels pixels = Sample(w, h);
    const std::string bytes = EncodeIconPixels(pixels);
    EXPECT_EQ(bytes.size(), 4u + static_cast<std::size_t>(w * h * 4));
    EXPECT_EQ(DecodeIconPixels(bytes), pixels) << w << "x" << h;
  }
  // Little-endian on every machine: the stored bytes do not depend on the one that wrote them.
  EXPECT_EQ(EncodeIconPixels(IconPixels{1, 1, {0x11223344u}}),
            std::string("\x01\x00\x01\x00\x44\x33\x22\x11", 8));
}

TEST(IconPixels, BytesThatAreNotExactlyOnePictureGiveNothing) {
  const std::string good = EncodeIconPixels(Sample(16, 16));
  std::string zero_width = good;
  zero_width[0] = zero_width[1] = 0;
  std::string too_large = EncodeIconPixels(Sample(2, 2));
  too_large[0] = static_cast<char>(0x01);
  too_large[1] = static_cast<char>(0x01);  // 257 wide
  for (const std::string& bytes :
       {std::string(), good.substr(0, 3), good.substr(0, good.size() - 1), good + "x", zero_width,
        too_large}) {
    EXPECT_FALSE(DecodeIconPixels(bytes).has_value()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace zevo
