// The hotkeys on a real main window: start-up arms the registration, real key presses reach the
// dispatcher, and every message still reaches the parts and the window behind the hotkeys.
#include "win32/hotkeys_part.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/fake_ports.h"
#include "shell/app_identity.h"
#include "win32/main_window.h"
#include "win32/win32_ports.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

class Scratch {
 public:
  Scratch() {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    path_ = fs::path(temp) / (L"zevo-hotkeys-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++count_));
    fs::create_directories(path_);
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  std::string Utf8(const std::wstring& name = L"") const {
    const std::wstring wide = (name.empty() ? path_ : path_ / name).wstring();
    return Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
  }
  void Write(const std::wstring& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary | std::ios::trunc) << bytes;
  }

 private:
  static inline int count_ = 0;
  fs::path path_;
};

// Sees the messages the parts before it let through.
class SpyPart : public MainWindowPart {
 public:
  std::vector<WPARAM> hotkeys;
  std::optional<LRESULT> OnMessage(MainWindow&, UINT message, WPARAM wparam, LPARAM) override {
    if (message == WM_HOTKEY) hotkeys.push_back(wparam);
    return std::nullopt;
  }
};

struct Instance {
  explicit Instance(const Scratch& scratch, const std::string& ini)
      : profile(scratch.Utf8(L"TAVO.INI"), NativeFileSystem()) {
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
  testing::FakeShell shell;
  Win32Windows windows;
  testing::FakePrompts prompts;
  testing::FakeMemory memory;
  testing::FakeEnvironment environment;
  testing::FakeRegistry registry;
  testing::FakeFileHold file_hold;
  testing::FakeClock clock;
  testing::FakeProcesses processes;
  AppPorts ports{shell,     windows, prompts,           memory, environment, registry,
                 file_hold, clock,   NativeFileSystem()};
  Profile profile;
  int ended = 0;
  MainWindow window{profile, ports, [this] { ++ended; }};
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

template <typename Condition>
bool PumpUntil(Condition done, DWORD timeout_ms = 3000) {
  const ULONGLONG deadline = ::GetTickCount64() + timeout_ms;
  MSG msg;
  while (!done() && ::GetTickCount64() < deadline) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
  return done();
}

void Press(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    inputs.push_back(in);
  }
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *--it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

std::string Settings(const std::string& yj, const std::string& records) {
  return "[TAVO]\r\n" + yj + "windows=2\r\nS=0\r\nrun=0\r\n[HOT]\r\n" + records;
}

TEST(HotkeysPartTest, StartUpRegistersAndAPressRunsTheRecordAndGoesOnToTheWindow) {
  Scratch scratch;
  Instance app(scratch, Settings("yj=1\r\n", "ALL=1\r\n1m=Ctrl+Alt\r\n1c=120\r\n1p=tool.exe\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_NE(app.part->Service(), nullptr);
  EXPECT_TRUE(app.part->Service()->Registration().TimerArmed());
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));

  Press({VK_CONTROL, VK_MENU, VK_F9});
  ASSERT_TRUE(PumpUntil([&] { return app.Opened().size() == 1; }));
  EXPECT_EQ(app.Opened()[0], "tool.exe");
  EXPECT_EQ(app.shell.opened.back().owner, app.window.Id());
  EXPECT_EQ(app.spy->hotkeys, std::vector<WPARAM>{1});  // passed on, not swallowed
}

TEST(HotkeysPartTest, TheTimerWaitsForHotkeysToBeSwitchedOn) {
  Scratch scratch;
  const std::string records = "ALL=1\r\n1m=\r\n1c=121\r\n1p=f10.exe\r\n";
  Instance app(scratch, Settings("", records));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  PumpUntil([] { return false; }, 300);  // three ticks
  EXPECT_TRUE(app.part->Service()->Registration().TimerArmed());
  EXPECT_FALSE(app.part->Service()->Registration().Hooked());

  scratch.Write(L"TAVO.INI", Settings("yj=1\r\n", records));
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));
  Press({VK_F10});
  ASSERT_TRUE(PumpUntil([&] { return app.Opened().size() == 1; }));
}

TEST(HotkeysPartTest, HideShowAndQuitActOnTheMainWindow) {
  Scratch scratch;
  Instance app(scratch, Settings("yj=1\r\n",
                                 "ALL=2\r\n1m=Ctrl+Alt\r\n1c=72\r\n1p=*\r\n"
                                 "2m=Ctrl+Alt\r\n2c=81\r\n2p=@\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_TRUE(::IsWindowVisible(app.window.Hwnd()));
  ASSERT_TRUE(PumpUntil([&] { return !app.part->Service()->Registration().TimerArmed(); }));

  Press({VK_CONTROL, VK_MENU, 'H'});
  ASSERT_TRUE(PumpUntil([&] { return !::IsWindowVisible(app.window.Hwnd()); }));
  EXPECT_TRUE(app.window.GetTray().HiddenByToggle());

  Press({VK_CONTROL, VK_MENU, 'H'});
  ASSERT_TRUE(PumpUntil([&] { return ::IsWindowVisible(app.window.Hwnd()); }));
  EXPECT_FALSE(app.window.GetTray().HiddenByToggle());
  EXPECT_FALSE(app.window.GetTray().HiddenInTray());

  Press({VK_CONTROL, VK_MENU, 'Q'});
  ASSERT_TRUE(PumpUntil([&] { return app.ended == 1; }));
}

}  // namespace
}  // namespace zevo
