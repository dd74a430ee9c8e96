// The settings engine over arbitrary file bytes and a sequence of operations decoded from the
// input: reads, writes, deletes, batch scopes, another program rewriting the file, and writes
// that fail. After every step the engine must agree with a fresh parse of what is on disk; a
// write changes the value it wrote and nothing else; the lines it did not touch keep their bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/memory_file_system.h"
#include "fuzz_check.h"

namespace {

using zevo::fuzz::Check;
using zevo::fuzz::CheckEqual;

const std::string kPath = "C:\\ZEVO\\TAVO.INI";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

std::string Fold(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsValidUtf8(std::string_view s) { return zevo::Utf16ToUtf8(zevo::Utf8ToUtf16(s)) == s; }

std::string WithoutLineBreaks(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return out;
}

// The name a section or key is stored and found under, worked out independently of the engine:
// line breaks become blanks, the text goes through the file's encoding (the code page, or UTF-8
// where invalid bytes become U+FFFD), blanks around it go.
std::string StoredName(std::string_view name, bool unicode_file) {
  const std::string one_line = WithoutLineBreaks(name);
  const std::string stored = unicode_file ? zevo::Utf16ToUtf8(zevo::Utf8ToUtf16(one_line))
                                          : zevo::AnsiToUtf8(zevo::Utf8ToAnsi(one_line));
  return std::string(Trim(stored));
}

// What a read returns for a value written as `value` to a file in the ANSI code page: the
// profile functions' view of the stored line (blanks trimmed, one pair of matching quotes
// dropped, at most 254 bytes of whole characters).
std::string ReadBackOf(std::string_view value) {
  const std::string ansi = zevo::Utf8ToAnsi(WithoutLineBreaks(value));
  std::string_view v = Trim(ansi);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v.remove_prefix(1);
    v.remove_suffix(1);
  }
  std::size_t cut = 0;
  while (cut < v.size()) {
    const std::size_t length = zevo::AnsiCharLength(v, cut);
    if (cut + length > 254) break;
    cut += length;
  }
  return zevo::AnsiToUtf8(v.substr(0, cut));
}

using Snapshot = std::map<std::pair<std::string, std::string>, std::string>;

// Every key as a program that opens the file now sees it.
Snapshot Take(zevo::Profile& profile) {
  Snapshot all;
  for (const auto& section : profile.SectionNames()) {
    for (const auto& [key, value] : profile.Entries(section)) {
      Check("every value is UTF-8", IsValidUtf8(value));
      all.try_emplace({Fold(section), Fold(key)}, value);
    }
  }
  return all;
}

Snapshot TakeFromDisk(zevo::testing::MemoryFileSystem& fs) {
  zevo::Profile fresh(kPath, fs);
  return Take(fresh);
}

std::string Describe(const Snapshot& s) {
  std::string out;
  for (const auto& [name, value] : s)
    out += "[" + name.first + "]" + name.second + "=" + value + "|";
  return out;
}

std::vector<std::string> Lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(bytes.substr(pos));
      break;
    }
    end += (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
    lines.emplace_back(bytes.substr(pos, end - pos));
    pos = end;
  }
  return lines;
}

