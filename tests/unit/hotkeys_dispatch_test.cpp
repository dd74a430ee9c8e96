#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hotkeys_fixture.h"

namespace zevo {
namespace {

using testing::HotkeysFixture;

// A settings file with hotkeys on and one record, number 1, made of the given fields.
std::string OneRecord(const std::string& fields) {
  return "[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n" + fields;
}

using Lines = std::vector<std::string>;

TEST(DispatchTest, AWebRecordOpensTheBrowserWithTheTargetAsItsParameter) {
  HotkeysFixture f(OneRecord("1p=notepad.exe\n1e=1\n"));
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.shell.OpenLines(), Lines{"open Iexplore.exe notepad.exe show 1"});
  EXPECT_EQ(f.shell.opened[0].owner, kNoWindow);
}

TEST(DispatchTest, WithoutTheBrowserProgramAWebAddressGoesToTheDefaultBrowser) {
  struct Case {
    const char* target;
    Lines opened;
  };
  const Case cases[] = {
      {"http://example.com/a?b=1", {"open http://example.com/a?b=1 show 1"}},
      {"www.example.com", {"open http://www.example.com show 1"}},
      // Not an address: no second attempt hands the shell a file or a command.
      {"C:\\Windows\\system32\\cmd.exe", {}},
      {"notepad", {}},
      {"-k http://x.com", {}},
  };
  for (const auto& c : cases) {
    HotkeysFixture f(OneRecord(std::string("1p=") + c.target + "\n1e=1\n"));
    f.shell.failing_files = {"Iexplore.exe"};
    f.service.DispatchHotkey(1);
    const Lines all = f.shell.OpenLines();
    ASSERT_FALSE(all.empty()) << c.target;
    EXPECT_EQ(all[0].rfind("open Iexplore.exe ", 0), 0u) << c.target;
    const Lines fallback(all.begin() + 1, all.end());
    EXPECT_EQ(fallback, c.opened) << c.target;
  }
}

TEST(DispatchTest, AProgramStartsInItsOwnFolderOwnedByTheMainWindow) {
  struct Case {
    const char* target;
    bool file_exists;
    bool folder_exists;
    const char* directory;
  };
  const Case cases[] = {
      {"C:\\Tools\\app.exe", true, false, "C:\\Tools\\"},
      // A folder of the same name as the program does not lose its part of the path.
      {"C:\\app.exe files\\app.exe", true, false, "C:\\app.exe files\\"},
      {"c:\\tools\\APP.EXE", true, false, "c:\\tools\\"},
      {"notepad.exe", true, false, ""},  // found in the current folder
      {"C:\\Games", false, true, "C:\\Games"},
      // Nothing of that name: no made-up working folder that could make the start fail.
      {"notepad.exe", false, false, ""},
  };
  for (const auto& c : cases) {
    HotkeysFixture f(OneRecord(std::string("1p=") + c.target + "\n"));
    if (c.file_exists) f.environment.file_sizes[c.target] = 10;
    if (c.folder_exists) f.environment.folders.push_back(c.target);
    f.service.DispatchHotkey(1);
    ASSERT_EQ(f.shell.opened.size(), 1u) << c.target;
    const auto& r = f.shell.opened[0];
    EXPECT_EQ(r.file, c.target);
    EXPECT_EQ(r.directory, c.directory) << c.target;
    EXPECT_EQ(r.verb, "open");
    EXPECT_EQ(r.parameters, "");
    EXPECT_EQ(r.show, ShowMode::Normal);
    EXPECT_EQ(r.owner, f.main_window.handle);
  }
}

TEST(DispatchTest, OnlyNumbersOfLiveRecordsRunAnything) {
  HotkeysFixture f(
      "[HOT]\nALL=2\n1p=a.exe\n2p=b.exe\n3p=c.exe\n");  // record 3 lies above the count
  for (int number : {0, -1, 3, 1000, 0xC000}) f.service.DispatchHotkey(number);
  EXPECT_TRUE(f.shell.opened.empty());
  f.service.DispatchHotkey(2);
  EXPECT_EQ(f.shell.OpenLines(), Lines{"open b.exe show 1"});
}

TEST(DispatchTest, EndProcessEndsUpToTenProcessesWhoseNamesBeginWithTheTarget) {
  HotkeysFixture f(OneRecord("1p=notepad\n1b=1\n"));
  f.processes.running = {{4, "explorer.exe"}, {10, "Notepad.exe"}, {11, "calc.exe"}};
  for (std::uint32_t pid = 20; pid < 32; ++pid) f.processes.running.push_back({pid, "NOTEPAD.EXE"});
  f.service.DispatchHotkey(1);
  EXPECT_EQ(f.processes.terminated.size(), 10u);
  EXPECT_EQ(f.processes.terminated.front(), 10u);
  EXPECT_EQ(f.processes.running.size(), 2u + 3u);  // explorer, calc and three of the thirteen
  EXPECT_TRUE(f.shell.opened.empty());
}

TEST(DispatchTest, RecordsWithoutATargetDoNothing) {
  HotkeysFixture end(OneRecord("1p=\n1b=1\n"));
  end.processes.running = {{4, "explorer.exe"}, {10, "notepad.exe"}};
  end.service.DispatchHotkey(1);
  EXPECT_TRUE(end.processes.terminated.empty());  // "" begins every process name

  HotkeysFixture program(OneRecord("1p=\n"));
  program.service.DispatchHotkey(1);
  EXPECT_TRUE(program.shell.opened.empty());  // the shell would open the current folder
}

TEST(DispatchTest, APasteRecordTypesItsTextAndABrokenTextTypesNothing) {
  HotkeysFixture f(OneRecord("1p=Hi~\n1a=1\n"));
  f.service.DispatchHotkey(1);
  ASSERT_EQ(f.input.sent.size(), 1u);
  EXPECT_EQ(f.input.sent[0].size(), 6u);  // H, i, Enter: each pressed and released

  HotkeysFixture broken(OneRecord("1p=a{b\n1a=1\n"));
  broken.service.DispatchHotkey(1);
  EXPECT_TRUE(broken.input.sent.empty());
  EXPECT_TRUE(broken.shell.opened.empty());
}

TEST(DispatchTest, CodesBeforeTheFlagsWinOverThemAndCodesAfterDoNot) {
  // ">" with the paste flag raises the volume instead of typing ">".
  HotkeysFixture volume(OneRecord("1p=>\n1a=1\n"));
  volume.service.DispatchHotkey(1);
  EXPECT_EQ(volume.devices.calls, Lines{"appcommand 7 197266 655360"});
  EXPECT_TRUE(volume.input.sent.empty());

  // "#" with the paste flag types "#"... which in the notation is just the character.
  HotkeysFixture paste(OneRecord("1p=#\n1a=1\n"));
  paste.windows.foreground = 99;
  paste.service.DispatchHotkey(1);
  EXPECT_EQ(paste.input.sent.size(), 1u);
  EXPECT_TRUE(paste.window_commands.calls.empty());

  // "?" with the end-process flag ends processes named "?"... of which there are none.
  HotkeysFixture end(OneRecord("1p=?\n1b=1\n"));
  end.processes.running = {{10, "notepad.exe"}};
  end.service.DispatchHotkey(1);
  EXPECT_TRUE(end.processes.terminated.empty());
  EXPECT_TRUE(end.hotkeys.calls.empty());
}

TEST(DispatchTest, EachFunctionCodeReachesItsPortCall) {
  struct Case {
    const char* code;
    Lines devices;
    Lines commands;
    Lines input;
  };
  const Case cases[] = {
      {">", {"appcommand 7 197266 655360"}, {}, {}},
      {"<", {"appcommand 7 197266 589824"}, {}, {}},
      {"jy", {"appcommand 7 2100912 524288"}, {}, {}},
      {"&", {"monitor 7"}, {}, {}},
      {"!", {}, {"explorer /n,::{20D04FE0-3AEA-1069-A2D8-08002B30309D} show 1"}, {}},
      {"~", {}, {"explorer /n,::{450D8FBA-AD25-11D0-98A8-0800361B1103} show 1"}, {}},
      {"$", {}, {"explorer /n,/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D} show 1"}, {}},
      {"^", {}, {"rundll32.exe shell32.dll,Control_RunDLL show 1"}, {}},
      {"((", {"mci set  CDAudio  door  open"}, {}, {}},
      {"[", {}, {}, {"click left"}},
      {"]", {}, {}, {"click right"}},
      {"\\", {}, {}, {"cursor 100,190"}},
      {"/", {}, {}, {"cursor 100,210"}},
      {",", {}, {}, {"cursor 90,200"}},
      {".", {}, {}, {"cursor 110,200"}},
  };
  for (const auto& c : cases) {
    HotkeysFixture f(OneRecord(std::string("1p=") + c.code + "\n"));
    f.service.Start();  // the mouse step is set at start-up
    f.service.DispatchHotkey(1);
    EXPECT_EQ(f.devices.calls, c.devices) << c.code;
    EXPECT_EQ(f.shell.commands, c.commands) << c.code;
    EXPECT_EQ(f.input.calls, c.input) << c.code;
    EXPECT_TRUE(f.shell.opened.empty()) << c.code;
  }
}

}  // namespace
}  // namespace zevo
