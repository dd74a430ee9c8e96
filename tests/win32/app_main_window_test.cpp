// The main window for real: its class, styles and size, start-up and the single-instance check
// between two windows, the closing paths, timers and the parts that plug into it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/profile.h"
#include "fakes/fake_ports.h"
#include "main_window_rig.h"
#include "shell/app_identity.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::FakeClock;
using testing::FakeEnvironment;
using testing::FakeFileHold;
using testing::FakeMemory;
using testing::FakePrompts;
using testing::FakeRegistry;
using testing::FakeShell;
using testing::PumpUntil;

// One program instance: its settings file in the scratch folder, its marker in the same folder
// (standing for "tmp"), real windows, recording fakes for everything else.
struct Instance : testing::MainWindowRig {
  explicit Instance(const testing::ScratchFolder& scratch) : MainWindowRig(scratch) {
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
  }
};

RECT RectOf(HWND hwnd) {
  RECT rect{};
  ::GetWindowRect(hwnd, &rect);
  return rect;
}

TEST(AppMainWindowTest, CreatesTheDesignedWindowHiddenAndOutOfTheTaskbar) {
  testing::ScratchFolder scratch(L"zevo-window");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  const HWND hwnd = app.window.Hwnd();

  wchar_t class_name[64]{};
  ::GetClassNameW(hwnd, class_name, 64);
  EXPECT_EQ(Narrow(class_name), "ZevoMainWindow");
  EXPECT_EQ(app.windows.Title(app.window.Id()), "桌面图标Lumo 1.7");
  EXPECT_TRUE(app.windows.IsOurMainWindow(app.window.Id()));

  const auto style = ::GetWindowLongPtrW(hwnd, GWL_STYLE);
  const auto ex_style = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(ex_style & WS_EX_ACCEPTFILES);
  EXPECT_FALSE(ex_style & WS_EX_APPWINDOW);
  EXPECT_NE(::GetWindow(hwnd, GW_OWNER), nullptr) << "an owned window has no taskbar button";
  EXPECT_FALSE(::IsWindowVisible(hwnd)) << "shown only after start-up";

  const RECT rect = RectOf(hwnd);
  EXPECT_EQ(rect.left, app.window.Px(3615));
  EXPECT_EQ(rect.top, app.window.Px(1500));
  EXPECT_EQ(rect.right - rect.left, app.window.Px(9165));
  EXPECT_EQ(rect.bottom - rect.top, app.window.Px(5850));
}

TEST(AppMainWindowTest, FirstStartWithoutSettingsStaysHiddenInTheTray) {
  testing::ScratchFolder scratch(L"zevo-window");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  EXPECT_FALSE(::IsWindowVisible(app.window.Hwnd()));
  EXPECT_TRUE(app.window.GetTray().HiddenInTray());
  EXPECT_FALSE(scratch.Exists(L"tavorin.ini")) << "\"run\" is off";
}

TEST(AppMainWindowTest, SavedGeometryIsAppliedAtTheWindowsDpiAndShown) {
  testing::ScratchFolder scratch(L"zevo-window");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\nh=4500\r\nw=6000\r\nl=1500\r\nt=750\r\n");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  const RECT rect = RectOf(app.window.Hwnd());
  EXPECT_EQ(rect.left, app.window.Px(1500));
  EXPECT_EQ(rect.top, app.window.Px(750));
  EXPECT_EQ(rect.right - rect.left, app.window.Px(6000));
  EXPECT_EQ(rect.bottom - rect.top, app.window.Px(4500));
  EXPECT_TRUE(::IsWindowVisible(app.window.Hwnd()));
}

TEST(AppMainWindowTest, SecondInstanceBringsTheFirstTo230By10AndTouchesNothing) {
  testing::ScratchFolder scratch(L"zevo-window");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nrun=1\r\nS=0\r\n");
  Instance first(scratch);
  ASSERT_TRUE(first.window.Create());
  ASSERT_EQ(first.window.Start(), StartupResult::Running);
  const std::string settings_before = scratch.Read(L"TAVO.INI");
  const std::string marker_before = scratch.Read(L"tavorin.ini");
  EXPECT_NE(marker_before.find(std::to_string(first.window.Id())), std::string::npos);
  ::ShowWindow(first.window.Hwnd(), SW_MINIMIZE);

  Instance second(scratch);
  ASSERT_TRUE(second.window.Create());
  EXPECT_EQ(second.window.Start(), StartupResult::AnotherInstanceShown);

  const RECT rect = RectOf(first.window.Hwnd());
  EXPECT_EQ(rect.left, 230);
  EXPECT_EQ(rect.top, 10);
  EXPECT_TRUE(::IsWindowVisible(first.window.Hwnd()));
  EXPECT_FALSE(::IsIconic(first.window.Hwnd()));
  EXPECT_FALSE(::IsWindowVisible(second.window.Hwnd()));
  EXPECT_EQ(scratch.Read(L"TAVO.INI"), settings_before);
  EXPECT_EQ(scratch.Read(L"tavorin.ini"), marker_before);
}

