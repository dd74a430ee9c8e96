#pragma once
// Picture files written through the platform's imaging component, for tests of what reads them.
#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include <string>

#include "win32/toolkit/com_ptr.h"

namespace zevo::testing {

// A `width` x `height` picture in the container format, left half blue, right half red.
inline bool WritePicture(const std::wstring& path, const GUID& container, UINT width, UINT height) {
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.put_void()))) {
    return false;
  }
  ComPtr<IWICStream> stream;
  ComPtr<IWICBitmapEncoder> encoder;
  ComPtr<IWICBitmapFrameEncode> frame;
  if (FAILED(factory->CreateStream(stream.put())) ||
      FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
      FAILED(factory->CreateEncoder(container, nullptr, encoder.put())) ||
      FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
      FAILED(encoder->CreateNewFrame(frame.put(), nullptr)) || FAILED(frame->Initialize(nullptr)) ||
      FAILED(frame->SetSize(width, height))) {
    return false;
  }
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  if (FAILED(frame->SetPixelFormat(&format))) return false;
  if (format != GUID_WICPixelFormat24bppBGR) {
    // GIF wants a palette; the container's own conversion is not what this test is about.
    ComPtr<IWICPalette> palette;
    if (FAILED(factory->CreatePalette(palette.put())) ||
        FAILED(palette->InitializePredefined(WICBitmapPaletteTypeFixedWebPalette, FALSE)) ||
        FAILED(frame->SetPalette(palette.get()))) {
      return false;
    }
    std::string pixels(static_cast<std::size_t>(width) * height, '\0');
    for (UINT y = 0; y < height; ++y) {
      for (UINT x = 0; x < width; ++x) pixels[y * width + x] = x < width / 2 ? 5 : 180;
    }
    if (FAILED(frame->WritePixels(height, width, static_cast<UINT>(pixels.size()),
                                  reinterpret_cast<BYTE*>(pixels.data())))) {
      return false;
    }
  } else {
    std::string pixels(static_cast<std::size_t>(width) * height * 3, '\0');
    for (UINT y = 0; y < height; ++y) {
      for (UINT x = 0; x < width; ++x) {
        char* p = &pixels[(y * width + x) * 3];
        p[0] = static_cast<char>(x < width / 2 ? 200 : 50);  // blue
        p[2] = static_cast<char>(x < width / 2 ? 50 : 200);  // red
      }
    }
    if (FAILED(frame->WritePixels(height, width * 3, static_cast<UINT>(pixels.size()),
                                  reinterpret_cast<BYTE*>(pixels.data())))) {
      return false;
    }
  }
  return SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

}  // namespace zevo::testing
