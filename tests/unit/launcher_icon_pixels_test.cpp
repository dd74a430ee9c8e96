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
    const IconPicture picture = PictureOfPixels(pixels);
    EXPECT_EQ(picture.bytes.size(), static_cast<std::size_t>(w * h * 4));
    EXPECT_EQ(PixelsOfPicture(picture), pixels) << w << "x" << h;
  }
  // Little-endian on every machine: the kept bytes do not depend on the one that wrote them.
  EXPECT_EQ(PictureOfPixels(IconPixels{1, 1, {0x11223344u}}).bytes,
            std::string("\x44\x33\x22\x11", 4));
}

TEST(IconPixels, APictureWhoseBytesAreNotExactlyItsPixelsGivesNothing) {
  const IconPicture good = PictureOfPixels(Sample(16, 16));
  const auto with = [&good](int width, int height, std::string bytes) {
    return IconPicture{width, height, std::move(bytes)};
  };
  for (const IconPicture& picture : {
           with(16, 16, good.bytes.substr(0, good.bytes.size() - 1)),
           with(16, 16, good.bytes + "x"),
           with(16, 16, ""),
           with(0, 16, ""),
           with(16, 15, good.bytes),
           with(kMaxIconPixels + 1, 1, std::string((kMaxIconPixels + 1) * 4, '\0')),
       }) {
    EXPECT_FALSE(PixelsOfPicture(picture).has_value())
        << picture.width << "x" << picture.height << ", " << picture.bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace zevo