TEST(AppMainWindowTest, AStaleMarkerNamingAStrangersWindowIsOverwritten) {
  testing::ScratchFolder scratch(L"zevo-window");
  const HWND stranger = ::CreateWindowExW(0, L"STATIC", L"别人的窗口", WS_POPUP | WS_VISIBLE, 50,
                                          60, 200, 100, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(stranger, nullptr);
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nrun=1\r\nS=0\r\n");
  scratch.Write(L"tavorin.ini",
                "[check]\r\nvalue=" + std::to_string(ToWindowId(stranger)) + "\r\n");

  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  EXPECT_EQ(app.window.Start(), StartupResult::Running);
  EXPECT_EQ(RectOf(stranger).left, 50) << "a stranger's window is never moved";
  Profile marker(scratch.Utf8(L"tavorin.ini"));
  EXPECT_EQ(marker.Read("check", "value"), std::to_string(app.window.Id()));
  ::DestroyWindow(stranger);
}

TEST(AppMainWindowTest, ClosingTheWindowSavesGeometryTheTrayMenuDoesNot) {
  {
    testing::ScratchFolder scratch(L"zevo-window");
    scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\n");
    Instance app(scratch);
    ASSERT_TRUE(app.window.Create());
    ASSERT_EQ(app.window.Start(), StartupResult::Running);
    ::SendMessageW(app.window.Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_EQ(app.ended, 1);
    EXPECT_FALSE(::IsWindowVisible(app.window.Hwnd()));
    const RECT rect = RectOf(app.window.Hwnd());
    const int dpi = static_cast<int>(app.window.Dpi());
    Profile saved(scratch.Utf8(L"TAVO.INI"));
    EXPECT_EQ(saved.Read("TAVO", "h"), std::to_string((rect.bottom - rect.top) * 1440 / dpi));
    EXPECT_EQ(saved.Read("TAVO", "w"), std::to_string((rect.right - rect.left) * 1440 / dpi));
    EXPECT_EQ(saved.Read("TAVO", "l"), std::to_string(rect.left * 1440 / dpi));
    EXPECT_EQ(saved.Read("TAVO", "t"), std::to_string(rect.top * 1440 / dpi));
  }
  {
    testing::ScratchFolder scratch(L"zevo-window");
    scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\n");
    Instance app(scratch);
    ASSERT_TRUE(app.window.Create());
    ASSERT_EQ(app.window.Start(), StartupResult::Running);
    ::SendMessageW(app.window.Hwnd(), WM_COMMAND, MainWindow::kTrayClose, 0);
    EXPECT_EQ(app.ended, 1);
    Profile saved(scratch.Utf8(L"TAVO.INI"));
    EXPECT_EQ(saved.Read("TAVO", "h"), "");
    EXPECT_NE(saved.Read("TAVO", "ZEVO"), "") << "the shutdown visit still ran";
  }
}

// A window minimised by a launch, or hidden in the tray after a minimise, and then closed (or
// caught by a log-off) saves the rectangle it has when restored.
TEST(AppMainWindowTest, AMinimisedWindowSavesItsRestoredPlaceAndSize) {
  for (const bool hidden_after : {false, true}) {
    testing::ScratchFolder scratch(L"zevo-window");
    scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\nh=4500\r\nw=6000\r\nl=1500\r\nt=750\r\n");
    Instance app(scratch);
    ASSERT_TRUE(app.window.Create());
    ASSERT_EQ(app.window.Start(), StartupResult::Running);
    const HWND hwnd = app.window.Hwnd();
    ::ShowWindow(hwnd, SW_MINIMIZE);
    if (hidden_after) ::ShowWindow(hwnd, SW_HIDE);
    ASSERT_TRUE(::IsIconic(hwnd));
    const RECT minimised = RectOf(hwnd);
    ASSERT_NE(minimised.right - minimised.left, app.window.Px(6000)) << "not minimised at all";

    ::SendMessageW(hwnd, WM_ENDSESSION, TRUE, 0);
    ASSERT_EQ(app.ended, 1);
    Profile saved(scratch.Utf8(L"TAVO.INI"));
    const int dpi = static_cast<int>(app.window.Dpi());
    auto twips = [dpi](int px) { return std::to_string(px * 1440 / dpi); };
    EXPECT_EQ(saved.Read("TAVO", "h"), twips(app.window.Px(4500))) << hidden_after;
    EXPECT_EQ(saved.Read("TAVO", "w"), twips(app.window.Px(6000))) << hidden_after;
    EXPECT_EQ(saved.Read("TAVO", "l"), twips(app.window.Px(1500))) << hidden_after;
    EXPECT_EQ(saved.Read("TAVO", "t"), twips(app.window.Px(750))) << hidden_after;
  }
}

TEST(AppMainWindowTest, ASavedPlaceOnNoMonitorComesBackOntoTheWorkArea) {
  testing::ScratchFolder scratch(L"zevo-window");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\nh=4500\r\nw=6000\r\nl=150000\r\nt=-90000\r\n");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  RECT work{};
  ASSERT_TRUE(::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  const RECT rect = RectOf(app.window.Hwnd());
  EXPECT_EQ(rect.right, work.right) << "pulled back to the right edge of the work area";
  EXPECT_EQ(rect.top, work.top);
  EXPECT_EQ(rect.right - rect.left, app.window.Px(6000)) << "the size is kept";
  EXPECT_EQ(rect.bottom - rect.top, app.window.Px(4500));
}

TEST(AppMainWindowTest, TimersOneShotStopsItselfRepeatingRunsUntilStopped) {
  testing::ScratchFolder scratch(L"zevo-window");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  int once = 0, repeated = 0;
  const TimerId one_shot = app.window.StartOneShot(20, [&] { ++once; });
  const TimerId repeating = app.window.StartTimer(20, [&] { ++repeated; });
  EXPECT_NE(one_shot, repeating);
  ASSERT_TRUE(PumpUntil([&] { return repeated >= 3; }, 2000));
  app.window.StopTimer(repeating);
  const int at_stop = repeated;
  PumpUntil([] { return false; }, 300);  // long enough for several more ticks
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, at_stop);
}

class RecordingPart : public MainWindowPart {
 public:
  std::vector<std::string>& log;
  explicit RecordingPart(std::vector<std::string>& l) : log(l) {}
  void OnCreate(MainWindow& window) override {
    log.push_back(window.Hwnd() ? "create with window" : "create without window");
  }
  void ContributeStartup(MainWindow&, StartupHooks& hooks) override {
    hooks.LoadGroupList = [this] { log.push_back("LoadGroupList"); };
  }
  std::optional<LRESULT> OnMessage(MainWindow&, UINT message, WPARAM, LPARAM) override {
    if (message == WM_APP + 50) return 7;
    return std::nullopt;
  }
  bool OnCommand(MainWindow&, UINT id, UINT, HWND) override {
    if (id != command_range::kLauncher + 1) return false;
    log.push_back("command " + std::to_string(id));
    return true;
  }
  void OnDpiChanged(MainWindow&, UINT dpi) override { log.push_back("dpi " + std::to_string(dpi)); }
};

TEST(AppMainWindowTest, PartsPlugIntoCreationStartUpMessagesAndCommands) {
  testing::ScratchFolder scratch(L"zevo-window");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\n");
  Instance app(scratch);
  std::vector<std::string> log;
  app.window.AddPart(std::make_unique<RecordingPart>(log));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  EXPECT_EQ(::SendMessageW(app.window.Hwnd(), WM_APP + 50, 0, 0), 7);
  ::SendMessageW(app.window.Hwnd(), WM_COMMAND, command_range::kLauncher + 1, 0);
  ::SendMessageW(app.window.Hwnd(), WM_COMMAND, command_range::kLauncher + 2, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"create with window", "LoadGroupList", "command 1001"}));
}

TEST(AppMainWindowTest, ANewDpiTakesTheSuggestedRectangleAndTellsTheParts) {
  testing::ScratchFolder scratch(L"zevo-window");
  Instance app(scratch);
  std::vector<std::string> log;
  app.window.AddPart(std::make_unique<RecordingPart>(log));
  ASSERT_TRUE(app.window.Create());
  RECT suggested{100, 120, 100 + 917, 120 + 585};
  ::SendMessageW(app.window.Hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  const RECT rect = RectOf(app.window.Hwnd());
  EXPECT_EQ(rect.left, 100);
  EXPECT_EQ(rect.top, 120);
  EXPECT_EQ(rect.right - rect.left, 917);
  EXPECT_EQ(rect.bottom - rect.top, 585);
  EXPECT_EQ(log.back(), "dpi 144");
}

}  // namespace
}  // namespace zevo
