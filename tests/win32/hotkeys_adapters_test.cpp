// The hotkeys' Win32 adapters against the real system, in a window of the test's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/fake_clipboard_port.h"
#include "fakes/fake_device_control_port.h"
#include "fakes/fake_main_window_link.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_window_command_port.h"
#include "fakes/settings_file_rig.h"
#include "hotkeys/hotkey_service.h"
#include "hotkeys/send_keys.h"
#include "win32/adapters/win32_hotkey_ports.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::PressKeys;
using testing::PumpUntil;

struct Seen {
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// The messages the test window answers itself, so none of them reaches the system's default
// handling (no volume change, no monitor power change, no close).
std::vector<Seen> g_seen;
std::function<void(UINT, WPARAM)> g_on_message;

LRESULT CALLBACK TestWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_HOTKEY:
    case WM_APPCOMMAND:
    case WM_CLOSE:
      g_seen.push_back({message, wparam, lparam});
      if (g_on_message) g_on_message(message, wparam);
      return message == WM_APPCOMMAND ? TRUE : 0;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_MONITORPOWER) {
        g_seen.push_back({message, wparam, lparam});
        return 0;
      }
      break;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

class TestWindow {
 public:
  TestWindow() {
    WNDCLASSEXW wc{sizeof wc};
    wc.lpfnWndProc = TestWindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZevoHotkeyTestWindow";
    ::RegisterClassExW(&wc);
    hwnd_ = ::CreateWindowExW(0, wc.lpszClassName, L"hotkeys test", WS_OVERLAPPEDWINDOW, 100, 100,
                              400, 300, nullptr, nullptr, wc.hInstance, nullptr);
    edit_ = ::CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 300,
                              24, hwnd_, nullptr, wc.hInstance, nullptr);
    g_seen.clear();
    g_on_message = nullptr;
  }
  ~TestWindow() {
    g_on_message = nullptr;
    ::DestroyWindow(hwnd_);
  }
  HWND hwnd() const { return hwnd_; }
  HWND edit() const { return edit_; }
  WindowId id() const { return reinterpret_cast<WindowId>(hwnd_); }

 private:
  HWND hwnd_ = nullptr;
  HWND edit_ = nullptr;
};

int CountSeen(UINT message) {
  int n = 0;
  for (const auto& s : g_seen) n += s.message == message;
  return n;
}

TEST(Win32HotkeyPortTest, ACombinationIsHeldByOneIdentifierAtATime) {
  TestWindow window;
  Win32HotkeyPort port(window.hwnd());
  ASSERT_TRUE(port.Register(1, MOD_CONTROL | MOD_ALT, VK_F9));
  EXPECT_FALSE(port.Register(2, MOD_CONTROL | MOD_ALT, VK_F9));
  EXPECT_TRUE(port.Unregister(1));
  EXPECT_FALSE(port.Unregister(1));
  EXPECT_TRUE(port.Register(2, MOD_CONTROL | MOD_ALT, VK_F9));
  EXPECT_TRUE(port.Unregister(2));
}

TEST(Win32HotkeyPortTest, AKeyPressOfARegisteredRecordRunsItThroughTheService) {
  TestWindow window;
  testing::SettingsFileRig file;
  file.Put(
      "[TAVO]\nyj=1\n[HOT]\nALL=3\n"
      "1m=Ctrl+Alt\n1c=120\n1p=first.exe\n"
      "2m=Ctrl+Alt\n2c=120\n2p=second.exe\n"  // the same keys: refused, only 1 runs
      "3m=\n3c=121\n3p=f10.exe\n");
  Win32HotkeyPort hotkeys(window.hwnd());
  Win32Input input;
  testing::FakeShell shell;
  testing::FakeProcesses processes;
  testing::FakeEnvironment environment;
  testing::FakeClipboardPort clipboard;
  testing::FakeDeviceControlPort devices;
  testing::FakeWindows windows;
  testing::FakeWindowCommandPort window_commands;
  testing::FakeMemory memory;
  testing::FakeMainWindowLink main_window;
  HotkeyService service(
      file.profile, HotkeyPorts{hotkeys, shell, processes, environment, input, clipboard, devices,
                                windows, window_commands, memory, main_window});
  g_on_message = [&](UINT message, WPARAM wparam) {
    service.OnWindowMessage(message, static_cast<std::uintptr_t>(wparam));
  };
  service.Start();
  service.Registration().Tick();
  ASSERT_FALSE(service.Registration().TimerArmed());

  PressKeys({VK_CONTROL, VK_MENU, VK_F9});
  ASSERT_TRUE(PumpUntil([&] { return shell.opened.size() == 1; })) << "no hotkey message";
  EXPECT_EQ(shell.opened[0].file, "first.exe");

  PressKeys({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return shell.opened.size() == 2; }));
  EXPECT_EQ(shell.opened[1].file, "f10.exe");

  hotkeys.Unregister(1);
  hotkeys.Unregister(3);
}

TEST(Win32InputTest, TypedTextArrivesInTheFocusedControl) {
  TestWindow window;
  ::ShowWindow(window.hwnd(), SW_SHOW);
  ::SetForegroundWindow(window.hwnd());
  ::SetFocus(window.edit());
  ASSERT_TRUE(PumpUntil([&] { return ::GetFocus() == window.edit(); }));

  const auto keys = ParseSendKeys("Hi 你好{LEFT}x+a");
  ASSERT_TRUE(keys);
  Win32Input input;
  input.SendKeys(*keys);
  std::wstring text;
  const bool typed = PumpUntil([&] {
    wchar_t buffer[64]{};
    ::GetWindowTextW(window.edit(), buffer, 64);
    text = buffer;
    return text.size() >= 7;
  });
  EXPECT_TRUE(typed);
  EXPECT_EQ(Utf16ToUtf8(std::u16string(text.begin(), text.end())), "Hi 你xA好");
}

