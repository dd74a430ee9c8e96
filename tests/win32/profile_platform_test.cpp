// The settings engine against the platform's own profile functions, on files written by hand
// or by other tools: both must read every value alike, and each must read what the other wrote.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"

namespace zevo {
namespace {

using namespace std::string_literals;

std::string TempFolder() {
  wchar_t buffer[MAX_PATH];
  GetTempPathW(MAX_PATH, buffer);
  std::u16string u(reinterpret_cast<const char16_t*>(buffer));
  return Utf16ToUtf8(u);
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::wstring Wide(const std::string& utf8) {
  const auto u = Utf8ToUtf16(utf8);
  return std::wstring(u.begin(), u.end());
}

class ProfilePlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetACP(), 936u) << "run under a Chinese locale (LANG=zh_CN.UTF-8 for Wine)";
    path = TempFolder() + "zevo-oracle-" + std::to_string(GetCurrentProcessId()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ini";
  }
  void TearDown() override { DeleteFileW(Wide(path).c_str()); }

  void Spill(const std::string& bytes) {
    HANDLE f = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    DWORD wrote = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &wrote, nullptr);
    CloseHandle(f);
  }

  // What the platform returns, converted to UTF-8 for comparison.
  std::string PlatformRead(const std::string& section, const std::string& key) {
    char buffer[255] = {};
    const DWORD n = GetPrivateProfileStringA(Utf8ToAnsi(section).c_str(), Utf8ToAnsi(key).c_str(),
                                             "", buffer, sizeof buffer, Utf8ToAnsi(path).c_str());
    // The text as a caller of the C function sees it: up to the terminating zero. (At the cut
    // Wine counts the half of a double-byte character it dropped.)
    return AnsiToUtf8(std::string(buffer, strnlen(buffer, n)));
  }
  void PlatformWrite(const std::string& section, const std::string& key, const std::string& v) {
    ASSERT_TRUE(WritePrivateProfileStringA(Utf8ToAnsi(section).c_str(), Utf8ToAnsi(key).c_str(),
                                           Utf8ToAnsi(v).c_str(), Utf8ToAnsi(path).c_str()));
  }

  std::string path;
};

TEST_F(ProfilePlatformTest, ReadsOddFilesExactlyAsThePlatformDoes) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::pair<std::string, std::string>> lookups;  // section, key
  };
  const std::string long_value = std::string(253, 'a') + Utf8ToAnsi("汉字汉字");
  const std::vector<Case> cases = {
      {"quotes",
       "[s]\r\nd=\"a b\"\r\nq='a'\r\nlone=\"\r\nmix=\"a'\r\nin=a\"b\"\r\nqq=\"\"\r\n",
       {{"s", "d"}, {"s", "q"}, {"s", "lone"}, {"s", "mix"}, {"s", "in"}, {"s", "qq"}}},
      {"blanks",
       "[ s ]\r\n \t k \t= \t v w \t\r\nk2=  \r\n",
       {{"s", "k"}, {"s", "k2"}, {"s", " k "}}},
      {"ideographic space", Utf8ToAnsi("[s]\r\nk=\u3000v\u3000\r\n"), {{"s", "k"}}},
      {"duplicates", "[s]\r\nk=1\r\nK=2\r\n[S]\r\nk=3\r\nj=4\r\n", {{"s", "k"}, {"S", "j"}}},
      {"lines without =", "[s]\r\njust words\r\nk=1\r\n", {{"s", "just words"}, {"s", "k"}}},
      {"keys above the first section", "top=1\r\n[s]\r\nk=2\r\n", {{"s", "top"}, {"s", "k"}}},
      {"section name to the last ]",
       "[a]b]\r\nk=1\r\n[c] x\r\nk=2\r\n",
       {{"a]b", "k"}, {"c", "k"}}},
      {"[ without ]", "[s]\r\n[t\r\nk=1\r\n", {{"s", "k"}, {"t", "k"}}},
      {"cr-only line ends", "[s]\rk=1\rj=2\r", {{"s", "k"}, {"s", "j"}}},
      {"lf-only line ends", "[s]\nk=1\nj=2\n", {{"s", "k"}, {"s", "j"}}},
      {"case of ascii names", "[TAVO]\r\nPATH=1\r\n", {{"tavo", "path"}, {"Tavo", "Path"}}},
      {"chinese names",
       Utf8ToAnsi("[组名]\r\n1=工作\r\n[常用]\r\n1m=记事本\r\n"),
       {{"组名", "1"}, {"常用", "1M"}}},
      {"gbk trail bytes are not folded", "[s]\r\n\x81\x41=upper\r\n", {{"s", "丄"}, {"s", "乤"}}},
      {"utf-8 byte-order mark", "\xEF\xBB\xBF[组]\r\nk=汉字\r\n", {{"组", "k"}}},
      {"utf-16 byte-order mark", "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0I\x6C\r\0\n\0"s, {{"s", "k"}}},
      {"blank section names",
       "top=1\r\n[ ]\r\nb=2\r\n[]\r\nc=3\r\n[s]\r\nk=4\r\n[  ]\r\nd=5\r\n",
       {{"", "top"},
        {" ", "top"},
        {"", "b"},
        {" ", "b"},
        {"s", "b"},
        {"", "c"},
        {"s", "d"},
        {"", "d"}}},
      {"bytes that are no gbk character",
       "[s]\r\nend=ab\x81\r\nblank=\x81 x\r\nff=a\xFF"
       "b\r\nbad=\xB0\xFF\r\nshort=\x81\x30\x81\r\nunassigned=\x84\x31\xA5\x30"
       "x\r\nlong=" +
           std::string(200, 'a') + Repeat("\x81\x7F", 30) + "\r\n",
       {{"s", "end"},
        {"s", "blank"},
        {"s", "ff"},
        {"s", "bad"},
        {"s", "short"},
        {"s", "unassigned"},
        {"s", "long"}}},
      {"the 254-byte cut",
       "[s]\r\nlong=" + long_value + "\r\nascii=" + std::string(300, 'z') + "\r\n",
       {{"s", "long"}, {"s", "ascii"}}},
  };
  for (const auto& c : cases) {
    Spill(c.file);
    for (const auto& [section, key] : c.lookups) {
      Profile profile(path);
      EXPECT_EQ(profile.Read(section, key), PlatformRead(section, key))
          << c.name << ": [" << section << "] " << key;
    }
  }
}

