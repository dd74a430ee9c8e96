#include "core/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/settings_file_rig.h"

namespace zevo {
namespace {

using namespace std::string_literals;

constexpr const char* kPath = testing::kSettingsFilePath;

class ProfileTest : public ::testing::Test, protected testing::SettingsFileRig {};

TEST_F(ProfileTest, MissingFileReadsEmptyAndIsCreatedByTheFirstWrite) {
  EXPECT_EQ(profile.Read("TAVO", "run"), "");
  EXPECT_EQ(fs.files.count(kPath), 0u);
  EXPECT_EQ(fs.writes, 0);

  ASSERT_TRUE(profile.Write("TAVO", "run", "1"));
  EXPECT_EQ(Bytes(), "[TAVO]\r\nrun=1\r\n");
  EXPECT_EQ(profile.Read("TAVO", "run"), "1");
}

TEST_F(ProfileTest, EditsOnlyTheLineThatChanges) {
  const std::string before =
      "; settings written by hand\r\n"
      "[TAVO]\r\n"
      "  run = 0   \r\n"
      "Path=1\r\n"
      "\r\n"
      "[组名]\r\n"
      "1=工作\r\n";
  Put(Utf8ToAnsi(before));
  ASSERT_TRUE(profile.Write("tavo", "RUN", "1"));
  const std::string after =
      "; settings written by hand\r\n"
      "[TAVO]\r\n"
      "  run = 1\r\n"
      "Path=1\r\n"
      "\r\n"
      "[组名]\r\n"
      "1=工作\r\n";
  EXPECT_EQ(Bytes(), Utf8ToAnsi(after));
}

TEST_F(ProfileTest, NewKeyGoesAfterTheLastNonBlankLineOfItsSection) {
  Put("[A]\nx=1\n\n\n[B]\ny=2");
  ASSERT_TRUE(profile.Write("A", "z", "3"));
  ASSERT_TRUE(profile.Write("B", "w", "4"));
  ASSERT_TRUE(profile.Write("C", "v", "5"));
  // The file's own line ends are used for new lines, and the last line gets one before
  // anything is appended after it.
  EXPECT_EQ(Bytes(), "[A]\nx=1\nz=3\n\n\n[B]\ny=2\nw=4\n[C]\nv=5\n");
}

TEST_F(ProfileTest, NamesMatchWithoutRegardToAsciiCase) {
  ASSERT_TRUE(profile.Write("JH", "P", "1"));
  EXPECT_EQ(profile.Read("jh", "p"), "1");
  ASSERT_TRUE(profile.Write("jh", "p", "0"));
  EXPECT_EQ(Bytes(), "[JH]\r\nP=0\r\n");
  // Full-width letters are not folded.
  ASSERT_TRUE(profile.Write("ＡＢ", "k", "1"));
  EXPECT_EQ(profile.Read("ａｂ", "k"), "");
  EXPECT_EQ(profile.Read("ＡＢ", "K"), "1");
}

TEST_F(ProfileTest, FoldingNeverTouchesTheSecondByteOfADoubleByteCharacter) {
  // 丄 is 81 41 and 乤 is 81 61 in GBK: they differ only in a trail byte that looks like A/a.
  ASSERT_EQ(Utf8ToAnsi("丄"), "\x81\x41");
  ASSERT_EQ(Utf8ToAnsi("乤"), "\x81\x61");
  Put("[s]\r\n\x81\x41=upper\r\n");
  EXPECT_EQ(profile.Read("s", "丄"), "upper");
  EXPECT_EQ(profile.Read("s", "乤"), "");
}

TEST_F(ProfileTest, ReadsAreCutAt254BytesOfTheFileWithoutSplittingACharacter) {
  struct Case {
    std::string value;
    std::string expected;
  };
  const std::string ascii300(300, 'a');
  std::string chinese200;
  for (int i = 0; i < 200; ++i) chinese200 += "汉";
  std::string chinese127;
  for (int i = 0; i < 127; ++i) chinese127 += "汉";
  const std::vector<Case> cases = {
      {ascii300, std::string(254, 'a')},
      {chinese200, chinese127},
      {std::string(253, 'b') + "汉字", std::string(253, 'b')},
      {std::string(252, 'c') + "汉字", std::string(252, 'c') + "汉"},
      {std::string(254, 'd'), std::string(254, 'd')},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(profile.Write("s", "k", c.value));
    EXPECT_EQ(profile.Read("s", "k"), c.expected) << c.value.size();
  }
}

TEST_F(ProfileTest, AValueFitsExactlyWhenItReadsBackWhole) {
  struct Case {
    std::string value;
    bool fits;
  };
  std::string chinese127;
  for (int i = 0; i < 127; ++i) chinese127 += "汉";
  const std::vector<Case> cases = {
      {"", true},
      {std::string(254, 'a'), true},
      {std::string(255, 'a'), false},
      {chinese127, true},
      {chinese127 + "汉", false},
      {chinese127 + "a", false},
      {std::string(252, 'b') + "汉", true},
      {std::string(253, 'b') + "汉", false},
      // Counted in the code page, not in UTF-8: the euro sign is one byte there, an emoji four.
      {std::string(253, 'c') + "€", true},
      {std::string(250, 'd') + "\U0001F600", true},
      {std::string(251, 'd') + "\U0001F600", false},
  };
  // The count is the code page's whatever the file's own encoding.
  for (const std::string& start : {""s, "\xEF\xBB\xBF[s]\r\n"s}) {
    for (const auto& c : cases) {
      Put(start);
      ASSERT_TRUE(profile.Write("s", "k", c.value));
      EXPECT_EQ(FitsProfileValue(c.value), c.fits) << c.value.size();
      EXPECT_EQ(profile.Read("s", "k") == c.value, c.fits) << c.value.size();
    }
  }
  EXPECT_EQ(ValueTooLongMessage("路径"),
            "路径太长：设置文件每项最多保存 254 个字节（约 127 个汉字），请换一个较短的路径。");
}

TEST_F(ProfileTest, AValueWithBlanksAroundReadsTheSameBeforeAndAfterTheFileIsParsedAgain) {
  Put("[s]\r\nk=old\r\n");
  ASSERT_TRUE(profile.Write("s", "k", "  new "));
  ASSERT_TRUE(profile.Write("s", "j", " \t other"));
  EXPECT_EQ(profile.Read("s", "k"), "new");
  EXPECT_EQ(profile.Read("s", "j"), "other");
  profile.Invalidate();
  EXPECT_EQ(profile.Read("s", "k"), "new");
  EXPECT_EQ(profile.Read("s", "j"), "other");
}

TEST_F(ProfileTest, EmptyValueKeepsTheKeyAndDeleteRemovesTheLine) {
  ASSERT_TRUE(profile.Write("g", "1", "C:\\a.exe"));
  ASSERT_TRUE(profile.Write("g", "1m", "a"));
  ASSERT_TRUE(profile.Write("g", "1", ""));
  EXPECT_EQ(Bytes(), "[g]\r\n1=\r\n1m=a\r\n");
  EXPECT_EQ(profile.Read("g", "1"), "");
  ASSERT_TRUE(profile.Delete("g", "1m"));
  ASSERT_TRUE(profile.Delete("g", "1"));
  // The section stays behind with nothing under it.
  EXPECT_EQ(Bytes(), "[g]\r\n");
  EXPECT_EQ(profile.Read("g", "1m"), "");
  const int writes = fs.writes;
  ASSERT_TRUE(profile.Delete("g", "absent"));
  ASSERT_TRUE(profile.Delete("nosuch", "absent"));
  EXPECT_EQ(fs.writes, writes);
}

TEST_F(ProfileTest, AValueCannotForgeALineOrASection) {
  ASSERT_TRUE(profile.Write("组名", "1", "x\r\n[HOT]\r\nALL=99\nrun=1\r"));
  ASSERT_TRUE(profile.Write("bad\r\n[TAVO", "k\nrun", "v"));
  EXPECT_EQ(profile.Read("HOT", "ALL"), "");
  EXPECT_EQ(profile.Read("TAVO", "run"), "");
  EXPECT_EQ(profile.Read("组名", "1"), "x  [HOT]  ALL=99 run=1");
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"组名", "bad  [TAVO"}));
  // The names are found again as they were stored, so a second write changes the same line
  // instead of adding a section no read would find.
  EXPECT_EQ(profile.Read("bad\r\n[TAVO", "k\nrun"), "v");
  ASSERT_TRUE(profile.Write("bad\r\n[TAVO", "k\nrun", "w"));
  EXPECT_EQ(profile.Read("bad  [TAVO", "k run"), "w");
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"组名", "bad  [TAVO"}));
}

