#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/about.h"
#include "shell/app_identity.h"
#include "shell/geometry.h"
#include "shell/topmost.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

ShutdownHooks RecordingShutdownHooks(ShellRig& rig) {
  ShutdownHooks hooks;
  hooks.RemoveTrayIcon = [&rig] { rig.journal.push_back("RemoveTrayIcon"); };
  hooks.EndProcess = [&rig] { rig.journal.push_back("EndProcess"); };
  return hooks;
}

TEST(ShutdownTest, HidesVisitsRecordsSizeRemovesIconThenEnds) {
  ShellRig rig;
  rig.registry.values[std::string(kFirstRunKey)] = "1.7";
  rig.SettingsFile("[TAVO]\r\nZEVO1=1\r\n");
  rig.environment.current_folder = "D:\\Work";
  rig.environment.file_sizes["D:\\Work\\TAVO.INI"] = 1234;
  rig.clock.now.day = 2;

  Shutdown(rig.settings, rig.ports, rig.frame, rig.home, RecordingShutdownHooks(rig));

  EXPECT_THAT(rig.journal,
              ElementsAre("hide window", "open Iexplore.exe", "RemoveTrayIcon", "EndProcess"));
  EXPECT_EQ(rig.Tavo("ZEVO1"), "0");
  EXPECT_EQ(rig.Tavo("TIME"), "1234") << "measured in the current folder";
}

TEST(ShutdownTest, FileSizeIsWrittenOnlyWhileEmptyAndOnlyWhenMeasurable) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nTIME=99\r\n");
  rig.environment.file_sizes["C:\\ZEVO\\TAVO.INI"] = 500;
  Shutdown(rig.settings, rig.ports, rig.frame, rig.home, {});
  EXPECT_EQ(rig.Tavo("TIME"), "99");

  ShellRig unmeasurable;
  Shutdown(unmeasurable.settings, unmeasurable.ports, unmeasurable.frame, unmeasurable.home, {});
  EXPECT_EQ(unmeasurable.Tavo("TIME"), "");
  EXPECT_EQ(unmeasurable.Bytes().find("TIME"), std::string::npos);
}

TEST(CloseTest, OnlyTheWindowsCloseRequestSavesTheGeometry) {
  for (const auto request :
       {CloseRequest::WindowClose, CloseRequest::Unload, CloseRequest::TrayClose}) {
    ShellRig rig;
    rig.frame.height = 6000;
    rig.frame.width = 9120.5;
    rig.frame.left = -150;
    rig.frame.top = 1500;
    Close(request, rig.settings, rig.ports, rig.frame, rig.home, RecordingShutdownHooks(rig));
    EXPECT_EQ(rig.journal.back(), "EndProcess");
    if (request == CloseRequest::WindowClose) {
      EXPECT_THAT(rig.Bytes(), HasSubstr("[TAVO]\r\nh=6000\r\nw=9120.5\r\nl=-150\r\nt=1500\r\n"));
    } else {
      EXPECT_EQ(rig.Tavo("h") + rig.Tavo("w") + rig.Tavo("l") + rig.Tavo("t"), "");
    }
  }
}

TEST(SingleTextTest, WritesSizesAsSinglePrecisionText) {
  const std::vector<std::pair<double, std::string>> cases = {{5850, "5850"},
                                                             {9165, "9165"},
                                                             {1234.5, "1234.5"},
                                                             {-375, "-375"},
                                                             {0, "0"},
                                                             {-0.0, "0"},
                                                             {0.1, "0.1"},
                                                             {3615.123456, "3615.124"},
                                                             {16777217, "1.677722E+07"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(SingleText(value), text) << value;
}

TEST(SaveGeometryTest, ReadsBackAsWritten) {
  ShellRig rig;
  rig.frame.height = 5850;
  rig.frame.width = 9165;
  rig.frame.left = 3615;
  rig.frame.top = 1500;
  SaveGeometry(rig.frame, rig.settings);
  std::vector<std::string> journal;
  FakeMainWindowFrame restored(journal);
  ApplyGeometry(ReadGeometry(rig.settings), restored);
  EXPECT_THAT(journal, ElementsAre("height 5850", "width 9165", "left 3615", "top 1500"));
}

struct TopmostCase {
  const char* file;
  std::vector<std::string> calls;
};

TEST(ApplyTopmostTest, ZOrderFollowsWiAndDockMode) {
  const std::vector<TopmostCase> cases = {
      {"wi=-1\r\nwindows=2\r\n", {"zorder 4242 -1"}},
      {"wi=-2\r\nwindows=2\r\n", {"zorder 4242 -2"}},
      {"windows=2\r\n", {"zorder 4242 0"}},
      {"wi=-2\r\nwindows=4\r\n", {"zorder 4242 -2", "zorder 4242 -1"}},
      // "windows" absent passes the numeric test for 4: topmost.
      {"wi=-2\r\n", {"zorder 4242 -2", "zorder 4242 -1"}},
      // Numbers other than the two bands would name some window; they act as absent.
      {"wi=1\r\nwindows=0\r\n", {"zorder 4242 0"}},
      {"wi=65552\r\nwindows=0\r\n", {"zorder 4242 0"}},
  };
  for (const auto& c : cases) {
    ShellRig rig;
    rig.SettingsFile(std::string("[TAVO]\r\n") + c.file);
    ApplyTopmost(rig.settings, rig.windows, rig.frame.Id());
    EXPECT_EQ(rig.windows.calls, c.calls) << c.file;
  }
}

TEST(ShowAboutTest, LeavesTopmostShowsBoxOpensPageThenReappliesZOrder) {
  ShellRig rig;
  rig.SettingsFile("[TAVO]\r\nwi=-1\r\nwindows=1\r\n");
  ShowAbout(rig.settings, rig.ports, rig.frame.Id());

  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2", "zorder 4242 -1"));
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  const auto& box = rig.prompts.messages[0];
  EXPECT_EQ(box.title, "桌面图标Lumo 1.7");
  EXPECT_EQ(box.icon, PromptIcon::Information);
  // Three paragraphs, each separated by an empty line.
  const auto first = box.text.find("\n\n");
  ASSERT_NE(first, std::string::npos);
  const auto second = box.text.find("\n\n", first + 2);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(box.text.find("\n\n", second + 2), std::string::npos);
  EXPECT_THAT(rig.shell.OpenLines(),
              ElementsAre("open Iexplore.exe \"C:\\ZEVO\\help\\index.html\" show 2"));
}

}  // namespace
}  // namespace zevo::testing
