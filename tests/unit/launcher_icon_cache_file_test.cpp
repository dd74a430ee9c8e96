// The icon cache file: what finds a picture, what a damaged or foreign file does, the size bound
// and the write limit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/stale_temporary_files.h"
#include "fakes/fake_folder_port.h"
#include "fakes/memory_file_system.h"
#include "launcher/icon_cache_file.h"

namespace zevo::testing {
namespace {

using ::testing::UnorderedElementsAre;

constexpr const char* kCache = "C:\\ZEVO\\zevo-icons.cache";

// Counts every write asked for, the failed ones too.
class CountingFileSystem : public MemoryFileSystem {
 public:
  int attempts = 0;
  WriteOutcome ReplaceAtomically(const std::string& path, std::string_view bytes) override {
    ++attempts;
    return MemoryFileSystem::ReplaceAtomically(path, bytes);
  }
};

FileStamp SourceStamp(std::uint64_t size, std::int64_t modified) {
  return FileStamp{true, false, size, modified, 0};
}

IconCacheKey Key(std::string target, std::string custom_icon = "") {
  return IconCacheKey{std::move(target), std::move(custom_icon),
                      SourceStamp(70144, 1'339'000'000'000'000'000), 32, 96};
}

// A picture that tells entries apart, with the bytes a real one has (zeros among them).
IconPicture Picture(char fill, std::size_t size = 4096) {
  std::string bytes(size, fill);
  bytes[0] = '\0';
  bytes[size / 2] = '\xFF';
  return IconPicture{32, 32, bytes};
}

// The header's length and checksum made right again for a changed body, so that a test reaches
// the checks behind them.
std::string Resealed(std::string file) {
  const std::string_view body = std::string_view(file).substr(kIconCacheHeaderBytes);
  const std::uint64_t length = body.size(), sum = IconCacheChecksum(body);
  for (int b = 0; b < 4; ++b) file[12 + b] = static_cast<char>(length >> (8 * b));
  for (int b = 0; b < 8; ++b) file[16 + b] = static_cast<char>(sum >> (8 * b));
  return file;
}

std::string ValidFile() {
  return EncodeIconCache({{Key("C:\\Windows\\notepad.exe"), Picture('n')},
                          {Key("C:\\Tools\\工具.exe", "D:\\图标\\a.ico"), Picture('t')}});
}

TEST(IconCacheFileTest, PicturesComeBackAfterARestartByteForByte) {
  MemoryFileSystem fs;
  {
    IconCacheFile cache(fs, kCache);
    EXPECT_EQ(cache.Load(), IconCacheFile::LoadResult::Missing);
    ASSERT_TRUE(cache.Put(Key("C:\\Windows\\notepad.exe"), Picture('n')));
    ASSERT_TRUE(cache.Put(Key("C:\\Tools\\工具.exe", "D:\\图标\\a.ico"), Picture('t', 9000)));
    ASSERT_TRUE(cache.Put(Key("\\\\server\\share\\x.exe"), IconPicture{48, 16, ""}));
    ASSERT_TRUE(cache.WriteIfDue(0));
    EXPECT_EQ(cache.FileBytes(), fs.Bytes(kCache).size());
  }
  EXPECT_EQ(fs.writes, 1);

  IconCacheFile cache(fs, kCache);
  const int reads = fs.reads;
  ASSERT_EQ(cache.Load(), IconCacheFile::LoadResult::Loaded);
  EXPECT_EQ(fs.reads, reads + 1) << "the whole cache in one read";
  EXPECT_EQ(cache.Count(), 3u);
  const IconPicture* notepad = cache.Find(Key("C:\\Windows\\notepad.exe"));
  ASSERT_NE(notepad, nullptr);
  EXPECT_EQ(*notepad, Picture('n'));
  const IconPicture* tool = cache.Find(Key("C:\\Tools\\工具.exe", "D:\\图标\\a.ico"));
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(*tool, Picture('t', 9000));
  const IconPicture* share = cache.Find(Key("\\\\server\\share\\x.exe"));
  ASSERT_NE(share, nullptr);
  EXPECT_EQ(*share, (IconPicture{48, 16, ""}));

  // The format has one spelling for each content: decoding and encoding again gives the file.
  const auto decoded = DecodeIconCache(fs.Bytes(kCache));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(EncodeIconCache(*decoded), fs.Bytes(kCache));
}

TEST(IconCacheFileTest, OnlyTheExactKeyFindsAPicture) {
  IconCacheKey stored = Key("C:\\Tools\\app.exe", "C:\\Icons\\app.ico");
  struct Case {
    const char* what;
    std::function<void(IconCacheKey&)> change;
  } cases[] = {
      {"another target", [](IconCacheKey& k) { k.target = "C:\\Tools\\app2.exe"; }},
      {"the target in other letter case", [](IconCacheKey& k) { k.target = "c:\\tools\\APP.EXE"; }},
      {"another custom icon", [](IconCacheKey& k) { k.custom_icon = "C:\\Icons\\b.ico"; }},
      {"no custom icon", [](IconCacheKey& k) { k.custom_icon = ""; }},
      {"the source file grew", [](IconCacheKey& k) { ++k.source.size; }},
      {"the source file was written", [](IconCacheKey& k) { k.source.modified += 1; }},
      {"the source file is gone", [](IconCacheKey& k) { k.source = FileStamp{}; }},
      {"the source is now a folder", [](IconCacheKey& k) { k.source.is_folder = true; }},
      {"another icon size", [](IconCacheKey& k) { k.icon_pixels = 48; }},
      {"another DPI", [](IconCacheKey& k) { k.dpi = 144; }},
  };
  for (const bool reloaded : {false, true}) {
    MemoryFileSystem fs;
    IconCacheFile cache(fs, kCache);
    ASSERT_TRUE(cache.Put(stored, Picture('a')));
    if (reloaded) {
      ASSERT_TRUE(cache.WriteIfDue(0));
      ASSERT_EQ(cache.Load(), IconCacheFile::LoadResult::Loaded);
    }
    for (const Case& c : cases) {
      IconCacheKey asked = stored;
      c.change(asked);
      EXPECT_EQ(cache.Find(asked), nullptr) << c.what << (reloaded ? " (after a restart)" : "");
    }
    IconCacheKey same = stored;
    same.source.identity = 1234;  // the Windows file layer leaves it 0, POSIX fills it in
    EXPECT_NE(cache.Find(same), nullptr) << "the stored key itself";
  }
}

TEST(IconCacheFileTest, ANewPictureForAChangedFileReplacesTheOldOne) {
  MemoryFileSystem fs;
  IconCacheFile cache(fs, kCache);
  const IconCacheKey before = Key("C:\\Tools\\app.exe");
  IconCacheKey after = before;
  after.source = SourceStamp(80000, 1'340'000'000'000'000'000);
  ASSERT_TRUE(cache.Put(before, Picture('o')));
  ASSERT_TRUE(cache.Put(after, Picture('n')));
  EXPECT_EQ(cache.Count(), 1u);
  EXPECT_EQ(cache.Find(before), nullptr);
  ASSERT_NE(cache.Find(after), nullptr);
  EXPECT_EQ(*cache.Find(after), Picture('n'));
  // The same picture at another size or DPI is another entry.
  IconCacheKey large = after;
  large.icon_pixels = 48;
  ASSERT_TRUE(cache.Put(large, Picture('L')));
  EXPECT_EQ(cache.Count(), 2u);
}

TEST(IconCacheFileTest, ADamagedOrForeignFileIsIgnoredAndRebuilt) {
  const std::string valid = ValidFile();
  std::string other_version = valid;
  other_version[4] = 2;
  std::string flipped = valid;
  flipped[valid.size() / 2] ^= 0x10;
  std::string counted_short = valid;  // one entry fewer than the body holds
  counted_short[8] = 1;
  std::string counted_long = valid;
  counted_long[8] = 3;
  std::mt19937 random(20);
  std::string noise(5000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string magic_noise = "ZVIC" + noise;
  // Entries that pass the checksum but hold what no cache writes.
  std::string long_target = valid;  // the first target's length runs past the end
  long_target[kIconCacheHeaderBytes + 3] = 0x10;
  std::string zero_width = valid;
  zero_width[kIconCacheHeaderBytes + 37 - 4] = 0;
  zero_width[kIconCacheHeaderBytes + 37 - 3] = 0;
  std::string odd_flags = valid;
  odd_flags[kIconCacheHeaderBytes + 28] = 4;

  struct Case {
    const char* what;
    std::function<void(MemoryFileSystem&)> arrange;
    IconCacheFile::LoadResult result;
    bool reads;  // whether the file's bytes are read at all
  } cases[] = {
      {"missing", [](MemoryFileSystem&) {}, IconCacheFile::LoadResult::Missing, false},
      {"empty", [](MemoryFileSystem& fs) { fs.Put(kCache, ""); },
       IconCacheFile::LoadResult::Ignored, true},
      {"cut inside the header", [&](MemoryFileSystem& fs) { fs.Put(kCache, valid.substr(0, 10)); },
       IconCacheFile::LoadResult::Ignored, true},
      {"cut by one byte",
       [&](MemoryFileSystem& fs) { fs.Put(kCache, valid.substr(0, valid.size() - 1)); },
       IconCacheFile::LoadResult::Ignored, true},
      {"cut in half",
       [&](MemoryFileSystem& fs) { fs.Put(kCache, valid.substr(0, valid.size() / 2)); },
       IconCacheFile::LoadResult::Ignored, true},
      {"one byte more", [&](MemoryFileSystem& fs) { fs.Put(kCache, valid + "x"); },
       IconCacheFile::LoadResult::Ignored, true},
      {"a flipped bit", [&](MemoryFileSystem& fs) { fs.Put(kCache, flipped); },
       IconCacheFile::LoadResult::Ignored, true},
      {"another version", [&](MemoryFileSystem& fs) { fs.Put(kCache, other_version); },
       IconCacheFile::LoadResult::Ignored, true},
      {"a count too small", [&](MemoryFileSystem& fs) { fs.Put(kCache, counted_short); },
       IconCacheFile::LoadResult::Ignored, true},
      {"a count too large", [&](MemoryFileSystem& fs) { fs.Put(kCache, counted_long); },
       IconCacheFile::LoadResult::Ignored, true},
      {"random bytes", [&](MemoryFileSystem& fs) { fs.Put(kCache, noise); },
       IconCacheFile::LoadResult::Ignored, true},
      {"random bytes after the magic", [&](MemoryFileSystem& fs) { fs.Put(kCache, magic_noise); },
       IconCacheFile::LoadResult::Ignored, true},
      {"a length past the end",
       [&](MemoryFileSystem& fs) { fs.Put(kCache, Resealed(long_target)); },
       IconCacheFile::LoadResult::Ignored, true},
      {"a picture of width 0", [&](MemoryFileSystem& fs) { fs.Put(kCache, Resealed(zero_width)); },
       IconCacheFile::LoadResult::Ignored, true},
      {"unknown source flags", [&](MemoryFileSystem& fs) { fs.Put(kCache, Resealed(odd_flags)); },
       IconCacheFile::LoadResult::Ignored, true},
      // Its bytes would parse: only the size keeps it from being read.
      {"1 GB large",
       [&](MemoryFileSystem& fs) {
         fs.Put(kCache, valid);
         fs.stamped_sizes[kCache] = std::uint64_t{1} << 30;
       },
       IconCacheFile::LoadResult::Ignored, false},
      {"a byte over the budget",
       [&](MemoryFileSystem& fs) {
         fs.Put(kCache, valid);
         fs.stamped_sizes[kCache] = IconCacheFile::kDefaultBudgetBytes + 1;
       },
       IconCacheFile::LoadResult::Ignored, false},
      {"a folder", [](MemoryFileSystem& fs) { fs.folders.insert(kCache); },
       IconCacheFile::LoadResult::Ignored, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingFileSystem fs;
    c.arrange(fs);
    IconCacheFile cache(fs, kCache);
    EXPECT_EQ(cache.Load(), c.result);
    EXPECT_EQ(fs.reads, c.reads ? 1 : 0) << "one read, or none at all";
    EXPECT_EQ(cache.Count(), 0u);
    EXPECT_EQ(cache.Find(Key("C:\\Windows\\notepad.exe")), nullptr);

    // Rebuilt from the pictures shown next, wherever a file can be written.
    ASSERT_TRUE(cache.Put(Key("C:\\Windows\\notepad.exe"), Picture('N')));
    const bool folder = fs.folders.contains(kCache);
    EXPECT_EQ(cache.WriteIfDue(0), !folder);
    EXPECT_EQ(fs.attempts, 1);
    EXPECT_NE(cache.Find(Key("C:\\Windows\\notepad.exe")), nullptr) << "kept in memory";
    fs.stamped_sizes.clear();
    IconCacheFile next_start(fs, kCache);
    EXPECT_EQ(next_start.Load(),
              folder ? IconCacheFile::LoadResult::Ignored : IconCacheFile::LoadResult::Loaded);
    const IconPicture* picture = next_start.Find(Key("C:\\Windows\\notepad.exe"));
    if (folder) {
      EXPECT_EQ(picture, nullptr);
    } else {
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(*picture, Picture('N'));
    }
  }
}

TEST(IconCacheFileTest, TheLeastRecentlyShownPicturesGoFirstWhenTheBudgetIsFull) {
  MemoryFileSystem fs;
  const std::size_t entry =
      EncodeIconCache({{Key("C:\\a.exe"), Picture('a')}}).size() - kIconCacheHeaderBytes;
  // Room for three pictures, not four.
  IconCacheFile cache(fs, kCache, kIconCacheHeaderBytes + 3 * entry + entry / 2);
  ASSERT_TRUE(cache.Put(Key("C:\\a.exe"), Picture('a')));
  ASSERT_TRUE(cache.Put(Key("C:\\b.exe"), Picture('b')));
  ASSERT_TRUE(cache.Put(Key("C:\\c.exe"), Picture('c')));
  ASSERT_NE(cache.Find(Key("C:\\a.exe")), nullptr);  // shown again: now the newest
  ASSERT_TRUE(cache.Put(Key("C:\\d.exe"), Picture('d')));
  EXPECT_EQ(cache.Count(), 3u);
  EXPECT_EQ(cache.Find(Key("C:\\b.exe")), nullptr);
  EXPECT_LE(cache.FileBytes(), kIconCacheHeaderBytes + 3 * entry + entry / 2);

  // The order of showing survives the restart: c is now the oldest.
  ASSERT_TRUE(cache.WriteIfDue(0));
  IconCacheFile next_start(fs, kCache, kIconCacheHeaderBytes + 3 * entry + entry / 2);
  ASSERT_EQ(next_start.Load(), IconCacheFile::LoadResult::Loaded);
  ASSERT_TRUE(next_start.Put(Key("C:\\e.exe"), Picture('e')));
  EXPECT_EQ(next_start.Find(Key("C:\\c.exe")), nullptr);
  for (const char* kept : {"C:\\a.exe", "C:\\d.exe", "C:\\e.exe"}) {
    EXPECT_NE(next_start.Find(Key(kept)), nullptr) << kept;
  }

  // A picture larger than the whole budget is refused and pushes nothing out.
  EXPECT_FALSE(next_start.Put(Key("C:\\huge.exe"), Picture('h', 4 * entry)));
  EXPECT_EQ(next_start.Count(), 3u);
}

TEST(IconCacheFileTest, TheDefaultBudgetKeepsTheFileNearFourMegabytes) {
  MemoryFileSystem fs;
  IconCacheFile cache(fs, kCache);
  // 48-pixel pictures with their masks, more than ever fit.
  for (int n = 0; n < 2000; ++n) {
    ASSERT_TRUE(cache.Put(Key("C:\\Apps\\" + std::to_string(n) + ".exe"),
                          IconPicture{48, 48, std::string(48 * 48 * 4 + 48 * 48 / 8, 'p')}));
  }
  ASSERT_TRUE(cache.WriteIfDue(0));
  EXPECT_LE(fs.Bytes(kCache).size(), IconCacheFile::kDefaultBudgetBytes);
  EXPECT_GT(fs.Bytes(kCache).size(), IconCacheFile::kDefaultBudgetBytes - 10000);
  EXPECT_NE(cache.Find(Key("C:\\Apps\\1999.exe")), nullptr);
  EXPECT_EQ(cache.Find(Key("C:\\Apps\\0.exe")), nullptr);
}

TEST(IconCacheFileTest, PicturesOutsideWhatTheFileHoldsAreRefused) {
  MemoryFileSystem fs;
  IconCacheFile cache(fs, kCache);
  struct Case {
    const char* what;
    std::function<void(IconCacheKey&, IconPicture&)> change;
  } cases[] = {
      {"icon size 0", [](IconCacheKey& k, IconPicture&) { k.icon_pixels = 0; }},
      {"icon size beyond 1024", [](IconCacheKey& k, IconPicture&) { k.icon_pixels = 1025; }},
      {"DPI 0", [](IconCacheKey& k, IconPicture&) { k.dpi = 0; }},
      {"DPI beyond 16 bits", [](IconCacheKey& k, IconPicture&) { k.dpi = 65536; }},
      {"width 0", [](IconCacheKey&, IconPicture& p) { p.width = 0; }},
      {"negative height", [](IconCacheKey&, IconPicture& p) { p.height = -32; }},
  };
  for (const Case& c : cases) {
    IconCacheKey key = Key("C:\\a.exe");
    IconPicture picture = Picture('a');
    c.change(key, picture);
    EXPECT_FALSE(cache.Put(key, picture)) << c.what;
  }
  EXPECT_EQ(cache.Count(), 0u);
  EXPECT_FALSE(cache.WriteDueAt().has_value()) << "nothing new to write";
}

TEST(IconCacheFileTest, WritesOnlyWhatIsNewAndAtMostOnceAMinute) {
  MemoryFileSystem fs;
  IconCacheFile cache(fs, kCache);
  EXPECT_FALSE(cache.WriteDueAt().has_value());
  EXPECT_FALSE(cache.WriteIfDue(5'000)) << "nothing to write";

  ASSERT_TRUE(cache.Put(Key("C:\\a.exe"), Picture('a')));
  EXPECT_TRUE(cache.WriteIfDue(5'000)) << "the first write waits for nothing but idleness";
  EXPECT_EQ(fs.writes, 1);
  EXPECT_FALSE(cache.WriteDueAt().has_value());

  ASSERT_TRUE(cache.Put(Key("C:\\b.exe"), Picture('b')));
  EXPECT_EQ(cache.WriteDueAt(), 65'000);
  EXPECT_FALSE(cache.WriteIfDue(64'999));
  EXPECT_EQ(fs.writes, 1);
  ASSERT_TRUE(cache.Put(Key("C:\\c.exe"), Picture('c')));
  EXPECT_TRUE(cache.WriteIfDue(65'000));
  EXPECT_EQ(fs.writes, 2);
  const auto written = DecodeIconCache(fs.Bytes(kCache));
  ASSERT_TRUE(written.has_value());
  EXPECT_EQ(written->size(), 3u);

  // Showing pictures again reorders them but is not worth a write of its own.
  ASSERT_NE(cache.Find(Key("C:\\a.exe")), nullptr);
  EXPECT_FALSE(cache.WriteIfDue(1'000'000));
  EXPECT_EQ(fs.writes, 2);
}

TEST(IconCacheFileTest, AFailedWriteIsTriedAgainOnlyAfterAMinute) {
  CountingFileSystem fs;
  fs.Put(kCache, ValidFile());
  fs.failing_writes[kCache] = "Access is denied.";  // a read-only file
  IconCacheFile cache(fs, kCache);
  ASSERT_EQ(cache.Load(), IconCacheFile::LoadResult::Loaded) << "a read-only file still reads";
  ASSERT_TRUE(cache.Put(Key("C:\\a.exe"), Picture('a')));
  EXPECT_FALSE(cache.WriteIfDue(0));
  for (std::int64_t now = 1'000; now < 60'000; now += 1'000) EXPECT_FALSE(cache.WriteIfDue(now));
  EXPECT_EQ(fs.attempts, 1) << "an idle page every second asks no more of the disk";
  EXPECT_NE(cache.Find(Key("C:\\a.exe")), nullptr) << "the picture still serves this run";

  EXPECT_FALSE(cache.WriteIfDue(60'000));
  EXPECT_EQ(fs.attempts, 2);
  fs.failing_writes.clear();  // made writable again
  EXPECT_TRUE(cache.WriteIfDue(120'000));
  EXPECT_EQ(DecodeIconCache(fs.Bytes(kCache))->size(), 3u);
}

TEST(IconCacheFileTest, WithoutAFileThePicturesLastForTheRun) {
  CountingFileSystem fs;
  IconCacheFile cache(fs, "");
  EXPECT_EQ(cache.Load(), IconCacheFile::LoadResult::Missing);
  ASSERT_TRUE(cache.Put(Key("C:\\a.exe"), Picture('a')));
  EXPECT_FALSE(cache.WriteIfDue(0));
  EXPECT_FALSE(cache.WriteDueAt().has_value());
  EXPECT_EQ(fs.attempts + fs.stamps + fs.reads, 0);
  EXPECT_NE(cache.Find(Key("C:\\a.exe")), nullptr);
}

TEST(IconCacheFileTest, TheFileLivesBesideTheSettingsWhereThatFolderTakesWrites) {
  struct Case {
    const char* settings;
    const char* local;
    std::vector<std::string> writable;
    const char* path;
    std::vector<std::string> asked;
  } cases[] = {
      {"D:\\ZEVO",
       "C:\\Users\\u\\AppData\\Local",
       {"D:\\ZEVO"},
       "D:\\ZEVO\\zevo-icons.cache",
       {"D:\\ZEVO"}},
      {"C:\\Program Files\\ZEVO",
       "C:\\Users\\u\\AppData\\Local",
       {"C:\\Users\\u\\AppData\\Local"},
       "C:\\Users\\u\\AppData\\Local\\zevo-icons.cache",
       {"C:\\Program Files\\ZEVO", "C:\\Users\\u\\AppData\\Local"}},
      {"E:\\", "C:\\Local", {"E:\\"}, "E:\\zevo-icons.cache", {"E:\\"}},
      {"", "C:\\Local", {"C:\\Local"}, "C:\\Local\\zevo-icons.cache", {"C:\\Local"}},
      {"C:\\ro", "", {}, "", {"C:\\ro"}},
      {"C:\\ro", "C:\\ro too", {}, "", {"C:\\ro", "C:\\ro too"}},
      {"/home/u/zevo",
       "/home/u/.local",
       {"/home/u/zevo"},
       "/home/u/zevo/zevo-icons.cache",
       {"/home/u/zevo"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> asked;
    const auto writable = [&](const std::string& folder) {
      asked.push_back(folder);
      return std::find(c.writable.begin(), c.writable.end(), folder) != c.writable.end();
    };
    EXPECT_EQ(IconCacheFilePath(c.settings, c.local, writable), c.path) << c.settings;
    EXPECT_EQ(asked, c.asked) << c.settings;
  }
}

// The cache is written like the settings file: through a temporary file beside it. The routine
// that tidies up after a killed write serves the cache file's folder as it is.
TEST(IconCacheFileTest, TheCachesKilledWritesAreTidiedLikeThoseOfTheSettingsFile) {
  FakeFolderPort folder;
  folder.folders["C:\\Users\\u\\AppData\\Local"] = {
      {"zvo7C.tmp", false, 3600},                // Windows
      {"zevo-icons.cache.Ab12Cd", false, 3600},  // POSIX
      {"zevo-icons.cache", false, 3600},
      {"zevo-icons.cache.1", false, 3600},
      {"other.tmp", false, 3600},
  };
  EXPECT_EQ(RemoveStaleTemporaryFiles("C:\\Users\\u\\AppData\\Local\\zevo-icons.cache", folder), 2);
  EXPECT_THAT(folder.removed,
              UnorderedElementsAre("C:\\Users\\u\\AppData\\Local\\zvo7C.tmp",
                                   "C:\\Users\\u\\AppData\\Local\\zevo-icons.cache.Ab12Cd"));
}

}  // namespace
}  // namespace zevo::testing
