#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit/scheduler_test_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::string_literals;

// Task 1, daily at 08:00, enabled, normal window, plus the given keys; task 2 is a neighbour
// that must never be touched.
void DailyTask(SchedulerRig& rig, std::vector<std::string> keys) {
  const std::vector<std::string> base = {
      "ALL=2",    "1m=task",  "1t=08:00", "1r=1",  "1ms=2", "1ws=1", "2p=C:\\Other\\b.exe",
      "2m=other", "2t=09:00", "2r=1",     "2ms=2", "2ws=1"};
  std::vector<std::string> lines = keys;
  for (const std::string& line : base) {
    const std::string name = line.substr(0, line.find('=') + 1);
    bool overridden = false;
    for (const std::string& key : keys) overridden = overridden || key.rfind(name, 0) == 0;
    if (!overridden) lines.push_back(line);
  }
  std::string text = "[JH]\r\n";
  for (const auto& line : lines) text += Utf8ToAnsi(line) + "\r\n";
  rig.fs.Put(kIni, text);
}

void RunAtEight(SchedulerRig& rig) { rig.StartAt(8, 0); }

TEST(TaskExecution, PlainLaunchStartsInTheFolderOfTheFileFoundOnDisk) {
  struct Case {
    const char* p;
    const char* on_disk;  // the name the file system reports, or nullptr
    const char* ws;
    const char* expected;  // FakeShell line
  };
  const std::vector<Case> cases = {
      {"C:\\Tools\\app.exe", "app.exe", "1", "open C:\\Tools\\app.exe in C:\\Tools\\ show 1"},
      {"C:\\Tools\\APP.EXE", "app.exe", "3", "open C:\\Tools\\APP.EXE in C:\\Tools\\ show 3"},
      {"C:\\工具\\记事.txt", "记事.txt", "2", "open C:\\工具\\记事.txt in C:\\工具\\ show 2"},
      {"C:\\Tools\\hidden.exe", "hidden.exe", "0",
       "open C:\\Tools\\hidden.exe in C:\\Tools\\ show 0"},
      // Not found on disk: no working folder, so the shell can still find it on its own.
      {"notepad.exe", nullptr, "1", "open notepad.exe show 1"},
      {"http://example.com/", nullptr, "1", "open http://example.com/ show 1"},
  };
  for (const Case& c : cases) {
    SchedulerRig rig;
    DailyTask(rig, {std::string("1p=") + c.p, std::string("1ws=") + c.ws});
    if (c.on_disk) rig.files.files_on_disk[c.p] = c.on_disk;
    RunAtEight(rig);
    EXPECT_THAT(rig.shell.OpenLines(), ElementsAre(c.expected)) << c.p;
    ASSERT_EQ(rig.shell.opened.size(), 1u);
    EXPECT_EQ(rig.shell.opened[0].owner, kMainWindow);
  }
}

TEST(TaskExecution, PlainLaunchIsSkippedWhenDisabledInTheFileOrItsWindowModeIsNoNumber) {
  {
    SchedulerRig rig;
    DailyTask(rig, {"1p=C:\\Tools\\app.exe", "1de=0"});
    rig.StartAt(7, 59);
    // The user unticks the task in the file; the cache still says enabled.
    rig.profile.Delete("JH", "1r");
    rig.Advance(60);
    EXPECT_THAT(rig.shell.opened, IsEmpty());
    EXPECT_EQ(rig.Stored(1, "de"), "0") << "the after-run step still applied";
  }
  {
    SchedulerRig rig;
    DailyTask(rig, {"1p=C:\\Tools\\app.exe", "1ws=max", "1de=1"});
    RunAtEight(rig);
    EXPECT_THAT(rig.shell.opened, IsEmpty());
    EXPECT_EQ(rig.Stored(1, "p"), "") << "the after-run step still applied";
  }
}

