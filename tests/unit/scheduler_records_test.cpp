#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "fakes/settings_file_rig.h"
#include "scheduler/task_records.h"

namespace zevo::testing {
namespace {

struct Records : SettingsFileRig {
  explicit Records(const std::string& section) { Put(section); }
  std::string All() { return profile.Read("JH", "ALL"); }
  // Numbers a new task, writes its time as the task window does, and updates the count.
  std::optional<int> Add() {
    const auto n = ChooseNewTaskNumber(profile);
    if (!n) return n;
    (void)WriteTaskField(profile, *n, TaskField::Time, "08:00");
    UpdateTaskCountAfterAdd(profile, *n);
    return n;
  }
};

TEST(TaskRecords, KeysAreNumberFirstAndMatchWithoutRegardToCase) {
  EXPECT_EQ(TaskKey(7, "m"), "7m");
  EXPECT_EQ(TaskKey(12, "ws"), "12ws");
  Records lower("[jh]\r\nAll=5\r\n5st=30\r\n5R=1\r\n");
  EXPECT_EQ(ReadTaskField(lower.profile, 5, TaskField::StartupDelay), "30");
  EXPECT_EQ(ReadTaskField(lower.profile, 5, TaskField::Enabled), "1");
  EXPECT_EQ(ReadTaskCount(lower.profile), 5);
}

TEST(TaskRecords, TaskCountReadsLeniently) {
  for (const auto& [text, count] : std::vector<std::pair<std::string, int>>{
           {"", 0}, {"ALL=", 0}, {"ALL=abc", 0}, {"ALL=3", 3}, {"ALL=-4", 0}, {"ALL=9999", 352}}) {
    Records r("[JH]\r\n" + text + "\r\n");
    EXPECT_EQ(ReadTaskCount(r.profile), count) << text;
  }
}

TEST(TaskRecords, NumberingFillsHolesAndKeepsEveryNumberAtOrBelowTheCount) {
  Records empty("");
  EXPECT_EQ(empty.Add(), 1);
  EXPECT_EQ(empty.All(), "1");

  // Deleting task 2 of 1..3 leaves ALL at 3; the next task takes 2 and ALL stays.
  Records three("[JH]\r\nALL=3\r\n1t=a\r\n1p=x\r\n2t=b\r\n2p=y\r\n3t=c\r\n3p=z\r\n");
  DeleteTask(three.profile, 2);
  EXPECT_EQ(three.All(), "3");
  EXPECT_EQ(ReadTaskField(three.profile, 1, TaskField::Path), "x");
  EXPECT_EQ(ReadTaskField(three.profile, 3, TaskField::Path), "z");
  EXPECT_EQ(three.Add(), 2);
  EXPECT_EQ(three.All(), "3");

  // Tasks 1 and 2, task 2 deleted: the new task is 2 and ALL rises to 3.
  Records two("[JH]\r\nALL=2\r\n1t=a\r\n2t=b\r\n");
  DeleteTask(two.profile, 2);
  EXPECT_EQ(two.Add(), 2);
  EXPECT_EQ(two.All(), "3");
}

TEST(TaskRecords, FirstTaskWritesZeroCountBeforeNumbering) {
  Records r("[JH]\r\n");
  EXPECT_EQ(ChooseNewTaskNumber(r.profile), 1);
  EXPECT_EQ(r.All(), "0");
}

TEST(TaskRecords, NewTaskIsRefusedWhenEveryNumberIsInUse) {
  std::string section = "[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= 352; ++n) {
    section += std::to_string(n) + "t=08:00\r\n" + std::to_string(n) + "m=task" +
               std::to_string(n) + "\r\n";
  }
  Records r(section);
  const std::string before = r.Bytes();
  EXPECT_EQ(ChooseNewTaskNumber(r.profile), std::nullopt);
  EXPECT_EQ(r.Bytes(), before);
  EXPECT_EQ(ReadTaskField(r.profile, 352, TaskField::Name), "task352");
}

TEST(TaskRecords, DeleteRemovesExactlyTheTasks31KeysInOneWrite) {
  std::string section = "; tasks\r\n[JH]\r\nALL=2\r\n";
  for (const TaskFieldSpec& field : kTaskFields) section += TaskKey(1, field.field) + "=v\r\n";
  section += "2t=keep\r\n1x=not a task key\r\n[TAVO]\r\n1p=other section\r\n";
  Records r(section);
  const int writes = r.fs.writes;
  DeleteTask(r.profile, 1);
  // The file once and nothing beside it: a backup copy is the business of a confirmed delete
  // (the task list's), not of every deletion (the scheduler deletes tasks after their run).
  EXPECT_EQ(r.fs.writes, writes + 1);
  EXPECT_EQ(r.fs.files.count(Profile::BackupPath(kSettingsFilePath, 1)), 0u);
  EXPECT_EQ(r.Bytes(),
            "; tasks\r\n[JH]\r\nALL=2\r\n2t=keep\r\n1x=not a task key\r\n[TAVO]\r\n"
            "1p=other section\r\n");
}

TEST(TaskRecords, EnableAndDisableWriteOrRemoveTheFlag) {
  Records r("[JH]\r\nALL=1\r\n1t=08:00\r\n1r=1\r\n");
  DisableTask(r.profile, 1);
  EXPECT_EQ(r.Bytes(), "[JH]\r\nALL=1\r\n1t=08:00\r\n");
  EnableTask(r.profile, 1);
  EXPECT_EQ(ReadTaskField(r.profile, 1, TaskField::Enabled), "1");
}

TEST(TaskRecords, CheckedProcessNameEndsInExeOnce) {
  for (const auto& [typed, stored] :
       std::vector<std::pair<std::string, std::string>>{{"notepad", "notepad.exe"},
                                                        {"notepad.exe", "notepad.exe"},
                                                        {"NOTEPAD.EXE", "NOTEPAD.EXE.exe"},
                                                        {"a.exe.exe", "a.exe"},
                                                        {"", ".exe"}}) {
    EXPECT_EQ(CheckedProcessName(typed), stored) << typed;
  }
}

}  // namespace
}  // namespace zevo::testing
