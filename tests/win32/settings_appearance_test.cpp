// The main window's appearance for real: pictures of every format the chooser offers and the
// bad files a user may pick, the opacity joining the window's other extended styles, and the
// background painted behind the transparent controls.
#include <gtest/gtest.h>
#include <objbase.h>
#include <wincodec.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_ports.h"
#include "main_window_rig.h"
#include "picture_files.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/picture.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/dib.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::ScratchFolder;
using testing::WritePicture;

struct ComScope {
  ComScope() { (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  ~ComScope() { ::CoUninitialize(); }
};

TEST(SettingsPicture, EveryFormatTheChooserOffersLoadsAndBadFilesLoadNothing) {
  ComScope com;
  ScratchFolder scratch(L"zevo-picture");
  struct Format {
    const wchar_t* name;
    GUID container;
  };
  for (const Format& f :
       {Format{L"a.jpg", GUID_ContainerFormatJpeg}, Format{L"a.bmp", GUID_ContainerFormatBmp},
        Format{L"a.gif", GUID_ContainerFormatGif}, Format{L"a.png", GUID_ContainerFormatPng}}) {
    ASSERT_TRUE(WritePicture(scratch.Path(f.name).wstring(), f.container, 64, 48)) << f.name;
    const Picture picture = LoadPicture(scratch.Path(f.name).wstring());
    ASSERT_TRUE(picture) << Narrow(f.name);
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
  }

  // A text file renamed .jpg, a JPEG cut in half, a missing file, no path at all.
  scratch.Write(L"text.jpg", "这不是图片\r\n");
  const std::string jpeg = scratch.Read(L"a.jpg");
  ASSERT_GT(jpeg.size(), 200u);
  scratch.Write(L"cut.jpg", jpeg.substr(0, jpeg.size() / 2));
  for (const wchar_t* bad : {L"text.jpg", L"cut.jpg", L"missing.jpg"}) {
    EXPECT_FALSE(LoadPicture(scratch.Path(bad).wstring())) << Narrow(bad);
  }
  EXPECT_FALSE(LoadPicture(L""));
}

TEST(SettingsPicture, AnOversizedPictureIsScaledDownWhileItIsDecoded) {
  ComScope com;
  ScratchFolder scratch(L"zevo-picture");
  ASSERT_TRUE(WritePicture(scratch.Path(L"big.png").wstring(), GUID_ContainerFormatPng, 400, 300));
  // The same bound a 20000 x 20000 picture meets, scaled to this small one.
  const Picture picture = LoadPicture(scratch.Path(L"big.png").wstring(), 1200);
  ASSERT_TRUE(picture);
  EXPECT_LE(static_cast<long long>(picture.width) * picture.height, 1200);
  EXPECT_EQ(picture.width * 3, picture.height * 4) << "the proportions stay";
}

// The main window with the appearance part, on its own settings file.
struct AppearanceApp : testing::MainWindowRig {
  explicit AppearanceApp(const ScratchFolder& scratch) : MainWindowRig(scratch) {
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    auto owned = std::make_unique<AppearancePart>(AppearancePart::Links{});
    part = owned.get();
    window.AddPart(std::move(owned));
  }
  AppearancePart* part = nullptr;
};

TEST(SettingsAppearance, OpacityJoinsTheExtendedStylesInsteadOfReplacingThem) {
  ScratchFolder scratch(L"zevo-appearance");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nTM=128\r\n");
  AppearanceApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  const HWND hwnd = app.window.Hwnd();
  ASSERT_TRUE(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

  app.part->Model()->ApplyTransparency(128);
  const LONG_PTR style = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  EXPECT_TRUE(style & WS_EX_LAYERED);
  EXPECT_TRUE(style & WS_EX_ACCEPTFILES) << "dropped files are still accepted";
  BYTE alpha = 0;
  DWORD flags = 0;
  ASSERT_TRUE(::GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 128);
  EXPECT_TRUE(flags & LWA_ALPHA);

  app.part->Model()->ApplyTransparency(255);
  ASSERT_TRUE(::GetLayeredWindowAttributes(hwnd, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 255);
  EXPECT_TRUE(::GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_LAYERED) << "it stays layered";
}

TEST(SettingsAppearance, ABadBackgroundFileLeavesNoPictureAndAGoodOneIsStretchedOnce) {
  ComScope com;
  ScratchFolder scratch(L"zevo-appearance");
  ASSERT_TRUE(WritePicture(scratch.Path(L"p.jpg").wstring(), GUID_ContainerFormatJpeg, 160, 120));
  scratch.Write(L"bad.jpg", "not a picture");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nBJ=1\r\nIM=" + scratch.Utf8(L"bad.jpg") + "\r\n");
  AppearanceApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  app.part->Model()->ApplyBackground();
  EXPECT_FALSE(app.part->HasPicture());

  app.part->Model()->ShowBackgroundPicture(scratch.Utf8(L"p.jpg"));
  ASSERT_TRUE(app.part->HasPicture());
  EXPECT_FALSE(app.part->PictureStretched()) << "drawn at its own size until stretched";
  app.part->Model()->StretchBackground();
  EXPECT_TRUE(app.part->PictureStretched());
}

// Columns of one pixel, black and white by turns.
Picture Stripes(int width, int height) {
  Picture stripes;
  BITMAPINFO info = TopDown32BitInfo(width, height);
  void* bits = nullptr;
  stripes.bitmap.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!stripes.bitmap) return stripes;
  auto* pixels = static_cast<DWORD*>(bits);
  for (int i = 0; i < width * height; ++i) pixels[i] = (i % width) % 2 ? 0xFFFFFF : 0;
  stripes.width = width;
  stripes.height = height;
  return stripes;
}

// The blue channel of every pixel of the picture's first row.
std::vector<int> FirstRow(const Picture& picture) {
  BITMAPINFO info = TopDown32BitInfo(picture.width, picture.height);
  std::vector<DWORD> pixels(static_cast<std::size_t>(picture.width) * picture.height);
  HDC screen = ::GetDC(nullptr);
  const int lines = ::GetDIBits(screen, picture.bitmap.get(), 0, picture.height, pixels.data(),
                                &info, DIB_RGB_COLORS);
  ::ReleaseDC(nullptr, screen);
  std::vector<int> row;
  if (lines != picture.height) return row;
  for (int x = 0; x < picture.width; ++x) row.push_back(static_cast<int>(pixels[x] & 0xFF));
  return row;
}

TEST(SettingsPicture, SmoothScalingBlendsWhatFastScalingPicks) {
  const Picture stripes = Stripes(63, 4);
  ASSERT_TRUE(stripes);
  const std::vector<int> smooth = FirstRow(ScaledPicture(stripes, 20, 1, Scaling::Smooth));
  const std::vector<int> fast = FirstRow(ScaledPicture(stripes, 20, 1, Scaling::Fast));
  ASSERT_EQ(smooth.size(), 20u);
  ASSERT_EQ(fast.size(), 20u);
  int grey = 0;
  for (int x = 0; x < 20; ++x) {
    EXPECT_TRUE(fast[x] == 0 || fast[x] == 255) << "column " << x << ": " << fast[x];
    if (smooth[x] > 40 && smooth[x] < 215) ++grey;
  }
  // Black and white columns dropped together come out grey.
  EXPECT_GE(grey, 10) << ::testing::PrintToString(smooth);
}

// A user dragging the frame: each step scales fast, the size the drag ends at smoothly.
TEST(SettingsAppearance, DraggingTheFrameScalesFastAndTheEndOfTheDragSmoothly) {
  ComScope com;
  ScratchFolder scratch(L"zevo-appearance-drag");
  ASSERT_TRUE(WritePicture(scratch.Path(L"p.jpg").wstring(), GUID_ContainerFormatJpeg, 960, 540));
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nBJ=1\r\n");
  AppearanceApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  const HWND hwnd = app.window.Hwnd();
  app.part->Model()->ShowBackgroundPicture(scratch.Utf8(L"p.jpg"));
  app.part->Model()->StretchBackground();
  ASSERT_TRUE(app.part->PictureStretched());
  EXPECT_TRUE(app.part->PictureSmooth());

  RECT before{};
  ::GetWindowRect(hwnd, &before);
  ::SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
  for (int step = 1; step <= 3; ++step) {
    ::SetWindowPos(hwnd, nullptr, 0, 0, before.right - before.left + 10 * step,
                   before.bottom - before.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    app.part->Model()->StretchBackground();
    EXPECT_TRUE(app.part->PictureStretched());
    EXPECT_FALSE(app.part->PictureSmooth()) << "step " << step;
  }
  ::SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
  EXPECT_TRUE(app.part->PictureStretched());
  EXPECT_TRUE(app.part->PictureSmooth());

  // A size set outside a drag (maximising, the settings) is smooth at once.
  ::SetWindowPos(hwnd, nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  app.part->Model()->StretchBackground();
  EXPECT_TRUE(app.part->PictureSmooth());
}

}  // namespace
}  // namespace zevo
