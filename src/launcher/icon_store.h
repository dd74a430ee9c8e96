#pragma once
// The icon groups in the settings file.
//
// Layout: section "统计" key "b" holds the number of groups; section "组名" keys "1".."b" their
// names in display order. Each group is a section named after the group; record n (1..352)
// is four keys: "n" the target, "nm" the caption, "ng" a custom icon file, "ne" the web-address
// mark ("1"). "count" holds the number of records with a target. Record n of a group shows on
// page (n - 1) / 32 in slot (n - 1) % 32 + 1; page 0 is the home page.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "shell/settings_keys.h"

namespace zevo {

inline constexpr int kRecordsPerGroup = 352;
inline constexpr int kSlotsPerPage = 32;
inline constexpr int kPageTabCount = 10;  // pages 1..10 after the home page
inline constexpr std::string_view kGroupCountSection = SectionName(ProgramSection::GroupCount);
inline constexpr std::string_view kGroupCountKey = "b";
inline constexpr std::string_view kGroupNamesSection = SectionName(ProgramSection::GroupNames);
inline constexpr std::string_view kRecordCountKey = "count";

struct IconRecord {
  std::string target;   // file, folder, program or web address; "" = the record is empty
  std::string caption;  // shown under the icon
  std::string icon;     // custom icon file, "" = none
  std::string mark;     // "1" = opens as a web address
  bool operator==(const IconRecord&) const = default;
};

// The keys of one record: the record's number followed by these letters. Reading, copying,
// moving and deleting a record walk this table, so a key added to records is carried everywhere
// by a row here.
enum class RecordField { Target, Caption, Icon, Mark };

struct RecordKeyInfo {
  RecordField field;
  std::string_view suffix;
  std::string IconRecord::*value;
  // Written only when it holds something: copying or moving a record without it removes the
  // destination's key, so no stale value of another record stays behind.
  bool absent_when_empty;
};

inline constexpr std::array kRecordKeys = {
    RecordKeyInfo{RecordField::Target, "", &IconRecord::target, false},
    RecordKeyInfo{RecordField::Caption, "m", &IconRecord::caption, false},
    RecordKeyInfo{RecordField::Icon, "g", &IconRecord::icon, true},
    RecordKeyInfo{RecordField::Mark, "e", &IconRecord::mark, true},
};

// Record number shown in slot `slot` (1..32) of `page` (0 = home, 1..10).
constexpr int RecordNumber(int slot, int page) { return slot + kSlotsPerPage * page; }

std::string RecordKey(int n, RecordField field);
std::string TargetKey(int n);
std::string CaptionKey(int n);
std::string IconKey(int n);
std::string MarkKey(int n);

// Whether `group` names a section that holds icon records: not the nameless part above the first
// section, and none of the program's own sections (a group of such a name, made by hand or by an
// older version, would share the owner's keys).
bool HoldsIconRecords(std::string_view group);

class IconStore {
 public:
  explicit IconStore(Profile& profile) : profile_(profile) {}

  Profile& Settings() { return profile_; }

  // Groups, as "统计" and "组名" list them.
  int GroupCount();              // "统计"/"b"; 0 when it is no number
  std::string GroupName(int k);  // "组名"/k

  // Reads give nothing for the nameless part above the first section. Every write and delete
  // leaves a section alone that does not hold icon records (see HoldsIconRecords).
  IconRecord ReadRecord(std::string_view group, int n);
  // Records first..first + count - 1 in one read of the section (a page at each switch), each
  // as ReadRecord gives it.
  std::vector<IconRecord> ReadRecords(std::string_view group, int first, int count);
  std::string ReadTarget(std::string_view group, int n);
  void WriteRecordTarget(std::string_view group, int n, std::string_view target);
  void WriteRecordCaption(std::string_view group, int n, std::string_view caption);
  void WriteRecordIcon(std::string_view group, int n, std::string_view path);
  void WriteRecordMark(std::string_view group, int n);  // always "1"
  void WriteRecordField(std::string_view group, int n, RecordField field, std::string_view value);
  void RemoveRecordField(std::string_view group, int n, RecordField field);
  void DeleteRecord(std::string_view group, int n);
  // Every record of the group and its "count".
  void DeleteAllRecords(std::string_view group);

  // The lowest record without a target, or nothing when all 352 are in use.
  [[nodiscard]] std::optional<int> FindFreeRecord(std::string_view group);
  // Writes the number of records with a target to "count".
  void RecountGroup(std::string_view group);
  // "count" as a number of records; a missing or non-numeric value counts as none.
  [[nodiscard]] int RecordCount(std::string_view group);

  // Copies (and with remove_source moves) one record; the core of copy, cut and drag. The
  // destination ends up holding exactly the source's keys.
  void TransferRecord(std::string_view source_group, int source, std::string_view dest_group,
                      int dest, bool remove_source);
  // Moves every record of a group to a section with a new name and renames group k. The records
  // of a section that holds none of its own (a group named like one of the program's sections)
  // are copied and left to the section's owner.
  void MoveGroupRecords(std::string_view old_name, std::string_view new_name, int group_number);

 private:
  int CountRecords(std::string_view group);
  // Writes each key of the record, removing those that are empty where the table says so.
  void WriteRecord(std::string_view group, int n, const IconRecord& record);
  Profile& profile_;
};

}  // namespace zevo
