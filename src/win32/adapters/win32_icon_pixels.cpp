#include "win32/adapters/win32_icon_pixels.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/dib.h"

namespace zevo {
namespace {

// The icon drawn on a plain background of `back` (0x00RRGGBB), as words of the DIB.
std::optional<std::vector<std::uint32_t>> DrawnOn(HICON icon, int size, std::uint32_t back) {
  const BITMAPINFO info = TopDown32BitInfo(size, size);
  void* bits = nullptr;
  const HDC screen = ::GetDC(nullptr);
  const HDC dc = ::CreateCompatibleDC(screen);
  ::ReleaseDC(nullptr, screen);
  if (!dc) return std::nullopt;
  UniqueBitmap bitmap(::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  std::optional<std::vector<std::uint32_t>> drawn;
  if (bitmap && bits) {
    const HGDIOBJ old = ::SelectObject(dc, bitmap.get());
    auto* words = static_cast<std::uint32_t*>(bits);
    std::fill(words, words + static_cast<std::size_t>(size) * size, back);
    if (::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL)) {
      ::GdiFlush();
      drawn.emplace(words, words + static_cast<std::size_t>(size) * size);
    }
    ::SelectObject(dc, old);
  }
  ::DeleteDC(dc);
  return drawn;
}

std::uint32_t Channel(std::uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }

}  // namespace

std::optional<IconPixels> PixelsOfIcon(HICON icon, int size) {
  if (!icon || size < 1 || size > kMaxIconPixels) return std::nullopt;
  // Drawn once on black and once on white, a pixel's two colours tell its transparency whatever
  // kind of icon it came from: alpha channel, mask, or both.
  const auto black = DrawnOn(icon, size, 0x000000);
  const auto white = DrawnOn(icon, size, 0xFFFFFF);
  if (!black || !white) return std::nullopt;
  IconPixels pixels{size, size, {}};
  pixels.bgra.resize(black->size());
  for (std::size_t i = 0; i < black->size(); ++i) {
    const std::uint32_t b = (*black)[i];
    const std::uint32_t w = (*white)[i];
    std::uint32_t spread = 0;
    for (const int shift : {0, 8, 16})
      spread += Channel(w, shift) - std::min(Channel(w, shift), Channel(b, shift));
    const std::uint32_t alpha = 255 - std::min<std::uint32_t>(255, (spread + 1) / 3);
    std::uint32_t pixel = alpha << 24;
    if (alpha > 0) {
      for (const int shift : {0, 8, 16}) {
        const std::uint32_t value =
            std::min<std::uint32_t>(255, (Channel(b, shift) * 255 + alpha / 2) / alpha);
        pixel |= value << shift;
      }
    }
    pixels.bgra[i] = pixel;
  }
  return pixels;
}

UniqueIcon IconOfPixels(const IconPixels& pixels) {
  if (pixels.width < 1 || pixels.height < 1 ||
      pixels.bgra.size() != static_cast<std::size_t>(pixels.width) * pixels.height) {
    return UniqueIcon(nullptr);
  }
  const BITMAPINFO info = TopDown32BitInfo(pixels.width, pixels.height);
  void* bits = nullptr;
  UniqueBitmap colour(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!colour || !bits) return UniqueIcon(nullptr);
  std::copy(pixels.bgra.begin(), pixels.bgra.end(), static_cast<std::uint32_t*>(bits));
  // The mask says which pixels are wholly transparent, for whoever draws without the alpha.
  const int stride = ((pixels.width + 15) / 16) * 2;
  std::vector<BYTE> mask(static_cast<std::size_t>(stride) * pixels.height, 0);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      if ((pixels.bgra[static_cast<std::size_t>(y) * pixels.width + x] >> 24) == 0) {
        mask[static_cast<std::size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
      }
    }
  }
  UniqueBitmap mono(::CreateBitmap(pixels.width, pixels.height, 1, 1, mask.data()));
  if (!mono) return UniqueIcon(nullptr);
  ICONINFO icon_info{};
  icon_info.fIcon = TRUE;
  icon_info.hbmColor = colour.get();
  icon_info.hbmMask = mono.get();
  return UniqueIcon(::CreateIconIndirect(&icon_info));
}

std::optional<IconPicture> Win32IconPixels::PictureOf(const IconRef& icon) {
  const auto* win32 = dynamic_cast<const Win32Icon*>(icon.get());
  if (!win32) return std::nullopt;
  const std::optional<IconPixels> pixels = PixelsOfIcon(win32->Handle(), win32->Size());
  if (!pixels) return std::nullopt;
  return PictureOfPixels(*pixels);
}

IconRef Win32IconPixels::IconOf(const IconPicture& picture) {
  const std::optional<IconPixels> pixels = PixelsOfPicture(picture);
  if (!pixels) return nullptr;
  UniqueIcon icon = IconOfPixels(*pixels);
  if (!icon) return nullptr;
  return std::make_shared<Win32Icon>(icon.release(), pixels->width);
}

}  // namespace zevo
