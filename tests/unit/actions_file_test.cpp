#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/file_actions.h"
#include "core/text_encoding.h"
#include "fakes/fake_file_ops_port.h"
#include "fakes/fake_ports.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr WindowId kOwner = 77;
const LocalTime kSeptSixth{2026, 9, 6, 14, 5, 9, 1};

TEST(FileActions, OperationAndFlagsFollowTheCodeTheOptionAndTheProgressChoice) {
  struct Case {
    const char* p;
    const char* nl;
    const char* jd;
    FileOperation operation;
    unsigned flags;
  };
  const std::vector<Case> cases = {
      {"&d", "0", "", FileOperation::Delete, 0x410},  {"&d", "1", "", FileOperation::Delete, 0x450},
      {"%", "1", "", FileOperation::Delete, 0x450},   {"!", "3", "", FileOperation::Copy, 0x410},
      {"@", "4", "", FileOperation::Move, 0x600},     {"@", "7", "", FileOperation::Move, 0},
      {"!", "3.0", "", FileOperation::Copy, 0x410},   {"!", "2.5", "", FileOperation::Copy, 0},
      {"&d", "1", "0", FileOperation::Delete, 0x414},  // no progress: and no recycle bin
      {"@", "4", "x", FileOperation::Move, 0x414},    {"?", "0", "", FileOperation::None, 0x410},
  };
  for (const Case& c : cases) {
    FakeFileOps files;
    const auto request = BuildFileRequest({c.p, "C:\\a\\b.txt", "D:\\bak", c.nl, "", c.jd}, kOwner,
                                          kSeptSixth, files);
    ASSERT_TRUE(request.has_value()) << c.p << " " << c.nl;
    EXPECT_EQ(request->operation, c.operation) << c.p;
    EXPECT_EQ(request->flags, c.flags) << c.p << " nl " << c.nl << " jd " << c.jd;
    EXPECT_EQ(request->source, "C:\\a\\b.txt");
    EXPECT_EQ(request->destination, "D:\\bak");
    EXPECT_EQ(request->owner, kOwner);
  }
}

TEST(FileActions, OptionThatIsNoNumberAsksNothing) {
  for (const char* nl : {"", "copy", "1x"}) {
    FakeFileOps files;
    EXPECT_EQ(BuildFileRequest({"!", "C:\\a.txt", "D:\\", nl, "", ""}, kOwner, kSeptSixth, files),
              std::nullopt)
        << nl;
  }
}

TEST(FileActions, TimeStampedDestinationTakesTheLastFourCharactersOfTheNameOnDisk) {
  struct Case {
    const char* on_disk;  // nullptr: no such file
    const char* destination;
  };
  for (const Case& c : std::vector<Case>{{"report.txt", "D:\\bak\\09-06(14.05.09).txt"},
                                         {"photo.jpeg", "D:\\bak\\09-06(14.05.09)jpeg"},
                                         {"README", "D:\\bak\\09-06(14.05.09)ADME"},
                                         {"ab", "D:\\bak\\09-06(14.05.09)ab"},
                                         {"会议记录.文档", "D:\\bak\\09-06(14.05.09)录.文档"},
                                         {nullptr, "D:\\bak\\09-06(14.05.09)"}}) {
    FakeFileOps files;
    if (c.on_disk) files.files_on_disk["C:\\src\\*.x"] = c.on_disk;
    const auto request =
        BuildFileRequest({"!", "C:\\src\\*.x", "D:\\bak", "3", "1", ""}, kOwner, kSeptSixth, files);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->destination, c.destination);
  }
  // Two digits everywhere, 24-hour clock.
  EXPECT_EQ(TimeStampedName("E:", LocalTime{2027, 1, 2, 3, 4, 5, 7}, "a.txt"),
            "E:\\01-02(03.04.05).txt");
  EXPECT_EQ(TimeStampedName("E:", LocalTime{2027, 12, 31, 23, 59, 58, 6}, std::nullopt),
            "E:\\12-31(23.59.58)");
}

