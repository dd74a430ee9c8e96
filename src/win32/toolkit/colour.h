#pragma once
// The program's colours as Win32 takes them.
#include <windows.h>

#include "ui/twips.h"

namespace zevo {

constexpr COLORREF ToColorref(Colour c) { return RGB(c.r, c.g, c.b); }

}  // namespace zevo
