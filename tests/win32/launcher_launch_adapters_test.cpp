// How an icon's start reaches the real platform: the shell's start with parameters, folder and
// show command, a refused start folder, the hand-over to the desktop's shell, a running program's
// window found by its file and brought to the front, and a shortcut's launch properties. The
// programs started are copies of this test program that report what they were given and wait to
// be ended; the test ends each of them by the process id it reported.
#include <windows.h>
// The shell headers need windows.h before them.
#include <gtest/gtest.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "core/text.h"
#include "win32/adapters/win32_ports.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace {

// A copy of this program started with this word first on its command line writes what it was
// given to the file named next, shows a window titled kChildTitle and waits to be ended.
constexpr wchar_t kChildWord[] = L"zevo-launch-child";
constexpr wchar_t kChildTitle[] = L"ZEVO launch child";

void WriteReport(const std::wstring& path) {
  std::wstring parent_name;
  DWORD parent = 0;
  const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
       more = ::Process32NextW(snapshot, &entry)) {
    if (entry.th32ProcessID == ::GetCurrentProcessId()) parent = entry.th32ParentProcessID;
  }
  for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
       more = ::Process32NextW(snapshot, &entry)) {
    if (parent && entry.th32ProcessID == parent) parent_name = entry.szExeFile;
  }
  ::CloseHandle(snapshot);
  wchar_t folder[MAX_PATH] = {};
  ::GetCurrentDirectoryW(MAX_PATH, folder);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  ::GetStartupInfoW(&startup);
  const int show = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;
  std::wstring report = L"pid=" + std::to_wstring(::GetCurrentProcessId()) + L"\n";
  report += L"parent=" + parent_name + L"\n";
  report += L"folder=" + std::wstring(folder) + L"\n";
  report += L"show=" + std::to_wstring(show) + L"\n";
  report += L"command=" + std::wstring(::GetCommandLineW()) + L"\n";
  // Written whole under another name first: the test reads it as soon as it is there.
  const std::wstring partial = path + L".part";
  std::ofstream(std::filesystem::path(partial), std::ios::binary) << zevo::Narrow(report);
  ::MoveFileW(partial.c_str(), path.c_str());
}

const bool g_child_mode = [] {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  if (!args || count < 3 || std::wstring(args[1]) != kChildWord) {
    if (args) ::LocalFree(args);
    return false;
  }
  WriteReport(args[2]);
  ::LocalFree(args);
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = ::DefWindowProcW;
  window_class.hInstance = ::GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"ZevoLaunchChild";
  ::RegisterClassW(&window_class);
  const HWND window =
      ::CreateWindowExW(0, L"ZevoLaunchChild", kChildTitle, WS_OVERLAPPEDWINDOW, 100, 100, 300, 200,
                        nullptr, nullptr, window_class.hInstance, nullptr);
  ::ShowWindow(window, SW_SHOWNORMAL);
  const ULONGLONG end = ::GetTickCount64() + 60000;
  MSG msg;
  while (::GetTickCount64() < end && ::IsWindow(window)) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(10);
  }
  ::ExitProcess(3);
}();

}  // namespace

