#pragma once
// Pictures from files through the platform's imaging component, so JPEG, BMP, GIF and PNG all
// load the same way, as 32-bit bitmaps ready to draw.
#include <windows.h>

#include <string>

#include "win32/toolkit/unique_resource.h"

namespace zevo {

struct Picture {
  UniqueBitmap bitmap;
  int width = 0;
  int height = 0;
  explicit operator bool() const { return static_cast<bool>(bitmap); }
};

// The first frame of the picture file; empty when the file is missing, no picture, or damaged.
// A picture larger than `max_pixels` is scaled down while it is decoded, so a huge file cannot
// exhaust the memory of the program.
Picture LoadPicture(const std::wstring& path, long long max_pixels = 4096LL * 4096LL);

// How a picture is scaled: Smooth averages the pixels it drops (halftone), Fast picks one of
// them, at a fraction of the cost; for the steps of a resize the user is still dragging.
enum class Scaling { Smooth, Fast };

// `source` drawn into a new bitmap of `width` x `height`.
Picture ScaledPicture(const Picture& source, int width, int height,
                      Scaling scaling = Scaling::Smooth);

}  // namespace zevo
