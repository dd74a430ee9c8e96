#include "win32/toolkit/fonts.h"

#include <cmath>

#include "win32/toolkit/wide.h"

namespace zevo {

HFONT MakePointFont(const wchar_t* face, double points, bool bold, UINT dpi) {
  const int height = -static_cast<int>(std::lround(points * dpi / 72.0));
  return ::CreateFontW(height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       GB2312_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, face);
}

HFONT FontCache::Get(const FontSpec& spec) {
  Key key{Wide(std::string(spec.face)), spec.points, spec.bold};
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    it = fonts_
             .emplace(key, UniqueFont(MakePointFont(std::get<0>(key).c_str(), spec.points,
                                                    spec.bold, dpi_)))
             .first;
  }
  return it->second.get();
}

void FontCache::SetDpi(UINT dpi) {
  if (!dpi) dpi = USER_DEFAULT_SCREEN_DPI;
  if (dpi == dpi_) return;
  dpi_ = dpi;
  retired_ = std::move(fonts_);
  fonts_.clear();
}

}  // namespace zevo