// How files written by hand or by other tools read: the way the platform's profile functions
// read them.
// Files read the way the platform reads them: what one key of each reads as.
struct OddFileCase {
  const char* name;
  std::string file;
  std::string section, key, expected;
};
std::vector<OddFileCase> OddFileCases() {
  return {
      {"double quotes stripped", "[s]\nk=\"a b\"\n", "s", "k", "a b"},
      {"single quotes stripped", "[s]\nk='a'\n", "s", "k", "a"},
      {"lone quote kept", "[s]\nk=\"\n", "s", "k", "\""},
      {"unmatched quotes kept", "[s]\nk=\"a'\n", "s", "k", "\"a'"},
      {"quote inside kept", "[s]\nk=a\"b\"\n", "s", "k", "a\"b\""},
      {"blanks and tabs trimmed", "[ s ]\n \t k \t= \t v w \t\n", "s", "k", "v w"},
      {"ideographic space kept", Utf8ToAnsi("[s]\nk=\u3000v\u3000\n"), "s", "k", "\u3000v\u3000"},
      {"first duplicate key wins", "[s]\nk=1\nK=2\n", "s", "k", "1"},
      {"first duplicate section wins", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "k", "1"},
      {"second duplicate section unseen", "[s]\nk=1\n[S]\nk=2\nj=3\n", "s", "j", ""},
      {"line without = is no key", "[s]\nk\n", "s", "k", ""},
      {"keys above the first section", "k=top\n[s]\nk=in\n", "", "k", "top"},
      {"section runs to the last ]", "[a]b]\nk=1\n", "a]b", "k", "1"},
      {"[ without ] is no header", "[s]\n[t\nk=1\n", "s", "k", "1"},
      {"cr-only line ends", "[s]\rk=1\rj=2\r", "s", "j", "2"},
      {"utf-8 with bom", "\xEF\xBB\xBF[组]\r\nk=汉字\r\n", "组", "k", "汉字"},
      {"utf-16le with bom",
       "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0"
       "I\x6C\r\0\n\0"s,
       "s", "k", "汉"},
      {"value ends at a nul byte", "[s]\nk=ab\0cd\n"s, "s", "k", "ab"},
      {"key name ends at a nul byte", "[s]\nk \0x=1\n"s, "s", "k", "1"},
      {"equals sign inside the value", "[s]\nk=a=b\n", "s", "k", "a=b"},
      {"empty value", "[s]\nk=\n", "s", "k", ""},
      {"blank section name is no section", "top=1\n[ ]\nb=2\n", "", "b", ""},
      {"keys above a blank section", "top=1\n[ ]\nb=2\n", " ", "top", "1"},
      {"empty section name is no section", "[s]\n[]\nc=3\n", "s", "c", ""},
      {"a pair that is no character reads as ?", "[s]\nk=a\x81\x30z\x81\n", "s", "k", "a?z?"},
      {"byte FF as code page 936 reads it", "[s]\nk=\xFF\n", "s", "k", "\uF8F5"},
      // 260 bytes in the file, 230 as the code page hands them over: nothing is cut.
      {"the cut counts what is read, not the file",
       "[s]\nk=" + std::string(200, 'a') +
           [] {
             std::string pairs;
             for (int i = 0; i < 30; ++i) pairs += "\x81\x7F";
             return pairs;
           }() +
           "\n",
       "s", "k", std::string(200, 'a') + std::string(30, '?')},
  };
}

