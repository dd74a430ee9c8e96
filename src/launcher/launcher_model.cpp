#include "launcher/launcher_model.h"

#include <algorithm>

#include "core/lenient.h"
#include "launcher/path_names.h"
#include "shell/web_browser.h"

namespace zevo {
namespace {

constexpr std::string_view kSettingsSection = "TAVO";
// A shortcut may point at another shortcut; a ring of them must not recurse forever.
constexpr int kMaxShortcutDepth = 8;

std::size_t Index(LauncherCommand c) { return static_cast<std::size_t>(c); }

std::string TrimSpaces(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return std::string(text.substr(first, last - first + 1));
}

// The file's own name: the last component of the path.
std::string LastComponent(std::string_view path) {
  const auto slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

LauncherModel::LauncherModel(const LauncherPorts& ports, LauncherView& view, LauncherHost& host)
    : ports_(ports), view_(view), host_(host), store_(ports.profile) {
  frame_ = RaisedFrameColours(frame_);
  enabled_.fill(true);
  enabled_[Index(LauncherCommand::EditIcon)] = false;
}

std::string LauncherModel::ReadSetting(std::string_view key) {
  return ReadProfile(kSettingsSection, key, ports_.profile);
}

std::string LauncherModel::RecordTarget(int n) {
  // Without a group there is no section to read; the nameless section above the first
  // heading is no group.
  if (current_group_.empty()) return {};
  return store_.ReadTarget(current_group_, n);
}

// ---- groups and pages -------------------------------------------------------------------------

void LauncherModel::SetCurrentGroup(const std::string& name) {
  current_group_ = name;
  view_.SetTitle(name);
}

void LauncherModel::SetSlot(int slot, IconRef picture, const std::string& caption) {
  pictures_[slot - 1] = std::move(picture);
  captions_[slot - 1] = caption;
  view_.SetSlotPicture(slot, pictures_[slot - 1]);
  view_.SetSlotCaption(slot, caption);
}

void LauncherModel::SetHoverPath(std::string path) {
  hover_path_ = std::move(path);
  view_.SetStatusText(hover_path_);
}

void LauncherModel::ShowGroupButtons() {
  group_count_ = store_.GroupCount();
  for (int k = 1; k <= kGroupButtonCount; ++k) {
    // Buttons past the last group are hidden, however many groups went away since the last run.
    const std::string caption = k <= group_count_ ? store_.GroupName(k) : std::string();
    button_captions_[k - 1] = caption;
    view_.SetGroupButton(k, caption, !caption.empty());
  }
}

void LauncherModel::LoadGroupList() {
  const int count = store_.GroupCount();
  list_items_.clear();
  for (int k = 1; k <= count; ++k) list_items_.push_back(store_.GroupName(k));
  view_.SetGroupList(list_items_, count > 10);
  if (count > 0) {
    const std::string first = store_.GroupName(1);
    const auto it = std::find(list_items_.begin(), list_items_.end(), first);
    if (it != list_items_.end()) {
      const int index = static_cast<int>(it - list_items_.begin());
      view_.SelectGroupListItem(index);
      SelectGroupFromList(index);
    }
  }
  ports_.memory.Trim();
}

void LauncherModel::SelectGroupFromList(int index) {
  if (NumericTestPasses(ReadProfile(kGroupCountSection, kGroupCountKey, ports_.profile), 0)) return;
  if (index < 0 || index >= static_cast<int>(list_items_.size())) return;
  SetCurrentGroup(list_items_[index]);
  current_page_ = 0;
  for (int s = 1; s <= kSlotsPerPage; ++s) LoadSlot(s, s);
  ClearTabHighlight();
  UpdatePageTabs();
}

void LauncherModel::SelectGroupByButton(int k) {
  drop_mode_ = DropMode::None;
  current_page_ = 0;
  if (k <= group_count_) {
    current_group_number_ = k;
    SetCurrentGroup(store_.GroupName(k));
  }
  for (int s = 1; s <= kSlotsPerPage; ++s) LoadSlot(s, s);
  ClearTabHighlight();
  UpdatePageTabs();
}

void LauncherModel::OpenPage(int k) {
  if (k < 1 || k > kPageTabCount) return;
  current_page_ = k;
  ClearTabHighlight();
  view_.SetTabBorder(k, true);
  LoadPage(RecordNumber(1, k), RecordNumber(kSlotsPerPage, k));
  view_.SetTitle(current_group_ + "/" + std::to_string(k));
}

void LauncherModel::LoadPage(int first, int last) {
  for (int n = first; n <= last; ++n) LoadSlot(n - first + 1, n);
  ports_.memory.Trim();
}

void LauncherModel::LoadSlot(int slot, int n) {
  if (slot < 1 || slot > kSlotsPerPage) return;
  IconRecord record;
  if (!current_group_.empty()) record = store_.ReadRecord(current_group_, n);
  IconRef picture;
  if (!record.icon.empty() && ports_.icons.Exists(record.icon)) {
    picture = ports_.icons.Get(record.icon);
  } else {
    picture = ports_.icons.Get(record.target);
  }
  if (record.target.empty() && record.caption.empty()) picture = nullptr;
  SetSlot(slot, std::move(picture), record.caption);
}

void LauncherModel::UpdatePageTabs() {
  for (int k = 1; k <= kPageTabCount; ++k) view_.SetTabVisible(k, false);
  // A missing or broken count means no records: taken literally, the lenient rule would pass
  // every ">=" test and offer all ten pages for an empty group.
  const int count = current_group_.empty() ? 0 : store_.RecordCount(current_group_);
  for (int k = 1; k <= kPageTabCount; ++k) {
    if (count >= kSlotsPerPage * k) view_.SetTabVisible(k, true);
  }
  ports_.memory.Trim();
}

void LauncherModel::ShowPageOfNewRecord() {
  if (current_group_.empty()) return;
  const int count = store_.RecordCount(current_group_);
  for (int k = 1; k <= kPageTabCount; ++k) {
    if (count == kSlotsPerPage * k + 1) {
      view_.SetTabVisible(k, true);
      OpenPage(k);
    }
  }
}

void LauncherModel::ShowBorder(const TwipsRect& control) {
  const HoverFrameLines lines = FrameAround(control, frame_);
  if (frame_visible_ && lines == frame_) return;  // mouse moves within one slot repaint nothing
  frame_ = lines;
  frame_visible_ = true;
  view_.SetFrame(frame_, true);
}

void LauncherModel::HideBorder() {
  frame_ = RaisedFrameColours(frame_);
  frame_visible_ = false;
  view_.SetFrame(frame_, false);
}

void LauncherModel::ClearTabHighlight() {
  view_.SetStatusBorder(false);
  for (int k = 1; k <= kPageTabCount; ++k) view_.SetTabBorder(k, false);
}

// ---- mouse ------------------------------------------------------------------------------------

void LauncherModel::OnGroupButtonMouseMove(int k) {
  if (k < 1 || k > kGroupButtonCount) return;
  current_group_number_ = k;
  const std::string& caption = button_captions_[k - 1];
  if (caption == last_hovered_group_name_) return;
  last_hovered_group_name_ = caption;
  if (!NumericTestPasses(ReadSetting("p"), 1)) return;
  const auto it = std::find(list_items_.begin(), list_items_.end(), caption);
  if (it == list_items_.end()) return;
  const int index = static_cast<int>(it - list_items_.begin());
  view_.SelectGroupListItem(index);
  SelectGroupFromList(index);
}

void LauncherModel::OnGroupButtonRightPress(int k) {
  if (k >= 1 && k <= kGroupButtonCount) current_group_number_ = k;
  view_.ShowGroupMenu();
}

void LauncherModel::OnSlotMouseMove(int s) {
  if (s < 1 || s > kSlotsPerPage) return;
  if (pending_ != PendingEdit::None) ShowBorder(SlotRect(s));
  view_.SetPendingCursor(pending_ != PendingEdit::None);
  if (!captions_[s - 1].empty()) ShowBorder(SlotRect(s));
  if (drop_queue_.empty()) drop_mode_ = DropMode::HoveredSlot;
  hover_slot_ = s;
  hover_record_ = RecordNumber(s, current_page_);
  SetHoverPath(RecordTarget(hover_record_));
  ports_.memory.Trim();
}

void LauncherModel::SetEnabled(LauncherCommand command, bool enabled) {
  enabled_[Index(command)] = enabled;
}

void LauncherModel::OnSlotPress(int s, PointerButton button, bool ctrl_only) {
  if (s < 1 || s > kSlotsPerPage) return;
  pressed_slot_ = s;
  pressed_record_ = RecordNumber(s, current_page_);
  SetHoverPath(RecordTarget(pressed_record_));
  const bool has_target = !hover_path_.empty();
  if (has_target) {
    ShowBorder(SlotRect(s));
    SetEnabled(LauncherCommand::DeleteIcon, true);
  }
  SetEnabled(LauncherCommand::ModifyIcon, true);

  if (pending_ != PendingEdit::None) {
    switch (pending_) {
      case PendingEdit::Copy:
        RunCommand(LauncherCommand::CopyIcon);
        break;
      case PendingEdit::Cut:
        RunCommand(LauncherCommand::CutIcon);
        break;
      case PendingEdit::Swap:
        RunCommand(LauncherCommand::SwapIcon);
        break;
      case PendingEdit::None:
        break;
    }
    return;
  }
  if (button == PointerButton::Left && ctrl_only && has_target && start_icon_drag_) {
    start_icon_drag_();
    return;
  }
  if (button == PointerButton::Left && !has_target) ports_.windows.BeginDrag(host_.MainWindow());
  if (button == PointerButton::Right) {
    right_click_record_ = hover_record_;
    right_click_slot_ = hover_slot_;
  }
  for (auto command : {LauncherCommand::SendToDesktop, LauncherCommand::Locate,
                       LauncherCommand::EditIcon, LauncherCommand::DeleteIcon}) {
    SetEnabled(command, has_target);
  }
  if (button == PointerButton::Right) view_.ShowIconMenu();
  if (button == PointerButton::Left && has_target) view_.SetSlotPressed(s, true);
}

void LauncherModel::OnSlotRelease(int /*slot*/, PointerButton button) {
  if (button == PointerButton::Left && hover_slot_ >= 1) view_.SetSlotPressed(hover_slot_, false);
}

void LauncherModel::OnCaptionPress(int /*slot*/, PointerButton button) {
  if (button == PointerButton::Left && hover_path_.empty()) {
    ports_.windows.BeginDrag(host_.MainWindow());
  }
}

void LauncherModel::OnTabMouseMove(int k) {
  if (k < 1 || k > kPageTabCount) return;
  const TwipsRect tab = PageTabRect(k);
  if (frame_visible_ && frame_.top.x1 == tab.left - 10) return;
  ShowBorder(tab);
}

void LauncherModel::OnBackgroundMouseMove() {
  if (frame_visible_) HideBorder();
  view_.SetPendingCursor(pending_ != PendingEdit::None);
  if (!hover_path_.empty()) SetHoverPath({});
  SetEnabled(LauncherCommand::DeleteIcon, false);
  SetEnabled(LauncherCommand::SendToDesktop, false);
  SetEnabled(LauncherCommand::ModifyIcon, false);
  drop_mode_ = DropMode::FirstFree;
}

// ---- launching --------------------------------------------------------------------------------

void LauncherModel::LeaveTopmost() {
  ports_.windows.SetZOrder(host_.MainWindow(), ZOrder::NotTopmost);
}

void LauncherModel::SlideOutOfSightAtEdge() {
  const WindowPlacement now = host_.PlacementTwips();
  const WindowPlacement out =
      SlideOutOfSight(now, host_.ScreenWidthTwips(), std::max(0, host_.TwipsPerPixel() - 1));
  if (!(out == now)) host_.MoveTwips(out);
  ports_.windows.SetZOrder(host_.MainWindow(), ZOrder::Topmost, /*show_window=*/true);
}

void LauncherModel::LaunchSlot() {
  if (pending_ != PendingEdit::None) {
    pending_ = PendingEdit::None;
    return;
  }
  if (hover_path_.empty()) {
    ports_.memory.Trim();
    return;
  }
  // The after-launch steps clear HoverPath before the start; the press's target is what starts.
  const std::string target = hover_path_;
  const std::string mode = ReadSetting("windows");
  if (NumericTestPasses(mode, 1)) {
    host_.Minimise();
    SetHoverPath({});
  }
  if (TextIs(mode, "3")) {
    host_.HideToTray();
    SetHoverPath({});
  }
  if (TextIs(mode, "4")) {
    SlideOutOfSightAtEdge();
    SetHoverPath({});
  }
  if (NumericTestPasses(ReadSetting("so"), 1)) ports_.sound.PlayAsync(kClickSound);

  const std::string mark =
      current_group_.empty()
          ? std::string()
          : ReadProfile(current_group_, MarkKey(pressed_record_), ports_.profile);
  if (!mark.empty()) {
    OpenWithWebBrowser(ports_.shell, target, ShowMode::Normal, target);
  } else {
    const auto listed = ports_.listing.Find(target);
    const std::string name = listed && !listed->is_folder ? listed->name : std::string();
    ports_.shell.Open(ShellOpenRequest{host_.MainWindow(), "open", target, "",
                                       WorkingFolder(target, name), ShowMode::Normal});
  }
  if (NumericTestPasses(mode, 0)) host_.CloseMainWindow();
  ports_.memory.Trim();
}

// ---- adding -----------------------------------------------------------------------------------

std::string LauncherModel::NameFor(const std::string& path) {
  if (!shortcut_name_.empty()) return shortcut_name_;
  const auto listed = ports_.listing.Find(path);
  return listed ? DerivedName(listed->name, path) : std::string();
}

int LauncherModel::FirstBlankSlot() const {
  for (int s = 1; s <= kSlotsPerPage; ++s) {
    if (captions_[s - 1].empty() && !pictures_[s - 1]) return s;
  }
  return 0;
}

bool LauncherModel::TellGroupFull() {
  LeaveTopmost();
  ports_.prompts.Message("本组的 352 个图标位置都已占用，不能再添加图标。", "提示 ",
                         PromptIcon::Information, PromptButtons::Ok);
  host_.ApplyTopmost();
  return true;
}

void LauncherModel::AddPath(const std::string& path) {
  AddPathAt(path, 0);
  shortcut_name_.clear();
}

void LauncherModel::AddPathAt(const std::string& path, int depth) {
  const std::string extension = ExtensionOf(path);
  if (extension == "lnk" || extension == "url") {
    if (depth >= kMaxShortcutDepth) return;
    shortcut_name_ = DerivedName(LastComponent(path), path);
    const std::string target = ports_.shortcuts.Target(path);
    if (extension == "lnk") {
      AddPathAt(target, depth + 1);
      return;
    }
    last_added_.reset();
    AddPathAt(target, depth + 1);
    // Only a record this drop really wrote becomes a web address; a .url without an address
    // added nothing, and whatever record was added before must keep its own keys.
    if (!last_added_) return;
    const Added added = *last_added_;
    BatchScope batch(ports_.profile);
    store_.WriteRecordIcon(current_group_, added.record, kWebAddressIcon);
    store_.WriteRecordMark(current_group_, added.record);
    int slot = 0;
    if (added.page == current_page_) slot = added.slot;
    if (slot == 0 && (added.record - 1) / kSlotsPerPage == current_page_) {
      slot = added.record - kSlotsPerPage * current_page_;
    }
    if (slot > 0) SetSlot(slot, ports_.icons.Get(kWebAddressIcon), captions_[slot - 1]);
    return;
  }
  switch (drop_mode_) {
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

void LauncherModel::AddToFreeSlot(const std::string& path) {
  last_added_.reset();
  if (path.empty() || current_group_.empty()) return;
  const auto record = store_.FindFreeRecord(current_group_);
  if (!record) {
    TellGroupFull();
    return;
  }
  const std::string name = NameFor(path);
  const int slot = FirstBlankSlot();
  if (slot > 0) SetSlot(slot, ports_.icons.Get(path), name);
  {
    BatchScope batch(ports_.profile);
    store_.WriteRecordTarget(current_group_, *record, path);
    store_.WriteRecordCaption(current_group_, *record, name);
    store_.RecountGroup(current_group_);
  }
  last_added_ = Added{*record, slot, current_page_};
  ShowPageOfNewRecord();
}

void LauncherModel::AddToHoveredSlot(const std::string& path) {
  last_added_.reset();
  if (path.empty() || current_group_.empty()) return;
  const int n = hover_record_;
  const int s = hover_slot_;
  if (n < 1 || n > kRecordsPerGroup || s < 1 || s > kSlotsPerPage) return;
  if (!hover_path_.empty()) {
    LeaveTopmost();
    const PromptAnswer answer =
        ports_.prompts.Message("是否替换 " + captions_[s - 1] + " 图标", "提示 ",
                               PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes) {
      // The question took the window out of the topmost band; No must put it back as Yes does.
      host_.ApplyTopmost();
      return;
    }
  }
  const std::string name = NameFor(path);
  SetSlot(s, ports_.icons.Get(path), name);
  {
    BatchScope batch(ports_.profile);
    store_.WriteRecordTarget(current_group_, n, path);
    store_.WriteRecordCaption(current_group_, n, name);
    DeleteProfileKey(current_group_, IconKey(n), ports_.profile);
    DeleteProfileKey(current_group_, MarkKey(n), ports_.profile);
    store_.RecountGroup(current_group_);
  }
  last_added_ = Added{n, s, current_page_};
  host_.ApplyTopmost();
}

void LauncherModel::AddWebAddressText(const std::string& text) {
  if (text.empty() || current_group_.empty()) {
    drop_queue_.clear();
    return;
  }
  const auto record = store_.FindFreeRecord(current_group_);
  if (!record) {
    drop_queue_.clear();
    TellGroupFull();
    return;
  }
  const std::string caption = std::to_string(*record);
  const int slot = FirstBlankSlot();
  if (slot > 0) SetSlot(slot, ports_.icons.Get(kWebAddressIcon), caption);
  {
    BatchScope batch(ports_.profile);
    store_.WriteRecordTarget(current_group_, *record, text);
    store_.WriteRecordCaption(current_group_, *record, caption);
    store_.WriteRecordIcon(current_group_, *record, kWebAddressIcon);
    store_.WriteRecordMark(current_group_, *record);
    store_.RecountGroup(current_group_);
  }
  drop_queue_.clear();
  ShowPageOfNewRecord();
}

void LauncherModel::AddByDialog() {
  // Out of the topmost band before the dialog, so it cannot open behind the window.
  LeaveTopmost();
  const auto chosen = ports_.prompts.ChooseFile("所有文件|*.*", "添加图标");
  if (chosen && !chosen->empty()) AddPath(*chosen);
  host_.ApplyTopmost();
}

void LauncherModel::OnDropHookFile(const std::string& path) { AddPath(TrimSpaces(path)); }

void LauncherModel::OnFilesDropped(const std::vector<std::string>& paths) {
  drop_queue_ = paths;
  // The queue stays filled while it is worked off, so hovering during a replacement question
  // does not redirect the files still waiting.
  for (std::size_t i = 0; i < drop_queue_.size(); ++i) {
    const std::string path = drop_queue_[i];
    AddPath(path);
  }
  drop_queue_.clear();
}

void LauncherModel::OnTextDropped(const std::string& text) {
  if (text.empty()) return;
  drop_queue_ = {text};
  AddWebAddressText(text);
}

// ---- menus ------------------------------------------------------------------------------------

bool LauncherModel::CommandEnabled(LauncherCommand command) const {
  if (command == LauncherCommand::Count_) return false;
  if (!enabled_[Index(command)]) return false;
  if (command == LauncherCommand::AddIcon || command == LauncherCommand::EditIcon) return true;
  return commands_->Handles(command);
}

void LauncherModel::RunCommand(LauncherCommand command) {
  if (command == LauncherCommand::AddIcon) {
    AddByDialog();
    return;
  }
  if (command == LauncherCommand::Count_) return;
  (void)commands_->Run(command);
}

}  // namespace zevo
