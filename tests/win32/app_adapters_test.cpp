// The shared ports' adapters on the real platform: registry, environment, file hold, windows and
// the input box. Everything they create lives under a scratch folder or a scratch registry key.
#include <gtest/gtest.h>
#include <windows.h>
// The window manager's header needs windows.h before it.
#include <dwmapi.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

class AppScratchFolder {
 public:
  AppScratchFolder() {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    path_ = fs::path(temp) / (L"zevo-app-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(::GetTickCount64()));
    fs::create_directories(path_);
  }
  ~AppScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path Path(const std::wstring& name = L"") const {
    return name.empty() ? path_ : path_ / name;
  }
  std::string Utf8(const std::wstring& name = L"") const { return Narrow(Path(name).wstring()); }

 private:
  fs::path path_;
};

// A registry key of its own below HKCU, removed again at the end.
class ScratchRegistryKey {
 public:
  ScratchRegistryKey()
      : relative_(L"Software\\ZevoTests\\app-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                  std::to_wstring(::GetTickCount64())) {}
  ~ScratchRegistryKey() { ::RegDeleteTreeW(HKEY_CURRENT_USER, relative_.c_str()); }
  std::string Path(const std::string& below) const {
    return "HKCU\\" + Narrow(relative_) + "\\" + below;
  }

 private:
  std::wstring relative_;
};

TEST(AppRegistryTest, DefaultValueOfAKeyWritesAndReadsBack) {
  ScratchRegistryKey scratch;
  Win32Registry registry;
  const std::string marker = scratch.Path("CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo\\");
  EXPECT_EQ(registry.ReadString(marker), std::nullopt) << "no key yet";
  ASSERT_TRUE(registry.WriteString(marker, "1.7"));
  EXPECT_EQ(registry.ReadString(marker), "1.7");
  // The trailing backslash addresses the default value, not a value named "".
  EXPECT_EQ(
      registry.ReadString(scratch.Path("CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo")),
      std::nullopt);
}

TEST(AppRegistryTest, NamedValuesChineseTextAndNumbers) {
  ScratchRegistryKey scratch;
  Win32Registry registry;
  ASSERT_TRUE(registry.WriteString(scratch.Path("设置\\名称"), "桌面图标"));
  EXPECT_EQ(registry.ReadString(scratch.Path("设置\\名称")), "桌面图标");
  HKEY key = nullptr;
  const std::wstring relative = Wide(scratch.Path("设置").substr(5));
  ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, relative.c_str(), 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  const DWORD number = 42;
  ::RegSetValueExW(key, L"count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof number);
  ::RegCloseKey(key);
  EXPECT_EQ(registry.ReadString(scratch.Path("设置\\count")), "42");
}

TEST(AppRegistryTest, UnknownRootsAreRefused) {
  Win32Registry registry;
  EXPECT_FALSE(registry.WriteString("HKXX\\Software\\ZevoTests\\x", "1"));
  EXPECT_FALSE(registry.WriteString("no-backslash", "1"));
  EXPECT_EQ(registry.ReadString("HKXX\\Software\\x"), std::nullopt);
}

TEST(AppEnvironmentTest, FoldersAndFiles) {
  AppScratchFolder scratch;
  Win32Environment environment;

  wchar_t exe[MAX_PATH]{};
  ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
  EXPECT_EQ(environment.ProgramFolder(), Narrow(fs::path(exe).parent_path().wstring()));
  EXPECT_NE(environment.ProgramFolder().back(), '\\');

  ASSERT_TRUE(::SetEnvironmentVariableW(L"tmp", scratch.Path().c_str()));
  EXPECT_EQ(environment.TempFolder(), scratch.Utf8());

  { std::ofstream(scratch.Path(L"设置.ini"), std::ios::binary) << "[TAVO]\r\n"; }
  fs::create_directories(scratch.Path(L"文件夹"));
  EXPECT_TRUE(environment.FileExists(scratch.Utf8(L"设置.ini")));
  EXPECT_FALSE(environment.FileExists(scratch.Utf8(L"文件夹")));
  EXPECT_TRUE(environment.FolderExists(scratch.Utf8(L"文件夹")));
  EXPECT_FALSE(environment.FolderExists(scratch.Utf8(L"设置.ini")));
  EXPECT_EQ(environment.FileSize(scratch.Utf8(L"设置.ini")), 8u);
  EXPECT_EQ(environment.FileSize(scratch.Utf8(L"文件夹")), std::nullopt);
  EXPECT_EQ(environment.FileSize(scratch.Utf8(L"missing.ini")), std::nullopt);

  // The folder the test started in may lie outside the sandbox's drives; going back is best effort.
  std::error_code ignored;
  const fs::path before = fs::current_path(ignored);
  fs::current_path(scratch.Path());
  EXPECT_EQ(environment.CurrentFolder(), scratch.Utf8());
  fs::current_path(before, ignored);
}

TEST(AppFileHoldTest, AHeldFileCannotBeDeletedUntilReleased) {
  AppScratchFolder scratch;
  { std::ofstream(scratch.Path(L"tavorin.ini"), std::ios::binary) << "[check]\r\nvalue=1\r\n"; }
  Win32FileHold hold;
  ASSERT_TRUE(hold.Hold(scratch.Utf8(L"tavorin.ini")));
  EXPECT_FALSE(::DeleteFileW(scratch.Path(L"tavorin.ini").c_str()));
  std::string content;
  std::getline(std::ifstream(scratch.Path(L"tavorin.ini"), std::ios::binary), content);
  EXPECT_EQ(content, "[check]\r") << "others may still read it";
  hold.Release();
  EXPECT_TRUE(::DeleteFileW(scratch.Path(L"tavorin.ini").c_str()));
  EXPECT_FALSE(hold.Hold(scratch.Utf8(L"tavorin.ini"))) << "nothing to hold";
}

TEST(AppWindowsTest, TitlesMovesAndOurClassCheck) {
  const HWND stranger = ::CreateWindowExW(0, L"STATIC", L"无标题 - 记事本", WS_POPUP, 10, 20, 100,
                                          50, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(stranger, nullptr);
  Win32Windows windows;
  const WindowId id = ToWindowId(stranger);
  EXPECT_EQ(windows.Title(id), "无标题 - 记事本");
  EXPECT_FALSE(windows.IsOurMainWindow(id)) << "a window with a title is not yet one of ours";
  windows.MoveTo(id, Point{230, 10});
  RECT rect{};
  ::GetWindowRect(stranger, &rect);
  EXPECT_EQ(rect.left, 230);
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.right - rect.left, 100) << "the size stays";
  windows.SetZOrder(id, ZOrder::Topmost);
  EXPECT_TRUE(::GetWindowLongPtrW(stranger, GWL_EXSTYLE) & WS_EX_TOPMOST);
  windows.SetZOrder(id, ZOrder::NotTopmost);
  EXPECT_FALSE(::GetWindowLongPtrW(stranger, GWL_EXSTYLE) & WS_EX_TOPMOST);
  ::DestroyWindow(stranger);
  EXPECT_EQ(windows.Title(id), "") << "a handle that no longer exists has no title";
  EXPECT_FALSE(windows.IsOurMainWindow(id));
  EXPECT_FALSE(windows.IsOurMainWindow(kNoWindow));
  const Rect screen = windows.ScreenRect();
  EXPECT_GT(screen.Width(), 0);
  EXPECT_GT(screen.Height(), 0);
}

TEST(AppWindowsTest, TheVisibleFrameIsTheWindowManagersElseTheWholeRectangle) {
  const HWND sizeable = ::CreateWindowExW(0, L"STATIC", L"框", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40,
                                          40, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(sizeable, nullptr);
  Win32Windows windows;
  const WindowId id = ToWindowId(sizeable);
  // The oracle: what the window manager itself says, where it answers (it does not under Wine).
  RECT outer{}, visible{};
  ::GetWindowRect(sizeable, &outer);
  FrameInsets expected;
  if (SUCCEEDED(::DwmGetWindowAttribute(sizeable, DWMWA_EXTENDED_FRAME_BOUNDS, &visible,
                                        sizeof visible))) {
    expected = {visible.left - outer.left, visible.top - outer.top, outer.right - visible.right,
                outer.bottom - visible.bottom};
  }
  EXPECT_EQ(windows.FrameInset(id), expected);
  ::DestroyWindow(sizeable);
  EXPECT_EQ(windows.FrameInset(id), FrameInsets{}) << "a window that is gone";
  EXPECT_EQ(windows.FrameInset(kNoWindow), FrameInsets{});
}

// Answers the input box from inside its own modal loop: a thread timer finds the dialog by its
// title, types into the text box and presses a button.
struct InputBoxDriver {
  static inline std::wstring text;
  static inline int button = IDOK;
  static inline bool seen_prompt = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD) {
    const HWND dialog = ::FindWindowW(L"#32770", L"输入测试");
    if (!dialog) return;
    ::KillTimer(nullptr, timer);
    wchar_t prompt[64]{};
    ::GetDlgItemTextW(dialog, 100, prompt, 64);
    seen_prompt = std::wstring(prompt) == L"请输入组名：";
    wchar_t current[64]{};
    ::GetDlgItemTextW(dialog, 101, current, 64);
    if (std::wstring(current) != L"默认") seen_prompt = false;
    ::SetDlgItemTextW(dialog, 101, text.c_str());
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  }
};

TEST(AppPromptsTest, InputBoxReturnsTheTypedTextOrNothingWhenCancelled) {
  Win32Prompts prompts;
  InputBoxDriver::text = L"常用软件";
  InputBoxDriver::button = IDOK;
  ::SetTimer(nullptr, 0, 50, &InputBoxDriver::Tick);
  EXPECT_EQ(prompts.Input("请输入组名：", "输入测试", "默认"), "常用软件");
  EXPECT_TRUE(InputBoxDriver::seen_prompt) << "prompt and default text shown";

  InputBoxDriver::button = IDCANCEL;
  ::SetTimer(nullptr, 0, 50, &InputBoxDriver::Tick);
  EXPECT_EQ(prompts.Input("请输入组名：", "输入测试", "默认"), "");
}

TEST(AppClockTest, NowMatchesTheSystemClock) {
  Win32Clock clock;
  SYSTEMTIME system{};
  ::GetLocalTime(&system);
  const LocalTime now = clock.Now();
  EXPECT_EQ(now.year, system.wYear);
  EXPECT_EQ(now.weekday, system.wDayOfWeek + 1);
  const auto first = clock.MonotonicMs();
  EXPECT_GE(clock.MonotonicMs(), first);
}

}  // namespace
}  // namespace zevo
