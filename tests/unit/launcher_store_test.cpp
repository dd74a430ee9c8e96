// The icon store over an in-memory settings file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "fakes/settings_file_rig.h"
#include "launcher/icon_store.h"

namespace zevo {
namespace {

class IconStoreTest : public ::testing::Test, protected testing::SettingsFileRig {
 protected:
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

TEST_F(IconStoreTest, APageReadInOnePassEqualsItsRecordsReadOneByOne) {
  struct Case {
    const char* name;
    std::string file;
    std::string group;
  };
  const std::vector<Case> cases = {
      {"duplicate keys and sections: the first wins",
       "[G]\n33=C:\\a.exe\n33=C:\\b.exe\n33m=甲\n[g]\n34=C:\\c.exe\n33m=乙\n[G]\n35=x\n", "G"},
      {"keys and group in another letter case", "[Tools]\n33M=大\n40G=c.ico\n64E=1\n64=http://x\n",
       "tOOLS"},
      {"quotes and blanks around values",
       "[G]\n 33 = \"C:\\a b.exe\" \n33m='甲'\n34=\"\n34m=\"x'\n35g=  \t\n", "G"},
      {"missing keys and lines without a value",
       "[G]\n33\n34m\n36=C:\\a.exe\n36e=\n64g=last.ico\n65=next page\n", "G"},
      {"the nameless part above the first section", "33=top\n33m=上\n[G]\n33=g\n", ""},
      {"a group of no section", "[G]\n33=C:\\a.exe\n", "H"},
  };
  for (const auto& c : cases) {
    Seed(c.file);
    const std::vector<IconRecord> page =
        store.ReadRecords(c.group, RecordNumber(1, 1), kSlotsPerPage);
    ASSERT_EQ(page.size(), static_cast<std::size_t>(kSlotsPerPage)) << c.name;
    for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
      EXPECT_EQ(page[slot - 1], store.ReadRecord(c.group, RecordNumber(slot, 1)))
          << c.name << ", slot " << slot;
    }
  }
  // What the cases above read, spelt out, so that both reads going wrong the same way fails too.
  Seed(cases[0].file);
  EXPECT_EQ(store.ReadRecords("G", 33, 3),
            (std::vector<IconRecord>{{"C:\\a.exe", "甲", "", ""}, {}, {}}));
  Seed(cases[2].file);
  EXPECT_EQ(store.ReadRecords("G", 33, 3),
            (std::vector<IconRecord>{{"C:\\a b.exe", "甲", "", ""}, {"\"", "\"x'", "", ""}, {}}));
  Seed(cases[1].file);
  EXPECT_EQ(store.ReadRecords("tools", 64, 1),
            (std::vector<IconRecord>{{"http://x", "", "", "1"}}));
  EXPECT_EQ(store.ReadRecords("", 33, 1), (std::vector<IconRecord>{{}}));
  EXPECT_TRUE(store.ReadRecords("G", 1, 0).empty());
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
}

// With one of the two at the source, the destination's other key goes: a program copied onto a
// web-marked slot would otherwise open in the browser, and a web address show a stale icon.
TEST_F(IconStoreTest, TransferMakesTheDestinationsIconAndMarkExactlyTheSources) {
  struct Case {
    const char* source;  // record 1's keys
    const char* dest;    // record 4's keys, in both groups
    IconRecord expected;
  } cases[] = {
      {"1=C:\\p.exe\n1g=p.ico\n", "4=http://w\n4e=1\n", {"C:\\p.exe", "", "p.ico", ""}},
      {"1=http://u\n1e=1\n", "4=old\n4g=keep.ico\n", {"http://u", "", "", "1"}},
      {"1=x\n1m=x\n1g=x.ico\n1e=1\n", "4=old\n", {"x", "x", "x.ico", "1"}},
  };
  auto has = [&](const char* group, const std::string& key) {
    const auto keys = profile.Entries(group);
    return std::any_of(keys.begin(), keys.end(), [&](const auto& kv) { return kv.first == key; });
  };
  for (const auto& c : cases) {
    // Copy within the group, and cut (or drag) into another group.
    Seed(std::string("[G]\n") + c.source + c.dest + "[H]\n" + c.dest);
    store.TransferRecord("G", 1, "G", 4, false);
    store.TransferRecord("G", 1, "H", 4, true);
    for (const char* group : {"G", "H"}) {
      EXPECT_EQ(store.ReadRecord(group, 4), c.expected) << c.source << group;
      EXPECT_EQ(has(group, "4g"), !c.expected.icon.empty()) << c.source << group;
      EXPECT_EQ(has(group, "4e"), !c.expected.mark.empty()) << c.source << group;
    }
    EXPECT_FALSE(has("G", "1")) << c.source;
  }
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

// Sections the program keeps for itself, each with keys that a record's keys would hit: in
// "HOT" "3m" is hotkey 3's modifiers and "3e" its web flag, in "组名" "1" is a group's name, in
// "JH" "1m" a task's name. A group of such a name may already be in a file (made by hand, or by
// an older version); the bare numbers of "HOT" are icons put there by hand.
constexpr const char* kOwners =
    "[TAVO]\nwi=-1\n3D=1\n"
    "[统计]\nb=2\n"
    "[组名]\n1=工具\n2=HOT\n"
    "[HOT]\nALL=3\n1=C:\\by-hand.exe\n3m=Ctrl+Alt\n3c=65\n3p=notepad.exe\n3e=1\n"
    "[JH]\nALL=1\n1m=备份\n1p=C:\\b.bat\n1t=08:00\n"
    "[工具]\n1=C:\\a.exe\n1m=a\n1g=a.ico\ncount=1\n";

TEST_F(IconStoreTest, NoRecordOperationWritesIntoTheProgramsOwnSections) {
  const char* owners[] = {"TAVO", "统计", "组名", "HOT", "JH"};
  for (const char* name :
       {"TAVO", "tavo", " Tavo ", "统计", "组名", "HOT", "hot", "Hot", "JH", "jh"}) {
    Seed(kOwners);
    std::vector<std::vector<std::pair<std::string, std::string>>> before;
    for (const char* owner : owners) before.push_back(profile.Entries(owner));
    store.WriteRecordTarget(name, 3, "C:\\x.exe");
    store.WriteRecordCaption(name, 3, "x");
    store.WriteRecordIcon(name, 3, "x.ico");
    store.WriteRecordMark(name, 1);
    store.WriteRecordField(name, 3, RecordField::Mark, "");
    store.RemoveRecordField(name, 3, RecordField::Mark);
    store.DeleteRecord(name, 1);
    store.DeleteRecord(name, 3);
    store.DeleteAllRecords(name);
    store.RecountGroup(name);
    store.TransferRecord("工具", 1, name, 3, false);
    store.TransferRecord(name, 1, "工具", 5, true);  // a copy out of it leaves it as it was
    store.MoveGroupRecords("工具", name, 1);         // no group moves in
    for (std::size_t i = 0; i < std::size(owners); ++i) {
      EXPECT_EQ(profile.Entries(owners[i]), before[i]) << name << " / " << owners[i];
    }
    EXPECT_EQ(store.GroupName(1), "工具") << name;
    EXPECT_EQ(store.ReadRecord("工具", 1), (IconRecord{"C:\\a.exe", "a", "a.ico", ""})) << name;
  }
}

TEST_F(IconStoreTest, RenamingAGroupOutOfAProgramSectionCopiesItsIconsAndLeavesTheOwnersKeys) {
  Seed(kOwners);
  const auto hot = profile.Entries("HOT");
  store.MoveGroupRecords("HOT", "热键组", 2);
  EXPECT_EQ(store.GroupName(2), "热键组");
  EXPECT_EQ(profile.Entries("HOT"), hot);
  EXPECT_EQ(store.ReadRecord("热键组", 1), (IconRecord{"C:\\by-hand.exe", "", "", ""}));
  EXPECT_EQ(profile.Read("热键组", "count"), "1");
}

TEST_F(IconStoreTest, TheNamelessPartAboveTheFirstSectionIsNoGroup) {
  Seed("1=C:\\top.exe\n1m=top\n[G]\n1=C:\\g.exe\n");
  for (const char* name : {"", " "}) {
    EXPECT_EQ(store.ReadRecord(name, 1), IconRecord{}) << '"' << name << '"';
    EXPECT_EQ(store.ReadTarget(name, 1), "") << '"' << name << '"';
    const std::string before = File();
    store.WriteRecordTarget(name, 2, "C:\\x.exe");
    store.DeleteRecord(name, 1);
    store.RecountGroup(name);
    store.TransferRecord("G", 1, name, 2, false);
    EXPECT_EQ(File(), before) << '"' << name << '"';
  }
}

// Built from the table alone: whatever keys a record has, each operation carries or removes all.
TEST_F(IconStoreTest, EveryKeyOfARecordTravelsWithItAndGoesWithIt) {
  std::string keys;
  IconRecord full;
  for (const RecordKeyInfo& key : kRecordKeys) {
    const std::string value = "v" + std::string(key.suffix);
    keys += RecordKey(7, key.field) + "=" + value + "\n";
    full.*key.value = value;
  }
  Seed("[组名]\n1=A\n[A]\n" + keys + "[B]\n");
  EXPECT_EQ(store.ReadRecord("A", 7), full);
  store.TransferRecord("A", 7, "B", 9, false);
  EXPECT_EQ(store.ReadRecord("B", 9), full);
  store.MoveGroupRecords("A", "C", 1);
  EXPECT_EQ(store.ReadRecord("C", 7), full);
  EXPECT_TRUE(profile.Entries("A").empty());
  store.TransferRecord("C", 7, "B", 9, true);
  EXPECT_EQ(profile.Entries("C"),
            (std::vector<std::pair<std::string, std::string>>{{"count", "1"}}));
  store.DeleteRecord("B", 9);
  EXPECT_TRUE(profile.Entries("B").empty());
}

// Arguments are often one quoted path, and the file gives a value back without the quotes
// around all of it: they must come back as typed, through every write and move of the record.
TEST_F(IconStoreTest, ArgumentsComeBackWithTheirQuotes) {
  for (const char* arguments : {"\"C:\\my file.txt\"", "'x'", "\"a\" \"b\"", "\"\"", "\"",
                                "/p \"中文 路径\"", "\"已引\" "}) {
    Seed("[组名]\n1=A\n[A]\n1=C:\\app.exe\n");
    IconRecord launch;
    launch.arguments = arguments;
    store.WriteLaunchProperties("A", 1, launch);
    // Blanks around a value never survive the file; the rest does.
    const std::string expected(Trim(arguments));
    EXPECT_EQ(store.ReadRecord("A", 1).arguments, expected) << arguments;
    store.TransferRecord("A", 1, "A", 2, true);
    store.MoveGroupRecords("A", "B", 1);
    EXPECT_EQ(store.ReadRecord("B", 2).arguments, expected) << arguments;
  }
  // Other fields keep the file's rule: a start folder in quotes reads without them.
  Seed("[A]\n");
  store.WriteRecordField("A", 1, RecordField::StartFolder, "\"C:\\a b\"");
  EXPECT_EQ(store.ReadRecord("A", 1).start_folder, "C:\\a b");
}

}  // namespace
}  // namespace zevo
