// The hotkeys on a real main window: start-up arms the registration, real key presses reach the
// dispatcher, and every message still reaches the parts and the window behind the hotkeys.
#include "win32/hotkeys/hotkeys_part.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/profile.h"
#include "fakes/fake_ports.h"
#include "main_window_rig.h"
#include "shell/app_identity.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::PressKeys;
using testing::PumpUntil;

// Sees the messages the parts before it let through.
class SpyPart : public MainWindowPart {
 public:
  std::vector<WPARAM> hotkeys;
  std::optional<LRESULT> OnMessage(MainWindow&, UINT message, WPARAM wparam, LPARAM) override {
    if (message == WM_HOTKEY) hotkeys.push_back(wparam);
    return std::nullopt;
  }
};

struct Instance : testing::MainWindowRig {
  explicit Instance(const testing::ScratchFolder& scratch, const std::string& ini)
      : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", ini);
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto hotkeys = std::make_unique<HotkeysPart>(processes);
    part = hotkeys.get();
    window.AddPart(std::move(hotkeys));
    auto spy_part = std::make_unique<SpyPart>();
    spy = spy_part.get();
    window.AddPart(std::move(spy_part));
  }
  HotkeysPart* part = nullptr;
  SpyPart* spy = nullptr;

  std::vector<std::string> Opened() const {
    std::vector<std::string> files;
    for (const auto& r : shell.opened) {
      if (r.file != "Iexplore.exe") files.push_back(r.file);
    }
    return files;
  }
};

std::string Settings(const std::string& yj, const std::string& records) {
  return "[TAVO]\r\n" + yj + "windows=2\r\nS=0\r\nrun=0\r\n[HOT]\r\n" + records;
}

TEST(HotkeysPartTest, StartUpRegistersAndAPressRunsTheRecordAndGoesOnToTheWindow) {
  testing::ScratchFolder scratch(L"zevo-hotkeys");
  Instance app(scratch, Settings("yj=1\r\n", "ALL=1\r\n1m=Ctrl+Alt\r\n1c=120\r\n1p=tool.exe\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_NE(app.part->Service(), nullptr);
  EXPECT_TRUE(app.part->Service()->Registration().TimerArmed());
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));

  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  ASSERT_TRUE(PumpUntil([&] { return app.Opened().size() == 1; }));
  EXPECT_EQ(app.Opened()[0], "tool.exe");
  EXPECT_EQ(app.shell.opened.back().owner, app.window.Id());
  EXPECT_EQ(app.spy->hotkeys, std::vector<WPARAM>{1});  // passed on, not swallowed
}

TEST(HotkeysPartTest, TheTimerWaitsForHotkeysToBeSwitchedOn) {
  testing::ScratchFolder scratch(L"zevo-hotkeys");
  const std::string records = "ALL=1\r\n1m=\r\n1c=121\r\n1p=f10.exe\r\n";
  Instance app(scratch, Settings("", records));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  PumpUntil([] { return false; }, 300);  // three ticks
  EXPECT_TRUE(app.part->Service()->Registration().TimerArmed());
  EXPECT_FALSE(app.part->Service()->Registration().Hooked());

  scratch.Write(L"TAVO.INI", Settings("yj=1\r\n", records));
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));
  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return app.Opened().size() == 1; }));
}

TEST(HotkeysPartTest, HideShowAndQuitActOnTheMainWindow) {
  testing::ScratchFolder scratch(L"zevo-hotkeys");
  Instance app(scratch, Settings("yj=1\r\n",
                                 "ALL=2\r\n1m=Ctrl+Alt\r\n1c=72\r\n1p=*\r\n"
                                 "2m=Ctrl+Alt\r\n2c=81\r\n2p=@\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_TRUE(::IsWindowVisible(app.window.Hwnd()));
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));

  PressKeys({VK_CONTROL, VK_MENU, 'H'});
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(app.window.Hwnd()); }));
  EXPECT_TRUE(app.window.GetTray().HiddenByToggle());

  PressKeys({VK_CONTROL, VK_MENU, 'H'});
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(app.window.Hwnd()); }));
  EXPECT_FALSE(app.window.GetTray().HiddenByToggle());
  EXPECT_FALSE(app.window.GetTray().HiddenInTray());

  PressKeys({VK_CONTROL, VK_MENU, 'Q'});
  ASSERT_TRUE(PumpUntil([&] { return app.ended == 1; }));
}

}  // namespace
}  // namespace zevo