TEST_F(ProfileTest, ReadsOddFilesAsThePlatformDoes) {
  for (const auto& c : OddFileCases()) {
    Put(c.file);
    EXPECT_EQ(profile.Read(c.section, c.key), c.expected) << c.name;
  }
}

TEST_F(ProfileTest, ReadingManyKeysAnswersEachAsASingleReadDoes) {
  for (const auto& c : OddFileCases()) {
    Put(c.file);
    // The key in another case and with blanks around, a key of no section, and the key again.
    std::string folded = c.key;
    for (char& ch : folded) ch = ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 32) : ch;
    const std::vector<std::string> keys = {c.key, " " + folded + "\t", "absent", "j", c.key};
    const std::vector<std::string> many = profile.ReadMany(c.section, keys);
    ASSERT_EQ(many.size(), keys.size()) << c.name;
    EXPECT_EQ(many[0], c.expected) << c.name;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      EXPECT_EQ(many[i], profile.Read(c.section, keys[i])) << c.name << " key " << keys[i];
    }
  }
  EXPECT_TRUE(profile.ReadMany("s", {}).empty());
}

TEST_F(ProfileTest, ReadingManyKeysSeesAChangeByAnotherProcess) {
  Put("[s]\na=1\nb=2\n");
  const std::vector<std::string> keys = {"a", "b", "c"};
  EXPECT_EQ(profile.ReadMany("s", keys), (std::vector<std::string>{"1", "2", ""}));
  Put("[s]\nb=20\nc=30\n");
  EXPECT_EQ(profile.ReadMany("S", keys), (std::vector<std::string>{"", "20", "30"}));
  EXPECT_EQ(profile.ReadMany("t", keys), (std::vector<std::string>{"", "", ""}));
}

