// Temporary files of the settings engine left behind by a killed write.
#include "core/stale_temporary_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "fakes/fake_folder_port.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

TEST(StaleTemporaryFilesTest, TheEngineNamesAreKnownAndNothingElse) {
  struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {"zvo1.tmp", true},          {"zvoA3F0.tmp", true},     {"ZVO12.TMP", true},
      {"TAVO.INI.a1B2c3", true},   {"tavo.ini.Xy9zQw", true}, {"zvo.tmp", false},
      {"zvo12345.tmp", false},     {"zvoG1.tmp", false},      {"zvo12.txt", false},
      {"TAVO.INI", false},         {"TAVO.INI.bak", false},   {"TAVO.INI.1234567", false},
      {"OTHER.INI.abcdef", false}, {"x1.tmp", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSettingsTemporaryName(c.name, "TAVO.INI"), c.temporary) << c.name;
  }
}

TEST(StaleTemporaryFilesTest, OnlyOurFilesOlderThanAMinuteBesideTheSettingsFileGo) {
  FakeFolderPort folder;
  folder.folders["C:\\ZEVO"] = {
      {"zvo1A.tmp", false, 3600},  // killed an hour ago
      {"zvo2B.tmp", false, 61},
      {"zvo3C.tmp", false, 60},  // a write of another instance may still be going on
      {"zvo4D.tmp", false, 5},
      {"zvo5E.tmp", true, 3600},   // a folder, whatever its name
      {"notes.tmp", false, 3600},  // not ours
      {"TAVO.INI", false, 3600},
      {"TAVO.INI.q8R2zz", false, 120},
  };
  EXPECT_EQ(RemoveStaleTemporaryFiles("C:\\ZEVO\\TAVO.INI", folder), 3);
  EXPECT_THAT(folder.removed, UnorderedElementsAre("C:\\ZEVO\\zvo1A.tmp", "C:\\ZEVO\\zvo2B.tmp",
                                                   "C:\\ZEVO\\TAVO.INI.q8R2zz"));
}

TEST(StaleTemporaryFilesTest, AFileThatCannotBeRemovedIsNotCountedAndNothingFailsLoudly) {
  FakeFolderPort folder;
  folder.folders["C:\\ZEVO"] = {{"zvo1.tmp", false, 600}};
  folder.refuse = true;
  EXPECT_EQ(RemoveStaleTemporaryFiles("C:\\ZEVO\\TAVO.INI", folder), 0);
  EXPECT_EQ(RemoveStaleTemporaryFiles("TAVO.INI", folder), 0) << "no folder part: nothing to list";
  EXPECT_THAT(folder.removed, ElementsAre("C:\\ZEVO\\zvo1.tmp"));
}

TEST(StaleTemporaryFilesTest, StartUpTidiesUpOnlyWhenThisInstanceRuns) {
  {
    ShellRig rig;
    rig.SettingsFile("[TAVO]\r\nS=0\r\n");
    int runs = 0;
    StartupHooks hooks;
    hooks.RemoveStaleTemporaryFiles = [&] { ++runs; };
    ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, hooks),
              StartupResult::Running);
    EXPECT_EQ(runs, 1);
  }
  {
    ShellRig rig;
    rig.SettingsFile("[TAVO]\r\nrun=1\r\n");
    rig.Marker("777");
    rig.windows.our_windows = {777};
    int runs = 0;
    StartupHooks hooks;
    hooks.RemoveStaleTemporaryFiles = [&] { ++runs; };
    ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, hooks),
              StartupResult::AnotherInstanceShown);
    EXPECT_EQ(runs, 0) << "the running instance's own write may be in progress";
  }
}

}  // namespace
}  // namespace zevo::testing