TEST(TaskExecution, WebAddressWithNewWindowOpensInternetExplorerOrTheDefaultBrowser) {
  SchedulerRig rig;
  DailyTask(rig, {"1p=http://example.com/", "1e=1", "1ws=3"});
  RunAtEight(rig);
  EXPECT_THAT(rig.shell.OpenLines(), ElementsAre("open Iexplore.exe http://example.com/ show 3"));
  EXPECT_EQ(rig.shell.opened[0].owner, kNoWindow);

  SchedulerRig without_ie;
  without_ie.shell.failing_files = {"Iexplore.exe"};
  DailyTask(without_ie, {"1p=http://example.com/", "1e=1", "1ws=1"});
  RunAtEight(without_ie);
  EXPECT_THAT(without_ie.shell.OpenLines(),
              ElementsAre("open Iexplore.exe http://example.com/ show 1",
                          "open http://example.com/ show 1"));
}

TEST(TaskExecution, EndProcessTaskEndsUpToTenAtItsTimeButOnePerIntervalRun) {
  SchedulerRig rig;
  DailyTask(rig, {"1p=)", "1j=NOTEPAD"});
  for (std::uint32_t pid = 10; pid < 13; ++pid)
    rig.processes.running.push_back({pid, "notepad.exe"});
  rig.processes.running.push_back({20, "calc.exe"});
  RunAtEight(rig);
  EXPECT_THAT(rig.processes.terminated, ElementsAre(10u, 11u, 12u));

  SchedulerRig interval;
  DailyTask(interval, {"1p=)", "1j=notepad.exe", "1sj=60", "1qs=-1", "1sb=3"});
  for (std::uint32_t pid = 10; pid < 13; ++pid) {
    interval.processes.running.push_back({pid, "notepad.exe"});
  }
  RunAtEight(interval);
  EXPECT_THAT(interval.processes.terminated, ElementsAre(10u));
  interval.Advance(60);
  EXPECT_THAT(interval.processes.terminated, ElementsAre(10u, 11u));
}

TEST(TaskExecution, IntervalFirstRunFollowsItsRepeatKind) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::string> shell;
    std::vector<std::string> windows;
  };
  const std::vector<Case> cases = {
      {{"1p=http://a/", "1e=1", "1sb=1"}, {"open Iexplore.exe http://a/ show 1"}, {}},
      {{"1p=http://a/", "1sb=1"}, {"open http://a/ show 1"}, {}},
      {{"1p=C:\\T\\a.exe", "1sb=0"}, {"open C:\\T\\a.exe in C:\\T\\ show 1"}, {}},
      {{"1p=+", "1sb=5", "1wz=喝水"},
       {},
       {"raise reminder", "close settings", "close tasks", "close countdown", "close picker",
        "text 喝水", "show reminder"}},
      {{"1p=**", "1sb=4", "1l=x.exe", "1j1=1", "1k=C:\\T\\a.exe"},
       {"open C:\\T\\a.exe in C:\\T\\ show 1"},
       {}},
      {{"1p=C:\\T\\a.exe"}, {}, {}},  // no kind: nothing but file actions and cleanup
  };
  for (const Case& c : cases) {
    SchedulerRig rig;
    rig.files.files_on_disk["C:\\T\\a.exe"] = "a.exe";
    std::vector<std::string> keys = c.keys;
    keys.push_back("1sj=600");
    keys.push_back("1qs=2");
    DailyTask(rig, keys);
    RunAtEight(rig);
    EXPECT_EQ(rig.shell.OpenLines(), c.shell) << c.keys[0];
    EXPECT_EQ(rig.windows.calls, c.windows) << c.keys[0];
    EXPECT_EQ(rig.scheduler.Repeat(1).active, 1);
  }
}

TEST(TaskExecution, IntervalRunsRepeatTheActionWithoutTheAfterRunStep) {
  SchedulerRig rig;
  DailyTask(rig, {"1p=+", "1sb=5", "1wz=站起来", "1sj=60", "1qs=3", "1mp=C:\\m.mp3", "1pv=-500",
                  "1pc=2"});
  RunAtEight(rig);
  rig.Advance(180);
  int texts = 0;
  for (const auto& call : rig.windows.calls) texts += call == "text 站起来";
  EXPECT_EQ(texts, 3);
  EXPECT_THAT(rig.music.calls,
              ElementsAre("load C:\\m.mp3", "volume -500", "count 2", "load C:\\m.mp3",
                          "volume -500", "count 2", "load C:\\m.mp3", "volume -500", "count 2"));
}

