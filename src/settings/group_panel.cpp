#include "settings/group_panel.h"

#include "core/lenient.h"
#include "launcher/group_names.h"
#include "launcher/path_names.h"

namespace zevo {
namespace {

constexpr const char* kAskTitle = "提示 ";

// The buttons that need a group to act on; 添加组 is never disabled.
constexpr std::array kGroupButtons = {groups::kDelete,       groups::kRename,
                                      groups::kMoveUp,       groups::kMoveDown,
                                      groups::kDeleteErrors, groups::kDeleteRecords};

}  // namespace

GroupPanel::GroupPanel(const GroupPanelPorts& ports)
    : profile_(ports.profile),
      store_(ports.profile),
      view_(ports.view),
      host_(ports.host),
      prompts_(ports.prompts),
      files_(ports.files),
      memory_(ports.memory) {}

void GroupPanel::Open() {
  ReloadGroupPanel();
  if (!items_.empty()) {
    Select(0);
  } else {
    RefreshGroupButtons();
  }
}

void GroupPanel::ReloadGroupPanel() {
  items_.clear();
  const auto count = ParseWhole(ReadProfile(kGroupCountSection, kGroupCountKey, profile_));
  for (int k = 1; count && k <= *count; ++k) items_.push_back(store_.GroupName(k));
  view_.SetItems(groups::kList, items_);
  memory_.Trim();
}

void GroupPanel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  view_.SelectItem(groups::kList, index);
  SelectGroupEntry();
}

void GroupPanel::SelectName(const std::string& name) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i] == name) {
      Select(static_cast<int>(i));
      return;
    }
  }
  Select(0);
}

void GroupPanel::OnListClicked() { SelectGroupEntry(); }

void GroupPanel::SelectGroupEntry() {
  const int index = view_.SelectedItem(groups::kList);
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  selected_position_ = index + 1;
  selected_name_ = items_[index];
  target_position_ = selected_position_;
  RefreshGroupButtons();
  host_.SetTitleText(CountsTitle());
}

std::string GroupCountsTitle(Profile& profile, const std::string& group) {
  IconStore store(profile);
  int count = 0;
  // The nameless part above the first section is no group.
  for (int n = 1; !group.empty() && n <= kRecordsPerGroup; ++n) {
    if (!store.ReadTarget(group, n).empty()) ++count;
  }
  const std::string groups = ReadProfile(kGroupCountSection, kGroupCountKey, profile);
  return "共有组 " + groups + "个  " + group + " 组共有" + " " + std::to_string(count) + " " +
         "个记录";
}

std::string GroupPanel::CountsTitle() { return GroupCountsTitle(profile_, selected_name_); }

void GroupPanel::RefreshGroupButtons() {
  const auto count = ParseNumber(ReadProfile(kGroupCountSection, kGroupCountKey, profile_));
  const bool any = count && *count != 0;
  for (int id : kGroupButtons) view_.SetEnabled(id, any);
  if (!any) selected_name_.clear();
  host_.ScheduleShowGroupButtons();
}

bool GroupPanel::HasSelection() const {
  return selected_position_ >= 1 && selected_position_ <= static_cast<int>(items_.size());
}

bool GroupPanel::SelectionStillInFile() {
  // An entry whose name reads back empty is still an entry: the file holds it by its place.
  if (HasSelection() && selected_position_ <= store_.GroupCount() &&
      store_.GroupName(selected_position_) == selected_name_) {
    return true;
  }
  const std::string name = selected_name_;
  ReloadGroupPanel();
  SelectName(name);
  return false;
}

bool GroupPanel::Ask(const std::string& text, const std::string& title) {
  return prompts_.Message(text, title, PromptIcon::Question, PromptButtons::YesNo) ==
         PromptAnswer::Yes;
}

void GroupPanel::TellRefusal(const std::string& refusal) {
  prompts_.Message(refusal, kProgramTitle, PromptIcon::Error, PromptButtons::Ok);
}

void GroupPanel::OnAddGroup() {
  const std::string answer = prompts_.Input("添加组名", "添加组", "");
  const std::string stored = GroupNameAsStored(answer);
  // A name that reads back empty would name the part of the file above its first section.
  if (answer.empty() || stored.empty()) return;
  if (const auto refusal = GroupNameRefusal(store_, answer, stored)) {
    TellRefusal(*refusal);
    return;
  }
  {
    BatchScope batch(profile_);
    if (ReadProfile(kGroupCountSection, kGroupCountKey, profile_).empty()) {
      WriteProfile(kGroupCountSection, kGroupCountKey, "0", profile_);
    }
    const std::string n = std::to_string(store_.GroupCount() + 1);
    WriteProfile(kGroupNamesSection, n, answer, profile_);
    WriteProfile(kGroupCountSection, kGroupCountKey, n, profile_);
  }
  host_.ScheduleShowGroupButtons();
  host_.ScheduleLoadGroupList();
  ReloadGroupPanel();
  SelectName(stored);
}

void GroupPanel::OnRenameGroup() {
  if (!HasSelection()) return;
  const std::string answer = prompts_.Input("", "重命名", store_.GroupName(selected_position_));
  if (answer.empty() || answer == selected_name_) return;
  const std::string stored = GroupNameAsStored(answer);
  if (!stored.empty()) {
    if (!SelectionStillInFile()) return;
    // Another group's name in any letter case is refused; the group's own name in another case
    // only changes its spelling (the store keeps the records in place for that).
    if (const auto refusal = GroupNameRefusal(store_, answer, stored, selected_position_)) {
      TellRefusal(*refusal);
      return;
    }
    // The records go to the section the name will read back as.
    store_.MoveGroupRecords(selected_name_, stored, selected_position_);
  }
  host_.ScheduleShowGroupButtons();
  // The list first, so the selection names the group as it is called now.
  const int position = selected_position_;
  ReloadGroupPanel();
  Select(position - 1);
}

