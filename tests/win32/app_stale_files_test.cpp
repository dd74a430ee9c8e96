// The temporary files a killed write of the settings file leaves, as the real program meets them
// at its next start.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "core/profile.h"
#include "core/stale_temporary_files.h"
#include "win32/adapters/win32_folder.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

// Backdates a file's last write, as if it had been left there that long ago.
void Age(const std::filesystem::path& path, int seconds) {
  HANDLE file =
      ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  ULARGE_INTEGER t{};
  t.LowPart = now.dwLowDateTime;
  t.HighPart = now.dwHighDateTime;
  t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10'000'000ULL;
  const FILETIME then{t.LowPart, t.HighPart};
  ASSERT_TRUE(::SetFileTime(file, nullptr, nullptr, &then));
  ::CloseHandle(file);
}

TEST(AppStaleFilesTest, AnOldTemporaryFileOfTheEngineGoesAYoungOneAndOthersStay) {
  testing::ScratchFolder scratch(L"zevo-stale");
  scratch.Write(L"TAVO.INI", "[TAVO]\r\nS=0\r\n");
  // The name the engine itself gives its temporary files in this folder.
  wchar_t made[MAX_PATH + 16];
  ASSERT_TRUE(::GetTempFileNameW(scratch.Path().c_str(), L"zvo", 0, made));
  const std::filesystem::path killed(made);
  ASSERT_TRUE(IsSettingsTemporaryName(Narrow(killed.filename().wstring()), "TAVO.INI"));
  Age(killed, 3600);
  scratch.Write(L"zvoBEEF.tmp", "[TAVO]\r\n");  // a write in progress
  scratch.Write(L"notes.tmp", "mine");
  Age(scratch.Path(L"notes.tmp"), 3600);

  Win32Folder folder;
  EXPECT_EQ(RemoveStaleTemporaryFiles(scratch.Utf8(L"TAVO.INI"), folder), 1);
  EXPECT_FALSE(std::filesystem::exists(killed));
  EXPECT_TRUE(scratch.Exists(L"zvoBEEF.tmp"));
  EXPECT_TRUE(scratch.Exists(L"notes.tmp"));
  EXPECT_TRUE(scratch.Exists(L"TAVO.INI"));
  EXPECT_EQ(Profile(scratch.Utf8(L"TAVO.INI")).Read("TAVO", "S"), "0");
}

}  // namespace
}  // namespace zevo
