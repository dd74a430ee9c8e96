#include "launcher/launcher_adding.h"

#include "core/text.h"
#include "launcher/icon_launch.h"
#include "launcher/launcher_model.h"
#include "launcher/path_names.h"
#include "launcher/topmost_pause.h"

namespace zevo {
namespace {

// A shortcut may point at another shortcut; a ring of them must not recurse forever.
constexpr int kMaxShortcutDepth = 8;

// The file's own name: the last component of the path.
std::string LastComponent(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

std::string LauncherAdding::NameFor(const std::string& path) {
  if (!shortcut_name_.empty()) return shortcut_name_;
  const auto listed = ports_.listing.Find(path);
  return listed ? DerivedName(listed->name, path) : std::string();
}

int LauncherAdding::FirstBlankSlot() const {
  for (int s = 1; s <= kSlotsPerPage; ++s) {
    if (grid_.SlotCaption(s).empty() && !grid_.SlotPicture(s)) return s;
  }
  return 0;
}

void LauncherAdding::TellGroupFull() {
  TopmostPause topmost(ports_.windows, host_);
  ports_.prompts.Message("本组的 352 个图标位置都已占用，不能再添加图标。", "提示 ",
                         PromptIcon::Information, PromptButtons::Ok);
}

bool LauncherAdding::RefuseTooLong(const std::string& value, std::string_view what) {
  if (FitsProfileValue(value)) return false;
  TopmostPause topmost(ports_.windows, host_);
  ports_.prompts.Message(ValueTooLongMessage(what), "提示 ", PromptIcon::Warning,
                         PromptButtons::Ok);
  return true;
}

bool LauncherAdding::RefuseTooLongIcon(const std::string& path, const std::string& name) {
  return RefuseTooLong(path, "路径") || RefuseTooLong(name, "名称") ||
         RefuseTooLong(shortcut_launch_.arguments, kArgumentsCaption) ||
         RefuseTooLong(shortcut_launch_.start_folder, kStartFolderCaption);
}

void LauncherAdding::WriteLaunchProperties(const std::string& group, int n) {
  grid_.Store().WriteLaunchProperties(group, n, shortcut_launch_);
}

void LauncherAdding::AddPath(const std::string& path) {
  AddPathAt(path, 0);
  shortcut_name_.clear();
  shortcut_launch_ = {};
}

void LauncherAdding::AddPathAt(const std::string& path, int depth) {
  const std::string extension = ExtensionOf(path);
  if (extension == "lnk" || extension == "url") {
    if (depth >= kMaxShortcutDepth) return;
    shortcut_name_ = DerivedName(LastComponent(path), path);
    if (extension == "lnk") {
      // The icon starts the target as the shortcut would: with its arguments, in its folder,
      // in its window state.
      const ShortcutLink link = ports_.shortcuts.Link(path);
      shortcut_launch_ = LaunchPropertiesOf(link);
      AddPathAt(link.target, depth + 1);
      return;
    }
    const std::string target = ports_.shortcuts.Target(path);
    last_added_.reset();
    AddPathAt(target, depth + 1);
    // Only a record this drop really wrote becomes a web address; a .url without an address
    // added nothing, and whatever record was added before must keep its own keys.
    if (!last_added_) return;
    const Added added = *last_added_;
    const std::string& group = grid_.CurrentGroup();
    IconStore& store = grid_.Store();
    BatchScope batch(ports_.profile);
    store.WriteRecordIcon(group, added.record, kWebAddressIcon);
    store.WriteRecordMark(group, added.record);
    const int page = grid_.CurrentPage();
    int slot = 0;
    if (added.page == page) slot = added.slot;
    if (slot == 0 && (added.record - 1) / kSlotsPerPage == page) {
      slot = added.record - kSlotsPerPage * page;
    }
    if (slot > 0) grid_.SetSlot(slot, ports_.icons.Get(kWebAddressIcon), grid_.SlotCaption(slot));
    return;
  }
  switch (grid_.CurrentDropMode()) {
    case DropMode::FirstFree:
      AddToFreeSlot(path);
      break;
    case DropMode::HoveredSlot:
      AddToHoveredSlot(path);
      break;
    case DropMode::None:
      break;
  }
}

void LauncherAdding::AddToFreeSlot(const std::string& path) {
  last_added_.reset();
  const std::string& group = grid_.CurrentGroup();
  // A group named like one of the program's sections takes no icons (see HoldsIconRecords):
  // nothing is shown that the file would not keep.
  if (path.empty() || !HoldsIconRecords(group)) return;
  const std::string name = NameFor(path);
  if (RefuseTooLongIcon(path, name)) return;
  IconStore& store = grid_.Store();
  const auto record = store.FindFreeRecord(group);
  if (!record) {
    TellGroupFull();
    return;
  }
  const int slot = FirstBlankSlot();
  if (slot > 0) grid_.SetSlot(slot, ports_.icons.Get(path), name);
  {
    BatchScope batch(ports_.profile);
    store.WriteRecordTarget(group, *record, path);
    store.WriteRecordCaption(group, *record, name);
    WriteLaunchProperties(group, *record);
    store.RecountGroup(group);
  }
  last_added_ = Added{*record, slot, grid_.CurrentPage()};
  grid_.ShowPageOfNewRecord();
}

void LauncherAdding::AddToHoveredSlot(const std::string& path) {
  last_added_.reset();
  const std::string& group = grid_.CurrentGroup();
  if (path.empty() || !HoldsIconRecords(group)) return;
  const int n = grid_.HoverRecord();
  const int s = grid_.HoverSlot();
  if (n < 1 || n > kRecordsPerGroup || s < 1 || s > kSlotsPerPage) return;
  const std::string name = NameFor(path);
  if (RefuseTooLongIcon(path, name)) return;
  TopmostPause topmost(ports_.windows, host_, TopmostPause::Start::Later);
  if (!grid_.HoverPath().empty()) {
    topmost.Leave();
    const PromptAnswer answer =
        ports_.prompts.Message("是否替换 " + grid_.SlotCaption(s) + " 图标", "提示 ",
                               PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes) return;
  }
  grid_.SetSlot(s, ports_.icons.Get(path), name);
  IconStore& store = grid_.Store();
  {
    BatchScope batch(ports_.profile);
    store.WriteRecordTarget(group, n, path);
    store.WriteRecordCaption(group, n, name);
    store.RemoveRecordField(group, n, RecordField::Icon);
    store.RemoveRecordField(group, n, RecordField::Mark);
    WriteLaunchProperties(group, n);
    store.RecountGroup(group);
  }
  last_added_ = Added{n, s, grid_.CurrentPage()};
}

void LauncherAdding::AddWebAddressText(const std::string& text) {
  const std::string& group = grid_.CurrentGroup();
  if (text.empty() || !HoldsIconRecords(group) || RefuseTooLong(text, "网址")) {
    drop_queue_.clear();
    return;
  }
  IconStore& store = grid_.Store();
  const auto record = store.FindFreeRecord(group);
  if (!record) {
    drop_queue_.clear();
    TellGroupFull();
    return;
  }
  const std::string caption = std::to_string(*record);
  const int slot = FirstBlankSlot();
  if (slot > 0) grid_.SetSlot(slot, ports_.icons.Get(kWebAddressIcon), caption);
  {
    BatchScope batch(ports_.profile);
    store.WriteRecordTarget(group, *record, text);
    store.WriteRecordCaption(group, *record, caption);
    store.WriteRecordIcon(group, *record, kWebAddressIcon);
    store.WriteRecordMark(group, *record);
    store.WriteLaunchProperties(group, *record, IconRecord{});
    store.RecountGroup(group);
  }
  drop_queue_.clear();
  grid_.ShowPageOfNewRecord();
}

void LauncherAdding::AddByDialog() {
  TopmostPause topmost(ports_.windows, host_);
  const auto chosen = ports_.prompts.ChooseFile("所有文件|*.*", "添加图标");
  if (chosen && !chosen->empty()) AddPath(*chosen);
}

void LauncherAdding::OnDropHookFile(const std::string& path) { AddPath(std::string(Trim(path))); }

void LauncherAdding::OnFilesDropped(const std::vector<std::string>& paths) {
  drop_queue_ = paths;
  // The queue stays filled while it is worked off, so hovering during a replacement question
  // does not redirect the files still waiting.
  for (std::size_t i = 0; i < drop_queue_.size(); ++i) {
    const std::string path = drop_queue_[i];
    AddPath(path);
  }
  drop_queue_.clear();
}

void LauncherAdding::OnTextDropped(const std::string& text) {
  if (text.empty()) return;
  drop_queue_ = {text};
  AddWebAddressText(text);
}

}  // namespace zevo
