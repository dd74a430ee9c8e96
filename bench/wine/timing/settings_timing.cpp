// The figures of the settings dialog and the appearance as the user sees them, each beside a
// bare repaint of the same window as the floor: a preset colour to the repainted window (32
// captions, 10 group buttons), a resize step of a drag of the frame with a stretched 1920 x 1080
// JPEG background (and the smooth scale where the drag ends), an
// opacity step of the slider, and the dialog from its opening to its first paint. They need a
// display (Xvfb) to mean anything; built by the windows preset, run on demand (see
// bench/README.md):
//   wine build/windows/bench/zevo_win32_timing.exe --gtest_filter=SettingsTiming.*
// They print the figures; they assert only that each step did what it measures.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/fake_ports.h"
#include "picture_files.h"
#include "settings/appearance.h"
#include "shell/app_identity.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/settings_part.h"
#include "win32/settings/win32_settings_dialog.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::BareRepaint;
using testing::Later;
using testing::Median;
using testing::Milliseconds;
using testing::Now;
using testing::PaintNow;

// The program's main window with the launcher, the appearance and the settings dialog, on ten
// groups of 32 icons.
struct App {
  explicit App(const testing::ScratchFolder& scratch, const std::string& tavo)
      : profile(scratch.Utf8(L"TAVO.INI"), NativeFileSystem()) {
    std::string text = "[TAVO]\r\n" + tavo + "[统计]\r\nb=10\r\n[组名]\r\n";
    for (int g = 1; g <= 10; ++g) text += std::to_string(g) + "=组" + std::to_string(g) + "\r\n";
    for (int g = 1; g <= 10; ++g) {
      text += "[组" + std::to_string(g) + "]\r\n";
      for (int n = 1; n <= 32; ++n) {
        text += std::to_string(n) + "=C:\\windows\\notepad.exe\r\n" + std::to_string(n) +
                "m=图标名称" + std::to_string(n) + "\r\n";
      }
      text += "count=32\r\n";
    }
    scratch.Write(L"TAVO.INI", Utf8ToAnsi(text));
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto launcher_owned = std::make_unique<LauncherPart>();
    launcher = launcher_owned.get();
    auto appearance_owned = std::make_unique<AppearancePart>(
        AppearancePart::Links{[this](COLORREF c) { launcher->Cells().SetGroupButtonsColour(c); },
                              [this](int s, int l) { launcher->Cells().PlaceAboveBottom(s, l); },
                              {}});
    appearance = appearance_owned.get();
    auto settings_owned =
        std::make_unique<SettingsPart>(*launcher, *appearance, SettingsPart::Links{});
    settings = settings_owned.get();
    window.AddPart(std::move(launcher_owned));
    window.AddPart(std::move(appearance_owned));
    window.AddPart(std::move(settings_owned));
  }
  bool Start() {
    if (!window.Create() || window.Start() != StartupResult::Running) return false;
    ::ShowWindow(window.Hwnd(), SW_SHOWNORMAL);
    (void)testing::PumpUntil([] { return false; }, 300);
    return true;
  }
  testing::FakeShell shell;
  Win32Windows windows;
  Win32Prompts prompts;
  testing::FakeMemory memory;
  testing::FakeEnvironment environment;
  testing::FakeRegistry registry;
  testing::FakeFileHold file_hold;
  Win32Clock clock;
  AppPorts ports{shell,     windows, prompts,           memory, environment, registry,
                 file_hold, clock,   NativeFileSystem()};
  Profile profile;
  MainWindow window{profile, ports, [] {}};
  LauncherPart* launcher = nullptr;
  AppearancePart* appearance = nullptr;
  SettingsPart* settings = nullptr;
};

void Report(const char* what, const std::vector<double>& steps, const std::vector<double>& floor) {
  std::printf("%s: median %.2f ms beside a bare repaint %.2f ms (ratio %.2f)\n", what,
              Median(steps), Median(floor), Median(steps) / std::max(Median(floor), 0.001));
}

