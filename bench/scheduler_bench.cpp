// The scheduler's periodic scans over a full table of 352 tasks in a real settings file: the
// minute check and the repeat tick with nothing due (they must not look at the file at all),
// and the same scans with one task due.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "scheduler/scheduler.h"

namespace {

using namespace zevo;

// Counts every look the engine takes at the file (a stamp before each read, a read, a write).
class CountingFiles : public FileSystem {
 public:
  FileStamp Stamp(const std::string& path) override {
    ++looks;
    return NativeFileSystem().Stamp(path);
  }
  std::optional<std::string> ReadAll(const std::string& path) override {
    ++looks;
    return NativeFileSystem().ReadAll(path);
  }
  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    ++looks;
    return NativeFileSystem().ReplaceAtomically(path, bytes);
  }
  WriteOutcome Rename(const std::string& from, const std::string& to) override {
    ++looks;
    return NativeFileSystem().Rename(from, to);
  }
  bool RecentlyModified(const FileStamp& stamp) override {
    return NativeFileSystem().RecentlyModified(stamp);
  }
  std::int64_t RecheckIntervalMicroseconds() const override {
    return NativeFileSystem().RecheckIntervalMicroseconds();
  }
  std::int64_t NowMicroseconds() override { return NativeFileSystem().NowMicroseconds(); }
  long looks = 0;
};

struct NullClock : ClockPort {
  LocalTime now{2026, 12, 13, 8, 0, 0, 1};
  LocalTime Now() override { return now; }
  std::int64_t MonotonicMs() override { return 0; }
};
struct NullShell : ShellPort {
  long opened = 0;
  ShellStart Open(const ShellOpenRequest&) override {
    ++opened;
    return {};
  }
  bool RunCommand(const std::string&, ShowMode) override { return true; }
  bool ElevatedAboveDesktop() override { return false; }
};
struct NullProcesses : ProcessPort {
  std::vector<ProcessEntry> List() override { return {}; }
  bool Terminate(std::uint32_t) override { return false; }
};
struct NullPower : PowerPort {
  void EnableShutdownPrivilege() override {}
  void LeaveWindows(unsigned) override {}
};
struct NullFileOps : FileOpsPort {
  int Perform(const FileOperationRequest&) override { return 0; }
  std::optional<std::string> FirstFileName(const std::string&) override { return "app.exe"; }
  bool WriteFile(const std::string&, std::string_view) override { return true; }
};
struct NullMusic : MusicPort {
  bool Load(const std::string&) override { return true; }
  void SetVolume(int) override {}
  void SetPlayCount(int) override {}
  void Play() override {}
  void Pause() override {}
  void Stop() override {}
};
struct NullWindows : TaskWindowsPort {
  void Close(ProgramWindow) override {}
  void OpenCountdown(int, PowerKind) override {}
  void RaiseReminder() override {}
  void SetReminderText(const ReminderLine&) override {}
  void ShowReminder() override {}
};
struct NullTimers : TaskTimerPort {
  void Start(TaskTimer, int) override {}
  void Stop(TaskTimer) override {}
};
struct NullEnvironment : EnvironmentPort {
  std::string ProgramFolder() override { return "C:\\ZEVO"; }
  std::string TempFolder() override { return "C:\\Temp"; }
  std::string CurrentFolder() override { return "C:\\ZEVO"; }
  bool FileExists(const std::string&) override { return false; }
  bool FolderExists(const std::string&) override { return false; }
  std::optional<std::uint64_t> FileSize(const std::string&) override { return std::nullopt; }
};
struct NullHold : FileHoldPort {
  bool Hold(const std::string&) override { return true; }
  void Release() override {}
};

enum class Due { Nothing, DailyTask, IntervalTask };