void GroupPanel::OnMoveUp() {
  if (selected_position_ <= 1) return;
  if (!SelectionStillInFile()) return;
  const std::string above = std::to_string(selected_position_ - 1);
  const std::string here = std::to_string(selected_position_);
  {
    BatchScope batch(profile_);
    const std::string upper = ReadProfile(kGroupNamesSection, above, profile_);
    WriteProfile(kGroupNamesSection, above, selected_name_, profile_);
    WriteProfile(kGroupNamesSection, here, upper, profile_);
  }
  --target_position_;
  const int target = target_position_;
  ReloadGroupPanel();
  Select(target - 1);
  host_.ScheduleShowGroupButtons();
}

void GroupPanel::OnMoveDown() {
  if (selected_position_ < 1 || !SelectionStillInFile()) return;
  // The last group has no place below it, whatever spelling of the number "b" holds.
  if (selected_position_ >= store_.GroupCount()) return;
  const std::string here = std::to_string(selected_position_);
  const std::string below = std::to_string(selected_position_ + 1);
  {
    BatchScope batch(profile_);
    const std::string lower = ReadProfile(kGroupNamesSection, below, profile_);
    WriteProfile(kGroupNamesSection, below, selected_name_, profile_);
    WriteProfile(kGroupNamesSection, here, lower, profile_);
  }
  ++target_position_;
  const int target = target_position_;
  ReloadGroupPanel();
  Select(target - 1);
  host_.ScheduleShowGroupButtons();
}

void GroupPanel::OnDeleteGroup() {
  if (!HasSelection()) return;
  if (!SelectionStillInFile()) return;
  const int position = selected_position_;
  const std::string name = selected_name_;
  if (!Ask("是否删除 " + store_.GroupName(position), "组删除")) return;
  (void)profile_.KeepBackup();
  {
    BatchScope batch(profile_);
    const int old_count = store_.GroupCount();
    DeleteProfileKey(kGroupNamesSection, std::to_string(position), profile_);
    WriteProfile(kGroupCountSection, kGroupCountKey, std::to_string(old_count - 1), profile_);
    for (int k = position; k <= old_count; ++k) {
      WriteProfile(kGroupNamesSection, std::to_string(k),
                   ReadProfile(kGroupNamesSection, std::to_string(k + 1), profile_), profile_);
    }
    DeleteProfileKey(kGroupNamesSection, std::to_string(old_count), profile_);
    // A group left in the list under the same section (written by hand, in another letter
    // case) still owns these records.
    if (FindGroupNamed(store_, name) == 0) store_.DeleteAllRecords(name);
  }
  host_.ShowGroupButtonsNow();
  ReloadGroupPanel();
  Select(position >= 2 ? position - 2 : 0);
  host_.ScheduleLoadGroupList();
  RefreshGroupButtons();
}

void GroupPanel::OnDeleteErrorRecords() {
  const std::string name = selected_name_;
  if (name.empty()) return;
  if (!Ask("是否删除 " + name + " 组错误记录图标", kAskTitle)) return;
  (void)profile_.KeepBackup();
  {
    BatchScope batch(profile_);
    for (int n = 1; n <= kRecordsPerGroup; ++n) {
      const std::string target = store_.ReadTarget(name, n);
      if (!target.empty() && (files_.FileExists(target) || files_.FolderExists(target))) continue;
      // A web address names no file, and is no broken icon for that.
      if (!target.empty() && IsWebAddress(name, n, target)) continue;
      store_.DeleteRecord(name, n);
    }
    // The page tabs count on "count"; the records just removed must not be counted.
    store_.RecountGroup(name);
  }
  SelectGroupEntry();
}

bool GroupPanel::IsWebAddress(const std::string& group, int n, const std::string& target) {
  return TextIs(ReadProfile(group, MarkKey(n), profile_), "1") || HasUrlScheme(target);
}

void GroupPanel::OnDeleteGroupRecords() {
  const std::string name = selected_name_;
  if (name.empty()) return;
  if (Ask("是否删除 " + name + " 组所有记录图标", kAskTitle)) {
    (void)profile_.KeepBackup();
    store_.DeleteAllRecords(name);
    SelectGroupEntry();
  }
  memory_.Trim();
}

void GroupPanel::OnClose() {
  if (close_) close_();
}

const EventTable<GroupPanel>& GroupPanelEvents() {
  using namespace groups;
  using enum ControlEvent;
  using M = GroupPanel;
  static const EventTable<M> rows = {
      On<&M::OnListClicked>(kList, Select),
      On<&M::OnAddGroup>(kAdd, Click),
      On<&M::OnRenameGroup>(kRename, Click),
      On<&M::OnMoveUp>(kMoveUp, Click),
      On<&M::OnMoveDown>(kMoveDown, Click),
      On<&M::OnDeleteGroup>(kDelete, Click),
      On<&M::OnDeleteGroupRecords>(kDeleteRecords, Click),
      On<&M::OnDeleteErrorRecords>(kDeleteErrors, Click),
      On<&M::OnClose>(kCloseButton, Click),
  };
  return rows;
}

}  // namespace zevo