namespace zevo {
namespace {

namespace fs = std::filesystem;

class ComApartment {
 public:
  ComApartment() { ok_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
  ~ComApartment() {
    if (ok_) ::CoUninitialize();
  }

 private:
  bool ok_ = false;
};

// A copy of this program in the scratch folder under a name no other process has.
std::wstring CopyOfThisProgram(const testing::ScratchFolder& scratch, const std::wstring& name) {
  wchar_t module[MAX_PATH];
  ::GetModuleFileNameW(nullptr, module, MAX_PATH);
  std::wstring self = module;
  // Wine names a program started from a folder outside its drives "unix\...".
  if (self.rfind(L"unix\\", 0) == 0) self = L"\\\\?\\" + self;
  const std::wstring copy = scratch.Path(name).wstring();
  return ::CopyFileW(self.c_str(), copy.c_str(), FALSE) ? copy : std::wstring();
}

using Report = std::map<std::string, std::string>;

// Waits for a child's report; nothing when none came.
std::optional<Report> AwaitReport(const fs::path& file, ULONGLONG timeout_ms = 20000) {
  // The file can be there before it can be read (the child's rename still holds it under Wine):
  // a report counts once its last line, the command, has been read.
  Report report;
  const bool complete = testing::PumpUntil(
      [&] {
        report.clear();
        std::ifstream in(file, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
          const auto equals = line.find('=');
          if (equals != std::string::npos) report[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return report.contains("command");
      },
      timeout_ms);
  if (!complete) return std::nullopt;
  return report;
}

// Ends a child this test started, by the process id it reported.
class ChildEnder {
 public:
  ~ChildEnder() {
    for (const DWORD pid : pids_) {
      const HANDLE process = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
      if (!process) continue;
      ::TerminateProcess(process, 1);
      ::WaitForSingleObject(process, 5000);
      ::CloseHandle(process);
    }
  }
  void Add(const Report& report) {
    const auto pid = report.find("pid");
    if (pid != report.end()) pids_.push_back(static_cast<DWORD>(std::stoul(pid->second)));
  }

 private:
  std::vector<DWORD> pids_;
};

std::string Quoted(const fs::path& path) { return "\"" + Narrow(path.wstring()) + "\""; }

TEST(LaunchAdapters, TheShellStartsWithTheParametersFolderAndShowCommandGiven) {
  testing::ScratchFolder scratch(L"zevo-launch");
  const std::wstring child = CopyOfThisProgram(scratch, L"启动 测试.exe");
  ASSERT_FALSE(child.empty());
  fs::create_directory(scratch.Path(L"工作 目录"));
  ChildEnder ender;
  Win32Shell shell;
  struct Case {
    const char* verb;
    ShowMode show;
  } cases[] = {
      {"open", ShowMode::Maximised}, {"open", ShowMode::Minimised}, {"runas", ShowMode::Normal}};
  int n = 0;
  for (const auto& c : cases) {
    const fs::path report_file = scratch.Path(L"report" + std::to_wstring(++n) + L".txt");
    ShellOpenRequest request;
    request.verb = c.verb;
    request.file = Narrow(child);
    request.parameters = "zevo-launch-child " + Quoted(report_file) + " \"中文 参数\" /x";
    request.directory = scratch.Utf8(L"工作 目录");
    request.show = c.show;
    // Under Wine no elevation prompt appears: "runas" starts at once.
    EXPECT_EQ(shell.Open(request), ShellStart{}) << c.verb;
    const std::optional<Report> report = AwaitReport(report_file);
    ASSERT_TRUE(report) << c.verb << ": the program did not start";
    ender.Add(*report);
    EXPECT_NE(report->at("command").find("\"中文 参数\" /x"), std::string::npos)
        << report->at("command");
    EXPECT_EQ(fs::path(Wide(report->at("folder"))), scratch.Path(L"工作 目录"));
    EXPECT_EQ(report->at("show"), std::to_string(static_cast<int>(c.show))) << c.verb;
  }
}

TEST(LaunchAdapters, AMissingStartFolderOrFileFailsWithTheSystemsReasonAndStartsNothing) {
  testing::ScratchFolder scratch(L"zevo-launch-fail");
  const std::wstring child = CopyOfThisProgram(scratch, L"child.exe");
  ASSERT_FALSE(child.empty());
  ChildEnder ender;
  Win32Shell shell;
  ShellOpenRequest request;
  request.file = Narrow(child);
  request.parameters = "zevo-launch-child " + Quoted(scratch.Path(L"report.txt"));
  request.directory = scratch.Utf8(L"没有这个目录");
  const ShellStart missing_folder = shell.Open(request);
  EXPECT_EQ(missing_folder.outcome, StartOutcome::Failed);
  EXPECT_FALSE(missing_folder.error.empty());
  // A file, not a folder, is no start folder either.
  request.directory = Narrow(child);
  EXPECT_EQ(shell.Open(request).outcome, StartOutcome::Failed);

  request.directory.clear();
  request.file = scratch.Utf8(L"没有这个程序.exe");
  const ShellStart missing_file = shell.Open(request);
  EXPECT_EQ(missing_file.outcome, StartOutcome::Failed);
  EXPECT_FALSE(missing_file.error.empty());
  const std::optional<Report> started = AwaitReport(scratch.Path(L"report.txt"), 1000);
  EXPECT_FALSE(started) << "a refused start ran the program";
  if (started) ender.Add(*started);
}

TEST(LaunchAdapters, TheDesktopsShellStartsAProgramHandedToItAsItsOwnChild) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launch-desktop");
  const std::wstring child = CopyOfThisProgram(scratch, L"desktop-child.exe");
  ASSERT_FALSE(child.empty());
  fs::create_directory(scratch.Path(L"起始"));
  ChildEnder ender;
  Win32Shell shell;
  ShellOpenRequest request;
  request.file = Narrow(child);
  request.parameters = "zevo-launch-child " + Quoted(scratch.Path(L"report.txt")) + " -p";
  request.directory = scratch.Utf8(L"起始");
  request.show = ShowMode::Maximised;
  request.through_desktop_shell = true;
  ASSERT_EQ(shell.Open(request), ShellStart{}) << "the desktop's shell took no start";
  const std::optional<Report> report = AwaitReport(scratch.Path(L"report.txt"));
  ASSERT_TRUE(report) << "the desktop's shell did not start the program";
  ender.Add(*report);
  EXPECT_EQ(AsciiLower(report->at("parent")), "explorer.exe")
      << "started by the shell, not by this program";
  EXPECT_NE(report->at("command").find(" -p"), std::string::npos) << report->at("command");
  EXPECT_EQ(fs::path(Wide(report->at("folder"))), scratch.Path(L"起始"));
  EXPECT_EQ(report->at("show"), "3");

  // A start folder that is not there is refused before the shell is asked.
  request.directory = scratch.Utf8(L"没有");
  request.parameters = "zevo-launch-child " + Quoted(scratch.Path(L"refused.txt"));
  EXPECT_EQ(shell.Open(request).outcome, StartOutcome::Failed);
  if (const auto started = AwaitReport(scratch.Path(L"refused.txt"), 1000)) ender.Add(*started);
}

// Whether this process's token and the desktop shell's are elevated, read here on their own.
TEST(LaunchAdapters, ElevatedAboveTheDesktopOnlyWhenTheDesktopsShellIsNot) {
  HANDLE token = nullptr;
  ASSERT_TRUE(::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token));
  TOKEN_ELEVATION own{};
  DWORD size = 0;
  ASSERT_TRUE(::GetTokenInformation(token, TokenElevation, &own, sizeof own, &size));
  ::CloseHandle(token);
  std::optional<bool> shell_elevated;
  DWORD shell_pid = 0;
  if (const HWND desktop = ::GetShellWindow()) {
    ::GetWindowThreadProcessId(desktop, &shell_pid);
    if (const HANDLE shell = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, shell_pid)) {
      TOKEN_ELEVATION elevation{};
      if (::OpenProcessToken(shell, TOKEN_QUERY, &token)) {
        if (::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size)) {
          shell_elevated = elevation.TokenIsElevated != 0;
        }
        ::CloseHandle(token);
      }
      ::CloseHandle(shell);
    }
  }
  const bool expected = own.TokenIsElevated && shell_pid && shell_elevated != true;
  EXPECT_EQ(Win32Shell().ElevatedAboveDesktop(), expected)
      << "own " << own.TokenIsElevated << ", shell process " << shell_pid;
}

TEST(LaunchAdapters, ARunningProgramsWindowIsFoundByItsFileAndComesToTheFront) {
  testing::ScratchFolder scratch(L"zevo-launch-switch");
  const std::wstring child = CopyOfThisProgram(scratch, L"Running Copy.exe");
  ASSERT_FALSE(child.empty());
  ChildEnder ender;
  Win32Windows windows;
  const std::string file = Narrow(child);
  EXPECT_EQ(windows.ProgramWindow(file), kNoWindow) << "nothing runs yet";

  Win32Shell shell;
  ShellOpenRequest request;
  request.file = file;
  request.parameters = "zevo-launch-child " + Quoted(scratch.Path(L"report.txt"));
  ASSERT_TRUE(shell.Open(request));
  const std::optional<Report> report = AwaitReport(scratch.Path(L"report.txt"));
  ASSERT_TRUE(report);
  ender.Add(*report);
  HWND shown = nullptr;
  ASSERT_TRUE(testing::PumpUntil([&] {
    shown = ::FindWindowW(L"ZevoLaunchChild", kChildTitle);
    return shown && ::IsWindowVisible(shown);
  }));
  DWORD pid = 0;
  ::GetWindowThreadProcessId(shown, &pid);
  ASSERT_EQ(std::to_string(pid), report->at("pid"));

  // The same file in other letter case and with its folder named through a variable.
  EXPECT_EQ(windows.ProgramWindow(AsciiUpper(file)), ToWindowId(shown));
  ::SetEnvironmentVariableW(L"ZEVO_SCRATCH", scratch.Path().wstring().c_str());
  EXPECT_EQ(windows.ProgramWindow("%ZEVO_SCRATCH%\\Running Copy.exe"), ToWindowId(shown));
  ::SetEnvironmentVariableW(L"ZEVO_SCRATCH", nullptr);
  EXPECT_EQ(windows.ProgramWindow(scratch.Utf8(L"Running.exe")), kNoWindow);

  ::ShowWindow(shown, SW_MINIMIZE);
  ASSERT_TRUE(testing::PumpUntil([&] { return ::IsIconic(shown) != FALSE; }));
  windows.BringToFront(ToWindowId(shown));
  EXPECT_TRUE(testing::PumpUntil([&] { return !::IsIconic(shown); })) << "restored";
  EXPECT_TRUE(testing::PumpUntil([&] { return ::GetForegroundWindow() == shown; })) << "in front";
}

bool WriteLink(const fs::path& path, const std::wstring& target, const std::wstring& arguments,
               const std::wstring& folder, int show) {
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void()))) {
    return false;
  }
  link->SetPath(target.c_str());
  link->SetArguments(arguments.c_str());
  link->SetWorkingDirectory(folder.c_str());
  link->SetShowCmd(show);
  const ComPtr<IPersistFile> file = link.As<IPersistFile>();
  return file && SUCCEEDED(file->Save(path.wstring().c_str(), TRUE));
}

