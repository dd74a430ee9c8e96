// Times the settings engine beside the platform's own profile functions on the reference file,
// in the same process and on the same file. Run under Wine (or on Windows):
//   profile_vs_platform.exe [reads]
// Prints one line per measurement and the ratio of the read times.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "reference_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

std::string TempFile() {
  wchar_t buffer[MAX_PATH];
  GetTempPathW(MAX_PATH, buffer);
  std::u16string u(reinterpret_cast<const char16_t*>(buffer));
  return zevo::Utf16ToUtf8(u) + "zevo-bench-" + std::to_string(GetCurrentProcessId()) + ".ini";
}

std::wstring Wide(const std::string& utf8) {
  const auto u = zevo::Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

// The median of `rounds` timings of `reads` reads each, per read.
template <typename Read>
double MedianPerRead(int rounds, int reads, Read read) {
  std::vector<double> per_read;
  for (int r = 0; r < rounds; ++r) {
    const auto start = Clock::now();
    for (int i = 0; i < reads; ++i) read(i);
    per_read.push_back(Microseconds(Clock::now() - start) / reads);
  }
  std::sort(per_read.begin(), per_read.end());
  return per_read[per_read.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int reads = argc > 1 ? _wtoi(argv[1]) : 200;
  const std::string path = TempFile();
  const std::string bytes = zevo::Utf8ToAnsi(zevo::bench::ReferenceFileText());
  {
    HANDLE f =
        CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD wrote = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(f);
  }
  const std::string group = zevo::Utf8ToAnsi(zevo::bench::GroupName(25));
  const std::string group_utf8 = zevo::bench::GroupName(25);
  std::vector<std::string> keys;
  for (int r = 1; r <= 352; ++r) keys.push_back(std::to_string(r) + "m");
  const std::string ansi_path = zevo::Utf8ToAnsi(path);

  zevo::Profile profile(path);
  (void)profile.Read("TAVO", "run");
  const double ours = MedianPerRead(21, reads * 100, [&](int i) {
    volatile auto n = profile.Read(group_utf8, keys[i % keys.size()]).size();
    (void)n;
  });
  const double platform = MedianPerRead(5, reads, [&](int i) {
    char buffer[255];
    GetPrivateProfileStringA(group.c_str(), keys[i % keys.size()].c_str(), "", buffer, 255,
                             ansi_path.c_str());
  });
  std::printf("file: %zu bytes\n", bytes.size());
  std::printf("read, our engine (median):        %10.3f us\n", ours);
  std::printf("read, GetPrivateProfileStringA:   %10.3f us\n", platform);
  std::printf("ratio platform/ours:              %10.0f x\n", platform / ours);

  auto start = Clock::now();
  {
    zevo::BatchScope batch(profile);
    for (int g = 1; g <= 10; ++g)
      for (int r = 1; r <= 352; ++r)
        profile.Write(zevo::bench::GroupName(g), std::to_string(r) + "m", "新名称");
  }
  const double batch_ms = Microseconds(Clock::now() - start) / 1000;
  std::printf("3520 writes, our batch scope:      %10.2f ms\n", batch_ms);

  const int platform_writes = 20;
  start = Clock::now();
  for (int i = 0; i < platform_writes; ++i)
    WritePrivateProfileStringA(group.c_str(), keys[i].c_str(), "x", ansi_path.c_str());
  const double per_write_ms = Microseconds(Clock::now() - start) / 1000 / platform_writes;
  std::printf("one WritePrivateProfileStringA:    %10.2f ms (3520 would take %.0f s)\n",
              per_write_ms, per_write_ms * 3520 / 1000);
  std::vector<double> writes;
  for (int i = 0; i < 9; ++i) {
    start = Clock::now();
    profile.Write("TAVO", "w", std::to_string(9165 + i));
    writes.push_back(Microseconds(Clock::now() - start) / 1000);
  }
  std::sort(writes.begin(), writes.end());
  std::printf("one atomic write, our engine:      %10.2f ms (median of 9, fastest %.2f)\n",
              writes[4], writes[0]);
  DeleteFileW(Wide(path).c_str());
  return 0;
}