TEST(TaskExecution, JunkCleanupTaskWritesAndStartsTheBatch) {
  SchedulerRig rig;
  rig.environment.temp_folder = "C:\\Temp";
  DailyTask(rig, {"1p=-"});
  RunAtEight(rig);
  EXPECT_EQ(rig.files.written.count("C:\\Temp\\lj.bat"), 1u);
  EXPECT_THAT(rig.shell.commands, ElementsAre("\"C:\\Temp\\lj.bat\" show 2"));
}

TEST(TaskExecution, FileTaskAsksTheShellAndAppliesItsAfterRunStep) {
  SchedulerRig rig;
  rig.SetDate(2026, 9, 6, 1);
  rig.files.files_on_disk["D:\\docs\\report.txt"] = "report.txt";
  DailyTask(rig, {"1p=!", "1sc=D:\\docs\\report.txt", "1mb=D:\\bak", "1nl=3", "1h=1", "1de=0"});
  rig.SetTime(14, 5, 9);
  rig.scheduler.Start();
  rig.scheduler.SetTaskCount(1);
  rig.scheduler.FileAction(1);
  ASSERT_EQ(rig.files.requests.size(), 1u);
  const FileOperationRequest& r = rig.files.requests[0];
  EXPECT_EQ(r.operation, FileOperation::Copy);
  EXPECT_EQ(r.source, "D:\\docs\\report.txt");
  EXPECT_EQ(r.destination, "D:\\bak\\09-06(14.05.09).txt");
  EXPECT_EQ(r.flags, 0x410u);
  EXPECT_EQ(r.owner, kMainWindow);
  EXPECT_EQ(rig.Stored(1, "r"), "");
  EXPECT_EQ(rig.scheduler.Cached(1).enabled, "");

  // An option number that is no number: no request, and no after-run step from the action.
  SchedulerRig broken;
  DailyTask(broken, {"1p=&d", "1sc=C:\\x.txt", "1de=0"});
  broken.scheduler.Start();
  broken.scheduler.FileAction(1);
  EXPECT_THAT(broken.files.requests, IsEmpty());
  EXPECT_EQ(broken.Stored(1, "r"), "1");
}