TEST(JunkCleanup, BatchFileHasItsEighteenLinesWithTheTemporaryFolderQuoted) {
  const auto lines = JunkBatchLines("C:\\Users\\li lei\\AppData\\Local\\Temp");
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "@echo off");
  EXPECT_EQ(lines[1], "title Lumo正在清除系统垃圾文件，请稍等......");
  EXPECT_EQ(lines[2], "del /f /s /q %systemdrive%\\*.tmp");
  EXPECT_EQ(lines[3], "del /f /s /q \"C:\\Users\\li lei\\AppData\\Local\\Temp\\*.*\"");
  EXPECT_EQ(lines[9], "del /f /s /q %systemdrive%\\recycled\\*.*");
  EXPECT_EQ(lines[12], "rd /s /q %windir%\\temp & md %windir%\\temp");
  EXPECT_EQ(lines[14], "del /f /q %userprofile%\\recent\\*.*");
  EXPECT_EQ(lines[15],
            "del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\"");
  EXPECT_EQ(lines[16], "del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\"");
  EXPECT_EQ(lines[17], "del /f /s /q %userprofile%\\recent\\*.*");
  // A percent sign in the folder's name stays a percent sign when the batch runs.
  EXPECT_EQ(JunkBatchLines("C:\\T%windir%")[3], "del /f /s /q \"C:\\T%%windir%%\\*.*\"");
}

TEST(JunkCleanup, BatchBytesAreAnsiWithCrLfLineEnds) {
  const std::string bytes = JunkBatchBytes("C:\\临时");
  EXPECT_EQ(bytes.substr(0, 11), "@echo off\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::size_t crlf = 0;
  for (std::size_t pos = 0; (pos = bytes.find("\r\n", pos)) != std::string::npos; pos += 2) ++crlf;
  EXPECT_EQ(crlf, 18u);
  EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "no bare line feeds";
  // GBK bytes of "，" (A3 AC) and of "临时" (C1 D9 CA B1).
  EXPECT_NE(bytes.find("\xA3\xAC"), std::string::npos);
  EXPECT_NE(bytes.find("\"C:\\\xC1\xD9\xCA\xB1\\*.*\""), std::string::npos);
  std::string joined;
  for (const auto& line : JunkBatchLines("C:\\临时")) joined += line + "\r\n";
  EXPECT_EQ(AnsiToUtf8(bytes), joined);
}

TEST(JunkCleanup, LetsGoOfTheMarkerWritesRunsAndHoldsItAgain) {
  FakeEnvironment environment;
  environment.temp_folder = "C:\\Temp";
  FakeFileOps files;
  FakeShell shell;
  FakeFileHold marker;
  EXPECT_TRUE(JunkCleanup(environment, files, shell, marker));
  EXPECT_EQ(files.written.at("C:\\Temp\\lj.bat"), JunkBatchBytes("C:\\Temp"));
  EXPECT_THAT(shell.commands, ElementsAre("\"C:\\Temp\\lj.bat\" show 2"));
  EXPECT_THAT(marker.calls, ElementsAre("release", "hold C:\\Temp\\tavorin.ini"));

  // The batch cannot be written: an older one is still started and the marker held again.
  files.unwritable = {"C:\\Temp\\lj.bat"};
  files.written.clear();
  EXPECT_TRUE(JunkCleanup(environment, files, shell, marker));
  EXPECT_THAT(files.written, IsEmpty());
  EXPECT_EQ(shell.commands.size(), 2u);
  EXPECT_EQ(marker.calls.back(), "hold C:\\Temp\\tavorin.ini");
}

TEST(JunkCleanup, WithoutATemporaryFolderNothingIsWrittenOrRun) {
  FakeEnvironment environment;
  environment.temp_folder = "";
  FakeFileOps files;
  FakeShell shell;
  FakeFileHold marker;
  EXPECT_FALSE(JunkCleanup(environment, files, shell, marker));
  EXPECT_THAT(files.written, IsEmpty());
  EXPECT_THAT(shell.commands, IsEmpty());
  EXPECT_THAT(marker.calls, IsEmpty());
}

}  // namespace
}  // namespace zevo::testing
