// The task window's list over a full table of 352 tasks in a real settings file: building the
// rows from the file, and a whole refresh as the 涮新 button runs it (the view takes the rows).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "scheduler/task_list.h"

namespace {

using namespace zevo;

struct TaskFile {
  TaskFile() {
    dir =
        std::filesystem::temp_directory_path() / ("zevo-list-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    path = (dir / "TAVO.INI").string();
    std::string text = "[TAVO]\r\nwindows=1\r\n[JH]\r\nALL=352\r\n";
    for (int n = 1; n <= 352; ++n) {
      const std::string k = std::to_string(n);
      text += k + "p=C:\\Program Files\\工具\\program" + k + ".exe\r\n" + k + "m=任务" + k +
              "\r\n" + k + "t=08:" + (n % 60 < 10 ? "0" : "") + std::to_string(n % 60) + "\r\n" +
              k + "r=1\r\n" + k + "ms=" + std::to_string(n % 6) + "\r\n" + k + "we=3\r\n" + k +
              "j=\r\n" + k + "ws=1\r\n" + k + "sb=0\r\n" + k + "qs=3\r\n" + k + "sj=300\r\n" + k +
              "de=" + std::to_string(n % 2) + "\r\n";
    }
    std::ofstream(path, std::ios::binary) << Utf8ToAnsi(text);
    // An old stamp: the engine trusts its parse instead of re-checking a just-written file.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
  ~TaskFile() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
  std::string path;
};

struct NullPrompts : PromptPort {
  PromptAnswer Message(const std::string&, const std::string&, PromptIcon, PromptButtons) override {
    return PromptAnswer::No;
  }
  std::string Input(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  std::optional<std::string> ChooseFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> ChooseFolder(const std::string&) override { return std::nullopt; }
};
struct NullListView : TaskListView {
  std::size_t shown = 0;
  void SetRows(const std::vector<TaskRow>& rows) override { shown = rows.size(); }
  void SelectRow(int) override {}
  int SelectedRow() override { return -1; }
  void FocusList() override {}
};
struct NullHost : TaskListHost {
  void ShowEditorPanel() override {}
  void ShowListPanel() override {}
  void ReloadTasksSoon() override {}
};

void BM_BuildTaskRows(benchmark::State& state) {
  TaskFile file;
  Profile profile(file.path);
  for (auto _ : state) {
    auto rows = BuildTaskRows(profile);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_BuildTaskRows)->Unit(benchmark::kMillisecond);

// The file parsed afresh each time, as when another program changed it since the last look.
void BM_RefreshTaskListColdFile(benchmark::State& state) {
  TaskFile file;
  NullPrompts prompts;
  NullListView view;
  NullHost host;
  for (auto _ : state) {
    Profile profile(file.path);
    TaskListModel list(profile, prompts, view, host);
    list.Refresh();
    if (view.shown != 352) state.SkipWithError("not every task was listed");
  }
}
BENCHMARK(BM_RefreshTaskListColdFile)->Unit(benchmark::kMillisecond);

}  // namespace