TEST_F(ProfileTest, UnicodeFilesAreWrittenBackInTheirOwnEncoding) {
  Put("\xFF\xFE[\0s\0]\0\r\0\n\0"s);
  ASSERT_TRUE(profile.Write("s", "k", "汉"));
  EXPECT_EQ(Bytes(),
            "\xFF\xFE[\0s\0]\0\r\0\n\0k\0=\0"
            "I\x6C\r\0\n\0"s);
  Put("\xEF\xBB\xBF[s]\n");
  ASSERT_TRUE(profile.Write("s", "k", "汉"));
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[s]\nk=汉\n");
}

TEST_F(ProfileTest, UnicodeFilesHandOutOnlyUtf8AndKeepTheirOddBytes) {
  // A byte that is no UTF-8 reads as U+FFFD, stays in the file, and is never written anew.
  const std::string odd = "\xEF\xBB\xBF[s]\r\nbad=a\xFF\r\n";
  Put(odd);
  EXPECT_EQ(profile.Read("s", "bad"), "a\uFFFD");
  ASSERT_TRUE(profile.Write("s", "new", "b\xC3"));
  EXPECT_EQ(Bytes(), odd + "new=b\uFFFD\r\n");
  EXPECT_EQ(profile.Read("s", "new"), "b\uFFFD");
  Put("\xFF\xFE[\0s\0]\0\r\0\n\0"s);
  ASSERT_TRUE(profile.Write("s", "k", "c\xE6"));
  EXPECT_EQ(profile.Read("s", "k"), "c\uFFFD");
  profile.Invalidate();
  EXPECT_EQ(profile.Read("s", "k"), "c\uFFFD");
}

TEST_F(ProfileTest, CharactersOutsideGbkSurviveARoundTrip) {
  const std::string path = "C:\\Users\\Ola\\Ærø 😀\\app.exe";
  ASSERT_TRUE(profile.Write("组", "1", path));
  Profile fresh(kPath, fs);
  EXPECT_EQ(fresh.Read("组", "1"), path);
}

TEST_F(ProfileTest, BytesThatAreNoCharacterAreKeptWhenAnotherLineChanges) {
  const std::string odd = "[s]\r\nbin=\x80\xFF\x81\r\nnul=a\0b\r\n"s;
  Put(odd);
  ASSERT_TRUE(profile.Write("s", "k", "1"));
  EXPECT_EQ(Bytes(), odd + "k=1\r\n");
}

TEST_F(ProfileTest, BlankSectionsAndKeysThatAreNoCharactersKeepTheirBytesWhenWritten) {
  Put("top=1\r\n[ ]\r\nb=2\r\n[s]\r\nk=a\x81\x30\r\n\x81\x30=x\r\n");
  ASSERT_TRUE(profile.Write("", "n", "1"));   // among the keys above the blank header
  ASSERT_TRUE(profile.Write("s", "?", "y"));  // the key whose name reads as "?"
  ASSERT_TRUE(profile.Write(" ", "b", "3"));  // the blank header's keys answer to no name
  EXPECT_EQ(Bytes(), "top=1\r\nn=1\r\nb=3\r\n[ ]\r\nb=2\r\n[s]\r\nk=a\x81\x30\r\n\x81\x30=y\r\n");
  EXPECT_EQ(profile.Read("s", "k"), "a?");
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"", "s"}));
}

