// What a click starts when the record has launch properties: the shell's request (parameters,
// folder, show command, verb), the start handed to the desktop's shell when this program runs
// elevated, a running copy brought to the front, and the window's after-launch steps around an
// elevation prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher_rig.h"

namespace zevo::testing {
namespace {

using Lines = std::vector<std::string>;

class LaunchProperties : public LauncherRig {
 protected:
  LaunchProperties() {
    listing.AddFile("C:\\Tools\\app.exe", "app.exe");
    listing.AddFolder("D:\\Work", "Work");
  }
  // Group G with record 1 = C:\Tools\app.exe and the given keys of record 1.
  void StartWithRecord(const std::string& keys, const std::string& windows = "2") {
    StartWith("[TAVO]\nso=0\nwindows=" + windows + "\n[G]\n1=C:\\Tools\\app.exe\n1m=应用\n" + keys);
  }
  void Click(int slot) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Left, false);
    model.OnSlotRelease(slot, PointerButton::Left);
    model.LaunchSlot();
  }
};

TEST_F(LaunchProperties, TheRecordsKeysMakeTheShellsRequest) {
  struct Case {
    const char* keys;
    const char* started;
  } cases[] = {
      {"", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1a=\"C:\\my file.txt\" /x\n",
       "open C:\\Tools\\app.exe \"C:\\my file.txt\" /x in C:\\Tools\\ show 1"},
      {"1a=/打开 \"中文 路径.txt\"\n",
       "open C:\\Tools\\app.exe /打开 \"中文 路径.txt\" in C:\\Tools\\ show 1"},
      {"1d=D:\\Work\n", "open C:\\Tools\\app.exe in D:\\Work show 1"},
      {"1d=D:\\不存在\n", "open C:\\Tools\\app.exe in D:\\不存在 show 1"},  // the shell refuses it
      {"1w=1\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 2"},
      {"1w=2\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 3"},
      {"1w=abc\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1w=9\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1w=0\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1r=1\n", "runas C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1r=yes\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1r=-1\n", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"1a=-p\n1d=D:\\Work\n1w=2\n1r=1\n", "runas C:\\Tools\\app.exe -p in D:\\Work show 3"},
  };
  for (const auto& c : cases) {
    shell.opened.clear();
    StartWithRecord(c.keys);
    Click(1);
    EXPECT_EQ(shell.OpenLines(), Lines{c.started}) << c.keys;
    EXPECT_EQ(shell.opened.at(0).owner, host.window);
  }
}

TEST_F(LaunchProperties, AnEmptyStartFolderKeepsTheTargetsOwnRule) {
  StartWith(
      "[TAVO]\nso=0\nwindows=2\n[G]\n1=D:\\Work\n1a=x\n2=notepad.exe\n2a=C:\\a.txt\n"
      "3=C:\\gone.exe\n3w=2\n");
  for (int slot = 1; slot <= 3; ++slot) Click(slot);
  EXPECT_EQ(shell.OpenLines(),
            (Lines{"open D:\\Work x in D:\\Work show 1", "open notepad.exe C:\\a.txt show 1",
                   "open C:\\gone.exe show 3"}));
}

TEST_F(LaunchProperties, AWebAddressOpensInTheBrowserWhateverItsProperties) {
  StartWith("[TAVO]\nso=0\nwindows=2\n[G]\n1=http://example.com/\n1e=1\n1a=-x\n1r=1\n1x=1\n");
  windows.program_windows["http://example.com/"] = 9;
  Click(1);
  EXPECT_EQ(shell.OpenLines(), Lines{"open Iexplore.exe http://example.com/ show 1"});
}

TEST_F(LaunchProperties, AnElevatedLauncherHandsItsStartsToTheDesktopsShell) {
  shell.elevated_above_desktop = true;
  StartWithRecord("1a=-p\n1w=2\n");
  Click(1);
  EXPECT_EQ(shell.OpenLines(),
            Lines{"open C:\\Tools\\app.exe -p in C:\\Tools\\ show 3 through desktop"});

  // Run as administrator is elevated on purpose: it goes through the prompt as it would anyway.
  shell.opened.clear();
  StartWithRecord("1r=1\n");
  Click(1);
  EXPECT_EQ(shell.OpenLines(), Lines{"runas C:\\Tools\\app.exe in C:\\Tools\\ show 1"});

  // Where there is no desktop shell to hand it to, it starts as it always did.
  shell.opened.clear();
  shell.desktop_shell = false;
  StartWithRecord("");
  Click(1);
  EXPECT_EQ(shell.OpenLines(),
            (Lines{"open C:\\Tools\\app.exe in C:\\Tools\\ show 1 through desktop",
                   "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"}));

  // Not elevated above the desktop: nothing changes.
  shell.opened.clear();
  shell.elevated_above_desktop = false;
  shell.desktop_shell = true;
  Click(1);
  EXPECT_EQ(shell.OpenLines(), Lines{"open C:\\Tools\\app.exe in C:\\Tools\\ show 1"});
}

