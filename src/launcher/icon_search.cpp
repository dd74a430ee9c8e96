#include "launcher/icon_search.h"

#include <algorithm>
#include <bitset>
#include <tuple>

#include "core/text.h"
#include "core/text_encoding.h"
#include "launcher/pinyin.h"

namespace zevo {

struct IconSearchIndex::Entry {
  struct Unit {
    char32_t c;  // Latin letters folded to lower case
    PinyinReadingList readings;
  };
  int group = 0;
  int record = 0;
  std::string caption;  // Latin letters folded to lower case
  std::string file_name;
  std::vector<Unit> units;  // the caption's characters without blanks
};

namespace {

using Entry = IconSearchIndex::Entry;

constexpr char32_t FoldLetter(char32_t c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

constexpr bool IsBlank(char32_t c) { return c == ' ' || c == 0x3000; }

constexpr bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::u32string QueryCodePoints(std::string_view typed) {
  std::u32string kept;
  for (char32_t c : Utf8ToCodePoints(typed)) {
    if (IsControl(c) || c == 0xFFFD) continue;
    kept += c;
    if (kept.size() == kMaxQueryChars) break;
  }
  return kept;
}

struct Query {
  std::string text;        // folded, blanks kept
  std::u32string letters;  // folded, blanks dropped: what pinyin is matched against
};

Query PrepareQuery(std::string_view typed) {
  const std::u32string kept = QueryCodePoints(typed);
  Query q{AsciiLower(CodePointsToUtf8(kept)), {}};
  for (char32_t c : kept) {
    if (!IsBlank(c)) q.letters += FoldLetter(c);
  }
  return q;
}

// "C:\Windows\notepad.exe" gives "notepad.exe"; a folder's trailing separator is no name.
std::string_view FileNameOf(std::string_view target) {
  while (!target.empty() && (target.back() == '\\' || target.back() == '/'))
    target.remove_suffix(1);
  const std::size_t slash = target.find_last_of("\\/");
  return slash == std::string_view::npos ? target : target.substr(slash + 1);
}

Entry PrepareEntry(int group, int record, std::string_view caption, std::string_view target) {
  Entry e{group, record, AsciiLower(caption), AsciiLower(FileNameOf(target)), {}};
  for (char32_t c : Utf8ToCodePoints(caption)) {
    if (IsBlank(c)) continue;
    e.units.push_back({FoldLetter(c), PinyinReadingsOf(c)});
  }
  return e;
}

bool UnitStartsWith(const Entry::Unit& unit, char32_t letter) {
  if (unit.c == letter) return true;
  return std::any_of(unit.readings.begin(), unit.readings.end(), [&](std::uint16_t r) {
    return static_cast<unsigned char>(PinyinSyllable(r).front()) == letter;
  });
}

// One character or one initial per character of the caption, from its start.
bool MatchesInitials(const std::u32string& letters, const std::vector<Entry::Unit>& units) {
  if (letters.size() > units.size()) return false;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (!UnitStartsWith(units[i], letters[i])) return false;
  }
  return true;
}

// Each character of the caption, from its start, takes the character itself or the beginning of
// one of its readings (a whole syllable or less), until the query is used up. The positions the
// query can have reached after each character are followed together, since syllables may be
// split more than one way ("xian" is one syllable or "xi" + "an").
bool MatchesPinyin(const std::u32string& letters, const std::vector<Entry::Unit>& units) {
  const std::size_t n = letters.size();
  std::bitset<kMaxQueryChars + 1> reached;
  reached.set(0);
  for (const Entry::Unit& unit : units) {
    std::bitset<kMaxQueryChars + 1> next;
    for (std::size_t p = 0; p < n; ++p) {
      if (!reached.test(p)) continue;
      if (letters[p] == unit.c) next.set(p + 1);
      for (std::uint16_t r : unit.readings) {
        const std::string_view syllable = PinyinSyllable(r);
        for (std::size_t k = 0; k < syllable.size() && p + k < n &&
                                letters[p + k] == static_cast<unsigned char>(syllable[k]);
             ++k) {
          next.set(p + k + 1);
        }
      }
    }
    if (next.test(n)) return true;
    if (next.none()) return false;
    reached = next;
  }
  return false;
}

std::optional<SearchRank> Match(const Query& q, const Entry& e) {
  if (q.letters.empty()) return std::nullopt;  // nothing typed but blanks
  if (e.caption == q.text) return SearchRank::ExactCaption;
  if (e.caption.starts_with(q.text)) return SearchRank::CaptionPrefix;
  if (MatchesInitials(q.letters, e.units)) return SearchRank::InitialsPrefix;
  if (MatchesPinyin(q.letters, e.units)) return SearchRank::PinyinPrefix;
  if (e.caption.find(q.text) != std::string::npos) return SearchRank::Substring;
  if (e.file_name.find(q.text) != std::string::npos) return SearchRank::FileName;
  return std::nullopt;
}

}  // namespace

std::string SearchQueryText(std::string_view typed) {
  return CodePointsToUtf8(QueryCodePoints(typed));
}

std::optional<SearchRank> MatchIcon(std::string_view query, std::string_view caption,
                                    std::string_view target) {
  return Match(PrepareQuery(query), PrepareEntry(0, 0, caption, target));
}

IconSearchIndex::IconSearchIndex(const std::vector<SearchRecord>& records) {
  entries_.reserve(records.size());
  for (const SearchRecord& r : records) {
    entries_.push_back(PrepareEntry(r.group, r.record, r.caption, r.target));
  }
}

IconSearchIndex::IconSearchIndex() = default;
IconSearchIndex::~IconSearchIndex() = default;
IconSearchIndex::IconSearchIndex(IconSearchIndex&&) noexcept = default;
IconSearchIndex& IconSearchIndex::operator=(IconSearchIndex&&) noexcept = default;

std::size_t IconSearchIndex::size() const { return entries_.size(); }

std::vector<SearchMatch> IconSearchIndex::Find(std::string_view query, int current_group) const {
  const Query q = PrepareQuery(query);
  std::vector<SearchMatch> matches;
  if (q.letters.empty()) return matches;
  for (const Entry& e : entries_) {
    if (const auto rank = Match(q, e)) matches.push_back({e.group, e.record, *rank});
  }
  const auto key = [current_group](const SearchMatch& m) {
    return std::tuple(m.rank, m.group != current_group, m.group, m.record);
  };
  std::sort(matches.begin(), matches.end(),
            [&](const SearchMatch& a, const SearchMatch& b) { return key(a) < key(b); });
  return matches;
}

}  // namespace zevo
