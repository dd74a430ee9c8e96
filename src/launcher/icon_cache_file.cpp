#include "launcher/icon_cache_file.h"

#include <limits>
#include <utility>

namespace zevo {
namespace {

constexpr std::string_view kMagic = "ZVIC";
constexpr std::size_t kHeaderBytes = kIconCacheHeaderBytes;
static_assert(kHeaderBytes == 4 + 4 + 4 + 4 + 8);
constexpr std::size_t kEntryFixedBytes = 4 + 4 + 4 + 8 + 8 + 1 + 2 + 2 + 2 + 2;
constexpr std::uint8_t kExists = 1, kFolder = 2;

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (path.back() != '\\' && path.back() != '/') {
    // A folder written with forward slashes only is a POSIX one (the native builds).
    const bool posix = path.find('/') != std::string::npos && path.find('\\') == std::string::npos;
    path += posix ? '/' : '\\';
  }
  path += name;
  return path;
}

}  // namespace

// Catches a torn or overwritten file, not an attacker: one multiply per eight bytes keeps the
// check of a full 4 MB file well under a millisecond at start.
std::uint64_t IconCacheChecksum(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t hash = 0xcbf29ce484222325 ^ bytes.size();
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    for (int b = 7; b >= 0; --b) word = word << 8 | static_cast<unsigned char>(bytes[i + b]);
    hash = (hash ^ word) * kPrime;
    hash ^= hash >> 32;
  }
  for (; i < bytes.size(); ++i) hash = (hash ^ static_cast<unsigned char>(bytes[i])) * kPrime;
  return hash;
}

namespace {

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
  for (int b = 0; b < bytes; ++b) out += static_cast<char>((value >> (8 * b)) & 0xFF);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Has(std::size_t n) const { return bytes_.size() - at_ >= n; }
  std::uint64_t Number(int n) {
    std::uint64_t value = 0;
    for (int b = n - 1; b >= 0; --b)
      value = value << 8 | static_cast<unsigned char>(bytes_[at_ + b]);
    at_ += n;
    return value;
  }
  std::string Text(std::size_t n) {
    std::string text(bytes_.substr(at_, n));
    at_ += n;
    return text;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

bool InRange(int value, int most) { return value >= 1 && value <= most; }

// What the file can hold; Put refuses the rest, and a file holding it was not written by us.
bool Storable(const IconCacheEntry& entry) {
  const std::size_t most_text = std::numeric_limits<std::uint32_t>::max();
  return InRange(entry.key.icon_pixels, kMaxIconCachePixels) &&
         InRange(entry.key.dpi, std::numeric_limits<std::uint16_t>::max()) &&
         InRange(entry.picture.width, kMaxIconCachePixels) &&
         InRange(entry.picture.height, kMaxIconCachePixels) &&
         entry.key.target.size() <= most_text && entry.key.custom_icon.size() <= most_text &&
         entry.picture.bytes.size() <= most_text;
}

std::size_t EntryBytes(const IconCacheEntry& entry) {
  return kEntryFixedBytes + entry.key.target.size() + entry.key.custom_icon.size() +
         entry.picture.bytes.size();
}

}  // namespace

std::string IconCacheFilePath(std::string_view settings_folder, std::string_view local_data_folder,
                              const std::function<bool(const std::string& folder)>& writable) {
  for (const std::string_view folder : {settings_folder, local_data_folder}) {
    if (!folder.empty() && writable(std::string(folder))) {
      return JoinPath(folder, kIconCacheFileName);
    }
  }
  return {};
}

bool IconCacheKey::operator==(const IconCacheKey& other) const {
  return target == other.target && custom_icon == other.custom_icon &&
         source.exists == other.source.exists && source.is_folder == other.source.is_folder &&
         source.size == other.source.size && source.modified == other.source.modified &&
         icon_pixels == other.icon_pixels && dpi == other.dpi;
}

namespace {

// Over any range of entries, so that the cache writes from its own list without a copy.
template <typename Entries>
std::string Encode(const Entries& entries) {
  std::string body;
  std::size_t size = 0, count = 0;
  for (const IconCacheEntry& entry : entries) size += EntryBytes(entry), ++count;
  body.reserve(size);
  for (const IconCacheEntry& entry : entries) {
    const IconCacheKey& key = entry.key;
    PutNumber(body, key.target.size(), 4);
    PutNumber(body, key.custom_icon.size(), 4);
    PutNumber(body, entry.picture.bytes.size(), 4);
    PutNumber(body, key.source.size, 8);
    PutNumber(body, static_cast<std::uint64_t>(key.source.modified), 8);
    PutNumber(body, (key.source.exists ? kExists : 0) | (key.source.is_folder ? kFolder : 0), 1);
    PutNumber(body, static_cast<std::uint64_t>(key.icon_pixels), 2);
    PutNumber(body, static_cast<std::uint64_t>(key.dpi), 2);
    PutNumber(body, static_cast<std::uint64_t>(entry.picture.width), 2);
    PutNumber(body, static_cast<std::uint64_t>(entry.picture.height), 2);
    body += key.target;
    body += key.custom_icon;
    body += entry.picture.bytes;
  }
  std::string file(kMagic);
  PutNumber(file, kIconCacheVersion, 4);
  PutNumber(file, count, 4);
  PutNumber(file, body.size(), 4);
  PutNumber(file, IconCacheChecksum(body), 8);
  return file + body;
}

}  // namespace

std::string EncodeIconCache(const std::vector<IconCacheEntry>& entries) { return Encode(entries); }

std::optional<std::vector<IconCacheEntry>> DecodeIconCache(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kMagic.size()) != kMagic) return {};
  Reader header(bytes.substr(kMagic.size(), kHeaderBytes - kMagic.size()));
  if (header.Number(4) != kIconCacheVersion) return {};
  const std::uint64_t count = header.Number(4);
  const std::uint64_t body_size = header.Number(4);
  const std::uint64_t checksum = header.Number(8);
  const std::string_view body = bytes.substr(kHeaderBytes);
  if (body.size() != body_size || IconCacheChecksum(body) != checksum) return {};
  // Every entry takes its fixed part at least: a count beyond that is no count of ours, and
  // must not reserve memory for entries that are not there.
  if (count > body.size() / kEntryFixedBytes) return {};

  std::vector<IconCacheEntry> entries;
  entries.reserve(count);
  Reader in(body);
  for (std::uint64_t n = 0; n < count; ++n) {
    if (!in.Has(kEntryFixedBytes)) return {};
    const std::uint64_t target_size = in.Number(4);
    const std::uint64_t icon_size = in.Number(4);
    const std::uint64_t picture_size = in.Number(4);
    IconCacheEntry entry;
    entry.key.source.size = in.Number(8);
    entry.key.source.modified = static_cast<std::int64_t>(in.Number(8));
    const std::uint64_t flags = in.Number(1);
    if (flags & ~std::uint64_t{kExists | kFolder}) return {};
    entry.key.source.exists = flags & kExists;
    entry.key.source.is_folder = flags & kFolder;
    entry.key.icon_pixels = static_cast<int>(in.Number(2));
    entry.key.dpi = static_cast<int>(in.Number(2));
    entry.picture.width = static_cast<int>(in.Number(2));
    entry.picture.height = static_cast<int>(in.Number(2));
    // Each length is checked against what is left before the next is used, so no sum of
    // lengths can wrap around.
    if (!in.Has(target_size)) return {};
    entry.key.target = in.Text(target_size);
    if (!in.Has(icon_size)) return {};
    entry.key.custom_icon = in.Text(icon_size);
    if (!in.Has(picture_size)) return {};
    entry.picture.bytes = in.Text(picture_size);
    if (!Storable(entry)) return {};
    entries.push_back(std::move(entry));
  }
  if (!in.AtEnd()) return {};
  return entries;
}

