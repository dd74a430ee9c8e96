// What a resume from sleep costs the program with 200 hotkeys: every registration let go and
// made again, timed on the real main window under Wine. Run on demand (see bench/README.md):
//   bench/wine/timing.sh --gtest_filter=DesktopTiming.*
// It prints the figures; it asserts only that all 200 combinations are held again afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "main_window_rig.h"
#include "shell/app_identity.h"
#include "win32/frame/desktop_part.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

constexpr int kHotkeys = 200;

// 200 combinations nobody else holds: four modifier sets over 50 keys.
std::string TwoHundredHotkeys() {
  const char* modifiers[] = {"Ctrl+Alt", "Ctrl+Shift", "Shift+Alt", "Ctrl+Shift+Alt"};
  std::vector<int> keys;
  for (int k = 'A'; k <= 'Z'; ++k) keys.push_back(k);
  for (int k = '0'; k <= '9'; ++k) keys.push_back(k);
  for (int k = VK_F1; k <= VK_F12; ++k) keys.push_back(k);
  keys.push_back(VK_HOME);
  keys.push_back(VK_END);
  std::string ini =
      "[TAVO]\r\nyj=1\r\nwindows=2\r\nS=0\r\nrun=0\r\n[HOT]\r\nALL=" + std::to_string(kHotkeys) +
      "\r\n";
  for (int n = 1; n <= kHotkeys; ++n) {
    const std::string k = std::to_string(n);
    ini += k + "m=" + modifiers[(n - 1) / 50] + "\r\n" + k +
           "c=" + std::to_string(keys[static_cast<std::size_t>((n - 1) % 50)]) + "\r\n" + k +
           "p=tool" + k + ".exe\r\n" + k + "v=工具" + k + "\r\n";
  }
  return ini;
}

struct Instance : testing::MainWindowRig {
  explicit Instance(const testing::ScratchFolder& scratch) : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", TwoHundredHotkeys());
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

double Ms(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

double ThreadCpuMs() {
  FILETIME created, exited, kernel, user;
  ::GetThreadTimes(::GetCurrentThread(), &created, &exited, &kernel, &user);
  auto value = [](const FILETIME& t) {
    return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(value(kernel) + value(user)) / 10000.0;
}

TEST(DesktopTiming, RenewingTwoHundredHotkeysAfterAResume) {
  testing::ScratchFolder scratch(L"zevo-desktop-timing");
  Instance app(scratch);
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  HotkeyRegistration& registration = app.hotkeys->Service()->Registration();
  ASSERT_TRUE(testing::PumpUntil([&] { return !registration.TimerArmed(); }, 10000));
  int held = 0;
  for (int n = 1; n <= kHotkeys; ++n) held += registration.IsRegistered(n);
  ASSERT_EQ(held, kHotkeys);

  constexpr int kRuns = 21;
  std::vector<double> wall;
  const double cpu_before = ThreadCpuMs();
  for (int run = 0; run < kRuns; ++run) {
    LARGE_INTEGER start, end;
    ::QueryPerformanceCounter(&start);
    app.desktop->Rearm()->On(DesktopEvent::Resumed);
    app.desktop->Rearm()->RunPending();
    ::QueryPerformanceCounter(&end);
    wall.push_back(Ms(end.QuadPart - start.QuadPart));
    testing::PumpUntil([] { return false; }, 20);
  }
  const double cpu = (ThreadCpuMs() - cpu_before) / kRuns;
  std::sort(wall.begin(), wall.end());
  std::printf(
      "renewing %d hotkeys after a resume, %d runs: median %.2f ms, range %.2f .. %.2f ms "
      "(wall time on the interface thread); thread processor time %.2f ms a run\n",
      kHotkeys, kRuns, wall[kRuns / 2], wall.front(), wall.back(), cpu);
  held = 0;
  for (int n = 1; n <= kHotkeys; ++n) held += registration.IsRegistered(n);
  EXPECT_EQ(held, kHotkeys);
}

}  // namespace
}  // namespace zevo
