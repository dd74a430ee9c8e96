#include "launcher/icon_store.h"

#include <string>

#include "core/lenient.h"

namespace zevo {

std::string TargetKey(int n) { return std::to_string(n); }
std::string CaptionKey(int n) { return std::to_string(n) + "m"; }
std::string IconKey(int n) { return std::to_string(n) + "g"; }
std::string MarkKey(int n) { return std::to_string(n) + "e"; }

bool SameSectionName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

int IconStore::GroupCount() {
  const int count = NumberOr(ReadProfile(kGroupCountSection, kGroupCountKey, profile_), 0);
  return count < 0 ? 0 : count;
}

std::string IconStore::GroupName(int k) {
  return ReadProfile(kGroupNamesSection, std::to_string(k), profile_);
}

IconRecord IconStore::ReadRecord(std::string_view group, int n) {
  return IconRecord{
      ReadProfile(group, TargetKey(n), profile_), ReadProfile(group, CaptionKey(n), profile_),
      ReadProfile(group, IconKey(n), profile_), ReadProfile(group, MarkKey(n), profile_)};
}

std::string IconStore::ReadTarget(std::string_view group, int n) {
  return ReadProfile(group, TargetKey(n), profile_);
}

void IconStore::WriteRecordTarget(std::string_view group, int n, std::string_view target) {
  WriteProfile(group, TargetKey(n), target, profile_);
}
void IconStore::WriteRecordCaption(std::string_view group, int n, std::string_view caption) {
  WriteProfile(group, CaptionKey(n), caption, profile_);
}
void IconStore::WriteRecordIcon(std::string_view group, int n, std::string_view path) {
  WriteProfile(group, IconKey(n), path, profile_);
}
void IconStore::WriteRecordMark(std::string_view group, int n) {
  WriteProfile(group, MarkKey(n), "1", profile_);
}

void IconStore::DeleteRecord(std::string_view group, int n) {
  BatchScope batch(profile_);
  DeleteProfileKey(group, TargetKey(n), profile_);
  DeleteProfileKey(group, CaptionKey(n), profile_);
  DeleteProfileKey(group, IconKey(n), profile_);
  DeleteProfileKey(group, MarkKey(n), profile_);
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
  BatchScope batch(profile_);
  const IconRecord from = ReadRecord(source_group, source);
  WriteRecordTarget(dest_group, dest, from.target);
  WriteRecordCaption(dest_group, dest, from.caption);
  if (!from.icon.empty()) WriteRecordIcon(dest_group, dest, from.icon);
  if (!from.mark.empty()) WriteProfile(dest_group, MarkKey(dest), from.mark, profile_);
  if (from.icon.empty() && from.mark.empty()) {
    DeleteProfileKey(dest_group, IconKey(dest), profile_);
    DeleteProfileKey(dest_group, MarkKey(dest), profile_);
  }
  if (remove_source) DeleteRecord(source_group, source);
}

void IconStore::MoveGroupRecords(std::string_view old_name, std::string_view new_name,
                                 int group_number) {
  BatchScope batch(profile_);
  // Sections match without regard to case, so a rename that only changes letter case names
  // the same section: copying into it and deleting from it would wipe the group.
  if (!SameSectionName(old_name, new_name)) {
    for (int n = 1; n <= kRecordsPerGroup; ++n) {
      const IconRecord record = ReadRecord(old_name, n);
      if (record.target.empty()) continue;
      WriteProfile(new_name, TargetKey(n), record.target, profile_);
      WriteProfile(new_name, CaptionKey(n), record.caption, profile_);
      WriteProfile(new_name, IconKey(n), record.icon, profile_);
      WriteProfile(new_name, MarkKey(n), record.mark, profile_);
      DeleteProfileKey(old_name, TargetKey(n), profile_);
      DeleteProfileKey(old_name, CaptionKey(n), profile_);
      DeleteProfileKey(old_name, IconKey(n), profile_);
      DeleteProfileKey(old_name, MarkKey(n), profile_);
      DeleteProfileKey(old_name, kRecordCountKey, profile_);
      if (record.icon.empty()) DeleteProfileKey(new_name, IconKey(n), profile_);
      if (record.mark.empty()) DeleteProfileKey(new_name, MarkKey(n), profile_);
    }
  }
  WriteProfile(kGroupNamesSection, std::to_string(group_number), new_name, profile_);
  RecountGroup(new_name);
}

}  // namespace zevo