TEST(SettingsTiming, PresetResizeOpacityAndDialogOpening) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  testing::ScratchFolder scratch(L"zevo-settings-timing");
  ASSERT_TRUE(testing::WritePicture(scratch.Path(L"big.jpg").wstring(), GUID_ContainerFormatJpeg,
                                    1920, 1080));
  App app(scratch, "run=0\r\nS=0\r\nwindows=2\r\nts=0\r\nTM=255\r\nbak=1\r\nBJ=1\r\nIM=" +
                       scratch.Utf8(L"big.jpg") + "\r\ncolor1=1\r\ncolor=1\r\n");
  ASSERT_TRUE(app.Start());
  const HWND main = app.window.Hwnd();
  ASSERT_TRUE(app.appearance->HasPicture());

  // A preset: the window's colour at once, then the buttons' colours, painted.
  std::vector<double> presets, floor;
  for (int round = 0; round < 30; ++round) {
    const Colour colour = kPresetColours[round % 6];
    const auto start = Now();
    // What a click on a preset does: store it, colour the window, then colour its controls.
    (void)app.window.GetSettings().Write(SettingsKey::PresetColour, std::to_string(round % 6 + 1));
    app.settings->SetMainBackColour(colour);
    app.appearance->Model()->ApplyColours();
    PaintNow(main);
    presets.push_back(Milliseconds(start, Now()));
    ASSERT_EQ(app.appearance->BackColour(), colour);
    const auto bare = Now();
    BareRepaint(main);
    floor.push_back(Milliseconds(bare, Now()));
  }
  Report("preset colour to the repainted window", presets, floor);

  // Resizing with the picture stretched over the window, as a drag of the frame does it: one
  // fast scale per size while the drag lasts, then one smooth scale where it ends.
  RECT rect{};
  ::GetWindowRect(main, &rect);
  std::vector<double> resizes, resize_floor;
  ::SendMessageW(main, WM_ENTERSIZEMOVE, 0, 0);
  for (int step = 0; step < 30; ++step) {
    const int width = (rect.right - rect.left) + (step % 2 ? 8 : -8);
    const auto start = Now();
    ::SetWindowPos(main, nullptr, 0, 0, width, rect.bottom - rect.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PaintNow(main);
    resizes.push_back(Milliseconds(start, Now()));
    ASSERT_TRUE(app.appearance->PictureStretched());
    const auto bare = Now();
    BareRepaint(main);
    resize_floor.push_back(Milliseconds(bare, Now()));
  }
  Report("resize step with a stretched 1920 x 1080 JPEG", resizes, resize_floor);
  {
    const auto start = Now();
    ::SendMessageW(main, WM_EXITSIZEMOVE, 0, 0);
    PaintNow(main);
    ASSERT_TRUE(app.appearance->PictureSmooth());
    std::printf("end of the drag, the picture scaled smoothly once: %.2f ms\n",
                Milliseconds(start, Now()));
  }
  // The same steps without a picture: what resizing the window costs by itself.
  app.appearance->RemovePicture();
  std::vector<double> plain_resizes;
  for (int step = 0; step < 30; ++step) {
    const int width = (rect.right - rect.left) + (step % 2 ? 8 : -8);
    const auto start = Now();
    ::SetWindowPos(main, nullptr, 0, 0, width, rect.bottom - rect.top,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PaintNow(main);
    plain_resizes.push_back(Milliseconds(start, Now()));
  }
  Report("resize step without a picture", plain_resizes, resize_floor);
  ASSERT_TRUE(app.appearance->LoadPicture(scratch.Utf8(L"big.jpg")));

  // The opacity slider: one step applied at once.
  std::vector<double> opacity, opacity_floor;
  for (int step = 0; step < 30; ++step) {
    const auto start = Now();
    app.appearance->Model()->ApplyTransparency(200 + step);
    PaintNow(main);
    opacity.push_back(Milliseconds(start, Now()));
    const auto bare = Now();
    BareRepaint(main);
    opacity_floor.push_back(Milliseconds(bare, Now()));
  }
  Report("opacity slider step", opacity, opacity_floor);

  // Its parts: the window with its controls made, then shown and painted.
  std::vector<double> creations;
  for (int round = 0; round < 5; ++round) {
    const auto start = Now();
    {
      Win32SettingsDialog dialog(main, nullptr);
      ASSERT_TRUE(dialog.Create());
      creations.push_back(Milliseconds(start, Now()));
    }
  }
  std::printf("settings dialog window with its controls made: median %.2f ms\n", Median(creations));

  // The dialog from the menu command to its first paint.
  std::vector<double> openings;
  for (int round = 0; round < 10; ++round) {
    LARGE_INTEGER start = Now();
    double painted = -1;
    Later measure(0, [&] {
      const HWND dialog = ::FindWindowW(L"ZevoSettingsDialog", nullptr);
      if (dialog) {
        ::UpdateWindow(dialog);
        ::GdiFlush();
        painted = Milliseconds(start, Now());
      }
      app.window.ProgramWindowRegistry().Close(ProgramWindow::SettingsDialog);
    });
    app.window.Commands().Run(Command::Settings);
    ASSERT_GE(painted, 0) << "the dialog was not open";
    openings.push_back(painted);
  }
  std::printf("settings dialog, opening to first paint: median %.2f ms, max %.2f ms\n",
              Median(openings), *std::max_element(openings.begin(), openings.end()));
}

}  // namespace
}  // namespace zevo
