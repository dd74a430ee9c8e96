#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys_fixture.h"

namespace zevo {
namespace {

using testing::HotkeysFixture;
using Lines = std::vector<std::string>;

std::string OneFunction(const std::string& code) {
  return "[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n1p=" + code + "\n";
}

TEST(SystemFunctionsTest, CdTrayOpensOnTheFirstPressAndAlternates) {
  HotkeysFixture f(OneFunction("(("));
  for (int i = 0; i < 3; ++i) f.service.DispatchHotkey(1);
  EXPECT_EQ(f.devices.calls,
            (Lines{"mci set  CDAudio  door  open", "mci set  CDAudio  door  closed",
                   "mci set  CDAudio  door  open"}));
  EXPECT_TRUE(f.service.Functions().State().cd_door_open);
}

TEST(SystemFunctionsTest, CloseLeavesTheLauncherAndNoWindowAlone) {
  HotkeysFixture f(OneFunction("#"));
  f.windows.foreground = f.main_window.handle;
  f.service.DispatchHotkey(1);
  f.windows.foreground = kNoWindow;
  f.service.DispatchHotkey(1);
  EXPECT_TRUE(f.window_commands.calls.empty());
  f.windows.foreground = 42;
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.window_commands.calls, Lines{"close 42"});
}

TEST(SystemFunctionsTest, MaximiseRemembersOnlyTheLastWindow) {
  HotkeysFixture f(OneFunction("%"));
  auto press_over = [&](WindowId w) {
    f.windows.foreground = w;
    f.service.DispatchHotkey(1);
  };
  press_over(1);  // A maximised
  press_over(1);  // A restored
  press_over(1);  // A maximised again
  press_over(2);  // B maximised, A forgotten
  press_over(1);  // A maximised, not restored
  EXPECT_EQ(f.window_commands.calls,
            (Lines{"show 1 3", "show 1 1", "show 1 3", "show 2 3", "show 1 3"}));
  EXPECT_EQ(f.service.Functions().State().max_toggle_window, 1u);
  EXPECT_TRUE(f.service.Functions().State().max_toggle_on);
}

TEST(SystemFunctionsTest, TopmostTogglesTheZOrderWithTheSamePattern) {
  HotkeysFixture f(OneFunction("("));
  for (WindowId w : {5, 5, 5, 6, 5}) {
    f.windows.foreground = w;
    f.service.DispatchHotkey(1);
  }
  EXPECT_EQ(f.windows.calls,
            (Lines{"zorder 5 -1", "zorder 5 -2", "zorder 5 -1", "zorder 6 -1", "zorder 5 -1"}));
}

TEST(SystemFunctionsTest, HideAndShowTheProgramWithTheTrayFlags) {
  HotkeysFixture f(OneFunction("*"));
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.main_window.calls, (Lines{"close settings", "close tasks", "hide"}));
  EXPECT_TRUE(f.main_window.hidden_by_toggle);
  EXPECT_TRUE(f.main_window.hidden_in_tray);

  f.main_window.calls.clear();
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.main_window.calls, Lines{"show"});
  EXPECT_FALSE(f.main_window.hidden_by_toggle);
  EXPECT_FALSE(f.main_window.hidden_in_tray);
}

TEST(SystemFunctionsTest, HideAfterGoingToTheTrayShowsTheWindow) {
  HotkeysFixture f(OneFunction("*"));
  f.main_window.hidden_by_toggle = true;  // the tray hid it
  f.main_window.hidden_in_tray = true;
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.main_window.calls, Lines{"show"});
  EXPECT_FALSE(f.main_window.hidden_in_tray);
}

TEST(SystemFunctionsTest, QuitRemovesTheTrayIconThenClosesTheWindow) {
  HotkeysFixture f(OneFunction("@"));
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.main_window.calls, (Lines{"remove tray", "close"}));
}

