#include "launcher/launcher_model.h"

#include <algorithm>

#include "core/lenient.h"
#include "core/start_folder.h"
#include "core/text_encoding.h"
#include "launcher/launcher_menus.h"
#include "launcher/path_names.h"
#include "launcher/topmost_pause.h"
#include "shell/web_browser.h"

namespace zevo {
namespace {

std::size_t Index(LauncherCommand c) { return static_cast<std::size_t>(c); }

}  // namespace

LauncherModel::LauncherModel(const LauncherPorts& ports, LauncherView& view, LauncherHost& host)
    : ports_(ports), view_(view), host_(host), store_(ports.profile) {
  frame_ = RaisedFrameColours(frame_);
  enabled_.fill(true);
  enabled_[Index(LauncherCommand::EditIcon)] = false;
}

Settings LauncherModel::TavoSettings() { return Settings(ports_.profile); }

std::string LauncherModel::TargetOf(const SlotRecordRef& at) {
  // Without a group there is no section to read; the nameless section above the first
  // heading is no group.
  if (at.group.empty() || at.record < 1) return {};
  return store_.ReadTarget(at.group, at.record);
}

SlotRecordRef LauncherModel::SlotRecord(int slot) const {
  if (Searching()) {
    const SearchMatch* match = search_.At(slot);
    if (!match) return {};
    return {search_.GroupOf(*match), match->record};
  }
  return {current_group_, RecordNumber(slot, current_page_)};
}

// ---- groups and pages -------------------------------------------------------------------------

void LauncherModel::SetCurrentGroup(const std::string& name) {
  current_group_ = name;
  view_.SetTitle(name);
}

void LauncherModel::SetSlot(int slot, IconRef picture, const std::string& caption) {
  waiting_[slot - 1] = 0;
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
  LeaveSearch();
  if (NumericTestPasses(ReadProfile(kGroupCountSection, kGroupCountKey, ports_.profile), 0)) return;
  if (index < 0 || index >= static_cast<int>(list_items_.size())) return;
  SetCurrentGroup(list_items_[index]);
  current_page_ = 0;
  ShowRecords(1, kSlotsPerPage);
  ClearTabHighlight();
  UpdatePageTabs();
}

void LauncherModel::SelectGroupByButton(int k) {
  LeaveSearch();
  drop_mode_ = DropMode::None;
  current_page_ = 0;
  if (k <= group_count_) {
    current_group_number_ = k;
    SetCurrentGroup(store_.GroupName(k));
  }
  ShowRecords(1, kSlotsPerPage);
  ClearTabHighlight();
  UpdatePageTabs();
}

void LauncherModel::OpenPage(int k) {
  if (k < 1 || k > kPageTabCount) return;
  if (Searching()) {
    // Tab k shows the k-th page of the matches.
    if (search_.OpenPage(k - 1)) ShowSearchPage();
    return;
  }
  current_page_ = k;
  ClearTabHighlight();
  view_.SetTabBorder(k, true);
  LoadPage(RecordNumber(1, k), RecordNumber(kSlotsPerPage, k));
  view_.SetTitle(current_group_ + "/" + std::to_string(k));
}

void LauncherModel::LoadPage(int first, int last) {
  ShowRecords(first, std::min(last - first + 1, kSlotsPerPage));
  ports_.memory.Trim();
}

void LauncherModel::BeginPage(int first_record) {
  ++generation_;
  requests_->CancelOlderThan(generation_);
  shown_first_record_ = first_record;
}

void LauncherModel::ShowRecords(int first_record, int count) {
  BeginPage(first_record);
  if (count <= 0) return;
  std::vector<IconRecord> records(static_cast<std::size_t>(count));
  if (!current_group_.empty()) records = store_.ReadRecords(current_group_, first_record, count);
  FillSlots(records);
}

void LauncherModel::FillSlots(const std::vector<IconRecord>& records) {
  const int count = std::min(static_cast<int>(records.size()), kSlotsPerPage);
  for (int slot = 1; slot <= count; ++slot) {
    const IconRecord& record = records[static_cast<std::size_t>(slot - 1)];
    if (record.target.empty() && record.caption.empty()) {
      SetSlot(slot, nullptr, record.caption);
      continue;
    }
    std::optional<IconRef> picture =
        requests_->Request(IconRequest{generation_, slot, record.target, record.icon});
    SetSlot(slot, picture ? std::move(*picture) : requests_->Placeholder(), record.caption);
    if (!picture) waiting_[slot - 1] = generation_;
  }
  // A page whole at once (every picture made before) wakes nobody later: the pages next to it
  // are asked for now, in one hand-over to the worker.
  if (requests_->PreparesAhead() && PageWhole()) PrepareNeighbours();
}

void LauncherModel::OnPictureReady(std::uint64_t generation, int slot, IconRef picture) {
  if (slot < 1 || slot > kSlotsPerPage) return;
  // A picture of a page left, or of a slot an edit has filled since, is of another record.
  if (generation != generation_ || waiting_[slot - 1] != generation) return;
  waiting_[slot - 1] = 0;
  pictures_[slot - 1] = std::move(picture);
  view_.SetSlotPicture(slot, pictures_[slot - 1]);
}

bool LauncherModel::PageWhole() const {
  return std::none_of(waiting_.begin(), waiting_.end(), [](std::uint64_t g) { return g != 0; });
}

void LauncherModel::PrepareNeighbours() {
  if (prepared_generation_ == generation_ || current_group_.empty() || shown_first_record_ < 1) {
    return;
  }
  prepared_generation_ = generation_;
  const int last_shown = kSlotsPerPage * (kPageTabCount + 1);
  const int count = std::min(store_.RecordCount(current_group_), last_shown);
  std::vector<IconRequest> ahead;
  // The next page first: paging on is what a user does most.
  for (const int first :
       {shown_first_record_ + kSlotsPerPage, shown_first_record_ - kSlotsPerPage}) {
    if (first < 1 || first > count) continue;
    const int n = std::min(kSlotsPerPage, count - first + 1);
    for (const IconRecord& record : store_.ReadRecords(current_group_, first, n)) {
      if (record.target.empty() && record.icon.empty()) continue;
      ahead.push_back(IconRequest{generation_, 0, record.target, record.icon});
    }
  }
  requests_->Prepare(std::move(ahead));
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

void LauncherModel::ShowBorder(LauncherControl control, int index) {
  // The mouse's frame has the raised look, even right after the keyboard's.
  if (focus_colour_) {
    frame_ = RaisedFrameColours(frame_);
    focus_colour_.reset();
  }
  framed_ = std::make_pair(control, index);
  const HoverFrameLines lines = FrameAround(places_.Of(control, index), frame_);
  if (frame_visible_ && lines == frame_) return;  // mouse moves within one slot repaint nothing
  frame_ = lines;
  frame_visible_ = true;
  view_.SetFrame(frame_, true);
}

void LauncherModel::ShowFocusFrame(LauncherControl control, int index, Colour colour) {
  framed_ = std::make_pair(control, index);
  focus_colour_ = colour;
  // A little outside the mouse's frame and heavier, so it is seen apart from the icon's edge.
  constexpr int kMargin = 30;
  constexpr int kWeight = 2;
  TwipsRect around = places_.Of(control, index);
  around = {around.left - kMargin, around.top - kMargin, around.width + 2 * kMargin,
            around.height + 2 * kMargin};
  HoverFrameLines lines = FrameAround(around, frame_);
  for (FrameLine* line : {&lines.top, &lines.bottom, &lines.left, &lines.right}) {
    line->colour = colour;
    line->weight = kWeight;
  }
  if (frame_visible_ && lines == frame_) return;
  frame_ = lines;
  frame_visible_ = true;
  view_.SetFrame(frame_, true);
}

void LauncherModel::PlaceControl(LauncherControl control, int index, const TwipsRect& place) {
  if (!places_.Set(control, index, place)) return;
  view_.PlaceControl(control, index, place);
  if (!frame_visible_ || framed_ != std::make_pair(control, index)) return;
  if (focus_colour_) {
    ShowFocusFrame(control, index, *focus_colour_);
  } else {
    ShowBorder(control, index);
  }
}

void LauncherModel::HideBorder() {
  focus_colour_.reset();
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
  // Crossing the buttons on the way to a result leaves the search alone; a click ends it.
  if (Searching()) return;
  const std::string& caption = button_captions_[k - 1];
  if (caption == last_hovered_group_name_) return;
  last_hovered_group_name_ = caption;
  if (!TavoSettings().NumericTestPasses(SettingsKey::HoverSelectsGroup, 1)) return;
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
  if (pending_ != PendingEdit::None) ShowBorder(LauncherControl::Slot, s);
  view_.SetPendingCursor(pending_ != PendingEdit::None);
  if (!captions_[s - 1].empty()) ShowBorder(LauncherControl::Slot, s);
  if (adding_.DropQueueEmpty()) drop_mode_ = DropMode::HoveredSlot;
  SetHoverPath(TargetOf(SetHover(s)));
  ports_.memory.Trim();
}

SlotRecordRef LauncherModel::SetHover(int s) {
  const SlotRecordRef at = SlotRecord(s);
  hover_slot_ = s;
  hover_record_ = at.record;
  hover_group_ = MatchGroupOf(at);
  if (Searching()) {
    strip_slot_ = s;
    ShowSearchStrip();
  }
  return at;
}

void LauncherModel::SetEnabled(LauncherCommand command, bool enabled) {
  enabled_[Index(command)] = enabled;
}

bool LauncherModel::PressSlot(int s) {
  const SlotRecordRef at = SlotRecord(s);
  pressed_slot_ = s;
  pressed_record_ = at.record;
  pressed_group_ = MatchGroupOf(at);
  SetHoverPath(TargetOf(at));
  const bool has_target = !hover_path_.empty();
  if (has_target) SetEnabled(LauncherCommand::DeleteIcon, true);
  SetEnabled(LauncherCommand::ModifyIcon, true);
  return has_target;
}

void LauncherModel::EnableTargetCommands(bool has_target) {
  for (auto command : {LauncherCommand::SendToDesktop, LauncherCommand::Locate,
                       LauncherCommand::EditIcon, LauncherCommand::DeleteIcon}) {
    SetEnabled(command, has_target);
  }
}

bool LauncherModel::CompletePendingEdit() {
  switch (pending_) {
    case PendingEdit::Copy:
      RunCommand(LauncherCommand::CopyIcon);
      return true;
    case PendingEdit::Cut:
      RunCommand(LauncherCommand::CutIcon);
      return true;
    case PendingEdit::Swap:
      RunCommand(LauncherCommand::SwapIcon);
      return true;
    case PendingEdit::None:
      break;
  }
  return false;
}

void LauncherModel::OnSlotPress(int s, PointerButton button, bool ctrl_only) {
  if (s < 1 || s > kSlotsPerPage) return;
  const bool has_target = PressSlot(s);
  if (has_target) ShowBorder(LauncherControl::Slot, s);

  if (CompletePendingEdit()) return;
  // An icon is dragged to another slot of its own page; results are no page of a group.
  if (button == PointerButton::Left && ctrl_only && has_target && start_icon_drag_ &&
      !Searching()) {
    start_icon_drag_();
    return;
  }
  if (button == PointerButton::Left && !has_target) ports_.windows.BeginDrag(host_.MainWindow());
  if (button == PointerButton::Right) {
    right_click_record_ = hover_record_;
    right_click_slot_ = hover_slot_;
    right_click_group_ = hover_group_;
  }
  EnableTargetCommands(has_target);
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
  if (frame_visible_ && frame_.top.x1 == places_.Of(LauncherControl::PageTab, k).left - 10) return;
  ShowBorder(LauncherControl::PageTab, k);
}

void LauncherModel::OnBackgroundMouseMove() {
  if (frame_visible_) HideBorder();
  view_.SetPendingCursor(pending_ != PendingEdit::None);
  if (!hover_path_.empty()) SetHoverPath({});
  SetEnabled(LauncherCommand::DeleteIcon, false);
  SetEnabled(LauncherCommand::SendToDesktop, false);
  SetEnabled(LauncherCommand::ModifyIcon, false);
  drop_mode_ = DropMode::FirstFree;
  if (Searching()) {
    // The frame goes back to the match Enter starts.
    strip_slot_ = 0;
    ShowPicked();
  }
}

void LauncherModel::OnBackgroundPress(PointerButton button) {
  if (button != PointerButton::Left) return;
  view_.SetMoveCursor();
  ports_.windows.BeginDrag(host_.MainWindow());
}

void LauncherModel::OnBackgroundRelease(PointerButton button) {
  if (hover_path_.empty()) {
    SetEnabled(LauncherCommand::Locate, false);
    SetEnabled(LauncherCommand::EditIcon, false);
  } else {
    SetEnabled(LauncherCommand::Locate, true);
  }
  if (button == PointerButton::Right) view_.ShowIconMenu();
}

// ---- keyboard --------------------------------------------------------------------------------

bool LauncherModel::TakeSlotByKey(int s) {
  if (s < 1 || s > kSlotsPerPage) return false;
  SetHover(s);
  EnableTargetCommands(PressSlot(s));
  return true;
}

void LauncherModel::LaunchSlotByKey(int s) {
  if (!TakeSlotByKey(s)) return;
  // A pending copy, cut or swap completes here, as a click's press completes it; the launch
  // then only clears it.
  (void)CompletePendingEdit();
  LaunchSlot();
}

void LauncherModel::OpenIconMenuForSlot(int s) {
  if (!TakeSlotByKey(s)) return;
  right_click_record_ = hover_record_;
  right_click_slot_ = hover_slot_;
  right_click_group_ = hover_group_;
  view_.ShowIconMenuAt(s);
}

void LauncherModel::RunCommandForSlot(LauncherCommand command, int s) {
  if (!TakeSlotByKey(s)) return;
  if (CommandEnabled(command)) RunCommand(command);
}

void LauncherModel::ShowHomePage() {
  current_page_ = 0;
  ClearTabHighlight();
  LoadPage(RecordNumber(1, 0), RecordNumber(kSlotsPerPage, 0));
  view_.SetTitle(current_group_);
}

std::string LauncherModel::SlotTarget(int s) {
  if (s < 1 || s > kSlotsPerPage) return {};
  return TargetOf(SlotRecord(s));
}

std::string LauncherModel::SlotDescription(int s) {
  if (s < 1 || s > kSlotsPerPage) return {};
  const SlotRecordRef at = SlotRecord(s);
  if (at.group.empty()) return {};
  const std::string target = TargetOf(at);
  return "组：" + at.group + "，" + (target.empty() ? "空位" : "目标：" + target);
}

// ---- launching --------------------------------------------------------------------------------

void LauncherModel::SlideOutOfSightAtEdge() {
  // Measured on the frame the user sees, as docking measures it: a strip left on the screen
  // must not lie inside an invisible resize border.
  const FrameInsets inset = ports_.windows.FrameInset(host_.MainWindow());
  const int twips_per_pixel = host_.TwipsPerPixel();
  const int left_border = inset.left * twips_per_pixel;
  const int top_border = inset.top * twips_per_pixel;
  const WindowPlacement outer = host_.PlacementTwips();
  const WindowPlacement now{outer.left + left_border, outer.top + top_border,
                            outer.width - left_border - inset.right * twips_per_pixel,
                            outer.height - top_border - inset.bottom * twips_per_pixel};
  const WindowPlacement out =
      SlideOutOfSight(now, host_.ScreenWidthTwips(), std::max(0, twips_per_pixel - 1));
  if (!(out == now)) {
    host_.MoveTwips({out.left - left_border, out.top - top_border, outer.width, outer.height});
  }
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
  IconRecord record = PressedRecordNow();
  // The after-launch steps clear HoverPath before the start; the press's target is what starts.
  record.target = hover_path_;
  Launch(record, /*as_administrator=*/false);
}

void LauncherModel::LaunchPressedAsAdministrator() {
  const IconRecord record = PressedRecordNow();
  if (record.target.empty()) return;
  Launch(record, /*as_administrator=*/true);
}

IconRecord LauncherModel::PressedRecordNow() {
  const std::string& group = PressedGroup();
  if (group.empty() || pressed_record_ < 1 || pressed_record_ > kRecordsPerGroup) return {};
  return store_.ReadRecord(group, pressed_record_);
}

void LauncherModel::BeforeStart(const std::string& mode) {
  if (NumericTestPasses(mode, 1)) {
    host_.Minimise();
    SetHoverPath({});
  }
  if (TextIs(mode, after_launch::kTray)) {
    host_.HideToTray();
    SetHoverPath({});
  }
  if (TextIs(mode, after_launch::kDock)) {
    SlideOutOfSightAtEdge();
    SetHoverPath({});
  }
}

void LauncherModel::ApplyAfterLaunchRule() {
  const std::string mode = TavoSettings().Text(SettingsKey::AfterLaunch);
  BeforeStart(mode);
  if (NumericTestPasses(mode, 0)) host_.CloseMainWindow();
  ports_.memory.Trim();
}

void LauncherModel::Launch(const IconRecord& record, bool as_administrator) {
  const std::string mode = TavoSettings().Text(SettingsKey::AfterLaunch);
  // A start that waits for the elevation prompt may not happen: the window stays as it is until
  // the answer is known, and a No leaves it as if nothing had been clicked.
  const bool prompts_first = StartsElevated(record, as_administrator);
  if (!prompts_first) BeforeStart(mode);
  if (TavoSettings().NumericTestPasses(SettingsKey::ClickSound, 1)) {
    ports_.sound.PlayAsync(kClickSound);
  }
  const LaunchResult result = launch_.Start(record, host_.MainWindow(), as_administrator);
  if (result.outcome == LaunchOutcome::Cancelled) {
    ports_.memory.Trim();
    return;
  }
  // The result was what the user looked for: the launcher is as it was before the search.
  EndSearch();
  if (prompts_first) BeforeStart(mode);
  // A record given a way to start says why it did not; a plain one fails silently, as ever.
  if (result.outcome == LaunchOutcome::Failed &&
      (as_administrator || HasLaunchProperties(record))) {
    TopmostPause topmost(ports_.windows, host_);
    ports_.prompts.Message(StartFailedMessage(record, result.error), "提示 ", PromptIcon::Warning,
                           PromptButtons::Ok);
  }
  if (NumericTestPasses(mode, 0)) host_.CloseMainWindow();
  ports_.memory.Trim();
}

// ---- menus ------------------------------------------------------------------------------------

bool LauncherModel::CommandEnabled(LauncherCommand command) const {
  if (command == LauncherCommand::Count_) return false;
  if (!enabled_[Index(command)]) return false;
  if (command == LauncherCommand::AddIcon || command == LauncherCommand::EditIcon) return true;
  return commands_->Handles(command);
}

void LauncherModel::SetMenuItem(LauncherCommand command, std::string caption, bool checked) {
  if (command == LauncherCommand::Count_) return;
  menu_captions_[Index(command)] = std::move(caption);
  menu_checked_[Index(command)] = checked;
}

std::string LauncherModel::MenuCaption(LauncherCommand command) const {
  if (command == LauncherCommand::Count_) return {};
  const std::string& set = menu_captions_[Index(command)];
  return set.empty() ? std::string(CommandCaption(command)) : set;
}

bool LauncherModel::MenuChecked(LauncherCommand command) const {
  return command != LauncherCommand::Count_ && menu_checked_[Index(command)];
}

IconSelection LauncherModel::Selection() {
  IconSelection selection;
  selection.group = PressedGroup();
  selection.record = pressed_record_;
  selection.slot = pressed_slot_;
  selection.hover_slot = hover_slot_;
  if (!selection.group.empty() && pressed_record_ >= 1 && pressed_record_ <= kRecordsPerGroup) {
    const IconRecord record = store_.ReadRecord(selection.group, pressed_record_);
    selection.target = record.target;
    selection.caption = record.caption;
    selection.icon = record.icon;
    selection.mark = record.mark;
  }
  if (pressed_slot_ >= 1 && pressed_slot_ <= kSlotsPerPage) {
    selection.picture = pictures_[pressed_slot_ - 1];
  }
  return selection;
}

void LauncherModel::RunCommand(LauncherCommand command) {
  if (command == LauncherCommand::AddIcon) {
    AddByDialog();
    return;
  }
  if (command == LauncherCommand::Count_) return;
  (void)commands_->Run(command);
  // An edit made from a result: the results show the file as it is now.
  if (Searching() && search_.Stale()) RefreshSearch();
}

// ---- type-to-find -----------------------------------------------------------------------------

void LauncherModel::OnSearchText(std::string_view typed) {
  if (!Searching()) {
    const std::u32string kept = Utf8ToCodePoints(SearchQueryText(typed));
    if (kept.empty() || !StartsSearch(kept.front())) return;
    before_search_ = {current_group_, current_group_number_, current_page_};
  }
  if (!search_.Type(typed)) return;
  search_.Run(current_group_);
  ShowSearchPage();
}

void LauncherModel::OnSearchBackspace() {
  if (!Searching()) return;
  // Taking the last character off ends the search, as Esc does.
  if (Utf8ToCodePoints(search_.Query()).size() <= 1) {
    EndSearch();
    return;
  }
  search_.Backspace();
  search_.Run(current_group_);
  ShowSearchPage();
}

void LauncherModel::LeaveSearch() {
  if (!Searching()) return;
  search_.Clear();
  strip_slot_ = 0;
  view_.SetSearchStrip(std::nullopt);
  // The slots hovered and pressed showed results; nothing acts on them any more.
  hover_slot_ = hover_record_ = 0;
  pressed_slot_ = pressed_record_ = 0;
  right_click_slot_ = right_click_record_ = 0;
  hover_group_.clear();
  pressed_group_.clear();
  right_click_group_.clear();
  if (adding_.DropQueueEmpty()) drop_mode_ = DropMode::FirstFree;
  SetHoverPath({});
  if (frame_visible_) HideBorder();
}

void LauncherModel::EndSearch() {
  if (!Searching()) return;
  LeaveSearch();
  current_group_number_ = before_search_.group_number;
  SetCurrentGroup(before_search_.group);
  current_page_ = before_search_.page;
  ShowRecords(RecordNumber(1, current_page_), kSlotsPerPage);
  ClearTabHighlight();
  UpdatePageTabs();
  if (current_page_ > 0) {
    view_.SetTabBorder(current_page_, true);
    view_.SetTitle(current_group_ + "/" + std::to_string(current_page_));
  }
}

void LauncherModel::RefreshSearch() {
  const int page = search_.Page();
  const int picked = search_.Picked();
  search_.Run(current_group_);
  if (page > 0) search_.OpenPage(page);
  search_.Pick(picked);
  ShowSearchPage();
}

void LauncherModel::ShowSearchPage() {
  std::vector<IconRecord> records(kSlotsPerPage);
  for (int s = 1; s <= kSlotsPerPage; ++s) {
    if (const SearchMatch* match = search_.At(s)) {
      records[static_cast<std::size_t>(s - 1)] =
          store_.ReadRecord(search_.GroupOf(*match), match->record);
    }
  }
  // No group's page is shown: no neighbours to make ahead.
  BeginPage(0);
  FillSlots(records);
  const int pages = search_.PageCount();
  ClearTabHighlight();
  for (int k = 1; k <= kPageTabCount; ++k) view_.SetTabVisible(k, pages > 1 && k <= pages);
  if (pages > 1) view_.SetTabBorder(search_.Page() + 1, true);
  strip_slot_ = 0;
  ShowPicked();
}

void LauncherModel::ShowPicked() {
  if (search_.Picked() > 0) {
    ShowBorder(LauncherControl::Slot, search_.Picked());
  } else if (frame_visible_) {
    HideBorder();
  }
  ShowSearchStrip();
}

void LauncherModel::ShowSearchStrip() {
  const int slot = strip_slot_ > 0 && search_.At(strip_slot_) ? strip_slot_ : search_.Picked();
  const SearchMatch* match = search_.At(slot);
  view_.SetSearchStrip(
      SearchStrip{search_.Query(), search_.ResultText(), match ? search_.GroupOf(*match) : ""});
}

void LauncherModel::PickMatch(int slot) {
  if (!Searching()) return;
  search_.Pick(slot);
  strip_slot_ = 0;
  ShowPicked();
}

void LauncherModel::MovePick(int by) { PickMatch(search_.Picked() + by); }

}  // namespace zevo