TEST(LaunchAdapters, AShortcutGivesItsArgumentsStartFolderAndWindowState) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launch-link");
  const std::wstring target = scratch.Path(L"编辑 器.exe").wstring();
  scratch.Write(L"编辑 器.exe", "MZ");
  struct Case {
    int stored;
    ShowMode read;
  } cases[] = {{SW_SHOWNORMAL, ShowMode::Normal},
               {SW_SHOWMINNOACTIVE, ShowMode::Minimised},
               {SW_SHOWMAXIMIZED, ShowMode::Maximised}};
  Win32Shortcuts shortcuts;
  for (const auto& c : cases) {
    const fs::path link = scratch.Path(L"编辑器" + std::to_wstring(c.stored) + L".lnk");
    ASSERT_TRUE(WriteLink(link, target, L"\"D:\\文档 一.txt\" /a", L"D:\\工作", c.stored));
    const ShortcutLink read = shortcuts.Link(Narrow(link.wstring()));
    EXPECT_EQ(read, (ShortcutLink{Narrow(target), "\"D:\\文档 一.txt\" /a", "D:\\工作", c.read}))
        << c.stored;
  }
  EXPECT_EQ(shortcuts.Link(scratch.Utf8(L"没有.lnk")), ShortcutLink{});
}

}  // namespace
}  // namespace zevo
