#pragma once
// Finding icons by typing: a query against every record's caption (as text, by pinyin initials,
// by full pinyin, or a mixture of characters and pinyin) and its target's file name.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zevo {

// Best first.
enum class SearchRank : std::uint8_t {
  ExactCaption,    // the whole caption, ignoring the case of Latin letters
  CaptionPrefix,   // the caption starts with the query
  InitialsPrefix,  // one letter (or the character itself) per character: "jsb" for 记事本
  PinyinPrefix,  // whole or begun syllables per character, blanks ignored: "ji shi ben", "记shib"
  Substring,     // the query anywhere in the caption
  FileName,      // the query in the target's file name: "notepad" for C:\Windows\notepad.exe
};

// The strip never holds more than this many characters of what was typed.
inline constexpr std::size_t kMaxQueryChars = 64;

// The query as it is searched for and shown: control characters and bytes that are no UTF-8
// dropped, cut to kMaxQueryChars characters.
std::string SearchQueryText(std::string_view typed);

// How one record matches the query, or nothing.
std::optional<SearchRank> MatchIcon(std::string_view query, std::string_view caption,
                                    std::string_view target);

struct SearchRecord {
  int group = 0;   // the group's position, 1..
  int record = 0;  // the record number within the group, 1..352
  std::string caption;
  std::string target;
};

struct SearchMatch {
  int group = 0;
  int record = 0;
  SearchRank rank = SearchRank::FileName;
  friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

// The records prepared once (decoded, folded, each character's readings looked up), so that each
// keystroke only compares.
class IconSearchIndex {
 public:
  IconSearchIndex();
  explicit IconSearchIndex(const std::vector<SearchRecord>& records);
  ~IconSearchIndex();
  IconSearchIndex(IconSearchIndex&&) noexcept;
  IconSearchIndex& operator=(IconSearchIndex&&) noexcept;

  // Every record the query matches: by rank, then the current group's before the others, then
  // by group, then by record. Nothing for an empty query.
  std::vector<SearchMatch> Find(std::string_view query, int current_group) const;

  std::size_t size() const;

  struct Entry;

 private:
  std::vector<Entry> entries_;
};

}  // namespace zevo