TEST(TaskExecution, ProcessCheckStartsOneProgramByWhetherTheProcessRuns) {
  struct Case {
    std::vector<ProcessEntry> running;
    std::vector<std::string> keys;
    std::vector<std::string> opened;
  };
  const std::string k = "open C:\\T\\absent.exe show 1";
  const std::string kk = "open C:\\T\\present.exe show 1";
  const std::vector<std::string> both = {"1j1=1", "1j2=1"};
  const std::vector<Case> cases = {
      {{}, both, {k}},
      {{{5, "NOTEPAD.EXE"}}, both, {kk}},
      {{{5, "notepad.exe"}, {6, "notepad.exe"}}, {"1j1=1"}, {}},
      {{{5, "notepad.exe.bak"}}, {"1j1=1"}, {k}},  // whole names only
      {{}, {"1j2=1"}, {kk}},                       // no j1: "otherwise" takes the j2 branch
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    SchedulerRig rig;
    rig.processes.running = c.running;
    std::vector<std::string> keys = {"1p=**", "1l=notepad.exe", "1k=C:\\T\\absent.exe",
                                     "1kk=C:\\T\\present.exe"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    DailyTask(rig, keys);
    RunAtEight(rig);
    EXPECT_EQ(rig.shell.OpenLines(), c.opened);
  }
}

TEST(TaskExecution, TaskWithoutTargetHandsNothingToTheShell) {
  // The shell would open the current folder for an empty target.
  const std::vector<std::vector<std::string>> cases = {
      {"1p="},
      {"1p=", "1e=1"},
      {"1p=**", "1l=notepad.exe", "1j1=1"},
      {"1p=**", "1l=notepad.exe", "1j2=1"},
      {"1p=", "1sb=0", "1sj=60", "1qs=3"},
      {"1p=", "1sb=1", "1sj=60", "1qs=3"},
  };
  for (const auto& keys : cases) {
    SchedulerRig rig;
    std::vector<std::string> with_after_run = keys;
    with_after_run.push_back("1de=0");
    DailyTask(rig, with_after_run);
    RunAtEight(rig);
    rig.Advance(180);
    EXPECT_THAT(rig.shell.opened, IsEmpty()) << keys.back();
    EXPECT_EQ(rig.Stored(1, "r"), "") << "the after-run step still applies: " << keys.back();
  }
}

TEST(TaskExecution, ReminderPlaysMusicAndShowsTextAsTheTaskAsks) {
  struct Case {
    std::vector<std::string> keys;
    std::vector<std::string> music;
    bool window;
  };
  const std::vector<Case> cases = {
      {{"1mp=C:\\a.mp3", "1pv=-3000", "1pc=3", "1wz=开会"},
       {"load C:\\a.mp3", "volume -3000", "count 3"},
       true},
      {{"1mp=C:\\a.mp3", "1pv=-1", "1pc=1"}, {"load C:\\a.mp3", "volume -1", "count 1"}, false},
      {{"1mp=C:\\a.wma", "1pv=quiet", "1pc="}, {"load C:\\a.wma"}, false},
      {{"1wz=开会"}, {}, true},
      {{}, {}, false},
  };
  for (const Case& c : cases) {
    SchedulerRig rig;
    std::vector<std::string> keys = {"1p=+", "1de=0"};
    keys.insert(keys.end(), c.keys.begin(), c.keys.end());
    DailyTask(rig, keys);
    RunAtEight(rig);
    EXPECT_EQ(rig.music.calls, c.music);
    if (c.window) {
      EXPECT_THAT(rig.windows.calls,
                  ElementsAre("raise reminder", "close settings", "close tasks", "close countdown",
                              "close picker", "text 开会", "show reminder"));
    } else {
      EXPECT_THAT(rig.windows.calls, IsEmpty());
    }
    EXPECT_EQ(rig.Stored(1, "r"), "") << "the after-run step applies either way";
  }
}

TEST(TaskExecution, PowerTaskActsAtOnceOrOpensTheCountdown) {
  struct Case {
    const char* p;
    const char* gj;  // nullptr: no countdown key
    std::vector<std::string> power;
    std::vector<std::string> windows;
  };
  const std::vector<Case> cases = {
      {"*", nullptr, {"privilege", "exit 12"}, {}},
      {"(", nullptr, {"privilege", "exit 2"}, {}},
      {"&", nullptr, {"privilege", "exit 0"}, {}},
      {"*",
       "15",
       {"privilege"},
       {"close settings", "close tasks", "close reminder", "countdown 1 kind 0"}},
      {"&",
       "0",
       {"privilege"},
       {"close settings", "close tasks", "close reminder", "countdown 1 kind 2"}},
      // A countdown that is no number cannot be counted: as without one.
      {"(", "soon", {"privilege", "exit 2"}, {}},
  };
  for (const Case& c : cases) {
    SchedulerRig rig;
    std::vector<std::string> keys = {std::string("1p=") + c.p};
    if (c.gj) keys.push_back(std::string("1gj=") + c.gj);
    DailyTask(rig, keys);
    RunAtEight(rig);
    EXPECT_EQ(rig.power.calls, c.power) << c.p << " " << (c.gj ? c.gj : "-");
    EXPECT_EQ(rig.windows.calls, c.windows) << c.p;
  }
}

TEST(TaskExecution, DeleteFileCodeIsNeverTakenForLogOff) {
  SchedulerRig rig;
  DailyTask(rig, {"1p=&d", "1sc=C:\\old.txt", "1nl=1"});
  RunAtEight(rig);
  EXPECT_THAT(rig.power.calls, IsEmpty());
  ASSERT_EQ(rig.files.requests.size(), 1u);
  EXPECT_EQ(rig.files.requests[0].flags, 0x450u);
}

TEST(TaskExecution, AfterRunDeletesOrDisablesOrLeavesTheTask) {
  // Delete after running: all 31 keys go, the neighbour and the count stay.
  {
    SchedulerRig rig;
    std::vector<std::string> keys = {"1p=C:\\T\\a.exe", "1de=1"};
    for (const char* extra : {"we=1", "j=x",   "wz=w", "zq=1-1", "sb=0", "da=1",  "ST=5", "qs=1",
                              "e=1",  "sj=",   "j1=1", "j2=1",   "k=k",  "kk=kk", "l=l",  "mp=m",
                              "pc=1", "pv=-1", "sc=s", "nl=0",   "gj=3", "h=1",   "mb=b", "jd=0"}) {
      keys.push_back(std::string("1") + extra);
    }
    DailyTask(rig, keys);
    RunAtEight(rig);
    for (const auto& [key, value] : rig.profile.Entries("JH")) {
      EXPECT_NE(key[0], '1') << key << " survived";
    }
    EXPECT_EQ(rig.profile.Read("JH", "ALL"), "2");
    EXPECT_EQ(rig.Stored(2, "p"), "C:\\Other\\b.exe");
    EXPECT_EQ(rig.Stored(2, "r"), "1");
  }
  // Disable after running: only "r" goes, and the task does not come due again.
  {
    SchedulerRig rig;
    DailyTask(rig, {"1p=C:\\T\\a.exe", "1de=0"});
    RunAtEight(rig);
    EXPECT_EQ(rig.Stored(1, "r"), "");
    EXPECT_EQ(rig.Stored(1, "p"), "C:\\T\\a.exe");
    rig.SetTime(7, 59, 58);
    rig.Advance(2);
    EXPECT_EQ(rig.shell.opened.size(), 1u);
  }
  // Without "de" the task stays and runs again the next time its minute comes.
  {
    SchedulerRig rig;
    DailyTask(rig, {"1p=C:\\T\\a.exe"});
    RunAtEight(rig);
    EXPECT_EQ(rig.Stored(1, "r"), "1");
    rig.SetTime(7, 59, 58);
    rig.Advance(2);
    EXPECT_EQ(rig.shell.opened.size(), 2u);
  }
}

TEST(TaskExecution, TasksDeletedAfterTheirRunLeaveTheBackupCopiesAlone) {
  // Five run-once tasks, one of them a file action, whose after-run step takes the same way.
  SchedulerRig rig;
  std::vector<std::string> lines = {"ALL=5"};
  for (int n = 1; n <= 5; ++n) {
    const std::string k = std::to_string(n);
    for (const std::string& key : {"m=t" + k, "t=08:00"s, "r=1"s, "ms=2"s, "ws=1"s, "de=1"s}) {
      lines.push_back(k + key);
    }
    lines.push_back(k + (n == 5 ? "p=&d" : "p=C:\\T\\a" + k + ".exe"));
  }
  lines.insert(lines.end(), {"5sc=C:\\T\\old.log", "5nl=0"});
  std::string text = "[JH]\r\n";
  for (const auto& line : lines) text += line + "\r\n";
  rig.fs.Put(kIni, text);
  rig.files.files_on_disk["C:\\T\\old.log"] = "old.log";
  // The copies a person's confirmed deletes kept, the oldest among them the one before a
  // mistaken group delete.
  for (int n = 1; n <= Profile::kBackupCopies; ++n) {
    rig.fs.Put(Profile::BackupPath(kIni, n), "copy " + std::to_string(n));
  }
  const int writes = rig.fs.writes;

  RunAtEight(rig);
  ASSERT_EQ(rig.shell.opened.size(), 4u);
  ASSERT_EQ(rig.files.requests.size(), 1u);
  EXPECT_EQ(rig.profile.Entries("JH").size(), 1u) << "only ALL is left";
  for (int n = 1; n <= Profile::kBackupCopies; ++n) {
    EXPECT_EQ(rig.fs.Bytes(Profile::BackupPath(kIni, n)), "copy " + std::to_string(n));
  }
  EXPECT_EQ(rig.fs.renames, 0);
  EXPECT_EQ(rig.fs.writes, writes + 5) << "one write per deletion, no copy of the file";
}

}  // namespace
}  // namespace zevo::testing
