#include "settings/property_editor.h"

#include "core/text.h"
#include "launcher/icon_launch.h"
#include "launcher/path_names.h"

namespace zevo {
namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotsPerPage; }

// A value the settings file would give back cut is refused with a message; true when it fits.
bool Fits(PromptPort& prompts, const std::string& value, std::string_view what) {
  if (FitsProfileValue(value)) return true;
  prompts.Message(ValueTooLongMessage(what), "提示 ", PromptIcon::Warning, PromptButtons::Ok);
  return false;
}

}  // namespace

PropertyEditor::PropertyEditor(const PropertyEditorPorts& ports)
    : profile_(ports.profile),
      store_(ports.profile),
      view_(ports.view),
      host_(ports.host),
      prompts_(ports.prompts),
      icons_(ports.icons),
      memory_(ports.memory),
      shortcuts_(ports.shortcuts) {}

bool PropertyEditor::HasRecord() const {
  return !icon_.group.empty() && icon_.record >= 1 && icon_.record <= kRecordsPerGroup;
}

void PropertyEditor::Fill(const IconSelection& icon) {
  icon_ = icon;
  new_icon_path_.clear();
  host_.ShowEditorPicture(icon.picture);
  view_.SetText(property_editor_id::kPathBox, icon.target);
  view_.SetText(property_editor_id::kNameBox, icon.caption);
  const bool marked = !icon.mark.empty();
  SetTicked(property_editor_id::kWebMark, marked);
  if (marked) view_.SetVisible(property_editor_id::kWebMark, true);
  const bool custom = !icon.icon.empty();
  SetTicked(property_editor_id::kCustomIcon, custom);
  if (custom) view_.SetVisible(property_editor_id::kCustomIcon, true);
  std::vector<std::string> states;
  for (const WindowStateEntry& entry : kWindowStateEntries) states.emplace_back(entry.caption);
  view_.SetItems(property_editor_id::kWindowState, states);
  ShowLaunchProperties(HasRecord() ? store_.ReadRecord(icon.group, icon.record) : IconRecord{},
                       /*with_flags=*/true);
}

void PropertyEditor::ShowLaunchProperties(const IconRecord& launch, bool with_flags) {
  using namespace property_editor_id;
  view_.SetText(kArgumentsBox, launch.arguments);
  view_.SetText(kStartFolderBox, launch.start_folder);
  // A value that asks for no state of its own ("abc", "9") shows as a normal window.
  const std::string state = StoredWindowState(WindowStateShow(launch.window_state));
  for (std::size_t i = 0; i < kWindowStateEntries.size(); ++i) {
    if (kWindowStateEntries[i].stored == state) view_.SelectItem(kWindowState, static_cast<int>(i));
  }
  if (!with_flags) return;
  // Saved with the rest on 保存; ticking them does nothing before.
  view_.SetChecked(kRunAsAdmin, RunsAsAdministrator(launch));
  view_.SetChecked(kSwitchToRunning, SwitchesToRunningCopy(launch));
}

IconRecord PropertyEditor::LaunchPropertiesShown() {
  using namespace property_editor_id;
  IconRecord launch;
  launch.arguments = view_.Text(kArgumentsBox);
  launch.start_folder = view_.Text(kStartFolderBox);
  const int state = view_.SelectedItem(kWindowState);
  if (state >= 0 && state < static_cast<int>(kWindowStateEntries.size())) {
    launch.window_state = std::string(kWindowStateEntries[static_cast<std::size_t>(state)].stored);
  }
  launch.run_as_admin = view_.Checked(kRunAsAdmin) ? "1" : "";
  launch.switch_to_running = view_.Checked(kSwitchToRunning) ? "1" : "";
  return launch;
}

void PropertyEditor::OnChooseStartFolder() {
  const auto chosen = prompts_.ChooseFolder(std::string(kChooseStartFolderTitle));
  host_.LeaveTopmost();
  if (!chosen || chosen->empty() || !Fits(prompts_, *chosen, kStartFolderCaption)) return;
  view_.SetText(property_editor_id::kStartFolderBox, *chosen);
}

void PropertyEditor::OnPathDropped(const std::string& file) {
  if (file.empty()) return;
  if (AsciiLower(ExtensionOf(file)) != "lnk") {
    view_.SetText(property_editor_id::kPathBox, file);
    return;
  }
  const ShortcutLink link = shortcuts_.Link(file);
  // A shortcut to nothing in the file system (a printer, a control panel item) gives nothing.
  if (link.target.empty()) return;
  view_.SetText(property_editor_id::kPathBox, link.target);
  ShowLaunchProperties(LaunchPropertiesOf(link), /*with_flags=*/false);
}

