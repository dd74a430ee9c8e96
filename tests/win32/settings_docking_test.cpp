// Docking and scaling on the real main window: the launcher's controls scaled in twips and kept
// at their scaled places when the window changes DPI, and the window hidden at the top of its
// monitor leaving its strip.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "core/units.h"
#include "fakes/fake_ports.h"
#include "launcher/launcher_layout.h"
#include "main_window_rig.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/docking_part.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

struct DockingApp : testing::MainWindowRig {
  explicit DockingApp(const testing::ScratchFolder& scratch) : MainWindowRig(scratch) {
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    auto launcher_owned = std::make_unique<LauncherPart>();
    auto docking_owned = std::make_unique<DockingPart>(*launcher_owned);
    launcher = launcher_owned.get();
    docking = docking_owned.get();
    window.AddPart(std::move(launcher_owned));
    window.AddPart(std::move(docking_owned));
  }
  LauncherPart* launcher = nullptr;
  DockingPart* docking = nullptr;
};

TEST(DockingPartTest, ScaledControlsKeepTheirPlacesInTwipsAcrossADpiChange) {
  testing::ScratchFolder scratch(L"zevo-scaling");
  DockingApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  const HWND hwnd = app.window.Hwnd();
  const auto& slot8 = app.launcher->Cells().Slot(8);
  const int dpi = static_cast<int>(app.window.Dpi());
  app.docking->ScaleControls();  // the record, as start-up makes it
  ASSERT_EQ(slot8.px.left, TwipsToPixels(SlotRect(8).left, dpi));

  RECT outer{}, client{};
  ::GetWindowRect(hwnd, &outer);
  ::GetClientRect(hwnd, &client);
  const int half = (client.right + 1) / 2;  // 50 % exactly
  ::SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left - client.right + half,
                 outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  app.docking->ScaleControls();
  EXPECT_EQ(slot8.px.left, TwipsToPixels(SlotRect(8).left / 2, dpi));

  RECT suggested{0, 0, TwipsToPixels(4600, 144), TwipsToPixels(5850, 144)};
  ::SendMessageW(hwnd, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(slot8.px.left, TwipsToPixels(SlotRect(8).left / 2, 144))
      << "the layout at the new DPI went back to the design place";
}

// Start-up lays the controls out before it places the window where it was saved and shows it;
// a window shown by the layout would appear at its first place and then jump.
TEST(DockingPartTest, LayingOutTheControlsOfAWindowNotYetShownLeavesItHidden) {
  testing::ScratchFolder scratch(L"zevo-scaling-hidden");
  DockingApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  ASSERT_FALSE(::IsWindowVisible(app.window.Hwnd()));
  app.docking->ScaleControls();
  EXPECT_FALSE(::IsWindowVisible(app.window.Hwnd()));

  // Shown, the layout still switches drawing off and on without hiding anything.
  ::ShowWindow(app.window.Hwnd(), SW_SHOWNOACTIVATE);
  app.docking->ScaleControls();
  EXPECT_TRUE(::IsWindowVisible(app.window.Hwnd()));
  EXPECT_TRUE(app.launcher->Cells().Slot(8).visible);
}

TEST(DockingPartTest, StartHidesTheWindowAtTheTopOfItsMonitorLeavingTheStrip) {
  testing::ScratchFolder scratch(L"zevo-docking");
  DockingApp app(scratch);
  ASSERT_TRUE(app.window.Create());
  ::ShowWindow(app.window.Hwnd(), SW_SHOWNOACTIVATE);
  ASSERT_NE(app.docking->Docking(), nullptr);
  app.docking->Docking()->StartEdgeDocking();

  RECT r{};
  ::GetWindowRect(app.window.Hwnd(), &r);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromWindow(app.window.Hwnd(), MONITOR_DEFAULTTONEAREST),
                                &monitor));
  const int strip = r.bottom - monitor.rcMonitor.top;
  EXPECT_EQ(strip, TwipsToPixels(25, static_cast<int>(app.window.Dpi())));
  EXPECT_TRUE(app.docking->Docking()->Active());
}

}  // namespace
}  // namespace zevo
