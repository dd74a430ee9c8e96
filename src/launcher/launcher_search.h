#pragma once
// Type-to-find in the main window: the query the user types, the matches of every group best
// first, the page of them the grid shows and the match Enter starts. The records are indexed at
// the first keystroke, not at start-up, and again at the keystroke after the settings file
// changed (another program edited it, or an icon was edited from a result).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "launcher/icon_search.h"
#include "launcher/icon_store.h"
#include "launcher/launcher_layout.h"

namespace zevo {

// Whether a typed character begins a search: a letter, a digit or any character beyond ASCII
// (Chinese). Blanks and punctuation only join a search already running.
bool StartsSearch(char32_t c);

class LauncherSearch {
 public:
  LauncherSearch(IconStore& store, Profile& profile) : store_(store), profile_(profile) {}

  // A search runs while the query holds something.
  bool Active() const { return !query_.empty(); }
  const std::string& Query() const { return query_; }
  // Adds typed text to the query: control characters and broken UTF-8 are dropped, and the
  // query keeps its first kMaxQueryChars characters. False when the query did not change.
  bool Type(std::string_view typed);
  // Takes the last character off; false when there was none.
  bool Backspace();
  // Ends the search: no query, no matches.
  void Clear();

  // The query's matches in the file as it is now, the group named `shown_group` first among
  // equals; the first page is shown and its first match picked.
  void Run(std::string_view shown_group);
  // Whether the file changed since the records were indexed: the matches may be out of date.
  bool Stale() { return !indexed_revision_ || *indexed_revision_ != profile_.Revision(); }

  std::size_t MatchCount() const { return matches_.size(); }
  // Pages of kSlotsPerPage matches; the page tabs reach kPageTabCount of them.
  int PageCount() const;
  int Page() const { return page_; }  // 0 for the first
  // Shows another page of the matches; false when there is no such page.
  bool OpenPage(int page);
  // The match slot `slot` of the page shows; null for an empty slot.
  const SearchMatch* At(int slot) const;
  // The name of the group a match lies in, as the settings file named it when it was indexed.
  const std::string& GroupOf(const SearchMatch& match) const;
  // The slot of the match Enter starts; 0 when the page shows none.
  int Picked() const { return picked_; }
  // Picks the match in `slot`, or the nearest one the page shows.
  void Pick(int slot);
  // "找到 N 个", or "没有找到".
  std::string ResultText() const;
  // How many records the index holds, and how often it was made (for tests and benchmarks).
  std::size_t Indexed() const { return index_.size(); }
  int IndexBuilds() const { return builds_; }

 private:
  void BuildIndex();
  int MatchesOnPage() const;

  IconStore& store_;
  Profile& profile_;
  std::optional<std::uint64_t> indexed_revision_;
  IconSearchIndex index_;
  int builds_ = 0;
  std::vector<std::string> group_names_;  // by group position - 1
  std::string query_;
  std::vector<SearchMatch> matches_;
  int page_ = 0;
  int picked_ = 0;
};

}  // namespace zevo
