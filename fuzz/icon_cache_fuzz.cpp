// An icon cache file of any content, loaded as at start. Nothing faults; a file is taken only
// when it is exactly what the cache writes; every picture found afterwards is the one stored
// under that very key; and the cache written back stays within its budget and loads again.
//
// Input: one byte of options, then the file. With the option's lowest bit set the header's
// length and checksum are made right for the bytes that follow, so that the entry parser behind
// them is reached at all.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "fakes/memory_file_system.h"
#include "fuzz_check.h"
#include "launcher/icon_cache_file.h"

namespace {

using zevo::fuzz::Check;
using zevo::fuzz::CheckEqual;

constexpr const char* kPath = "C:\\ZEVO\\zevo-icons.cache";
constexpr std::size_t kBudget = 16384;  // the longest input fuzz.sh makes

void Reseal(std::string& file) {
  if (file.size() < zevo::kIconCacheHeaderBytes) return;
  const std::string_view body = std::string_view(file).substr(zevo::kIconCacheHeaderBytes);
  const std::uint64_t length = body.size(), sum = zevo::IconCacheChecksum(body);
  for (int b = 0; b < 4; ++b) file[12 + b] = static_cast<char>(length >> (8 * b));
  for (int b = 0; b < 8; ++b) file[16 + b] = static_cast<char>(sum >> (8 * b));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) Reseal(file);

  const auto decoded = zevo::DecodeIconCache(file);
  if (decoded) {
    CheckEqual("a file is taken only as the cache writes it", file,
               zevo::EncodeIconCache(*decoded));
  }

  zevo::testing::MemoryFileSystem fs;
  fs.Put(kPath, file);
  zevo::IconCacheFile cache(fs, kPath, kBudget);
  const auto result = cache.Load();
  Check("one read at most", fs.reads <= 1);
  Check("loaded exactly when the file decodes",
        (result == zevo::IconCacheFile::LoadResult::Loaded) == (decoded && file.size() <= kBudget));
  if (result != zevo::IconCacheFile::LoadResult::Loaded) {
    Check("nothing kept from a file not taken", cache.Count() == 0);
  } else {
    // The last entry of a target, custom icon, size and DPI is the one that counts.
    std::map<std::tuple<std::string, std::string, int, int>, const zevo::IconCacheEntry*> last;
    for (const auto& entry : *decoded) {
      last[{entry.key.target, entry.key.custom_icon, entry.key.icon_pixels, entry.key.dpi}] =
          &entry;
    }
    Check("one entry per target, icon, size and DPI", cache.Count() == last.size());
    for (const auto& [slot, entry] : last) {
      const zevo::IconPicture* picture = cache.Find(entry->key);
      Check("a stored picture is found under its key", picture != nullptr);
      Check("the picture found is the one stored", *picture == entry->picture);
      zevo::IconCacheKey changed = entry->key;
      ++changed.source.modified;
      Check("a changed file finds nothing", cache.Find(changed) == nullptr);
    }
  }

  // Whatever was there, what is written next is a cache file within the budget.
  Check("a picture is kept",
        cache.Put({"C:\\a.exe", "", zevo::FileStamp{true, false, 1, 2}, 32, 96},
                  zevo::IconPicture{32, 32, std::string(4096, 'p')}));
  Check("the cache is written", cache.WriteIfDue(0));
  Check("the file stays within its budget", fs.Bytes(kPath).size() <= kBudget);
  zevo::IconCacheFile next_start(fs, kPath, kBudget);
  Check("the written file loads", next_start.Load() == zevo::IconCacheFile::LoadResult::Loaded);
  Check("the newest picture survives",
        next_start.Find({"C:\\a.exe", "", zevo::FileStamp{true, false, 1, 2}, 32, 96}) != nullptr);
  return 0;
}
