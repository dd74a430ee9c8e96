#pragma once
// The one bitmap layout the program draws into and reads back: 32 bits a pixel, rows top to
// bottom, so a row's pixels follow each other in memory as they do on the screen.
#include <windows.h>

namespace zevo {

inline BITMAPINFO TopDown32BitInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace zevo
