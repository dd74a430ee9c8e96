// The desktop's events reaching the real main window: a resume, an unlock and a reconnect renew
// the hotkey registrations with the system; a clock change does not touch them; and the window
// in front as the full-screen test reads it.
#include <gtest/gtest.h>
#include <windows.h>
#include <wtsapi32.h>

#include <memory>
#include <string>

#include "main_window_rig.h"
#include "shell/app_identity.h"
#include "win32/frame/desktop_part.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::PumpUntil;

constexpr UINT kCtrlAlt = MOD_CONTROL | MOD_ALT;

struct Instance : testing::MainWindowRig {
  Instance(const testing::ScratchFolder& scratch, const std::string& ini) : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", ini);
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto hotkeys_part = std::make_unique<HotkeysPart>(processes);
    hotkeys = hotkeys_part.get();
    window.AddPart(std::move(hotkeys_part));
    auto desktop_part = std::make_unique<DesktopPart>(
        DesktopPart::Links{[this] { return hotkeys->Service(); }, {}, {}});
    desktop = desktop_part.get();
    window.AddPart(std::move(desktop_part));
  }
  HotkeysPart* hotkeys = nullptr;
  DesktopPart* desktop = nullptr;
};

// A window of the test that can hold a combination, as another program would.
struct OtherProgram {
  OtherProgram() {
    hwnd = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                             nullptr, nullptr);
  }
  ~OtherProgram() {
    ::UnregisterHotKey(hwnd, 7);
    ::DestroyWindow(hwnd);
  }
  bool Take(UINT modifiers, UINT key) { return ::RegisterHotKey(hwnd, 7, modifiers, key) != FALSE; }
  void LetGo() { ::UnregisterHotKey(hwnd, 7); }
  // Whether the system holds the combination for someone: it cannot be taken then.
  bool Held(UINT modifiers, UINT key) {
    if (!Take(modifiers, key)) return true;
    LetGo();
    return false;
  }
  HWND hwnd = nullptr;
};

constexpr const char* kTwoHotkeys =
    "[TAVO]\r\nyj=1\r\nwindows=2\r\nS=0\r\nrun=0\r\n[HOT]\r\nALL=2\r\n"
    "1m=Ctrl+Alt\r\n1c=120\r\n1p=one.exe\r\n"
    "2m=Ctrl+Alt\r\n2c=121\r\n2p=two.exe\r\n";

TEST(DesktopEventsTest, ResumeUnlockAndReconnectRenewTheRegistrationsWithTheSystem) {
  struct Case {
    const char* what;
    UINT message;
    WPARAM wparam;
  };
  const Case cases[] = {
      {"resume after sleep", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC},
      {"resume by the user", WM_POWERBROADCAST, PBT_APMRESUMESUSPEND},
      {"session unlocked", WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK},
      {"remote session reconnected", WM_WTSSESSION_CHANGE, WTS_REMOTE_CONNECT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchFolder scratch(L"zevo-desktop");
    OtherProgram other;
    ASSERT_TRUE(other.Take(kCtrlAlt, VK_F10)) << "another program holds record 2's keys";
    ASSERT_FALSE(::RegisterHotKey(nullptr, 9, kCtrlAlt, VK_F10)) << ::GetLastError();
    Instance app(scratch, kTwoHotkeys);
    ASSERT_TRUE(app.window.Create());
    ASSERT_EQ(app.window.Start(), StartupResult::Running);
    HotkeyRegistration& registration = app.hotkeys->Service()->Registration();
    ASSERT_TRUE(PumpUntil([&] { return !registration.TimerArmed(); }));
    ASSERT_TRUE(registration.IsRegistered(1));
    ASSERT_FALSE(registration.IsRegistered(2));

    // While away, the system lost record 1's registration and the other program let go of F10.
    ASSERT_TRUE(::UnregisterHotKey(app.window.Hwnd(), 1));
    other.LetGo();
    ASSERT_FALSE(other.Held(kCtrlAlt, VK_F9));

    ::PostMessageW(app.window.Hwnd(), c.message, c.wparam, 0);
    ASSERT_TRUE(PumpUntil([&] { return registration.IsRegistered(2); }))
        << "record 2 was not registered again";
    EXPECT_TRUE(registration.IsRegistered(1));
    EXPECT_TRUE(other.Held(kCtrlAlt, VK_F9)) << "record 1 is not held by the system";
    EXPECT_TRUE(other.Held(kCtrlAlt, VK_F10));
  }
}

TEST(DesktopEventsTest, AClockChangeLeavesTheRegistrationsAsTheyAre) {
  testing::ScratchFolder scratch(L"zevo-desktop");
  OtherProgram other;
  ASSERT_TRUE(other.Take(kCtrlAlt, VK_F10));
  Instance app(scratch, kTwoHotkeys);
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  HotkeyRegistration& registration = app.hotkeys->Service()->Registration();
  ASSERT_TRUE(PumpUntil([&] { return !registration.TimerArmed(); }));
  other.LetGo();

  ::PostMessageW(app.window.Hwnd(), WM_TIMECHANGE, 0, 0);
  ::PostMessageW(app.window.Hwnd(), WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 800));
  PumpUntil([] { return false; }, 2 * kRearmDelayMs);
  EXPECT_FALSE(registration.IsRegistered(2));
  EXPECT_EQ(app.desktop->Rearm()->Pending(), 0u);
}

TEST(DesktopEventsTest, TheProbeSeesAnOwnFullScreenWindowInFrontAsOwn) {
  const int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
  HWND cover = ::CreateWindowExW(0, L"STATIC", L"cover", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                 nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(cover, nullptr);
  ::SetForegroundWindow(cover);
  ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == cover; }));
  Win32FullScreenProbe probe;
  const ForegroundWindow front = probe.Foreground();
  ::DestroyWindow(cover);
  EXPECT_TRUE(front.exists);
  EXPECT_TRUE(front.own);
  EXPECT_EQ(front.class_name, "Static");
  EXPECT_EQ(front.window, (Rect{0, 0, width, height}));
  EXPECT_EQ(front.monitor, (Rect{0, 0, width, height}));
  EXPECT_FALSE(FullScreenInFront(front, probe.UserNotificationState()));
}

}  // namespace
}  // namespace zevo
