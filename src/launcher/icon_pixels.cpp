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

constexpr std::size_t kHeaderBytes = 4;

}  // namespace

std::string EncodeIconPixels(const IconPixels& pixels) {
  std::string out;
  out.reserve(kHeaderBytes + pixels.bgra.size() * 4);
  PutLittle(out, static_cast<std::uint32_t>(pixels.width), 2);
  PutLittle(out, static_cast<std::uint32_t>(pixels.height), 2);
  for (const std::uint32_t pixel : pixels.bgra) PutLittle(out, pixel, 4);
  return out;
}

std::optional<IconPixels> DecodeIconPixels(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes) return std::nullopt;
  IconPixels pixels;
  pixels.width = static_cast<int>(GetLittle(bytes, 0, 2));
  pixels.height = static_cast<int>(GetLittle(bytes, 2, 2));
  if (pixels.width < 1 || pixels.width > kMaxIconPixels || pixels.height < 1 ||
      pixels.height > kMaxIconPixels) {
    return std::nullopt;
  }
  const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
  if (bytes.size() != kHeaderBytes + count * 4) return std::nullopt;
  pixels.bgra.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    pixels.bgra[i] = GetLittle(bytes, kHeaderBytes + i * 4, 4);
  return pixels;
}

}  // namespace zevo
