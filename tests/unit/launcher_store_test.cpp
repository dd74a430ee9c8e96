// The icon store over an in-memory settings file.
#include <gtest/gtest.h>

#include <string>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/memory_file_system.h"
#include "launcher/icon_store.h"

namespace zevo {
namespace {

constexpr const char* kIni = "C:\\ZEVO\\TAVO.INI";

class IconStoreTest : public ::testing::Test {
 protected:
  void Seed(const std::string& utf8) {
    fs.Put(kIni, Utf8ToAnsi(utf8));
    profile.Invalidate();
  }
  std::string File() { return AnsiToUtf8(fs.Bytes(kIni)); }

  testing::MemoryFileSystem fs;
  Profile profile{kIni, fs};
  IconStore store{profile};
};

TEST_F(IconStoreTest, RecordNumbersMapToPagesAndSlots) {
  EXPECT_EQ(RecordNumber(1, 0), 1);
  EXPECT_EQ(RecordNumber(32, 0), 32);
  EXPECT_EQ(RecordNumber(1, 9), 289);
  EXPECT_EQ(RecordNumber(32, 9), 320);
  EXPECT_EQ(RecordNumber(32, 10), 352);
}

TEST_F(IconStoreTest, ReadsAllFourKeysAndTreatsUnknownGroupAsEmpty) {
  Seed("[工具]\n7=C:\\Tools\\app.exe\n7m=应用\n7g=ico\\1.ico\n7e=1\n");
  EXPECT_EQ(store.ReadRecord("工具", 7),
            (IconRecord{"C:\\Tools\\app.exe", "应用", "ico\\1.ico", "1"}));
  EXPECT_EQ(store.ReadRecord("没有", 7), IconRecord{});
  EXPECT_EQ(store.FindFreeRecord("没有"), 1);
}

TEST_F(IconStoreTest, CountDeleteAndFreeRecordFollowGaps) {
  Seed("[G]\n1=a\n2=b\n40=c\n");
  store.RecountGroup("G");
  EXPECT_EQ(profile.Read("G", "count"), "3");
  store.DeleteRecord("G", 2);
  store.RecountGroup("G");
  EXPECT_EQ(profile.Read("G", "count"), "2");
  EXPECT_EQ(store.FindFreeRecord("G"), 2);
}

TEST_F(IconStoreTest, RecountIsOneFileWrite) {
  std::string ini = "[G]\n";
  for (int n = 1; n <= 352; ++n) ini += std::to_string(n) + "=x" + std::to_string(n) + "\n";
  Seed(ini);
  const int writes_before = fs.writes;
  store.RecountGroup("G");
  EXPECT_EQ(fs.writes - writes_before, 1);
  EXPECT_EQ(profile.Read("G", "count"), "352");
  EXPECT_EQ(store.FindFreeRecord("G"), std::nullopt);
}

TEST_F(IconStoreTest, EmptiedGroupCountsNoneAndUntouchedEmptyGroupGetsNoKey) {
  Seed("[G]\n5=a\ncount=1\n[H]\nx=1\n");
  store.DeleteRecord("G", 5);
  store.RecountGroup("G");
  EXPECT_EQ(profile.Read("G", "count"), "0");
  store.RecountGroup("H");
  EXPECT_EQ(File(), "[G]\ncount=0\n[H]\nx=1\n");
}

TEST_F(IconStoreTest, RecordCountTreatsBrokenCountAsNone) {
  Seed("[A]\ncount=abc\n[B]\ncount=33\n");
  EXPECT_EQ(store.RecordCount("A"), 0);
  EXPECT_EQ(store.RecordCount("B"), 33);
  EXPECT_EQ(store.RecordCount("C"), 0);
}

TEST_F(IconStoreTest, TransferCarriesIconAndMarkOrRemovesThem) {
  Seed(
      "[G]\n1=http://a\n1m=网\n1g=ico\\1.ico\n1e=1\n2=C:\\b.exe\n2m=b\n"
      "3=old\n3g=x.ico\n3e=1\n4=old\n4g=keep.ico\n");
  store.TransferRecord("G", 1, "G", 3, false);
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{"http://a", "网", "ico\\1.ico", "1"}));
  store.TransferRecord("G", 2, "G", 3, false);
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{"C:\\b.exe", "b", "", ""}));
  EXPECT_EQ(File().find("3g="), std::string::npos);
  EXPECT_EQ(File().find("3e="), std::string::npos);
  // Only the mark present at the source: the destination's custom icon stays.
  Seed("[G]\n1=u\n1e=1\n4=old\n4g=keep.ico\n");
  store.TransferRecord("G", 1, "G", 4, true);
  EXPECT_EQ(store.ReadRecord("G", 4), (IconRecord{"u", "", "keep.ico", "1"}));
  EXPECT_EQ(store.ReadRecord("G", 1), IconRecord{});
}

TEST_F(IconStoreTest, TransferOntoItselfKeepsTheRecord) {
  Seed("[G]\n9=C:\\a.exe\n9m=a\n");
  store.TransferRecord("G", 9, "g", 9, true);
  EXPECT_EQ(store.ReadRecord("G", 9), (IconRecord{"C:\\a.exe", "a", "", ""}));
}

TEST_F(IconStoreTest, MoveGroupRecordsLeavesEmptyOldHeading) {
  Seed(
      "[统计]\nb=1\n[组名]\n1=旧 组\n[旧 "
      "组]\n1=C:\\a.exe\n1m=a\n5=http://b\n5m=b\n5g=ico\\1.ico\n5e=1\n"
      "count=2\n[TAVO]\nwi=-1\n");
  store.MoveGroupRecords("旧 组", "新[组]", 1);
  EXPECT_EQ(profile.Read("组名", "1"), "新[组]");
  EXPECT_EQ(profile.Entries("旧 组").size(), 0u);
  EXPECT_NE(File().find("[旧 组]\n"), std::string::npos);
  const auto moved = profile.Entries("新[组]");
  EXPECT_EQ(moved.size(), 7u);  // 1, 1m, 5, 5m, 5g, 5e, count
  EXPECT_EQ(store.ReadRecord("新[组]", 1), (IconRecord{"C:\\a.exe", "a", "", ""}));
  EXPECT_EQ(store.ReadRecord("新[组]", 5), (IconRecord{"http://b", "b", "ico\\1.ico", "1"}));
  EXPECT_EQ(profile.Read("新[组]", "count"), "2");
  EXPECT_EQ(profile.Read("TAVO", "wi"), "-1");
}

TEST_F(IconStoreTest, RenameThatOnlyChangesLetterCaseKeepsRecords) {
  Seed("[组名]\n1=tools\n[tools]\n1=C:\\a.exe\n1m=a\ncount=1\n");
  store.MoveGroupRecords("tools", "Tools", 1);
  EXPECT_EQ(profile.Read("组名", "1"), "Tools");
  EXPECT_EQ(store.ReadRecord("Tools", 1), (IconRecord{"C:\\a.exe", "a", "", ""}));
  EXPECT_EQ(profile.Read("Tools", "count"), "1");
}

TEST_F(IconStoreTest, GroupCountOfBrokenValueIsZero) {
  for (const char* value : {"", "abc", "-3"}) {
    Seed(std::string("[统计]\nb=") + value + "\n");
    EXPECT_EQ(store.GroupCount(), 0) << value;
  }
  Seed("[统计]\nb=12\n");
  EXPECT_EQ(store.GroupCount(), 12);
}

}  // namespace
}  // namespace zevo
