#include "launcher/icon_editing.h"

#include "core/lenient.h"
#include "core/start_folder.h"
#include "launcher/group_names.h"
#include "launcher/launcher_menus.h"
#include "launcher/path_names.h"
#include "launcher/topmost_pause.h"
#include "shell/settings_keys.h"
#include "shell/web_browser.h"

namespace zevo {
namespace {

using C = LauncherCommand;

// A caption that names another folder or a stream is no file name on the desktop; the shell
// would write the shortcut somewhere else, so it is treated like any other invalid name.
bool IsPlainFileName(std::string_view name) {
  return name.find_first_of("\\/:*?\"<>|") == std::string_view::npos;
}

}  // namespace

void IconEditing::Attach(CommandTable& commands) {
  commands.Register(C::CopyIcon, [this] { Copy(); });
  commands.Register(C::CutIcon, [this] { Cut(); });
  commands.Register(C::SwapIcon, [this] { Swap(); });
  commands.Register(C::DeleteIcon, [this] { Delete(); });
  commands.Register(C::WebMark, [this] { SetWebMark(); });
  commands.Register(C::ModifyIcon, [this] { Modify(); });
  commands.Register(C::Locate, [this] { Locate(); });
  commands.Register(C::SendToDesktop, [this] { SendToDesktop(); });
  commands.Register(C::RenameGroup, [this] { RenameGroup(); });
}

std::string IconEditing::CaptionOf(int slot) const {
  return slot >= 1 && slot <= kSlotsPerPage ? grid_.SlotCaption(slot) : std::string();
}

bool IconEditing::PressedRecordValid() const {
  return !grid_.PressedGroup().empty() && grid_.PressedRecord() >= 1 &&
         grid_.PressedRecord() <= kRecordsPerGroup;
}

// ---- copy, cut and swap -----------------------------------------------------------------------

bool IconEditing::StartsNow(LauncherCommand command) {
  for (C other : {C::CopyIcon, C::CutIcon, C::SwapIcon}) {
    if (other != command) grid_.SetMenuItem(other, CommandCaption(other), false);
  }
  return grid_.MenuCaption(command) == CommandCaption(command);
}

void IconEditing::StartTwoStep(LauncherCommand command, PendingEdit edit,
                               const char* completion_caption) {
  if (!PressedRecordValid()) return;
  grid_.SetPending(edit);
  grid_.EnableCommand(C::EditIcon, true);
  const int slot = grid_.PressedSlot();
  source_ = Source{grid_.PressedGroup(),
                   grid_.PressedRecord(),
                   slot,
                   grid_.CurrentPage(),
                   slot >= 1 && slot <= kSlotsPerPage ? grid_.SlotPicture(slot) : nullptr,
                   IconRecord{}};
  grid_.SetMenuItem(command, completion_caption, true);
}

void IconEditing::Copy() {
  if (StartsNow(C::CopyIcon)) {
    StartTwoStep(C::CopyIcon, PendingEdit::Copy, "粘贴图标");
  } else {
    CompleteCopyOrCut(C::CopyIcon, /*remove_source=*/false);
  }
}

void IconEditing::Cut() {
  if (!StartsNow(C::CutIcon)) {
    CompleteCopyOrCut(C::CutIcon, /*remove_source=*/true);
    return;
  }
  StartTwoStep(C::CutIcon, PendingEdit::Cut, "粘贴图标");
  // The icon looks removed while the cut waits for its destination.
  if (source_ && source_->slot >= 1 && source_->slot <= kSlotsPerPage)
    grid_.ClearSlot(source_->slot);
}

void IconEditing::CompleteCopyOrCut(LauncherCommand command, bool remove_source) {
  TopmostPause topmost(ports_.windows, host_);
  grid_.SetMenuItem(command, CommandCaption(command), false);
  const std::optional<Source> source = std::move(source_);
  source_.reset();
  const std::string group = grid_.HoverGroup();
  const int slot = grid_.HoverSlot();
  const int record = grid_.HoverRecord();
  // A group named like one of the program's sections takes no icons (see HoldsIconRecords).
  if (!source || !HoldsIconRecords(group) || slot < 1 || slot > kSlotsPerPage || record < 1 ||
      record > kRecordsPerGroup) {
    return;
  }
  IconStore& store = grid_.Store();
  const std::string caption = store.ReadRecord(source->group, source->record).caption;
  grid_.SetSlot(slot, source->picture, caption);
  {
    BatchScope batch(ports_.profile);
    store.TransferRecord(source->group, source->record, group, record, remove_source);
    store.RecountGroup(group);
  }
  if (remove_source) grid_.ForgetRightClick();
}

void IconEditing::Swap() {
  if (StartsNow(C::SwapIcon)) {
    StartTwoStep(C::SwapIcon, PendingEdit::Swap, "到此图标");
    if (source_) source_->saved = grid_.Store().ReadRecord(source_->group, source_->record);
    return;
  }
  CompleteSwap();
}

void IconEditing::CompleteSwap() {
  grid_.SetMenuItem(C::SwapIcon, CommandCaption(C::SwapIcon), false);
  const std::optional<Source> a = std::move(source_);
  source_.reset();
  const std::string group = grid_.HoverGroup();
  const int b_slot = grid_.HoverSlot();
  const int b = grid_.HoverRecord();
  // Half a swap would lose B's record: both sides must be groups that hold icons.
  if (!a || !HoldsIconRecords(a->group) || !HoldsIconRecords(group) || b_slot < 1 ||
      b_slot > kSlotsPerPage || b < 1 || b > kRecordsPerGroup) {
    return;
  }
  if (SameSectionName(a->group, group) && a->page == grid_.CurrentPage() && a->slot >= 1 &&
      a->slot <= kSlotsPerPage) {
    grid_.SetSlot(a->slot, grid_.SlotPicture(b_slot), grid_.SlotCaption(b_slot));
  }
  grid_.SetSlot(b_slot, a->picture, a->saved.caption);

  IconStore& store = grid_.Store();
  BatchScope batch(ports_.profile);
  const IconRecord at_b = store.ReadRecord(group, b);
  // A's custom icon and mark are written even when B has none; its launch properties are B's.
  store.WriteRecordTarget(a->group, a->record, at_b.target);
  store.WriteRecordCaption(a->group, a->record, at_b.caption);
  store.WriteRecordIcon(a->group, a->record, at_b.icon);
  store.WriteRecordField(a->group, a->record, RecordField::Mark, at_b.mark);
  store.WriteLaunchProperties(a->group, a->record, at_b);
  // B becomes A as it was at the start, every key, a mark of any text as the mark "1".
  IconRecord to_b = a->saved;
  if (!to_b.mark.empty()) to_b.mark = "1";
  store.WriteRecord(group, b, to_b);
  store.RecountGroup(group);
}

// ---- one-step commands ------------------------------------------------------------------------

void IconEditing::Delete() {
  if (!PressedRecordValid() || !HoldsIconRecords(grid_.PressedGroup())) return;
  TopmostPause topmost(ports_.windows, host_);
  const int slot = grid_.PressedSlot();
  const PromptAnswer answer = ports_.prompts.Message(
      "是否删除 " + CaptionOf(slot) + " 图标", "提示 ", PromptIcon::Question, PromptButtons::YesNo);
  if (answer != PromptAnswer::Yes) return;
  if (slot >= 1 && slot <= kSlotsPerPage) grid_.ClearSlot(slot);
  grid_.HideBorder();
  const std::string group = grid_.PressedGroup();
  {
    BatchScope batch(ports_.profile);
    grid_.Store().DeleteRecord(group, grid_.PressedRecord());
    grid_.Store().RecountGroup(group);
  }
  grid_.ClearHoverPath();
}

void IconEditing::SetWebMark() {
  if (!PressedRecordValid() || !HoldsIconRecords(grid_.PressedGroup())) return;
  TopmostPause topmost(ports_.windows, host_);
  const PromptAnswer answer =
      ports_.prompts.Message("是否设 " + CaptionOf(grid_.HoverSlot()) + " 网址标记", "提示 ",
                             PromptIcon::Question, PromptButtons::YesNo);
  if (answer == PromptAnswer::Yes) {
    grid_.Store().WriteRecordMark(grid_.PressedGroup(), grid_.PressedRecord());
  }
}

void IconEditing::Modify() {
  if (!PressedRecordValid()) return;
  // The editor's closing puts the always-on-top setting back.
  ports_.windows.SetZOrder(host_.MainWindow(), ZOrder::NotTopmost);
  editing_host_.OpenPropertyEditor(grid_.Selection());
}

void IconEditing::Locate() {
  if (!PressedRecordValid()) return;
  const IconSelection icon = grid_.Selection();
  if (TextIs(icon.mark, "1")) {
    OpenWithWebBrowser(ports_.shell, icon.target, ShowMode::Normal, icon.target);
    return;
  }
  const bool with_tree = icon.mark.empty() &&
                         Settings(ports_.profile).NumericTestPasses(SettingsKey::LocateWithTree, 0);
  ports_.shell.RunCommand(
      (with_tree ? "explorer /n,/e,/select," : "explorer /n,/select,") + icon.target,
      ShowMode::Normal);
}

void IconEditing::SendToDesktop() {
  if (!PressedRecordValid()) return;
  const IconSelection icon = grid_.Selection();
  const std::string name = CaptionOf(icon.slot);
  if (icon.target.empty() || !IsPlainFileName(name)) return;
  // The shortcut starts where a click on the icon starts it: in the target's folder.
  const auto listed = ports_.listing.Find(icon.target);
  const TargetKind kind = !listed             ? TargetKind::Other
                          : listed->is_folder ? TargetKind::ExistingFolder
                                              : TargetKind::ExistingFile;
  DesktopShortcut shortcut;
  shortcut.name = name;
  shortcut.target = icon.target;
  shortcut.description = kShortcutDescription;
  shortcut.working_folder = StartFolderFor(icon.target, kind);
  shortcut.icon_location = TextIs(icon.mark, "1") ? kWebShortcutIcon : icon.target;
  // A shortcut that cannot be written is not reported.
  (void)ports_.shortcuts.WriteDesktopShortcut(shortcut);
}

void IconEditing::RenameGroup() {
  IconStore& store = grid_.Store();
  const int k = grid_.CurrentGroupNumber();
  if (k < 1 || k > store.GroupCount()) return;
  const std::string old_name = store.GroupName(k);
  if (old_name.empty()) return;
  TopmostPause topmost(ports_.windows, host_);
  const std::string answer = ports_.prompts.Input("", "重命名", old_name);
  if (answer.empty() || answer == old_name) return;
  const std::string stored = GroupNameAsStored(answer);
  if (!stored.empty()) {
    // A name that is another group's section, or the program's, in any letter case, would
    // merge the group with it.
    if (const auto refusal = GroupNameRefusal(store, answer, stored, k)) {
      ports_.prompts.Message(*refusal, kProgramTitle, PromptIcon::Error, PromptButtons::Ok);
      return;
    }
    store.MoveGroupRecords(old_name, stored, k);
  }
  editing_host_.ScheduleShowGroupButtons();
  grid_.LoadGroupList();
}

}  // namespace zevo