TEST(SystemFunctionsTest, ClipboardTextOpensAsOneQuotedBrowserArgument) {
  struct Case {
    std::optional<std::string> text;
    Lines opened;
  };
  const Case cases[] = {
      {"http://example.com/?q=a b", {"open Iexplore.exe \"http://example.com/?q=a b\" show 1"}},
      {"  www.example.com\r\n", {"open Iexplore.exe \"www.example.com\" show 1"}},
      {"x\" -nohome \"y", {"open Iexplore.exe \"x%22 -nohome %22y\" show 1"}},
      {"", {}},
      {" \r\n", {}},
      {std::nullopt, {}},  // a picture only
  };
  for (const auto& c : cases) {
    HotkeysFixture f(OneFunction(")"));
    f.clipboard.text = c.text;
    f.service.DispatchHotkey(1);
    EXPECT_EQ(f.shell.OpenLines(), c.opened) << c.text.value_or("<no text>");
    for (const auto& r : f.shell.opened) {
      EXPECT_EQ(r.owner, kNoWindow);
      EXPECT_EQ(r.directory, "");
    }
  }
}

TEST(SystemFunctionsTest, ClipboardFallsBackToTheDefaultBrowserOnlyForAddresses) {
  HotkeysFixture web(OneFunction(")"));
  web.shell.failing_files = {"Iexplore.exe"};
  web.clipboard.text = "https://example.com";
  web.service.DispatchHotkey(1);
  EXPECT_EQ(web.shell.OpenLines().back(), "open https://example.com show 1");

  HotkeysFixture path(OneFunction(")"));
  path.shell.failing_files = {"Iexplore.exe"};
  path.clipboard.text = "C:\\Windows\\notepad.exe";
  path.service.DispatchHotkey(1);
  EXPECT_EQ(path.shell.opened.size(), 1u);  // the browser attempt only
}

constexpr const char* kSuspendable =
    "[TAVO]\nyj=1\n[HOT]\nALL=3\n"
    "1m=Ctrl+Alt\n1c=65\n1p=notepad.exe\n"
    "2m=Ctrl+Alt\n2c=83\n2p=?\n"
    "3m=\n3c=116\n3p=calc.exe\n";

TEST(SuspendTest, SuspendLeavesOnlyItselfAndASecondPressBringsTheOthersBack) {
  HotkeysFixture f(kSuspendable);
  f.StartAndTick();
  ASSERT_EQ(f.hotkeys.registered.size(), 3u);

  f.PressKeys(3, 83);
  EXPECT_TRUE(f.service.Functions().State().hotkeys_suspended);
  EXPECT_EQ(f.hotkeys.registered.size(), 1u);
  EXPECT_EQ(f.hotkeys.Pressed(3, 83), 2);
  f.PressKeys(3, 65);
  f.PressKeys(0, 116);
  EXPECT_TRUE(f.shell.opened.empty());

  f.PressKeys(3, 83);
  EXPECT_FALSE(f.service.Functions().State().hotkeys_suspended);
  EXPECT_TRUE(f.service.Registration().TimerArmed());
  EXPECT_EQ(f.hotkeys.registered.size(), 1u);  // the others come back with the timer's tick
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.registered.size(), 3u);
  f.PressKeys(3, 65);
  f.PressKeys(0, 116);
  EXPECT_EQ(f.shell.OpenLines(), (Lines{"open notepad.exe show 1", "open calc.exe show 1"}));
}

TEST(SuspendTest, ResumingWaitsForHotkeysToBeSwitchedOn) {
  HotkeysFixture f(kSuspendable);
  f.StartAndTick();
  f.PressKeys(3, 83);
  f.profile.Write("TAVO", "yj", "0");
  f.PressKeys(3, 83);
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.registered.size(), 1u);
  EXPECT_TRUE(f.service.Registration().TimerArmed());
  f.profile.Write("TAVO", "YJ", "1");
  f.service.Registration().Tick();
  EXPECT_EQ(f.hotkeys.registered.size(), 3u);
}

}  // namespace
}  // namespace zevo
