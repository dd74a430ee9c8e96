#pragma once
// An icon's picture as plain pixels, so it can be kept in a file and made an icon again without
// asking the shell: 32-bit blue, green, red, alpha (not premultiplied), rows top to bottom.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/icon_cache_file.h"

namespace zevo {

struct IconPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> bgra;  // width * height, 0xAARRGGBB read as a little-endian word
  bool operator==(const IconPixels&) const = default;
};

// Icons larger than this are no launcher icon; a stored size beyond it is damage.
inline constexpr int kMaxIconPixels = 256;

// The picture the icon cache keeps: the pixels as little-endian words, whatever machine wrote them.
IconPicture PictureOfPixels(const IconPixels& pixels);
// Nothing for a picture whose bytes are not exactly its pixels, or of a size outside 1 to
// kMaxIconPixels.
std::optional<IconPixels> PixelsOfPicture(const IconPicture& picture);

}  // namespace zevo
