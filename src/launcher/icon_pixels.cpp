#include "launcher/icon_pixels.h"

namespace zevo {
namespace {

void PutLittle(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetLittle(std::string_view in, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    value |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  }
  return value;
}

}  // namespace

IconPicture PictureOfPixels(const IconPixels& pixels) {
  IconPicture picture{pixels.width, pixels.height, {}};
  picture.bytes.reserve(pixels.bgra.size() * 4);
  for (const std::uint32_t pixel : pixels.bgra) PutLittle(picture.bytes, pixel, 4);
  return picture;
}

std::optional<IconPixels> PixelsOfPicture(const IconPicture& picture) {
  if (picture.width < 1 || picture.width > kMaxIconPixels || picture.height < 1 ||
      picture.height > kMaxIconPixels) {
    return std::nullopt;
  }
  const std::size_t count = static_cast<std::size_t>(picture.width) * picture.height;
  if (picture.bytes.size() != count * 4) return std::nullopt;
  IconPixels pixels{picture.width, picture.height, std::vector<std::uint32_t>(count)};
  for (std::size_t i = 0; i < count; ++i) pixels.bgra[i] = GetLittle(picture.bytes, i * 4, 4);
  return pixels;
}

}  // namespace zevo