TEST_F(LaunchProperties, ARunningCopyComesToTheFrontInsteadOfASecondStart) {
  windows.program_windows["c:\\tools\\APP.exe"] = 77;
  StartWithRecord("1x=1\n", "1");
  Click(1);
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(windows.calls, Lines{"front 77"});
  EXPECT_EQ(host.calls, Lines{"minimise"}) << "the window does what it does after a launch";

  // "Nx" other than "1" is off; with nothing running, the target starts.
  for (const char* keys : {"1x=yes\n", "1x=0\n", ""}) {
    windows.calls.clear();
    StartWithRecord(keys);
    Click(1);
    EXPECT_TRUE(windows.calls.empty()) << keys;
  }
  EXPECT_EQ(shell.opened.size(), 3u);
  windows.program_windows.clear();
  shell.opened.clear();
  StartWithRecord("1x=1\n1a=-n\n");
  Click(1);
  EXPECT_EQ(shell.OpenLines(), Lines{"open C:\\Tools\\app.exe -n in C:\\Tools\\ show 1"});
}

TEST_F(LaunchProperties, RunAsAdministratorFromTheMenuStartsANewElevatedCopyThisOnce) {
  windows.program_windows["C:\\Tools\\app.exe"] = 77;
  StartWithRecord("1a=-p\n1x=1\n");
  model.OnSlotMouseMove(1);
  model.OnSlotPress(1, PointerButton::Right, false);
  model.LaunchPressedAsAdministrator();
  EXPECT_EQ(shell.OpenLines(), Lines{"runas C:\\Tools\\app.exe -p in C:\\Tools\\ show 1"});
  EXPECT_TRUE(windows.calls.empty());
  EXPECT_EQ(File().find("1r="), std::string::npos) << "the record is not changed";

  // On an empty slot it starts nothing.
  shell.opened.clear();
  model.OnSlotMouseMove(2);
  model.OnSlotPress(2, PointerButton::Right, false);
  model.LaunchPressedAsAdministrator();
  EXPECT_TRUE(shell.opened.empty());
}

TEST_F(LaunchProperties, AnElevatedStartWaitsForThePromptBeforeTheWindowSteps) {
  shell.journal = &host.calls;
  for (const char* mode : {"1", "0"}) {
    host.calls.clear();
    StartWithRecord("", mode);
    Click(1);  // as ever: the window first, then the start
    EXPECT_EQ(host.calls.front(), std::string(mode) == "1" ? "minimise" : "open C:\\Tools\\app.exe")
        << mode;

    host.calls.clear();
    StartWithRecord("1r=1\n", mode);
    Click(1);
    EXPECT_EQ(host.calls, (std::string(mode) == "1" ? Lines{"runas C:\\Tools\\app.exe", "minimise"}
                                                    : Lines{"runas C:\\Tools\\app.exe", "close"}))
        << mode;

    // No at the prompt: as if nothing had been clicked. No message, no minimise, no close.
    host.calls.clear();
    shell.refused_files = {"C:\\Tools\\app.exe"};
    Click(1);
    EXPECT_EQ(host.calls, Lines{"runas C:\\Tools\\app.exe"}) << mode;
    EXPECT_TRUE(prompts.messages.empty());
    shell.refused_files.clear();
  }
}

TEST_F(LaunchProperties, AFailedStartOfARecordWithPropertiesSaysWhyAPlainOneStaysSilent) {
  shell.failing_files = {"C:\\Tools\\app.exe"};
  shell.failure_reason = "目录名称无效。";
  StartWithRecord("1d=D:\\不存在\n", "0");
  Click(1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "未能启动 应用：目录名称无效。");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Warning);
  EXPECT_EQ(host.calls.back(), "close") << "the after-launch step runs as after any failed start";
  EXPECT_EQ(File().find("1d=D:\\不存在\n"), File().find("1d=")) << "nothing written";

  prompts.messages.clear();
  StartWithRecord("", "2");
  Click(1);
  EXPECT_TRUE(prompts.messages.empty());
}

}  // namespace
}  // namespace zevo::testing