TEST_F(ProfilePlatformTest, EachReadsWhatTheOtherWrote) {
  Spill(Utf8ToAnsi("; comment\r\n[TAVO]\r\nrun=1\r\n\r\n[组名]\r\n1=工作\r\n"));
  {
    Profile profile(path);
    ASSERT_TRUE(profile.Write("TAVO", "w", "9165"));
    ASSERT_TRUE(profile.Write("组名", "2", "娱乐 游戏"));
    ASSERT_TRUE(profile.Write("新组", "1m", "记事本"));
    ASSERT_TRUE(profile.Delete("TAVO", "run"));
  }
  EXPECT_EQ(PlatformRead("TAVO", "w"), "9165");
  EXPECT_EQ(PlatformRead("组名", "2"), "娱乐 游戏");
  EXPECT_EQ(PlatformRead("新组", "1m"), "记事本");
  EXPECT_EQ(PlatformRead("TAVO", "run"), "");

  PlatformWrite("HOT", "ALL", "3");
  PlatformWrite("组名", "1", "办公");
  Profile profile(path);
  EXPECT_EQ(profile.Read("hot", "all"), "3");
  EXPECT_EQ(profile.Read("组名", "1"), "办公");
  EXPECT_EQ(profile.Read("组名", "2"), "娱乐 游戏");
}

TEST_F(ProfilePlatformTest, AtomicWritesWorkOnRealWindowsPathsAndReportFailures) {
  const std::string folder = TempFolder() + "zevo 设置 " + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  const std::string file = folder + "\\TAVO.INI";
  {
    Profile profile(file);
    ASSERT_TRUE(profile.Write("TAVO", "run", "1"));
    ASSERT_TRUE(profile.Write("TAVO", "run", "0"));
    EXPECT_EQ(profile.Read("TAVO", "run"), "0");
  }
  ASSERT_TRUE(SetFileAttributesW(Wide(file).c_str(), FILE_ATTRIBUTE_READONLY));
  {
    Profile profile(file);
    std::vector<WriteFailure> failures;
    profile.OnWriteFailure([&](const WriteFailure& f) { failures.push_back(f); });
    EXPECT_FALSE(profile.Write("TAVO", "w", "1"));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].path, file);
    EXPECT_FALSE(failures[0].reason.empty());
    EXPECT_EQ(profile.Read("TAVO", "run"), "0");
  }
  SetFileAttributesW(Wide(file).c_str(), FILE_ATTRIBUTE_NORMAL);
  // Only the settings file is left: no temporary file survives a write.
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(folder + "\\*").c_str(), &found);
  int files = 0;
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  EXPECT_EQ(files, 1);
  DeleteFileW(Wide(file).c_str());
  RemoveDirectoryW(Wide(folder).c_str());
}

// The copies move up by the platform's rename: on a real path with Chinese names each holds
// its version, and a restore brings one back.
TEST_F(ProfilePlatformTest, BackupCopiesRollAndRestoreOnRealWindowsPaths) {
  const std::string folder = TempFolder() + "zevo 备份 " + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  const std::string file = folder + "\\TAVO.INI";
  {
    Profile profile(file);
    for (int version = 1; version <= 7; ++version) {
      ASSERT_TRUE(profile.Write("组名", "1", "版本" + std::to_string(version)));
      ASSERT_TRUE(profile.KeepBackup());
    }
    for (int n = 1; n <= Profile::kBackupCopies; ++n) {
      Profile copy(Profile::BackupPath(file, n));
      EXPECT_EQ(copy.Read("组名", "1"), "版本" + std::to_string(8 - n)) << "copy " << n;
    }
    EXPECT_EQ(GetFileAttributesW(Wide(Profile::BackupPath(file, 6)).c_str()),
              INVALID_FILE_ATTRIBUTES);
    ASSERT_TRUE(profile.RestoreBackup(3));
    EXPECT_EQ(profile.Read("组名", "1"), "版本5");
  }
  DeleteFileW(Wide(file).c_str());
  for (int n = 1; n <= Profile::kBackupCopies; ++n)
    DeleteFileW(Wide(Profile::BackupPath(file, n)).c_str());
  EXPECT_TRUE(RemoveDirectoryW(Wide(folder).c_str())) << "a file was left in the folder";
}

}  // namespace
}  // namespace zevo
