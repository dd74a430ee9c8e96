#include "launcher/launcher_search.h"

#include <algorithm>

#include "core/text_encoding.h"

namespace zevo {

bool StartsSearch(char32_t c) {
  if (c >= '0' && c <= '9') return true;
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Beyond ASCII: Chinese and every other script; not the C1 controls, the ideographic space
  // or a character the conversion could not read.
  return c > 0x9F && c != 0x3000 && c != 0xFFFD;
}

bool LauncherSearch::Type(std::string_view typed) {
  std::string longer = query_;
  longer += typed;
  std::string kept = SearchQueryText(longer);
  if (kept == query_) return false;
  query_ = std::move(kept);
  return true;
}

bool LauncherSearch::Backspace() {
  if (query_.empty()) return false;
  std::u32string code_points = Utf8ToCodePoints(query_);
  code_points.pop_back();
  query_ = CodePointsToUtf8(code_points);
  return true;
}

void LauncherSearch::Clear() {
  query_.clear();
  matches_.clear();
  page_ = 0;
  picked_ = 0;
}

void LauncherSearch::BuildIndex() {
  // Taken before the reads: a change made while they run moves the revision again, and the next
  // keystroke indexes once more.
  const std::uint64_t revision = profile_.Revision();
  group_names_.clear();
  std::vector<SearchRecord> records;
  const int groups = store_.GroupCount();
  for (int g = 1; g <= groups; ++g) {
    std::string name = store_.GroupName(g);
    // A group listed twice is one section: its icons are found once, under its first place.
    const bool listed_before =
        std::any_of(group_names_.begin(), group_names_.end(),
                    [&](const std::string& other) { return SameSectionName(other, name); });
    const bool holds_icons = !name.empty() && !listed_before && HoldsIconRecords(name);
    if (holds_icons) {
      // Every record is read, whatever "count" says: a broken count hides no icon.
      const std::vector<IconRecord> page = store_.ReadRecords(name, 1, kRecordsPerGroup);
      for (int r = 1; r <= static_cast<int>(page.size()); ++r) {
        const IconRecord& record = page[static_cast<std::size_t>(r - 1)];
        if (!record.target.empty()) records.push_back({g, r, record.caption, record.target});
      }
    }
    group_names_.push_back(holds_icons ? std::move(name) : std::string());
  }
  index_ = IconSearchIndex(records);
  indexed_revision_ = revision;
  ++builds_;
}

void LauncherSearch::Run(std::string_view shown_group) {
  if (Stale()) BuildIndex();
  int shown = 0;
  for (std::size_t i = 0; i < group_names_.size(); ++i) {
    if (!group_names_[i].empty() && SameSectionName(group_names_[i], shown_group)) {
      shown = static_cast<int>(i) + 1;
      break;
    }
  }
  matches_ = query_.empty() ? std::vector<SearchMatch>() : index_.Find(query_, shown);
  OpenPage(0);
}

int LauncherSearch::PageCount() const {
  const int pages = static_cast<int>((matches_.size() + kSlotsPerPage - 1) / kSlotsPerPage);
  return std::min(pages, kPageTabCount);
}

bool LauncherSearch::OpenPage(int page) {
  if (page != 0 && (page < 0 || page >= PageCount())) return false;
  page_ = page;
  picked_ = MatchesOnPage() > 0 ? 1 : 0;
  return true;
}

int LauncherSearch::MatchesOnPage() const {
  const std::size_t first = static_cast<std::size_t>(page_) * kSlotsPerPage;
  if (first >= matches_.size()) return 0;
  return static_cast<int>(std::min<std::size_t>(kSlotsPerPage, matches_.size() - first));
}

const SearchMatch* LauncherSearch::At(int slot) const {
  if (slot < 1 || slot > MatchesOnPage()) return nullptr;
  return &matches_[static_cast<std::size_t>(page_) * kSlotsPerPage + (slot - 1)];
}

const std::string& LauncherSearch::GroupOf(const SearchMatch& match) const {
  static const std::string kNone;
  if (match.group < 1 || match.group > static_cast<int>(group_names_.size())) return kNone;
  return group_names_[static_cast<std::size_t>(match.group - 1)];
}

void LauncherSearch::Pick(int slot) {
  const int on_page = MatchesOnPage();
  picked_ = on_page == 0 ? 0 : std::clamp(slot, 1, on_page);
}

std::string LauncherSearch::ResultText() const {
  if (matches_.empty()) return "没有找到";
  return "找到 " + std::to_string(matches_.size()) + " 个";
}

}  // namespace zevo