// One write or delete may change, insert or remove a line, insert a header with its key, and
// end a last line that had no line break; every other line keeps its bytes.
void CheckOnlyOneSpotChanged(std::string_view before, std::string_view after) {
  if (before.substr(0, 2) == "\xFF\xFE") return;  // UTF-16 lines are not byte lines
  // The byte-order mark belongs to the file, not to its first line.
  if (before.substr(0, 3) == "\xEF\xBB\xBF" && after.substr(0, 3) == "\xEF\xBB\xBF") {
    before.remove_prefix(3);
    after.remove_prefix(3);
  }
  const auto old_lines = Lines(before);
  const auto new_lines = Lines(after);
  std::size_t head = 0;
  while (head < old_lines.size() && head < new_lines.size() && old_lines[head] == new_lines[head]) {
    ++head;
  }
  std::size_t tail = 0;
  while (tail < old_lines.size() - head && tail < new_lines.size() - head &&
         old_lines[old_lines.size() - 1 - tail] == new_lines[new_lines.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t removed = old_lines.size() - head - tail;
  const std::size_t added = new_lines.size() - head - tail;
  if (removed <= 1 && added <= 2) return;
  // A new section after a last line that had no line break: that line gains one.
  if (removed == 1 && added == 3 && new_lines[head].rfind(old_lines[head], 0) == 0) return;
  zevo::fuzz::Broken("untouched lines keep their bytes", before, after);
}

// ZEVO_FUZZ_TRACE=1 prints each step, to read a finding.
const bool kTrace = std::getenv("ZEVO_FUZZ_TRACE") != nullptr;

void Trace(const std::string& what) {
  if (kTrace) std::fprintf(stderr, "%s\n", zevo::fuzz::Printable(what).c_str());
}

class Session {
 public:
  explicit Session(FuzzedDataProvider& in) : in_(in) {}

  void Run() {
    fs_.Put(kPath, in_.ConsumeRandomLengthString(8192));
    for (int step = 0; step < 64 && in_.remaining_bytes() > 0; ++step) Step();
    while (!batches_.empty()) EndBatch();
    CheckCacheMatchesDisk();
  }

 private:
  std::string Section() {
    static const char* const kKnown[] = {"TAVO", "tavo", "JH", "HOT", "组名", "统计", "",
                                         " s ",  "s",    "S",  "[ ]", "a]b",  "常用"};
    if (in_.ConsumeBool()) return kKnown[in_.ConsumeIntegralInRange<std::size_t>(0, 12)];
    if (in_.ConsumeBool() && !seen_sections_.empty()) {
      return seen_sections_[in_.ConsumeIntegralInRange<std::size_t>(0, seen_sections_.size() - 1)];
    }
    return in_.ConsumeRandomLengthString(12);
  }

  // Keys are the program's own names (record numbers and letters), never user text: no "=",
  // no "[" in front, no line breaks.
  std::string Key() {
    static const char* const kKnown[] = {"1", "1m", "12ws",    "ALL", "count", "b",
                                         "k", "K",  "windows", "p",   "组"};
    if (in_.ConsumeBool()) return kKnown[in_.ConsumeIntegralInRange<std::size_t>(0, 10)];
    std::string key = in_.ConsumeRandomLengthString(6);
    std::string clean;
    for (char c : key)
      if (c != '=' && c != '[' && c != '\r' && c != '\n' && c != '\0') clean += c;
    if (Trim(clean).empty()) clean = "k";
    return clean;
  }

  std::string Value() {
    switch (in_.ConsumeIntegralInRange(0, 3)) {
      case 0:
        return std::to_string(in_.ConsumeIntegral<int>());
      case 1:
        return "工作 " + in_.ConsumeRandomLengthString(8);
      case 2:
        return std::string(in_.ConsumeIntegralInRange<std::size_t>(250, 300), 'x');
      default:
        return in_.ConsumeRandomLengthString(40);
    }
  }

  void Step() {
    switch (in_.ConsumeIntegralInRange(0, 9)) {
      case 0:
      case 1:
      case 2:
        return Write();
      case 3:
        return Delete();
      case 4:
        return Read();
      case 5:
        return BeginBatch();
      case 6:
        return EndBatch();
      case 7:
        return ChangeOnDisk();
      case 8:
        return FailingWrite();
      default:
        return CheckCacheMatchesDisk();
    }
  }

  void Write() {
    const std::string section = Section(), key = Key(), value = Value();
    Trace("write [" + section + "] " + key + " = " + value);
    const std::string before = fs_.Bytes(kPath);
    Snapshot expected = batches_.empty() ? TakeFromDisk(fs_) : Snapshot{};
    Check("a write succeeds", profile_.Write(section, key, value));
    const auto name = std::make_pair(Fold(StoredName(section, IsUnicodeFile())),
                                     Fold(StoredName(key, IsUnicodeFile())));
    const bool exact =
        IsValidUtf8(value) && IsValidUtf8(section) && IsValidUtf8(key) && !IsUnicodeFile();
    if (exact)
      CheckEqual("a written value reads back", ReadBackOf(value), profile_.Read(section, key));
    seen_sections_.push_back(section);
    if (!batches_.empty()) {
      // The last step on a key decides what the batch leaves there.
      if (exact) {
        batch_model_[name] = ReadBackOf(value);
        std::erase_if(batch_unknown_, [&](const auto& raw) { return NameOf(raw) == name; });
      } else {
        batch_model_.erase(name);
        batch_unknown_.emplace_back(section, key);
      }
      return;
    }
    CheckOnlyOneSpotChanged(before, fs_.Bytes(kPath));
    Snapshot after = TakeFromDisk(fs_);
    if (!exact) {
      expected.erase(name);
      after.erase(name);
    } else {
      expected[name] = ReadBackOf(value);
    }
    CheckEqual("a write changes its own key and no other", Describe(expected), Describe(after));
    CheckCacheMatchesDisk();
  }

  void Delete() {
    const std::string section = Section(), key = Key();
    Trace("delete [" + section + "] " + key);
    const std::string before = fs_.Bytes(kPath);
    Snapshot expected = batches_.empty() ? TakeFromDisk(fs_) : Snapshot{};
    Check("a delete succeeds", profile_.Delete(section, key));
    const auto name = std::make_pair(Fold(StoredName(section, IsUnicodeFile())),
                                     Fold(StoredName(key, IsUnicodeFile())));
    if (!batches_.empty()) {
      batch_model_.erase(name);
      batch_unknown_.emplace_back(section, key);  // a later duplicate of the key may answer now
      return;
    }
    CheckOnlyOneSpotChanged(before, fs_.Bytes(kPath));
    Snapshot after = TakeFromDisk(fs_);
    expected.erase(name);
    after.erase(name);
    CheckEqual("a delete changes no other key", Describe(expected), Describe(after));
    CheckCacheMatchesDisk();
  }

  void Read() {
    const std::string value = profile_.Read(Section(), Key());
    Check("a read returns UTF-8", IsValidUtf8(value));
    Check("a read returns at most 254 bytes of the code page",
          zevo::Utf8ToAnsi(value).size() <= 254);
  }

  void BeginBatch() {
    if (batches_.size() >= 3) return;
    if (batches_.empty()) {
      batch_model_.clear();
      batch_unknown_.clear();
    }
    Trace("begin batch");
    batches_.push_back(std::make_unique<zevo::BatchScope>(profile_));
  }

  void EndBatch() {
    if (batches_.empty()) return;
    Trace("end batch");
    if (batches_.size() > 1) {
      batches_.pop_back();
      return;
    }
    // What the batch's changes apply to: the file as it is now, another program's changes
    // included.
    Snapshot expected = TakeFromDisk(fs_);
    // The names the batch's steps are stored under, in the encoding of the file they are
    // applied to (another program may have changed it meanwhile).
    std::vector<std::pair<std::string, std::string>> unknown;
    for (const auto& raw : batch_unknown_) unknown.push_back(NameOf(raw));
    batches_.pop_back();
    Snapshot after = TakeFromDisk(fs_);
    for (const auto& [name, value] : batch_model_) expected[name] = value;
    for (const auto& name : unknown) {
      expected.erase(name);
      after.erase(name);
    }
    CheckEqual("a batch writes what its steps wrote", Describe(expected), Describe(after));
    CheckCacheMatchesDisk();
  }

  // Another program rewrites the file: a line appended, replaced or removed.
  void ChangeOnDisk() {
    std::string bytes = fs_.Bytes(kPath);
    auto lines = Lines(bytes);
    const std::string line = in_.ConsumeRandomLengthString(24) + "\r\n";
    const std::size_t at =
        lines.empty() ? 0 : in_.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1);
    switch (in_.ConsumeIntegralInRange(0, 2)) {
      case 0:
        lines.push_back(line);
        break;
      case 1:
        if (!lines.empty()) lines[at] = line;
        break;
      default:
        if (!lines.empty()) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
        break;
    }
    bytes.clear();
    for (const auto& l : lines) bytes += l;
    fs_.Put(kPath, bytes);
    Trace("another program wrote: " + bytes);
    if (batches_.empty()) CheckCacheMatchesDisk();
  }

  void FailingWrite() {
    if (!batches_.empty()) return;
    const std::string before = fs_.Bytes(kPath);
    fs_.failing_writes[kPath] = "disk full";
    int failures = 0;
    profile_.OnWriteFailure([&](const zevo::WriteFailure&) { ++failures; });
    const bool ok = profile_.Write(Section(), Key(), Value());
    fs_.failing_writes.clear();
    profile_.OnWriteFailure(nullptr);
    // Writing a value equal to the stored one still writes, so every failing write reports.
    Check("a failed write says so", !ok && failures == 1);
    CheckEqual("a failed write leaves the file", before, fs_.Bytes(kPath));
    CheckCacheMatchesDisk();
  }

  // The folded name a section and key are stored under in the file as it is on disk now.
  std::pair<std::string, std::string> NameOf(const std::pair<std::string, std::string>& raw) {
    return {Fold(StoredName(raw.first, IsUnicodeFile())),
            Fold(StoredName(raw.second, IsUnicodeFile()))};
  }

  bool IsUnicodeFile() {
    const std::string& bytes = fs_.Bytes(kPath);
    return bytes.substr(0, 3) == "\xEF\xBB\xBF" || bytes.substr(0, 2) == "\xFF\xFE";
  }

  // Our cached view and a fresh parse of the disk agree (outside a batch, where our pending
  // changes are the truth until they are written).
  void CheckCacheMatchesDisk() {
    if (!batches_.empty()) return;
    CheckEqual("the cache equals a fresh parse", Describe(TakeFromDisk(fs_)),
               Describe(Take(profile_)));
  }

  FuzzedDataProvider& in_;
  zevo::testing::MemoryFileSystem fs_;
  zevo::Profile profile_{kPath, fs_};
  std::vector<std::unique_ptr<zevo::BatchScope>> batches_;
  std::map<std::pair<std::string, std::string>, std::string> batch_model_;
  std::vector<std::pair<std::string, std::string>> batch_unknown_;  // as asked, not as stored
  std::vector<std::string> seen_sections_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Session(in).Run();
  return 0;
}