TEST_F(ProfileTest, DeletingTheFirstOfTwoDuplicateKeysRevealsTheSecond) {
  Put("[s]\nk=1\nk=2\n");
  ASSERT_TRUE(profile.Delete("s", "K"));
  EXPECT_EQ(profile.Read("s", "k"), "2");
  EXPECT_EQ(Bytes(), "[s]\nk=2\n");
}

TEST_F(ProfileTest, ChangesByAnotherProcessAreSeenAtTheNextRead) {
  ASSERT_TRUE(profile.Write("TAVO", "run", "1"));
  Put("[TAVO]\r\nrun=0\r\n");
  EXPECT_EQ(profile.Read("TAVO", "run"), "0");
  // A write starts from what is on disk now, not from the copy read before.
  Put("[TAVO]\r\nrun=0\r\nS=1\r\n");
  ASSERT_TRUE(profile.Write("TAVO", "w", "9165"));
  EXPECT_EQ(Bytes(), "[TAVO]\r\nrun=0\r\nS=1\r\nw=9165\r\n");
}

// What a caller made from the file (the launcher's search index) stays good while the revision
// stays: reads move nothing, a write of ours or of another program moves it.
TEST_F(ProfileTest, TheRevisionMovesWhenTheFileChangesAndOnlyThen) {
  Seed("[G]\r\n1=a\r\n");
  const auto first = profile.Revision();
  EXPECT_EQ(profile.Read("G", "1"), "a");
  EXPECT_EQ(profile.Revision(), first) << "a read changes nothing";

  ASSERT_TRUE(profile.Write("G", "2", "b"));
  const auto written = profile.Revision();
  EXPECT_NE(written, first) << "our own write";
  EXPECT_EQ(profile.Revision(), written);

  Put("[G]\r\n1=c\r\n");
  EXPECT_NE(profile.Revision(), written) << "another program's change, seen without a read";
  EXPECT_EQ(profile.Read("G", "1"), "c");

  const auto before_batch = profile.Revision();
  {
    BatchScope batch(profile);
    profile.Write("G", "3", "d");
    profile.Write("G", "4", "e");
  }
  EXPECT_NE(profile.Revision(), before_batch) << "a batch of writes";
}

// The test thread leaves the file system alone until the first use, which waits for the parse.
TEST_F(ProfileTest, ParsingAheadReadsTheFileOnceAndLosesNoWriteMadeRightAfter) {
  Put(Utf8ToAnsi("[TAVO]\r\nrun=1\r\n[组名]\r\n1=工作\r\n"));
  profile.ParseAhead();
  profile.ParseAhead();  // a second call while the first runs starts nothing
  ASSERT_TRUE(profile.Write("TAVO", "S", "0"));
  EXPECT_EQ(fs.reads, 1);
  EXPECT_EQ(Bytes(), Utf8ToAnsi("[TAVO]\r\nrun=1\r\nS=0\r\n[组名]\r\n1=工作\r\n"));
  EXPECT_EQ(profile.Read("组名", "1"), "工作");
  profile.ParseAhead();  // the file is parsed already: nothing to do ahead
  EXPECT_EQ(profile.Read("TAVO", "run"), "1");
  EXPECT_EQ(fs.reads, 1);

  // Dropping the cache with a parse running ahead waits for it and parses again at the next read.
  Profile other(kPath, fs);
  other.ParseAhead();
  other.Invalidate();
  EXPECT_EQ(other.Read("TAVO", "S"), "0");

  // Missing file: the parse ahead finds nothing and the first write creates the file.
  Profile fresh("C:\\ZEVO\\NEW.INI", fs);
  fresh.ParseAhead();
  ASSERT_TRUE(fresh.Write("TAVO", "run", "0"));
  EXPECT_EQ(fs.Bytes("C:\\ZEVO\\NEW.INI"), "[TAVO]\r\nrun=0\r\n");
}

TEST_F(ProfileTest, BatchWritesOnceAndReadsLikeSingleWrites) {
  Put("[g]\r\ncount=0\r\n");
  testing::SettingsFileRig single;
  single.Put(Bytes());
  const int writes_before = fs.writes;
  {
    BatchScope batch(profile);
    for (int i = 1; i <= 352; ++i) {
      profile.Write("g", std::to_string(i), "C:\\t\\" + std::to_string(i) + ".exe");
      single.profile.Write("g", std::to_string(i), "C:\\t\\" + std::to_string(i) + ".exe");
      profile.Write("g", "count", std::to_string(i));
      single.profile.Write("g", "count", std::to_string(i));
      // Inside the scope reads see the pending state.
      EXPECT_EQ(profile.Read("g", "count"), std::to_string(i));
    }
    {
      BatchScope nested(profile);
      profile.Delete("g", "7");
      single.profile.Delete("g", "7");
    }
    EXPECT_EQ(fs.writes, writes_before);
  }
  EXPECT_EQ(fs.writes, writes_before + 1);
  EXPECT_EQ(Bytes(), single.Bytes());
}

