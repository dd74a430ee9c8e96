#pragma once
// The icon groups in the settings file.
//
// Layout: section "统计" key "b" holds the number of groups; section "组名" keys "1".."b" their
// names in display order. Each group is a section named after the group; record n (1..352)
// is four keys: "n" the target, "nm" the caption, "ng" a custom icon file, "ne" the web-address
// mark ("1"), and up to five launch properties: "na" the arguments, "nd" the start folder, "nw"
// the window state ("1" minimised, "2" maximised, anything else normal), "nr" run as
// administrator ("1") and "nx" switch to a running copy ("1"). A launch property that is absent
// asks for nothing: the record starts as one without it always did, and an older version that
// does not know the key leaves it alone. "count" holds the number of records with a target. Record
// n of a group shows on page (n - 1) / 32 in slot (n - 1) % 32 + 1; page 0 is the home page.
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
  // The launch properties, as stored (see launcher/icon_launch.h for how a start reads them).
  std::string arguments;          // the command line after the target
  std::string start_folder;       // "" = the target's own folder for a file, none otherwise
  std::string window_state;       // "1" minimised, "2" maximised, anything else normal
  std::string run_as_admin;       // "1" = started through the elevation prompt
  std::string switch_to_running;  // "1" = a running copy's window comes to the front instead
  bool operator==(const IconRecord&) const = default;
};

// The keys of one record: the record's number followed by these letters. Reading, copying,
// moving and deleting a record walk this table, so a key added to records is carried everywhere
// by a row here.
enum class RecordField {
  Target,
  Caption,
  Icon,
  Mark,
  Arguments,
  StartFolder,
  WindowState,
  RunAsAdmin,
  SwitchToRunning,
};

struct RecordKeyInfo {
  RecordField field;
  // Keys match without regard to letter case, so no two suffixes may differ in case only.
  std::string_view suffix;
  std::string IconRecord::*value;
  // Written only when it holds something: copying or moving a record without it removes the
  // destination's key, so no stale value of another record stays behind.
  bool absent_when_empty;
  // How the target starts; set in the property editor or taken from a shortcut, written and
  // removed together (WriteLaunchProperties).
  bool launch_property;
  // Read back exactly as written, quotes around the whole value included: arguments often are
  // one quoted path, which the file would give back without its quotes.
  bool keeps_quotes;
};

inline constexpr std::array kRecordKeys = {
    RecordKeyInfo{RecordField::Target, "", &IconRecord::target, false, false, false},
    RecordKeyInfo{RecordField::Caption, "m", &IconRecord::caption, false, false, false},
    RecordKeyInfo{RecordField::Icon, "g", &IconRecord::icon, true, false, false},
    RecordKeyInfo{RecordField::Mark, "e", &IconRecord::mark, true, false, false},
    RecordKeyInfo{RecordField::Arguments, "a", &IconRecord::arguments, true, true, true},
    RecordKeyInfo{RecordField::StartFolder, "d", &IconRecord::start_folder, true, true, false},
    RecordKeyInfo{RecordField::WindowState, "w", &IconRecord::window_state, true, true, false},
    RecordKeyInfo{RecordField::RunAsAdmin, "r", &IconRecord::run_as_admin, true, true, false},
    RecordKeyInfo{RecordField::SwitchToRunning, "x", &IconRecord::switch_to_running, true, true,
                  false},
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
  // The launch properties of `from` become record n's, each absent where `from` has none.
  void WriteLaunchProperties(std::string_view group, int n, const IconRecord& from);
  // Writes every key of the record, removing those that are empty where the table says so.
  void WriteRecord(std::string_view group, int n, const IconRecord& record);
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
  void WriteKey(std::string_view group, int n, const RecordKeyInfo& key, const IconRecord& from);
  Profile& profile_;
};

}  // namespace zevo
