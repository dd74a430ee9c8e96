#pragma once
// The icon groups in the settings file.
//
// Layout: section "统计" key "b" holds the number of groups; section "组名" keys "1".."b" their
// names in display order. Each group is a section named after the group; record n (1..352)
// is four keys: "n" the target, "nm" the caption, "ng" a custom icon file, "ne" the web-address
// mark ("1"). "count" holds the number of records with a target. Record n of a group shows on
// page (n - 1) / 32 in slot (n - 1) % 32 + 1; page 0 is the home page.
#include <optional>
#include <string>
#include <string_view>

#include "core/profile.h"

namespace zevo {

inline constexpr int kRecordsPerGroup = 352;
inline constexpr int kSlotsPerPage = 32;
inline constexpr int kPageTabCount = 10;  // pages 1..10 after the home page
inline constexpr std::string_view kGroupCountSection = "统计";
inline constexpr std::string_view kGroupCountKey = "b";
inline constexpr std::string_view kGroupNamesSection = "组名";
inline constexpr std::string_view kRecordCountKey = "count";

struct IconRecord {
  std::string target;   // file, folder, program or web address; "" = the record is empty
  std::string caption;  // shown under the icon
  std::string icon;     // custom icon file, "" = none
  std::string mark;     // "1" = opens as a web address
  bool operator==(const IconRecord&) const = default;
};

// Record number shown in slot `slot` (1..32) of `page` (0 = home, 1..10).
constexpr int RecordNumber(int slot, int page) { return slot + kSlotsPerPage * page; }

std::string TargetKey(int n);
std::string CaptionKey(int n);
std::string IconKey(int n);
std::string MarkKey(int n);

class IconStore {
 public:
  explicit IconStore(Profile& profile) : profile_(profile) {}

  Profile& Settings() { return profile_; }

  // Groups, as "统计" and "组名" list them.
  int GroupCount();              // "统计"/"b"; 0 when it is no number
  std::string GroupName(int k);  // "组名"/k

  IconRecord ReadRecord(std::string_view group, int n);
  std::string ReadTarget(std::string_view group, int n);
  void WriteRecordTarget(std::string_view group, int n, std::string_view target);
  void WriteRecordCaption(std::string_view group, int n, std::string_view caption);
  void WriteRecordIcon(std::string_view group, int n, std::string_view path);
  void WriteRecordMark(std::string_view group, int n);  // always "1"
  void DeleteRecord(std::string_view group, int n);

  // The lowest record without a target, or nothing when all 352 are in use.
  [[nodiscard]] std::optional<int> FindFreeRecord(std::string_view group);
  // Writes the number of records with a target to "count".
  void RecountGroup(std::string_view group);
  // "count" as a number of records; a missing or non-numeric value counts as none.
  [[nodiscard]] int RecordCount(std::string_view group);

  // Copies (and with remove_source moves) one record; the core of copy, cut and drag.
  void TransferRecord(std::string_view source_group, int source, std::string_view dest_group,
                      int dest, bool remove_source);
  // Moves every record of a group to a section with a new name and renames group k.
  void MoveGroupRecords(std::string_view old_name, std::string_view new_name, int group_number);

 private:
  int CountRecords(std::string_view group);
  Profile& profile_;
};

// Section names match without regard to ASCII letter case.
bool SameSectionName(std::string_view a, std::string_view b);

}  // namespace zevo