void PropertyEditor::SetTicked(int id, bool ticked) {
  if (view_.Checked(id) == ticked) return;
  view_.SetChecked(id, ticked);
  OnCheckBoxClicked(id, ticked);
}

void PropertyEditor::OnCheckBoxClicked(int id, bool ticked) {
  if (!HasRecord()) return;
  if (id == property_editor_id::kWebMark) {
    if (ticked) {
      store_.WriteRecordMark(icon_.group, icon_.record);
    } else {
      store_.RemoveRecordField(icon_.group, icon_.record, RecordField::Mark);
    }
    return;
  }
  if (id != property_editor_id::kCustomIcon || ticked) return;
  const PromptAnswer answer =
      prompts_.Message("是否删除 " + view_.Text(property_editor_id::kNameBox) + " 外挂图标",
                       "提示 ", PromptIcon::Question, PromptButtons::YesNo);
  if (answer == PromptAnswer::Yes) {
    store_.RemoveRecordField(icon_.group, icon_.record, RecordField::Icon);
  } else {
    SetTicked(property_editor_id::kCustomIcon, true);
  }
}

void PropertyEditor::OnPictureClicked() {
  if (view_.Text(property_editor_id::kPathBox).empty()) return;
  const auto chosen = prompts_.ChooseFileFrom(
      std::string(kIconFilter), std::string(kChangeIconTitle), std::string(kIconFolder));
  host_.LeaveTopmost();
  if (!chosen || chosen->empty() || !Fits(prompts_, *chosen, "图标路径")) return;
  new_icon_path_ = *chosen;
  host_.ShowEditorPicture(icons_.Get(new_icon_path_));
}

void PropertyEditor::OnSave() {
  const std::string new_icon = new_icon_path_;
  const std::string path = view_.Text(property_editor_id::kPathBox);
  const std::string name = view_.Text(property_editor_id::kNameBox);
  if (!Fits(prompts_, path, "路径")) {
    view_.Focus(property_editor_id::kPathBox);
    return;
  }
  if (!Fits(prompts_, name, "名称")) {
    view_.Focus(property_editor_id::kNameBox);
    return;
  }
  const IconRecord launch = LaunchPropertiesShown();
  if (!Fits(prompts_, launch.arguments, kArgumentsCaption)) {
    view_.Focus(property_editor_id::kArgumentsBox);
    return;
  }
  if (!Fits(prompts_, launch.start_folder, kStartFolderCaption)) {
    view_.Focus(property_editor_id::kStartFolderBox);
    return;
  }
  host_.HideDialog();
  if (HasRecord()) {
    BatchScope batch(profile_);
    store_.WriteRecordTarget(icon_.group, icon_.record, path);
    store_.WriteRecordCaption(icon_.group, icon_.record, name);
    if (!new_icon.empty()) store_.WriteRecordIcon(icon_.group, icon_.record, new_icon);
    store_.WriteLaunchProperties(icon_.group, icon_.record, launch);
    store_.RecountGroup(icon_.group);
    const bool written = batch.End();
    // The slot as a page load would show it: the custom icon only while its file is there.
    const IconRecord record = store_.ReadRecord(icon_.group, icon_.record);
    IconRef picture = icons_.Get(record.target);
    if (!record.icon.empty() && icons_.Exists(record.icon)) picture = icons_.Get(record.icon);
    if (ValidSlot(icon_.slot)) {
      host_.SetSlotPicture(icon_.slot, picture);
      // A save that did not reach the file leaves the caption the file still holds.
      host_.SetSlotCaption(icon_.slot, written ? name : record.caption);
    }
    if (record.icon.empty() && record.caption.empty() && ValidSlot(icon_.hover_slot)) {
      host_.SetSlotPicture(icon_.hover_slot, {});
    }
  }
  host_.ClearLastHoveredGroupName();
  new_icon_path_.clear();
  memory_.Trim();
  Close();
}

void PropertyEditor::OnEscape() { Close(); }

void PropertyEditor::Close() {
  if (close_) close_();
}

const EventTable<PropertyEditor>& PropertyEditorEvents() {
  using namespace property_editor_id;
  using enum ControlEvent;
  using M = PropertyEditor;
  static const EventTable<M> rows = {
      On<&M::OnPictureClicked>(kPicture, Click),
      With<&M::OnCheckBoxClicked, EventArg::Checked>(kWebMark, Click, kWebMark),
      With<&M::OnCheckBoxClicked, EventArg::Checked>(kCustomIcon, Click, kCustomIcon),
      On<&M::OnSave>(kSave, Click),
      On<&M::OnChooseStartFolder>(kChooseStartFolder, Click),
  };
  return rows;
}

}  // namespace zevo