IconCacheFile::IconCacheFile(FileSystem& fs, std::string path, std::size_t budget)
    : fs_(fs), path_(std::move(path)), budget_(budget), file_bytes_(kHeaderBytes) {}

IconCacheFile::Slot IconCacheFile::SlotOf(const IconCacheKey& key) {
  return Slot{key.target, key.custom_icon, key.icon_pixels, key.dpi};
}

IconCacheFile::LoadResult IconCacheFile::Load() {
  order_.clear();
  slots_.clear();
  file_bytes_ = kHeaderBytes;
  dirty_ = false;
  if (path_.empty()) return LoadResult::Missing;
  const FileStamp stamp = fs_.Stamp(path_);
  if (!stamp.exists) return LoadResult::Missing;
  // Whatever lies there beyond the budget was not written by us: not a byte of it is read.
  if (stamp.is_folder || stamp.size > budget_) return LoadResult::Ignored;
  const std::optional<std::string> bytes = fs_.ReadAll(path_);
  // The file may have grown between the two looks.
  if (!bytes || bytes->size() > budget_) return LoadResult::Ignored;
  std::optional<std::vector<IconCacheEntry>> entries = DecodeIconCache(*bytes);
  if (!entries) return LoadResult::Ignored;
  for (IconCacheEntry& entry : *entries) Insert(std::move(entry));
  return LoadResult::Loaded;
}

const IconPicture* IconCacheFile::Find(const IconCacheKey& key) {
  const auto slot = slots_.find(SlotOf(key));
  if (slot == slots_.end() || !(slot->second->key == key)) return nullptr;
  order_.splice(order_.end(), order_, slot->second);
  return &slot->second->picture;
}

bool IconCacheFile::Put(IconCacheKey key, IconPicture picture) {
  IconCacheEntry entry{std::move(key), std::move(picture)};
  entry.key.source.identity = 0;
  if (!Storable(entry) || kHeaderBytes + EntryBytes(entry) > budget_) return false;
  Insert(std::move(entry));
  while (file_bytes_ > budget_) Forget(order_.begin());
  dirty_ = true;
  return true;
}

void IconCacheFile::Insert(IconCacheEntry entry) {
  const Slot slot = SlotOf(entry.key);
  if (const auto old = slots_.find(slot); old != slots_.end()) Forget(old->second);
  file_bytes_ += EntryBytes(entry);
  slots_[slot] = order_.insert(order_.end(), std::move(entry));
}

void IconCacheFile::Forget(Order::iterator it) {
  file_bytes_ -= EntryBytes(*it);
  slots_.erase(SlotOf(it->key));
  order_.erase(it);
}

std::optional<std::int64_t> IconCacheFile::WriteDueAt() const {
  if (!dirty_ || path_.empty()) return std::nullopt;
  if (!last_attempt_ms_) return std::numeric_limits<std::int64_t>::min();
  return *last_attempt_ms_ + kWriteIntervalMs;
}

bool IconCacheFile::WriteIfDue(std::int64_t now_ms) {
  const std::optional<std::int64_t> due = WriteDueAt();
  if (!due || now_ms < *due) return false;
  last_attempt_ms_ = now_ms;
  return Write();
}

bool IconCacheFile::Flush() { return WriteDueAt() && Write(); }

bool IconCacheFile::Write() {
  if (!fs_.ReplaceAtomically(path_, Encode(order_))) return false;
  dirty_ = false;
  return true;
}

}  // namespace zevo
