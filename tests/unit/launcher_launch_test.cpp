// Launching a slot: what starts, where, and what the window does around it.
#include <gtest/gtest.h>

#include "launcher_rig.h"

namespace zevo::testing {
namespace {

class Launch : public LauncherRig {
 protected:
  void Click(int slot) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Left, false);
    model.OnSlotRelease(slot, PointerButton::Left);
    model.LaunchSlot();
  }
};

TEST_F(Launch, ProgramStartsInItsFolderAndModeDecidesTheWindow) {
  listing.AddFile("C:\\Tools\\app.exe", "app.exe");
  struct Case {
    const char* mode;
    std::vector<std::string> host_calls;
  } cases[] = {
      {"0", {"close"}},
      {"1", {"minimise"}},
      {"2", {}},
      {"3", {"tray"}},
      {"", {"minimise", "close"}},  // no setting: both numeric tests pass
      {"x", {"minimise", "close"}},
  };
  for (const auto& c : cases) {
    shell.opened.clear();
    host.calls.clear();
    StartWith(std::string("[TAVO]\nso=0\nwindows=") + c.mode + "\n[G]\n1=C:\\Tools\\app.exe\n");
    Click(1);
    EXPECT_EQ(shell.OpenLines(),
              std::vector<std::string>{"open C:\\Tools\\app.exe in C:\\Tools\\ show 1"})
        << c.mode;
    EXPECT_EQ(shell.opened.at(0).owner, host.window);
    EXPECT_EQ(host.calls, c.host_calls) << c.mode;
  }
}

TEST_F(Launch, AFolderStartsInItselfATargetThatIsNoFileInNoFolder) {
  listing.AddFolder("D:\\Music", "Music");
  StartWith(
      "[TAVO]\nwindows=2\nso=0\n[G]\n1=D:\\Music\n2=C:\\gone.exe\n3=notepad.exe\n"
      "4=%windir%\\regedit.exe\n5=http://www.example.com/\n");
  for (int slot = 1; slot <= 5; ++slot) Click(slot);
  EXPECT_EQ(shell.OpenLines(), (std::vector<std::string>{
                                   "open D:\\Music in D:\\Music show 1",
                                   "open C:\\gone.exe show 1",
                                   "open notepad.exe show 1",
                                   "open %windir%\\regedit.exe show 1",
                                   "open http://www.example.com/ show 1",
                               }));
}

TEST_F(Launch, WebMarkedRecordOpensInBrowserWithFallback) {
  listing.AddFile("C:\\page.htm", "page.htm");
  StartWith("[TAVO]\nwindows=2\nso=0\n[G]\n1=C:\\page.htm\n1e=1\n");
  Click(1);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], (ShellOpenRequest{kNoWindow, "open", "Iexplore.exe", "C:\\page.htm",
                                               "", ShowMode::Normal}));
  shell.failing_files = {"Iexplore.exe"};
  Click(1);
  EXPECT_EQ(shell.OpenLines().back(), "open C:\\page.htm show 1");
}

TEST_F(Launch, ClickSoundFollowsSetting) {
  for (const char* so : {"1", "", "0"}) {
    sound.played.clear();
    StartWith(std::string("[TAVO]\nwindows=2\nso=") + so + "\n[G]\n1=C:\\a.exe\n");
    Click(1);
    EXPECT_EQ(sound.played.size(), std::string(so) == "0" ? 0u : 1u) << so;
  }
  EXPECT_EQ(std::string(kClickSound), "Run.wav");
}

TEST_F(Launch, EmptySlotAndPendingEditStartNothing) {
  StartWith("[TAVO]\nwindows=0\n[G]\n1=C:\\a.exe\n");
  Click(2);
  model.SetPending(PendingEdit::Copy);
  Click(1);
  EXPECT_EQ(model.Pending(), PendingEdit::None);
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_TRUE(host.calls.empty());
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(Launch, HiddenModeSlidesOutAtTheDockedEdgeAndStaysOnTop) {
  StartWith("[TAVO]\nwindows=4\nso=0\n[G]\n1=C:\\a.exe\n");
  host.placement = {3000, 1500, 9165, 5850};
  Click(1);
  EXPECT_EQ(host.placement.top, 40 - 5850);
  EXPECT_EQ(windows.calls.back(), "zorder 4660 -1 show");
  EXPECT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(model.HoverPath(), "");
}

TEST_F(Launch, HiddenModeLeavesTheStripOfTheVisibleFrameOnTheScreen) {
  // The rectangle reaches 7 pixels (105 twips) beyond the frame the user sees on every side, as
  // an invisible resize border does; revealed, the visible frame sits 10 twips beyond its edge.
  windows.inset = {7, 7, 7, 7};
  const int border = 105;
  const int width = 9165 - 2 * border, height = 5850 - 2 * border;  // of the visible frame
  struct Case {
    const char* edge;
    WindowPlacement revealed;  // the rectangle
    int left, top;             // of the visible frame after the launch
  } cases[] = {
      {"top", {3000, -10 - border, 9165, 5850}, 3000 + border, 40 - height},
      {"left", {-10 - border, 1500, 9165, 5850}, 40 - width, 1500 + border},
      {"right", {19200 - width + 10 - border, 1500, 9165, 5850}, 19200 - 40, 1500 + border},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edge);
    StartWith("[TAVO]\nwindows=4\nso=0\n[G]\n1=C:\\a.exe\n");
    host.placement = c.revealed;
    Click(1);
    EXPECT_EQ(host.placement.left + border, c.left);
    EXPECT_EQ(host.placement.top + border, c.top);
    EXPECT_EQ(host.placement.width, 9165);
  }
}

TEST_F(Launch, TargetOutsideGbkStartsAsStored) {
  const std::string target = "C:\\工具\\😀 ü.exe";
  listing.AddFile(target, "😀 ü.exe");
  StartWith("[TAVO]\nwindows=2\nso=0\n[G]\n1=" + target + "\n");
  Click(1);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].file, target);
  EXPECT_EQ(shell.opened[0].directory, "C:\\工具\\");
}

}  // namespace
}  // namespace zevo::testing
