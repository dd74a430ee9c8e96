// Times the group panel's operations on a full group (352 records) of the reference file, with
// the real file system under them: rename, delete, 删除组记录 and 删除错误 (one existence check per
// record, half of the targets present). Run under Wine (or on Windows):
//   group_ops_timing.exe [rounds]
// Prints the median of each operation in milliseconds.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/fake_panel_view.h"
#include "quiet_group_panel.h"
#include "reference_file.h"
#include "settings/group_panel.h"

namespace {

using namespace zevo;
using Clock = std::chrono::steady_clock;
using Quiet = bench::QuietGroupPanelPorts;

std::wstring Wide(const std::string& utf8) {
  const auto u = Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

std::string TempFolder() {
  wchar_t buffer[MAX_PATH];
  GetTempPathW(MAX_PATH, buffer);
  std::u16string u(reinterpret_cast<const char16_t*>(buffer));
  return Utf16ToUtf8(u) + "zevo-group-ops-" + std::to_string(GetCurrentProcessId());
}

// The file system for real, as the program asks it.
class RealFiles : public EnvironmentPort {
 public:
  std::string ProgramFolder() override { return {}; }
  std::string TempFolder() override { return {}; }
  std::string CurrentFolder() override { return {}; }
  bool FileExists(const std::string& path) override {
    const DWORD a = GetFileAttributesW(Wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
  }
  bool FolderExists(const std::string& path) override {
    const DWORD a = GetFileAttributesW(Wide(path).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
  }
  std::optional<std::uint64_t> FileSize(const std::string&) override { return std::nullopt; }
};

double MedianMs(int rounds, const std::string& ini, const std::string& bytes,
                const std::function<void(GroupPanel&, Quiet&)>& operation) {
  std::vector<double> times;
  for (int r = 0; r < rounds; ++r) {
    std::ofstream(std::filesystem::path(Wide(ini)), std::ios::binary | std::ios::trunc) << bytes;
    Profile profile(ini);
    (void)profile.Read("TAVO", "run");
    FakePanelView view;
    Quiet quiet;
    RealFiles files;
    GroupPanel panel(GroupPanelPorts{profile, view, quiet, quiet, files, quiet});
    panel.Open();
    const auto start = Clock::now();
    operation(panel, quiet);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int rounds = argc > 1 ? std::max(1, _wtoi(argv[1])) : 9;
  const std::string folder = TempFolder();
  CreateDirectoryW(Wide(folder).c_str(), nullptr);
  const std::string ini = folder + "\\TAVO.INI";
  // Half of the first group's targets exist, so 删除错误 keeps half and removes half.
  std::string text = bench::ReferenceFileText();
  const std::string group = bench::GroupName(1);
  {
    Profile scratch(ini);
    std::ofstream(std::filesystem::path(Wide(ini)), std::ios::binary | std::ios::trunc)
        << Utf8ToAnsi(text);
    scratch.Invalidate();
    BatchScope batch(scratch);
    for (int n = 1; n <= 352; ++n) {
      const std::string target = folder + "\\f" + std::to_string(n) + ".exe";
      scratch.Write(group, std::to_string(n), target);
      if (n % 2 == 0) std::ofstream(std::filesystem::path(Wide(target))) << "x";
    }
  }
  std::ifstream in(std::filesystem::path(Wide(ini)), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::printf("rename 352 records:        %.1f ms\n",
              MedianMs(rounds, ini, bytes, [](GroupPanel& p, Quiet& q) {
                q.input = "renamed";
                p.OnRenameGroup();
              }));
  std::printf("delete group (352):        %.1f ms\n",
              MedianMs(rounds, ini, bytes, [](GroupPanel& p, Quiet&) { p.OnDeleteGroup(); }));
  std::printf(
      "delete group records (352): %.1f ms\n",
      MedianMs(rounds, ini, bytes, [](GroupPanel& p, Quiet&) { p.OnDeleteGroupRecords(); }));
  std::printf(
      "delete error records (352): %.1f ms\n",
      MedianMs(rounds, ini, bytes, [](GroupPanel& p, Quiet&) { p.OnDeleteErrorRecords(); }));
  for (int n = 2; n <= 352; n += 2) {
    DeleteFileW(Wide(folder + "\\f" + std::to_string(n) + ".exe").c_str());
  }
  DeleteFileW(Wide(ini).c_str());
  RemoveDirectoryW(Wide(folder).c_str());
  return 0;
}
