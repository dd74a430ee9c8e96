#pragma once
// An icon's pixels taken from its handle, and an icon made again from kept pixels, so a picture
// kept in a file looks as the shell's icon did without asking the shell.
#include <windows.h>

#include <optional>

#include "launcher/icon_pixels.h"
#include "ports/icon_pixels_port.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

// The icon drawn at size x size, its transparency kept (icons with a mask only, too). Nothing
// when the icon cannot be drawn.
std::optional<IconPixels> PixelsOfIcon(HICON icon, int size);
// Null for pixels of no size.
UniqueIcon IconOfPixels(const IconPixels& pixels);

// The shell's icons (Win32Icon) as the icon cache file keeps them, and back.
class Win32IconPixels : public IconPixelsPort {
 public:
  std::optional<IconPicture> PictureOf(const IconRef& icon) override;
  IconRef IconOf(const IconPicture& picture) override;
};

}  // namespace zevo
