#include "launcher/icon_store.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/lenient.h"
#include "core/text.h"

namespace zevo {
namespace {

static_assert(
    [] {
      for (std::size_t i = 0; i < kRecordKeys.size(); ++i) {
        if (static_cast<std::size_t>(kRecordKeys[i].field) != i) return false;
      }
      return true;
    }(),
    "kRecordKeys lists the fields in the order of RecordField");

// "7A" and "7a" are one key of the file: two fields whose suffixes differ in case only would
// overwrite each other.
static_assert(
    [] {
      for (std::size_t i = 0; i < kRecordKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kRecordKeys.size(); ++j) {
          if (EqualsNoCase(kRecordKeys[i].suffix, kRecordKeys[j].suffix)) return false;
        }
      }
      return true;
    }(),
    "two record keys would be one key of the file");

// The part of the file above its first section belongs to no group.
bool IsNameless(std::string_view group) { return SameSectionName(group, ""); }

}  // namespace

std::string RecordKey(int n, RecordField field) {
  return std::to_string(n) + std::string(kRecordKeys[static_cast<std::size_t>(field)].suffix);
}
std::string TargetKey(int n) { return RecordKey(n, RecordField::Target); }
std::string CaptionKey(int n) { return RecordKey(n, RecordField::Caption); }
std::string IconKey(int n) { return RecordKey(n, RecordField::Icon); }
std::string MarkKey(int n) { return RecordKey(n, RecordField::Mark); }

bool HoldsIconRecords(std::string_view group) {
  return !IsNameless(group) && !IsProgramSection(group);
}

int IconStore::GroupCount() {
  const int count = NumberOr(ReadProfile(kGroupCountSection, kGroupCountKey, profile_), 0);
  return count < 0 ? 0 : count;
}

std::string IconStore::GroupName(int k) {
  return ReadProfile(kGroupNamesSection, std::to_string(k), profile_);
}

IconRecord IconStore::ReadRecord(std::string_view group, int n) {
  return ReadRecords(group, n, 1).front();
}

std::vector<IconRecord> IconStore::ReadRecords(std::string_view group, int first, int count) {
  std::vector<IconRecord> records(static_cast<std::size_t>(std::max(count, 0)));
  if (records.empty() || IsNameless(group)) return records;
  std::vector<std::string> keys;
  keys.reserve(records.size() * kRecordKeys.size());
  for (int n = first; n < first + count; ++n) {
    for (const RecordKeyInfo& key : kRecordKeys) keys.push_back(RecordKey(n, key.field));
  }
  std::vector<std::string> values = profile_.ReadMany(group, keys);
  auto value = values.begin();
  for (IconRecord& record : records) {
    for (const RecordKeyInfo& key : kRecordKeys) record.*key.value = std::move(*value++);
  }
  return records;
}

std::string IconStore::ReadTarget(std::string_view group, int n) {
  if (IsNameless(group)) return {};
  return ReadProfile(group, TargetKey(n), profile_);
}

// The one place that writes or removes a record's key: a section that holds no icon records of
// its own keeps its owner's keys whatever a caller asks.
void IconStore::WriteRecordField(std::string_view group, int n, RecordField field,
                                 std::string_view value) {
  if (!HoldsIconRecords(group)) return;
  if (kRecordKeys[static_cast<std::size_t>(field)].keeps_quotes) {
    WriteProfile(group, RecordKey(n, field), KeepingQuotes(value), profile_);
    return;
  }
  WriteProfile(group, RecordKey(n, field), value, profile_);
}

void IconStore::RemoveRecordField(std::string_view group, int n, RecordField field) {
  if (!HoldsIconRecords(group)) return;
  DeleteProfileKey(group, RecordKey(n, field), profile_);
}

void IconStore::WriteRecordTarget(std::string_view group, int n, std::string_view target) {
  WriteRecordField(group, n, RecordField::Target, target);
}
void IconStore::WriteRecordCaption(std::string_view group, int n, std::string_view caption) {
  WriteRecordField(group, n, RecordField::Caption, caption);
}
void IconStore::WriteRecordIcon(std::string_view group, int n, std::string_view path) {
  WriteRecordField(group, n, RecordField::Icon, path);
}
void IconStore::WriteRecordMark(std::string_view group, int n) {
  WriteRecordField(group, n, RecordField::Mark, "1");
}