TEST_F(ProfileTest, BatchKeepsAChangeAnotherProgramMadeMeanwhile) {
  Put("[a]\r\nx=1\r\n");
  {
    BatchScope batch(profile);
    profile.Write("a", "y", "2");
    Put("[a]\r\nx=1\r\n[other]\r\nz=3\r\n");
  }
  EXPECT_EQ(Bytes(), "[a]\r\nx=1\r\ny=2\r\n[other]\r\nz=3\r\n");
}

TEST_F(ProfileTest, AFailedWriteIsReportedAndLosesNothingElse) {
  Put("[TAVO]\r\nrun=1\r\n");
  fs.failing_writes[kPath] = "Access is denied";
  std::vector<WriteFailure> failures;
  profile.OnWriteFailure([&](const WriteFailure& f) { failures.push_back(f); });
  EXPECT_FALSE(profile.Write("TAVO", "w", "100"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, kPath);
  EXPECT_EQ(failures[0].reason, "Access is denied");
  EXPECT_EQ(Bytes(), "[TAVO]\r\nrun=1\r\n");
  // Reads show what the disk holds, not the change that never got there.
  EXPECT_EQ(profile.Read("TAVO", "w"), "");
  EXPECT_EQ(profile.Read("TAVO", "run"), "1");
  {
    BatchScope batch(profile);
    profile.Write("TAVO", "a", "1");
    profile.Write("TAVO", "b", "1");
  }
  EXPECT_EQ(failures.size(), 2u);
  fs.failing_writes.clear();
  EXPECT_TRUE(profile.Write("TAVO", "w", "100"));
  EXPECT_EQ(Bytes(), "[TAVO]\r\nrun=1\r\nw=100\r\n");
}

TEST_F(ProfileTest, AnEndedBatchSaysWhetherItsWritesReachedTheDisk) {
  Put("[TAVO]\r\nrun=1\r\n");
  int failures = 0;
  profile.OnWriteFailure([&](const WriteFailure&) { ++failures; });
  {
    BatchScope batch(profile);
    profile.Write("TAVO", "a", "1");
    EXPECT_TRUE(batch.End());
    EXPECT_EQ(Bytes(), "[TAVO]\r\nrun=1\r\na=1\r\n");
    // Writes after the end are single writes again, and the scope's own end adds nothing.
    const int writes = fs.writes;
    profile.Write("TAVO", "b", "2");
    EXPECT_EQ(fs.writes, writes + 1);
  }
  fs.failing_writes[kPath] = "Access is denied";
  {
    BatchScope batch(profile);
    {
      BatchScope inner(profile);
      profile.Write("TAVO", "c", "3");
      EXPECT_TRUE(inner.End()) << "an inner scope's writes wait for the outer one";
    }
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(batch.End());
    EXPECT_FALSE(batch.End()) << "asked again, the same answer";
  }
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(profile.Read("TAVO", "c"), "");
}

TEST_F(ProfileTest, HostileContentNeverCrashesAndAbsentKeysReadEmpty) {
  std::string random(64 * 1024, '\0');
  std::uint32_t seed = 12345;
  for (char& c : random) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  const std::vector<std::string> files = {
      random,
      "[s]\n" + std::string(100000, 'k') + "=" + std::string(100000, 'v') + "\n",
      std::string(100000, '['),
      std::string(100000, '='),
      "\xFF\xFE\x00"s,
      "\xFF\xFE\x00\xD8"s,  // an unpaired surrogate
      "\xEF\xBB\xBF",
      std::string(1000, '\0'),
  };
  for (const auto& file : files) {
    Put(file);
    EXPECT_EQ(profile.Read("TAVO", "run"), "");
    (void)profile.SectionNames();
    EXPECT_TRUE(profile.Write("TAVO", "run", "1"));
    EXPECT_EQ(profile.Read("TAVO", "run"), "1");
  }
  Put("[s]\n" + std::string(100000, 'k') + "=" + std::string(100000, 'v') + "\n");
  EXPECT_EQ(profile.Read("s", std::string(100000, 'K')), std::string(254, 'v'));
}

TEST_F(ProfileTest, BackupCopiesRollNewestFirstAndSkipAnUnchangedFile) {
  const std::string copy1 = Profile::BackupPath(kPath, 1);
  ASSERT_TRUE(profile.KeepBackup());  // no file yet: nothing to keep
  EXPECT_EQ(fs.files.count(copy1), 0u);

  for (int version = 1; version <= 7; ++version) {
    ASSERT_TRUE(profile.Write("TAVO", "v", std::to_string(version)));
    ASSERT_TRUE(profile.KeepBackup());
    const int writes = fs.writes;
    ASSERT_TRUE(profile.KeepBackup());  // the file did not change since that copy
    EXPECT_EQ(fs.writes, writes);
  }
  for (int n = 1; n <= Profile::kBackupCopies; ++n) {
    EXPECT_EQ(fs.Bytes(Profile::BackupPath(kPath, n)),
              "[TAVO]\r\nv=" + std::to_string(8 - n) + "\r\n")
        << "copy " << n;
  }
  EXPECT_EQ(fs.files.count(Profile::BackupPath(kPath, 6)), 0u);

  // With every copy there, one more writes the file's bytes once: the others move up by name.
  ASSERT_TRUE(profile.Write("TAVO", "v", "8"));
  const int writes = fs.writes, renames = fs.renames;
  ASSERT_TRUE(profile.KeepBackup());
  EXPECT_EQ(fs.writes, writes + 1);
  EXPECT_EQ(fs.renames, renames + Profile::kBackupCopies - 1);
  EXPECT_EQ(fs.Bytes(Profile::BackupPath(kPath, Profile::kBackupCopies)), "[TAVO]\r\nv=4\r\n");
}

TEST_F(ProfileTest, RestoringACopyKeepsTheReplacedFileAndIsSeenAtOnce) {
  Put("[TAVO]\r\nv=old\r\n");
  ASSERT_TRUE(profile.KeepBackup());
  ASSERT_TRUE(profile.Write("TAVO", "v", "new"));
  ASSERT_EQ(profile.Read("TAVO", "v"), "new");

  ASSERT_TRUE(profile.RestoreBackup(1));
  EXPECT_EQ(profile.Read("TAVO", "v"), "old");
  EXPECT_EQ(fs.Bytes(Profile::BackupPath(kPath, 1)), "[TAVO]\r\nv=new\r\n");
  // ... so the restore itself can be undone.
  ASSERT_TRUE(profile.RestoreBackup(1));
  EXPECT_EQ(profile.Read("TAVO", "v"), "new");

  EXPECT_FALSE(profile.RestoreBackup(4));  // no such copy
  EXPECT_FALSE(profile.RestoreBackup(0));
  EXPECT_EQ(profile.Read("TAVO", "v"), "new");
}

TEST_F(ProfileTest, ABackupThatCannotBeWrittenIsReported) {
  Put("[TAVO]\r\nv=1\r\n");
  std::vector<WriteFailure> failures;
  profile.OnWriteFailure([&](const WriteFailure& f) { failures.push_back(f); });
  fs.failing_writes[Profile::BackupPath(kPath, 1)] = "Access is denied";
  EXPECT_FALSE(profile.KeepBackup());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].path, Profile::BackupPath(kPath, 1));
  EXPECT_EQ(failures[0].reason, "Access is denied");
  EXPECT_EQ(Bytes(), "[TAVO]\r\nv=1\r\n");
}

TEST_F(ProfileTest, ListsSectionsAndEntriesAsReadSeesThem) {
  // Every name listed is one a read finds, with the value listed.
  Put("top=0\n[a]\nx=1\nX=2\nnovalue\ny='q'\nw\f\0junk=4\nw=5\n[b]\n[A]\nz=3\n"s);
  EXPECT_EQ(profile.SectionNames(), (std::vector<std::string>{"", "a", "b"}));
  using Entries = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(profile.Entries("A"), (Entries{{"x", "1"}, {"y", "q"}, {"w", "4"}}));
  EXPECT_EQ(profile.Entries("b"), Entries{});
}

}  // namespace
}  // namespace zevo
