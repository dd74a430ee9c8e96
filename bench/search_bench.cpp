// Type-to-find on the reference file: the index built on the first keystroke (every record of
// the 50 groups read through the settings engine and prepared), and one keystroke's search over
// all 17,600 records with the index built.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "launcher/icon_search.h"
#include "launcher/icon_store.h"
#include "reference_file.h"

namespace {

using namespace zevo;

constexpr int kRecordsPerGroup = 352;

// Never destroyed: the clean-up at exit runs after static objects are gone.
const std::string& SearchReferencePath() {
  static const std::string& path = *new std::string([] {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zevo-search-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(SearchReferencePath()).parent_path(), ec);
    });
    std::ofstream((dir / "TAVO.INI").string(), std::ios::binary | std::ios::trunc)
        << Utf8ToAnsi(bench::ReferenceFileText());
    return (dir / "TAVO.INI").string();
  }());
  return path;
}

IconSearchIndex BuildIndex(Profile& profile) {
  IconStore store(profile);
  std::vector<SearchRecord> records;
  const int groups = store.GroupCount();
  records.reserve(static_cast<std::size_t>(groups) * kRecordsPerGroup);
  for (int g = 1; g <= groups; ++g) {
    const std::vector<IconRecord> page = store.ReadRecords(store.GroupName(g), 1, kRecordsPerGroup);
    for (int r = 0; r < static_cast<int>(page.size()); ++r) {
      if (page[r].target.empty()) continue;
      records.push_back({g, r + 1, page[r].caption, page[r].target});
    }
  }
  return IconSearchIndex(records);
}

void BM_SearchIndexBuild(benchmark::State& state) {
  Profile profile(SearchReferencePath());
  for (auto _ : state) {
    IconSearchIndex index = BuildIndex(profile);
    benchmark::DoNotOptimize(index.size());
  }
}
BENCHMARK(BM_SearchIndexBuild)->Unit(benchmark::kMillisecond);

// Queries that match every record (by initials, by pinyin, as text) and queries that match few or
// none, since both bound a keystroke: the former sort 17,600 results, the latter try every rule.
const char* const kQueries[] = {"wzcl", "wenzichuligongju", "处理工具", "工具12", "jsb", "notepad"};

void BM_SearchKeystroke(benchmark::State& state) {
  Profile profile(SearchReferencePath());
  const IconSearchIndex index = BuildIndex(profile);
  const char* query = kQueries[state.range(0)];
  std::size_t found = 0;
  for (auto _ : state) {
    const auto matches = index.Find(query, 7);
    found = matches.size();
    benchmark::DoNotOptimize(matches.data());
  }
  state.SetLabel(std::string(query) + ": " + std::to_string(found) + " found");
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