// Whether an injected key shows in the keyboard's async state depends on which window Wine's
// virtual desktop counts as foreground, so the held keys are given here; real held keys are
// proven end to end (a paste hotkey pressed with xdotool types its text as text).
TEST(Win32InputTest, TheHotkeysHeldModifiersAreLetGoBeforeTheText) {
  const auto releases =
      Win32Input::ModifierReleases([](WORD vk) { return vk == VK_LCONTROL || vk == VK_RMENU; });
  ASSERT_EQ(releases.size(), 2u);
  EXPECT_EQ(releases[0].ki.wVk, VK_LCONTROL);
  EXPECT_EQ(releases[0].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP));
  EXPECT_EQ(releases[1].ki.wVk, VK_RMENU);
  EXPECT_EQ(releases[1].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP | KEYEVENTF_EXTENDEDKEY));
  EXPECT_NE(releases[0].ki.wScan, 0);
  EXPECT_TRUE(Win32Input::ModifierReleases([](WORD) { return false; }).empty());
}

TEST(Win32InputTest, CharactersOutsideTheBasicPlaneGoOutAsTwoHalves) {
  const auto inputs = Win32Input::KeyInputs(
      {{KeyEvent::Kind::Character, 0x1F600, false}, {KeyEvent::Kind::Key, VK_LEFT, true}});
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_EQ(inputs[0].ki.wScan, 0xD83D);
  EXPECT_EQ(inputs[1].ki.wScan, 0xDE00);
  EXPECT_EQ(inputs[0].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_UNICODE));
  EXPECT_EQ(inputs[2].ki.wVk, VK_LEFT);
  EXPECT_EQ(inputs[2].ki.dwFlags, static_cast<DWORD>(KEYEVENTF_KEYUP | KEYEVENTF_EXTENDEDKEY));
}

TEST(Win32InputTest, TheCursorMovesWhereItIsPut) {
  Win32Input input;
  input.SetCursorPos({200, 150});
  EXPECT_EQ(input.CursorPos(), (Point{200, 150}));
  input.SetCursorPos({210, 150});
  EXPECT_EQ(input.CursorPos(), (Point{210, 150}));
}

void PutClipboardText(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(::OpenClipboard(owner));
  ::EmptyClipboard();
  HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* chars = static_cast<wchar_t*>(::GlobalLock(block));
  std::copy(text.c_str(), text.c_str() + text.size() + 1, chars);
  ::GlobalUnlock(block);
  ::SetClipboardData(CF_UNICODETEXT, block);
  ::CloseClipboard();
}

TEST(Win32ClipboardTest, TextIsReadAndAPictureIsNoText) {
  TestWindow window;
  Win32Clipboard clipboard;
  PutClipboardText(window.hwnd(), L"http://例子.com/路径");
  EXPECT_EQ(clipboard.Text(), std::optional<std::string>("http://例子.com/路径"));

  ASSERT_TRUE(::OpenClipboard(window.hwnd()));
  ::EmptyClipboard();
  HDC screen = ::GetDC(nullptr);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, 4, 4);
  ::ReleaseDC(nullptr, screen);
  ::SetClipboardData(CF_BITMAP, picture);
  ::CloseClipboard();
  EXPECT_EQ(clipboard.Text(), std::nullopt);
}

TEST(Win32DeviceControlTest, AppCommandsAndMonitorPowerReachTheWindow) {
  TestWindow window;
  Win32DeviceControl devices;
  devices.SendAppCommand(window.id(), 197266, 0xA0000);
  ASSERT_EQ(CountSeen(WM_APPCOMMAND), 1);
  EXPECT_EQ(g_seen.back().wparam, 197266u);
  EXPECT_EQ(g_seen.back().lparam, 0xA0000);

  const ULONGLONG asked = ::GetTickCount64();
  devices.MonitorLowPower(window.id());
  EXPECT_EQ(CountSeen(WM_SYSCOMMAND), 0);  // not at once: the hotkey's own keys go first
  ASSERT_TRUE(PumpUntil([] { return CountSeen(WM_SYSCOMMAND) == 1; }));
  EXPECT_GE(::GetTickCount64() - asked, 450u);
  EXPECT_EQ(g_seen.back().wparam, static_cast<WPARAM>(SC_MONITORPOWER));
  EXPECT_EQ(g_seen.back().lparam, 1);
}

TEST(Win32WindowCommandsTest, CloseIsAskedAndTheWindowStateChanges) {
  TestWindow window;
  ::ShowWindow(window.hwnd(), SW_SHOWNORMAL);
  Win32WindowCommands commands;
  commands.PostClose(window.id());
  ASSERT_TRUE(PumpUntil([] { return CountSeen(WM_CLOSE) == 1; }));
  EXPECT_TRUE(::IsWindow(window.hwnd()));  // our window refused, as any window may

  commands.Show(window.id(), ShowMode::Maximised);
  EXPECT_TRUE(::IsZoomed(window.hwnd()));
  commands.Show(window.id(), ShowMode::Normal);
  EXPECT_FALSE(::IsZoomed(window.hwnd()));
}

}  // namespace
}  // namespace zevo
