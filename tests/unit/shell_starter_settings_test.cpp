// The settings file a fresh installation starts with: written once, only where there is none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "launcher/icon_store.h"
#include "shell/starter_settings.h"
#include "shell_rig.h"

namespace zevo::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr const char* kSystem = "C:\\Windows\\System32";

// The system folder of a machine that has some of the programs and not the others.
std::function<bool(const std::string&)> MachineWith(std::set<std::string> present) {
  return [present](const std::string& path) { return present.count(path) > 0; };
}

TEST(StarterSettingsTest, NoFileAtAllGetsAShownWindowAGroupOfSystemProgramsAndTheSound) {
  ShellRig rig;
  const auto outcome = WriteStarterSettingsIfAbsent(
      kSettingsFilePath, rig.fs, kSystem,
      MachineWith({"C:\\Windows\\System32\\notepad.exe", "C:\\Windows\\System32\\cmd.exe",
                   "C:\\Windows\\System32\\taskmgr.exe"}));
  ASSERT_EQ(outcome, StarterOutcome::Written);
  // On disk in the Chinese code page, as every settings file.
  EXPECT_NE(rig.Bytes().find(Utf8ToAnsi("[常用]")), std::string::npos);

  EXPECT_EQ(rig.Tavo("S"), "0");
  EXPECT_EQ(rig.Tavo("windows"), "1");
  EXPECT_EQ(rig.Tavo("so"), "1");
  IconStore store(rig.profile);
  ASSERT_EQ(store.GroupCount(), 1);
  EXPECT_EQ(store.GroupName(1), "常用");
  EXPECT_EQ(store.RecordCount("常用"), 3);
  // Only the programs this machine has, in the starter's order, numbered without gaps.
  EXPECT_EQ(rig.profile.Read("常用", "1"), "C:\\Windows\\System32\\notepad.exe");
  EXPECT_EQ(rig.profile.Read("常用", "1m"), "记事本");
  EXPECT_EQ(rig.profile.Read("常用", "2"), "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(rig.profile.Read("常用", "2m"), "命令提示符");
  EXPECT_EQ(rig.profile.Read("常用", "3"), "C:\\Windows\\System32\\taskmgr.exe");
  EXPECT_EQ(rig.profile.Read("常用", "4"), "");

  // Start-up on it shows the window: nothing hides it in the tray.
  ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks()),
            StartupResult::Running);
  EXPECT_THAT(rig.journal, Not(Contains("HideToTray")));
  EXPECT_THAT(rig.journal, Contains("LoadGroupList"));
}

TEST(StarterSettingsTest, AnExistingFileEvenEmptyIsNeverTouchedAndTheStarterIsWrittenOnce) {
  for (const char* existing : {"", "[TAVO]\r\nS=1\r\n"}) {
    ShellRig rig;
    rig.Put(existing);
    const int writes = rig.fs.writes;
    EXPECT_EQ(WriteStarterSettingsIfAbsent(kSettingsFilePath, rig.fs, kSystem, MachineWith({})),
              StarterOutcome::AlreadyThere);
    EXPECT_EQ(rig.Bytes(), existing);
    EXPECT_EQ(rig.fs.writes, writes);
  }
  // The second start finds the first start's file, changed by the user since: it stays.
  ShellRig rig;
  const auto machine = MachineWith({"C:\\Windows\\System32\\notepad.exe"});
  ASSERT_EQ(WriteStarterSettingsIfAbsent(kSettingsFilePath, rig.fs, kSystem, machine),
            StarterOutcome::Written);
  ASSERT_TRUE(rig.profile.Write("TAVO", "windows", "2"));
  const std::string edited = rig.Bytes();
  EXPECT_EQ(WriteStarterSettingsIfAbsent(kSettingsFilePath, rig.fs, kSystem, machine),
            StarterOutcome::AlreadyThere);
  EXPECT_EQ(rig.Bytes(), edited);
}

TEST(StarterSettingsTest, AnEmptyFileKeepsItsAbsentKeyBehaviourAtStartUp) {
  ShellRig rig;
  rig.Put("");
  ASSERT_EQ(WriteStarterSettingsIfAbsent(kSettingsFilePath, rig.fs, kSystem, MachineWith({})),
            StarterOutcome::AlreadyThere);
  ASSERT_EQ(RunStartup(rig.settings, rig.ports, rig.frame, rig.home, rig.RecordingStartupHooks()),
            StartupResult::Running);
  EXPECT_THAT(rig.journal, Contains("HideToTray")) << "no \"S\": hidden in the tray, as always";
}

TEST(StarterSettingsTest, AFailedWriteIsReportedAndAMachineWithoutThoseProgramsGetsAnEmptyGroup) {
  ShellRig rig;
  rig.FailWrites("拒绝访问。");
  EXPECT_EQ(WriteStarterSettingsIfAbsent(kSettingsFilePath, rig.fs, kSystem, MachineWith({})),
            StarterOutcome::Failed);
  EXPECT_THAT(StarterSettingsText(kSystem, MachineWith({})),
              ::testing::EndsWith("[常用]\r\ncount=0\r\n"));
}

}  // namespace
}  // namespace zevo::testing
