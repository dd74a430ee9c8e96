#pragma once
// Every font of the program is made here, from its face and point size at the DPI of the window
// that shows it, so text keeps its designed size on any monitor.
#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/control_spec.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

// A font `points` high at `dpi`, rounded to whole pixels. A face the system lacks is replaced
// through the system's font substitutes (GB2312 character set, so a Chinese face is preferred).
HFONT MakePointFont(const wchar_t* face, double points, bool bold, UINT dpi);

// The fonts of one window at its current DPI, one per distinct face, size and weight; all are
// made again when the DPI changes.
class FontCache {
 public:
  HFONT Get(const FontSpec& spec);
  void SetDpi(UINT dpi);
  UINT Dpi() const { return dpi_; }

 private:
  using Key = std::tuple<std::wstring, double, bool>;
  std::map<Key, UniqueFont> fonts_;
  // The fonts of the previous DPI, kept until the controls have been given the new ones.
  std::map<Key, UniqueFont> retired_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace zevo