// 352 daily tasks at 23:00, each also an endless interval task of an hour. Task 176 comes due at
// 08:00 as a plain daily task, or as an interval task that then repeats every second.
std::string TaskFile(Due due) {
  std::string text = "[TAVO]\r\nrun=1\r\n[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= 352; ++n) {
    const std::string k = std::to_string(n);
    const bool this_one = due != Due::Nothing && n == 176;
    std::string interval = "3600";
    if (this_one) interval = due == Due::IntervalTask ? "1" : "";
    text += k + "p=C:\\Tools\\app" + k + ".exe\r\n" + k + "m=任务" + k + "\r\n" + k +
            "t=" + (this_one ? "08:00" : "23:00") + "\r\n" + k + "r=1\r\n" + k + "ms=2\r\n" + k +
            "ws=1\r\n" + k + "sj=" + interval + "\r\n" + k + "qs=-1\r\n" + k + "sb=0\r\n" + k +
            "j=\r\n" + k + "de=\r\n";
  }
  return Utf8ToAnsi(text);
}

struct Rig {
  explicit Rig(Due due) {
    dir =
        std::filesystem::temp_directory_path() / ("zevo-sched-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    path = (dir / "TAVO.INI").string();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << TaskFile(due);
    // A settings file written an hour ago, as the scheduler normally finds it: the engine has no
    // reason to compare contents on its periodic stamp checks.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    profile = std::make_unique<Profile>(path, files);
    scheduler = std::make_unique<Scheduler>(SchedulerPorts{
        *profile, clock, shell, processes, power, ops, music, windows, timers, environment, hold});
    scheduler->EnsureClock();
    scheduler->Start();
    scheduler->OnMinuteTimer();  // 08:00: an interval task starts its repeats
    if (due == Due::Nothing) scheduler->LoadRepeatState();
  }
  ~Rig() {
    scheduler.reset();
    profile.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::string path;
  CountingFiles files;
  NullClock clock;
  NullShell shell;
  NullProcesses processes;
  NullPower power;
  NullFileOps ops;
  NullMusic music;
  NullWindows windows;
  NullTimers timers;
  NullEnvironment environment;
  NullHold hold;
  std::unique_ptr<Profile> profile;
  std::unique_ptr<Scheduler> scheduler;
};

// Runs one of the scheduler's timer checks over `due` and reports the file looks and program
// starts each call cost.
void MeasureCheck(benchmark::State& state, Due due, void (Scheduler::*check)()) {
  Rig rig(due);
  const long looks_before = rig.files.looks, opened_before = rig.shell.opened;
  for (auto _ : state) (rig.scheduler.get()->*check)();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["file_looks_per_scan"] = (rig.files.looks - looks_before) / iterations;
  state.counters["starts_per_scan"] = (rig.shell.opened - opened_before) / iterations;
}

void BM_MinuteCheckNothingDue(benchmark::State& state) {
  MeasureCheck(state, Due::Nothing, &Scheduler::MinuteCheck);
}
BENCHMARK(BM_MinuteCheckNothingDue);

// The minute stamp stays at 08:00, so task 176 is due at every check.
void BM_MinuteCheckOneTaskDue(benchmark::State& state) {
  MeasureCheck(state, Due::DailyTask, &Scheduler::MinuteCheck);
}
BENCHMARK(BM_MinuteCheckOneTaskDue);

// An interval task coming due reloads the repeat state of every task from the file.
void BM_MinuteCheckIntervalTaskStarts(benchmark::State& state) {
  MeasureCheck(state, Due::IntervalTask, &Scheduler::MinuteCheck);
}
BENCHMARK(BM_MinuteCheckIntervalTaskStarts);

void BM_RepeatTickNothingDue(benchmark::State& state) {
  MeasureCheck(state, Due::Nothing, &Scheduler::RepeatTick);
}
BENCHMARK(BM_RepeatTickNothingDue);

// Task 176 repeats every second: one start per tick.
void BM_RepeatTickOneTaskDue(benchmark::State& state) {
  MeasureCheck(state, Due::IntervalTask, &Scheduler::RepeatTick);
}
BENCHMARK(BM_RepeatTickOneTaskDue);

}  // namespace
