// The settings engine on the reference file: cached reads, a page load, an atomic write of the
// whole file, and a batch of 3,520 writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "reference_file.h"

namespace {

std::string ReferencePath() {
  static const std::string path = [] {
    const auto dir =
        std::filesystem::temp_directory_path() / ("zevo-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(std::filesystem::path(ReferencePath()).parent_path(), ec);
    });
    return (dir / "TAVO.INI").string();
  }();
  return path;
}

void WriteReference() {
  std::ofstream(ReferencePath(), std::ios::binary | std::ios::trunc)
      << zevo::Utf8ToAnsi(zevo::bench::ReferenceFileText());
}

struct Fixture {
  Fixture() {
    WriteReference();
    (void)profile.Read("TAVO", "run");
  }
  zevo::Profile profile{ReferencePath()};
};

// One read of a key that is there, cycling over many records so the lookups are not all the
// same hash slot.
void BM_CachedRead(benchmark::State& state) {
  Fixture f;
  const std::string group = zevo::bench::GroupName(25);
  std::vector<std::string> keys;
  for (int r = 1; r <= 352; ++r) keys.push_back(std::to_string(r) + "m");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f.profile.Read(group, keys[i]));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_CachedRead);

// What loading one page of 32 icons asks of the file: five values per slot.
void BM_PageLoad160Reads(benchmark::State& state) {
  Fixture f;
  const std::string group = zevo::bench::GroupName(50);
  for (auto _ : state) {
    for (int slot = 1; slot <= 32; ++slot) {
      const std::string n = std::to_string(32 * 3 + slot);
      benchmark::DoNotOptimize(f.profile.Read(group, n));
      benchmark::DoNotOptimize(f.profile.Read(group, n + "m"));
      benchmark::DoNotOptimize(f.profile.Read(group, n + "g"));
      benchmark::DoNotOptimize(f.profile.Read(group, n + "e"));
      benchmark::DoNotOptimize(f.profile.Read("TAVO", "SZ"));
    }
  }
}
BENCHMARK(BM_PageLoad160Reads)->Unit(benchmark::kMicrosecond);

// One changed value: the whole 1.5 MB file written to a temporary file, flushed to the disk
// and renamed over the old one.
void BM_AtomicWriteOfWholeFile(benchmark::State& state) {
  Fixture f;
  int i = 0;
  for (auto _ : state) f.profile.Write("TAVO", "w", std::to_string(9000 + (i++ % 100)));
}
BENCHMARK(BM_AtomicWriteOfWholeFile)->Unit(benchmark::kMillisecond);

// Ten groups' worth of record writes (a recount, a group move) in one batch scope.
void BM_Batch3520Writes(benchmark::State& state) {
  Fixture f;
  int round = 0;
  for (auto _ : state) {
    zevo::BatchScope batch(f.profile);
    for (int g = 1; g <= 10; ++g)
      for (int r = 1; r <= 352; ++r)
        f.profile.Write(zevo::bench::GroupName(g), std::to_string(r) + "m",
                        "新名称" + std::to_string(round));
    ++round;
  }
}
BENCHMARK(BM_Batch3520Writes)->Unit(benchmark::kMillisecond);

// Parsing the file from scratch: what the first read after another program's change costs.
void BM_ParseReferenceFile(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    f.profile.Invalidate();
    benchmark::DoNotOptimize(f.profile.Read("TAVO", "run"));
  }
}
BENCHMARK(BM_ParseReferenceFile)->Unit(benchmark::kMillisecond);

}  // namespace