void IconStore::WriteKey(std::string_view group, int n, const RecordKeyInfo& key,
                         const IconRecord& from) {
  const std::string& value = from.*key.value;
  if (key.absent_when_empty && value.empty()) {
    RemoveRecordField(group, n, key.field);
  } else {
    WriteRecordField(group, n, key.field, value);
  }
}

void IconStore::WriteRecord(std::string_view group, int n, const IconRecord& record) {
  BatchScope batch(profile_);
  for (const RecordKeyInfo& key : kRecordKeys) WriteKey(group, n, key, record);
}

void IconStore::WriteLaunchProperties(std::string_view group, int n, const IconRecord& from) {
  BatchScope batch(profile_);
  for (const RecordKeyInfo& key : kRecordKeys) {
    if (key.launch_property) WriteKey(group, n, key, from);
  }
}

void IconStore::DeleteRecord(std::string_view group, int n) {
  BatchScope batch(profile_);
  for (const RecordKeyInfo& key : kRecordKeys) RemoveRecordField(group, n, key.field);
}

void IconStore::DeleteAllRecords(std::string_view group) {
  if (!HoldsIconRecords(group)) return;
  BatchScope batch(profile_);
  for (int n = 1; n <= kRecordsPerGroup; ++n) DeleteRecord(group, n);
  DeleteProfileKey(group, kRecordCountKey, profile_);
}

std::optional<int> IconStore::FindFreeRecord(std::string_view group) {
  for (int n = 1; n <= kRecordsPerGroup; ++n) {
    if (ReadTarget(group, n).empty()) return n;
  }
  return std::nullopt;
}

int IconStore::CountRecords(std::string_view group) {
  int count = 0;
  for (int n = 1; n <= kRecordsPerGroup; ++n) {
    if (!ReadTarget(group, n).empty()) ++count;
  }
  return count;
}

void IconStore::RecountGroup(std::string_view group) {
  // "count" of a section the program keeps for itself is no group's count.
  if (!HoldsIconRecords(group)) return;
  // Counting key by key would write "count" once per record found; the last of those writes
  // is the total, so one write inside a batch leaves the same file at the cost of one.
  BatchScope batch(profile_);
  const int count = CountRecords(group);
  if (count > 0) {
    WriteProfile(group, kRecordCountKey, std::to_string(count), profile_);
    return;
  }
  // A group whose last record went away would otherwise keep its old count, and the page tabs
  // would go on offering pages that hold nothing. An absent count already means none.
  const std::string stored = ReadProfile(group, kRecordCountKey, profile_);
  if (!stored.empty() && stored != "0") WriteProfile(group, kRecordCountKey, "0", profile_);
}

int IconStore::RecordCount(std::string_view group) {
  const int count = NumberOr(ReadProfile(group, kRecordCountKey, profile_), 0);
  return count < 0 ? 0 : count;
}

void IconStore::TransferRecord(std::string_view source_group, int source,
                               std::string_view dest_group, int dest, bool remove_source) {
  // Onto itself there is nothing to move, and removing the source would lose the record.
  if (source == dest && SameSectionName(source_group, dest_group)) return;
  // A record that cannot be written is not taken from its source either.
  if (!HoldsIconRecords(dest_group)) return;
  BatchScope batch(profile_);
  // Every key as the source has it, present or absent: a destination that kept its own custom
  // icon or web mark beside the source's target would show another icon, or open a program in
  // the browser.
  WriteRecord(dest_group, dest, ReadRecord(source_group, source));
  if (remove_source) DeleteRecord(source_group, source);
}

void IconStore::MoveGroupRecords(std::string_view old_name, std::string_view new_name,
                                 int group_number) {
  // A group never moves into a section the program keeps for itself.
  if (!HoldsIconRecords(new_name)) return;
  BatchScope batch(profile_);
  // Sections match without regard to case, so a rename that only changes letter case names
  // the same section: copying into it and deleting from it would wipe the group.
  if (!SameSectionName(old_name, new_name)) {
    for (int n = 1; n <= kRecordsPerGroup; ++n) {
      const IconRecord record = ReadRecord(old_name, n);
      if (record.target.empty()) continue;
      WriteRecord(new_name, n, record);
      // Left in place where the old section belongs to the program (see WriteRecordField).
      DeleteRecord(old_name, n);
    }
    if (HoldsIconRecords(old_name)) DeleteProfileKey(old_name, kRecordCountKey, profile_);
  }
  WriteProfile(kGroupNamesSection, std::to_string(group_number), new_name, profile_);
  RecountGroup(new_name);
}

}  // namespace zevo
