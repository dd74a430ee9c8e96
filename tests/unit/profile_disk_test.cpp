// The settings engine on the real file system: atomic replacement, files it may not write,
// and a writer killed at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "core/profile.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

class ProfileDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("zevo-profile-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = (dir / "TAVO.INI").string();
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  static std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Spill(const std::string& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }

  fs::path dir;
  std::string path;
};

TEST_F(ProfileDiskTest, WritesReplaceTheFileAndLeaveNoTemporaryFilesBehind) {
  Profile profile(path);
  EXPECT_EQ(profile.Read("TAVO", "run"), "");
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(profile.Write("TAVO", "run", "1"));
  ASSERT_TRUE(profile.Write("TAVO", "S", "0"));
  EXPECT_EQ(Slurp(path), "[TAVO]\r\nrun=1\r\nS=0\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(ProfileDiskTest, SeesAnotherProgramsEditOfTheSameSizeAtOnce) {
  Profile profile(path);
  ASSERT_TRUE(profile.Write("TAVO", "run", "1"));
  // Rewritten in place, same size, within the file system's clock tick: only the content
  // tells. Wait out the engine's short trust interval as a later read would.
  Spill(path, "[TAVO]\r\nrun=0\r\nS=0\r\n");
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(profile.Read("TAVO", "run"), "0");
}

TEST_F(ProfileDiskTest, AReadOnlyFileIsReportedAndKeptIntact) {
  Spill(path, "[TAVO]\r\nrun=1\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
  Profile profile(path);
  std::vector<WriteFailure> failures;
  profile.OnWriteFailure([&](const WriteFailure& f) { failures.push_back(f); });
  EXPECT_FALSE(profile.Write("TAVO", "w", "9165"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, path);
  EXPECT_FALSE(failures[0].reason.empty());
  EXPECT_EQ(Slurp(path), "[TAVO]\r\nrun=1\r\n");
  EXPECT_EQ(profile.Read("TAVO", "run"), "1");
  EXPECT_EQ(profile.Read("TAVO", "w"), "");
}

TEST_F(ProfileDiskTest, AFolderWhereTheFileShouldBeReadsEmptyAndFailsToWrite) {
  fs::create_directories(path);
  Profile profile(path);
  int failures = 0;
  profile.OnWriteFailure([&](const WriteFailure&) { ++failures; });
  EXPECT_EQ(profile.Read("TAVO", "run"), "");
  EXPECT_FALSE(profile.Write("TAVO", "run", "1"));
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(ProfileDiskTest, AFileReplacedBetweenTwoReadsIsReadAfresh) {
  Spill(path, "[TAVO]\r\nrun=1\r\n");
  Profile profile(path);
  EXPECT_EQ(profile.Read("TAVO", "run"), "1");
  const std::string other = (dir / "other.ini").string();
  Spill(other, "[TAVO]\r\nrun=0\r\n");
  fs::rename(other, path);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(profile.Read("TAVO", "run"), "0");
  fs::remove(path);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(profile.Read("TAVO", "run"), "");
}

// Another program may replace the file while it is parsed ahead at start-up; the first read
// must show the file as it is then, not the copy parsed. The big file makes the parse take long
// enough that the rename usually lands during it; either way the answer must be the new file.
TEST_F(ProfileDiskTest, AFileReplacedWhileItIsParsedAheadIsReadAfresh) {
  std::string big = "[TAVO]\r\nrun=1\r\n[g]\r\n";
  for (int i = 1; i <= 60000; ++i) big += std::to_string(i) + "=C:\\Tools\\tool.exe\r\n";
  Spill(path, big);
  const std::string other = (dir / "other.ini").string();
  Spill(other, "[TAVO]\r\nrun=0\r\n");
  Profile profile(path);
  profile.ParseAhead();
  fs::rename(other, path);
  EXPECT_EQ(profile.Read("TAVO", "run"), "0");
  EXPECT_EQ(profile.Read("g", "1"), "");
}

// Every generation writes all its keys in one batch; whenever the writer dies, the file must
// hold one whole generation: never a torn mix, never an empty file.
TEST_F(ProfileDiskTest, AWriterKilledAtRandomMomentsNeverLeavesATornFile) {
  constexpr int kKeys = 300;
  {
    Profile seed(path);
    BatchScope batch(seed);
    for (int k = 0; k < kKeys; ++k) seed.Write("g", std::to_string(k), "0");
  }
  std::mt19937 random(20261213);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Profile writer(path);
      for (int generation = 1;; ++generation) {
        BatchScope batch(writer);
        for (int k = 0; k < kKeys; ++k)
          writer.Write("g", std::to_string(k), std::to_string(generation) + std::string(40, 'x'));
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    Profile reader(path);
    const std::string first = reader.Read("g", "0");
    ASSERT_FALSE(first.empty()) << "round " << round;
    for (int k = 1; k < kKeys; ++k)
      ASSERT_EQ(reader.Read("g", std::to_string(k)), first) << "round " << round << " key " << k;
  }
}

}  // namespace
}  // namespace zevo
