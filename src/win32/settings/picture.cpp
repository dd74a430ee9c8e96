#include "win32/settings/picture.h"

#include <wincodec.h>

#include <cmath>

#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/dib.h"

namespace zevo {
namespace {

Picture DibOf(IWICBitmapSource* source, UINT width, UINT height) {
  Picture picture;
  // Top-down rows, as WIC gives them.
  const BITMAPINFO info = TopDown32BitInfo(static_cast<int>(width), static_cast<int>(height));
  void* bits = nullptr;
  HBITMAP dib = ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!dib || !bits) return picture;
  picture.bitmap.reset(dib);
  const UINT stride = width * 4;
  if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    return Picture{};
  }
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  return picture;
}

}  // namespace

Picture LoadPicture(const std::wstring& path, long long max_pixels) {
  if (path.empty()) return {};
  ComPtr<IWICImagingFactory> factory;
  if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, factory.put_void()))) {
    return {};
  }
  ComPtr<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                WICDecodeMetadataCacheOnDemand, decoder.put()))) {
    return {};
  }
  ComPtr<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.put()))) return {};
  UINT width = 0, height = 0;
  if (FAILED(frame->GetSize(&width, &height)) || width == 0 || height == 0) return {};

  IWICBitmapSource* source = frame.get();
  ComPtr<IWICBitmapScaler> scaler;
  const long long pixels = static_cast<long long>(width) * height;
  if (pixels > max_pixels) {
    const double factor = std::sqrt(static_cast<double>(max_pixels) / static_cast<double>(pixels));
    const UINT w = std::max<UINT>(1, static_cast<UINT>(width * factor));
    const UINT h = std::max<UINT>(1, static_cast<UINT>(height * factor));
    if (FAILED(factory->CreateBitmapScaler(scaler.put())) ||
        FAILED(scaler->Initialize(frame.get(), w, h, WICBitmapInterpolationModeFant))) {
      return {};
    }
    source = scaler.get();
    width = w;
    height = h;
  }
  ComPtr<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.put())) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom))) {
    return {};
  }
  // A truncated file fails here, while its pixels are read, and leaves no picture.
  return DibOf(converter.get(), width, height);
}

Picture ScaledPicture(const Picture& source, int width, int height, Scaling scaling) {
  Picture scaled;
  if (!source || width <= 0 || height <= 0) return scaled;
  HDC screen = ::GetDC(nullptr);
  HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
  if (!bitmap) {
    ::ReleaseDC(nullptr, screen);
    return scaled;
  }
  scaled.bitmap.reset(bitmap);
  HDC from = ::CreateCompatibleDC(screen);
  HDC to = ::CreateCompatibleDC(screen);
  HGDIOBJ old_from = ::SelectObject(from, source.bitmap.get());
  HGDIOBJ old_to = ::SelectObject(to, bitmap);
  ::SetStretchBltMode(to, scaling == Scaling::Smooth ? HALFTONE : COLORONCOLOR);
  ::SetBrushOrgEx(to, 0, 0, nullptr);
  ::StretchBlt(to, 0, 0, width, height, from, 0, 0, source.width, source.height, SRCCOPY);
  ::SelectObject(from, old_from);
  ::SelectObject(to, old_to);
  ::DeleteDC(from);
  ::DeleteDC(to);
  ::ReleaseDC(nullptr, screen);
  scaled.width = width;
  scaled.height = height;
  return scaled;
}

}  // namespace zevo
