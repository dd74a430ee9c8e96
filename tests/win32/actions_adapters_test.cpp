// The system actions' Win32 adapters and the scheduler's windows against the real system. Every
// file lives in a scratch folder of the test's own; the only process ended is one the test
// started under a name of its own; nothing ever leaves Windows.
#include <windows.h>
// The shell's file operation needs windows.h before it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <shellapi.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "actions/file_actions.h"
#include "actions/process_actions.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_power_port.h"
#include "win32/actions/process_picker.h"
#include "win32/adapters/win32_actions.h"
#include "win32/scheduler/countdown_window.h"
#include "win32/scheduler/reminder_window.h"
#include "win32/toolkit/wide.h"

namespace {

// A copy of this test program started with this variable set only waits to be ended: a
// long-running process with a name no other process has.
constexpr char kChildVariable[] = "ZEVO_ACTIONS_TEST_CHILD";
const bool g_child_mode = [] {
  if (std::getenv(kChildVariable)) {
    ::Sleep(60000);
    ::ExitProcess(3);
  }
  return false;
}();

}  // namespace

namespace zevo {
namespace {

using ::testing::ElementsAre;

// A fresh folder under the temporary folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    wchar_t temp[MAX_PATH];
    ::GetTempPathW(MAX_PATH, temp);
    path_ = Narrow(temp) + "zevo-actions-" + std::to_string(::GetCurrentProcessId()) + "-" +
            std::to_string(::GetTickCount64());
    ::CreateDirectoryW(Wide(path_).c_str(), nullptr);
  }
  ~ScratchFolder() {
    std::wstring from = Wide(path_);
    from.push_back(L'\0');
    from.push_back(L'\0');
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    ::SHFileOperationW(&op);
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(std::filesystem::path(Wide(path)), std::ios::binary) << text;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(std::filesystem::path(Wide(path)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool Exists(const std::string& path) {
  return ::GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Pump(DWORD milliseconds) {
  const ULONGLONG end = ::GetTickCount64() + milliseconds;
  MSG msg;
  while (::GetTickCount64() < end) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
}

std::string WindowText(HWND hwnd) {
  wchar_t text[256] = {};
  ::GetWindowTextW(hwnd, text, 256);
  return Narrow(text);
}

TEST(ProcessAdapter, CountsAndEndsByNameAProcessTheTestStarted) {
  ScratchFolder scratch;
  const std::string name = "zevo-child-" + std::to_string(::GetCurrentProcessId()) + ".exe";
  wchar_t module[MAX_PATH];
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  std::wstring self = module;
  // Wine names a program started from a folder outside its drives "unix\...".
  if (self.rfind(L"unix\\", 0) == 0) self = L"\\\\?\\" + self;
  ASSERT_TRUE(::CopyFileW(self.c_str(), Wide(scratch / name).c_str(), FALSE));

  ::SetEnvironmentVariableA(kChildVariable, "1");
  std::wstring command = L"\"" + Wide(scratch / name) + L"\"";
  STARTUPINFOW startup{sizeof startup};
  PROCESS_INFORMATION child{};
  const BOOL started = ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0,
                                        nullptr, nullptr, &startup, &child);
  ::SetEnvironmentVariableA(kChildVariable, nullptr);
  ASSERT_TRUE(started);
  ::CloseHandle(child.hThread);
  // Whatever fails below, the child does not outlive the test.
  struct EndChild {
    HANDLE process;
    ~EndChild() {
      if (::WaitForSingleObject(process, 0) == WAIT_TIMEOUT) ::TerminateProcess(process, 1);
      ::CloseHandle(process);
    }
  } end_child{child.hProcess};

  Win32Processes processes;
  bool listed = false;
  for (const ProcessEntry& entry : ListProcesses(processes)) {
    if (entry.pid == child.dwProcessId) {
      listed = true;
      EXPECT_EQ(entry.name, name);
    }
  }
  EXPECT_TRUE(listed);
  EXPECT_EQ(CountProcesses(processes, name), 1);
  std::string upper = name;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(CountProcesses(processes, upper), 1);

  // A prefix in capitals ends it, with exit code 0.
  EXPECT_TRUE(EndProcessByName(processes, upper.substr(0, upper.size() - 4)));
  EXPECT_EQ(::WaitForSingleObject(child.hProcess, 10000), WAIT_OBJECT_0);
  DWORD code = 99;
  ::GetExitCodeProcess(child.hProcess, &code);
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(CountProcesses(processes, name), 0);
  EXPECT_FALSE(EndProcessByName(processes, name));
}

TEST(FileOpsAdapter, CopiesMovesDeletesAndEmptiesInAScratchFolder) {
  ScratchFolder scratch;
  Win32FileOps files;
  const std::string bak = scratch / "bak";
  ::CreateDirectoryW(Wide(bak).c_str(), nullptr);
  WriteText(scratch / "report.txt", "report");
  const LocalTime now{2026, 9, 6, 14, 5, 9, 1};
  const auto run = [&](FileTaskValues values) {
    const auto request = BuildFileRequest(values, kNoWindow, now, files);
    ASSERT_TRUE(request);
    (void)files.Perform(*request);
  };

  // Copy, with and without the time-stamped name.
  run({"!", scratch / "report.txt", bak, "3", "", ""});
  EXPECT_EQ(ReadBytes(bak + "\\report.txt"), "report");
  run({"!", scratch / "report.txt", bak, "3", "1", "0"});
  EXPECT_EQ(ReadBytes(bak + "\\09-06(14.05.09).txt"), "report");
  EXPECT_EQ(files.FirstFileName(scratch / "*.txt"), "report.txt");
  EXPECT_EQ(files.FirstFileName(scratch / "bak"), std::nullopt) << "folders are not files";

  // Move.
  const std::string moved = scratch / "moved";
  ::CreateDirectoryW(Wide(moved).c_str(), nullptr);
  run({"@", scratch / "report.txt", moved, "4", "", "0"});
  EXPECT_FALSE(Exists(scratch / "report.txt"));
  EXPECT_EQ(ReadBytes(moved + "\\report.txt"), "report");

  // Delete directly.
  run({"&d", moved + "\\report.txt", "", "0", "", "0"});
  EXPECT_FALSE(Exists(moved + "\\report.txt"));

  // Empty a folder: its files go, the folder stays.
  WriteText(bak + "\\extra.log", "x");
  run({"%", bak + "\\*.*", "", "0", "", "0"});
  EXPECT_TRUE(Exists(bak));
  EXPECT_EQ(files.FirstFileName(bak + "\\*.*"), std::nullopt);
}

TEST(FileOpsAdapter, JunkCleanupWritesTheBatchFileBytesWithoutRunningIt) {
  ScratchFolder scratch;
  testing::FakeEnvironment environment;
  environment.temp_folder = scratch / "临时 文件";
  ::CreateDirectoryW(Wide(environment.temp_folder).c_str(), nullptr);
  Win32FileOps files;
  testing::FakeShell shell;  // the batch is never run here
  testing::FakeFileHold marker;
  ASSERT_TRUE(JunkCleanup(environment, files, shell, marker));
  const std::string bytes = ReadBytes(environment.temp_folder + "\\lj.bat");
  EXPECT_EQ(bytes, JunkBatchBytes(environment.temp_folder));
  EXPECT_NE(bytes.find("\r\ntitle Lumo\xD5\xFD\xD4\xDA"), std::string::npos) << "GBK text";
  EXPECT_EQ(shell.commands.size(), 1u);
}

TEST(PowerAdapter, EnablingTheShutdownPrivilegeReturnsWithItEnabled) {
  Win32Power power;
  power.EnableShutdownPrivilege();
  HANDLE token = nullptr;
  ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
  LUID shutdown{};
  ASSERT_TRUE(::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &shutdown));
  PRIVILEGE_SET set{1, PRIVILEGE_SET_ALL_NECESSARY, {{shutdown, 0}}};
  BOOL enabled = FALSE;
  ASSERT_TRUE(::PrivilegeCheck(token, &set, &enabled));
  ::CloseHandle(token);
  EXPECT_TRUE(enabled);
}

TEST(MusicAdapter, MissingOrNonAudioFilesStaySilent) {
  ScratchFolder scratch;
  Win32Music music;
  EXPECT_FALSE(music.Load(scratch / "none.mp3"));
  EXPECT_FALSE(music.IsOpen());
  WriteText(scratch / "notes.mp3", "this is not audio at all");
  EXPECT_FALSE(music.Load(scratch / "notes.mp3"));
  EXPECT_FALSE(music.Load(""));
  music.SetVolume(-1500);
  music.SetPlayCount(3);
  music.Pause();
  music.Play();
  music.Stop();
  EXPECT_FALSE(music.IsOpen());
}

// A short silent wave file: 8 kHz, 8-bit mono.
std::string SilentWave(int milliseconds) {
  const std::uint32_t samples = 8 * static_cast<std::uint32_t>(milliseconds);
  std::string wave = "RIFF";
  const auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) wave.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const auto put16 = [&](std::uint16_t v) {
    wave.push_back(static_cast<char>(v & 0xFF));
    wave.push_back(static_cast<char>(v >> 8));
  };
  put32(36 + samples);
  wave += "WAVEfmt ";
  put32(16);
  put16(1);     // PCM
  put16(1);     // mono
  put32(8000);  // samples per second
  put32(8000);  // bytes per second
  put16(1);     // block align
  put16(8);     // bits per sample
  wave += "data";
  put32(samples);
  wave.append(samples, static_cast<char>(0x80));
  return wave;
}

TEST(MusicAdapter, PlaysAWaveFileItsCountOfTimesUntilStopped) {
  ScratchFolder scratch;
  WriteText(scratch / "叮.wav", SilentWave(200));
  Win32Music music;
  ASSERT_TRUE(music.Load(scratch / "叮.wav"));
  EXPECT_TRUE(music.IsOpen());
  music.SetVolume(-1500);
  music.SetPlayCount(3);
  const ULONGLONG deadline = ::GetTickCount64() + 10000;
  while (music.PlaysStarted() < 3 && ::GetTickCount64() < deadline) Pump(20);
  EXPECT_EQ(music.PlaysStarted(), 3);
  Pump(1000);
  EXPECT_EQ(music.PlaysStarted(), 3) << "no play beyond the count";

  // Stopped before its count is used up, it does not start again.
  ASSERT_TRUE(music.Load(scratch / "叮.wav"));
  music.SetPlayCount(50);
  music.Stop();
  Pump(1000);
  EXPECT_EQ(music.PlaysStarted(), 1);
}

TEST(MusicAdapter, VolumeScaleMapsHundredthsOfADecibel) {
  EXPECT_EQ(Win32Music::MciVolume(0), 1000);
  EXPECT_EQ(Win32Music::MciVolume(-1), 999);
  EXPECT_EQ(Win32Music::MciVolume(-600), 501);
  EXPECT_EQ(Win32Music::MciVolume(-3000), 32);
  EXPECT_EQ(Win32Music::MciVolume(-20000), 0);
  EXPECT_EQ(Win32Music::MciVolume(500), 1000);
}

TEST(CountdownWindowView, ShowsTheCountTicksAndCancels) {
  testing::FakePower power;
  CountdownWindow countdown(power);
  countdown.Open(PowerKind::Restart, "3", nullptr);
  ASSERT_TRUE(countdown.IsOpen());
  EXPECT_EQ(WindowText(countdown.Hwnd()), "倒计时重启");
  EXPECT_TRUE(::GetWindowLongW(countdown.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  HWND number = ::FindWindowExW(countdown.Hwnd(), nullptr, L"STATIC", nullptr);
  EXPECT_EQ(WindowText(number), "3");

  ::SendMessageW(countdown.Hwnd(), WM_TIMER, 1, 0);
  EXPECT_EQ(WindowText(number), "2");
  HWND cancel = ::FindWindowExW(countdown.Hwnd(), nullptr, nullptr, L"取消");
  ASSERT_NE(cancel, nullptr);
  ::SendMessageW(countdown.Hwnd(), WM_COMMAND, MAKEWPARAM(CountdownWindow::kCancelId, BN_CLICKED),
                 reinterpret_cast<LPARAM>(cancel));
  EXPECT_FALSE(countdown.IsOpen());
  Pump(50);
  EXPECT_TRUE(power.calls.empty());

  countdown.Open(PowerKind::ShutDown, "2", nullptr);
  ::SendMessageW(countdown.Hwnd(), WM_COMMAND, MAKEWPARAM(CountdownWindow::kConfirmId, BN_CLICKED),
                 0);
  EXPECT_THAT(power.calls, ElementsAre("exit 12"));
  ::SendMessageW(countdown.Hwnd(), WM_TIMER, 1, 0);
  ::SendMessageW(countdown.Hwnd(), WM_TIMER, 1, 0);
  EXPECT_THAT(power.calls, ElementsAre("exit 12", "exit 12"));
  countdown.Close();

  countdown.Open(PowerKind::LogOff, "0", nullptr);
  EXPECT_THAT(power.calls, ElementsAre("exit 12", "exit 12", "exit 0"));
  countdown.Close();
}

TEST(ReminderWindowView, FirstTextShowsTheLabelAndTheSecondTheHistory) {
  ReminderWindow reminder;
  reminder.Raise(nullptr);
  ASSERT_TRUE(reminder.IsOpen());
  EXPECT_TRUE(::GetWindowLongW(reminder.Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  reminder.SetText("喝水", "08:30");
  reminder.Show();
  EXPECT_EQ(WindowText(reminder.Hwnd()), "文字提醒  08:30");
  HWND history = ::FindWindowExW(reminder.Hwnd(), nullptr, L"LISTBOX", nullptr);
  ASSERT_NE(history, nullptr);
  RECT start{};
  ::GetWindowRect(reminder.Hwnd(), &start);
  Pump(1500);  // the shake starts 150 ms later and lasts about 1.1 s
  EXPECT_FALSE(reminder.Shaking());
  RECT end{};
  ::GetWindowRect(reminder.Hwnd(), &end);
  EXPECT_EQ(end.left, start.left);
  EXPECT_EQ(end.top, start.top);
  EXPECT_FALSE(::IsWindowVisible(history));

  reminder.SetText("开会", "09:00");
  Pump(300);
  EXPECT_TRUE(reminder.Shaking());
  EXPECT_TRUE(::IsWindowVisible(history));
  EXPECT_EQ(::SendMessageW(history, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(::SendMessageW(history, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(WindowText(reminder.Hwnd()), "文字提醒  09:00");

  reminder.Close();
  EXPECT_FALSE(reminder.IsOpen());
  reminder.Raise(nullptr);
  EXPECT_TRUE(reminder.Model().History().empty()) << "closing discards the history";
  reminder.Close();
}

TEST(ProcessPickerView, DoubleClickPicksTheEntryAndClosingPicksNothing) {
  const std::vector<ProcessEntry> table = {{1, "a.exe"}, {2, "b.exe"}, {3, "a.exe"}};
  static std::vector<std::string> listed;
  listed.clear();
  ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    HWND picker = OpenProcessPicker();
    if (!picker) return;
    HWND list = ::FindWindowExW(picker, nullptr, L"LISTBOX", nullptr);
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t text[64] = {};
      ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
      listed.push_back(Narrow(text));
    }
    ::SendMessageW(list, LB_SETCURSEL, 1, 0);
    ::SendMessageW(picker, WM_COMMAND, MAKEWPARAM(1, LBN_DBLCLK), reinterpret_cast<LPARAM>(list));
  });
  EXPECT_EQ(PickProcess(nullptr, nullptr, table), "b.exe");
  EXPECT_THAT(listed, ElementsAre("a.exe", "b.exe", "a.exe"));
  EXPECT_EQ(OpenProcessPicker(), nullptr);

  ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    CloseProcessPicker();
  });
  EXPECT_EQ(PickProcess(nullptr, nullptr, table), std::nullopt);
}

}  // namespace
}  // namespace zevo
