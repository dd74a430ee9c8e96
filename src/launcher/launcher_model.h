#pragma once
// The main window's launcher: which group, page and slot the user works with, how pages load
// from the icon store, what the mouse over the grid does, and launching a slot. Adding icons is
// LauncherAdding's job (reached through the model, which owns it); the editing commands and the
// icon drag (icon_editing.h, icon_drag.h) plug into the menus and the press from outside.
// The pointer rules (icon_pointer.h) turn the mouse over the cells into the handlers below; the
// window shows what the model tells it (LauncherView).
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/profile.h"
#include "launcher/icon_launch.h"
#include "launcher/icon_requests.h"
#include "launcher/icon_selection.h"
#include "launcher/icon_store.h"
#include "launcher/launcher_adding.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_search.h"
#include "launcher/launcher_view.h"
#include "launcher/shell_icon_cache.h"
#include "ports/file_listing_port.h"
#include "ports/icon_request_port.h"
#include "ports/prompt_port.h"
#include "ports/shell_port.h"
#include "ports/shortcut_port.h"
#include "ports/sound_port.h"
#include "ports/system_port.h"
#include "ports/window_port.h"
#include "shell/settings_keys.h"

namespace zevo {

enum class DropMode { None, FirstFree, HoveredSlot };
enum class PendingEdit { None, Copy, Cut, Swap };
enum class PointerButton { Left, Right, Middle };

inline constexpr const char* kWebAddressIcon = "ico\\1.ico";
inline constexpr const char* kClickSound = "Run.wav";

// The record a slot shows: its group's section and its number there; record 0 for none.
struct SlotRecordRef {
  std::string group;
  int record = 0;
};

struct LauncherPorts {
  Profile& profile;
  ShellPort& shell;
  WindowPort& windows;
  PromptPort& prompts;
  MemoryPort& memory;
  ShellIconCache& icons;
  FileListingPort& listing;
  ShortcutPort& shortcuts;
  SoundPort& sound;
};

class LauncherModel {
 public:
  LauncherModel(const LauncherPorts& ports, LauncherView& view, LauncherHost& host);

  // Start-up hooks: start-up reads "PATH" and "SZ" and says what to show.
  void ShowStatusLine(bool shown) { view_.SetStatusVisible(shown); }
  void UseNaturalIconSize() { view_.SetIconsNaturalSize(true); }

  // Groups and pages.
  void ShowGroupButtons();
  void LoadGroupList();
  void SelectGroupFromList(int index);  // index into the group list, 0-based
  void SelectGroupByButton(int k);
  void OpenPage(int k);
  void LoadPage(int first, int last);
  // The page shown, loaded again (icons at a new size after a DPI change): the group's page, or
  // the page of results while a search runs.
  void ReloadPage() {
    if (Searching()) {
      ShowSearchPage();
      return;
    }
    LoadPage(RecordNumber(1, current_page_), RecordNumber(kSlotsPerPage, current_page_));
  }
  void UpdatePageTabs();
  void ShowPageOfNewRecord();
  // Where the pictures of the slots come from. Until this is called they are made at once, on
  // this thread, from the shell icon cache. With a port that answers later, a page shows its
  // captions and a placeholder at once and each picture as it comes.
  void UseIconRequests(IconRequestPort& requests) { requests_ = &requests; }
  // A picture asked for earlier: it lands only when its slot still waits for it, on the page it
  // was asked for.
  void OnPictureReady(std::uint64_t generation, int slot, IconRef picture);
  // Whether the slot still shows the placeholder of a picture on its way.
  [[nodiscard]] bool SlotWaiting(int slot) const { return waiting_.at(slot - 1) != 0; }
  // Whether every picture of the page shown has come.
  [[nodiscard]] bool PageWhole() const;
  // Asks for the pictures of the pages before and after the one shown, to be made ahead; once
  // per page shown. The window calls it when the page is whole and nothing else waits.
  void PrepareNeighbours();
  // The highlight frame around a control where it is now, which it follows when the control is
  // placed elsewhere.
  void ShowBorder(LauncherControl control, int index);
  // The same frame in one colour, marking the keyboard's focus; the next ShowBorder gives it its
  // raised look again.
  void ShowFocusFrame(LauncherControl control, int index, Colour colour);
  bool FrameShowsFocus() const { return focus_colour_.has_value(); }
  void HideBorder();
  void ClearTabHighlight();

  // Mouse.
  void OnGroupButtonMouseMove(int k);
  void OnGroupButtonRightPress(int k);
  void OnSlotMouseMove(int slot);
  void OnSlotPress(int slot, PointerButton button, bool ctrl_only);
  void OnSlotRelease(int slot, PointerButton button);
  void OnCaptionPress(int slot, PointerButton button);
  void OnTabMouseMove(int k);
  void OnBackgroundMouseMove();
  // A button pressed on the window's empty area: the left one drags the window.
  void OnBackgroundPress(PointerButton button);
  // A button released over the empty area: the icon menu's entries follow the icon under the
  // pointer, and the right button opens that menu.
  void OnBackgroundRelease(PointerButton button);
  // Hovering over the group button of the group shown selects it again.
  void ClearLastHoveredGroupName() { last_hovered_group_name_.clear(); }

  // A click on a slot (press and release on the same slot).
  void LaunchSlot();
  // Which group and record slot `slot` shows now: a record of the group shown, or while a
  // search runs the match there. Hovering, pressing, launching and the icon menu all go by it.
  [[nodiscard]] SlotRecordRef SlotRecord(int slot) const;
  // Type-to-find. Typed text starts a search (a letter, a digit, Chinese) or adds to it; while it
  // runs the grid shows the matches of every group, best first, and the page tabs page through
  // them. Backspace takes the last character off; Esc, or emptying the query, ends the search
  // and shows the group and page shown before. A start from a result ends it too.
  [[nodiscard]] bool Searching() const { return search_.Active(); }
  const LauncherSearch& Search() const { return search_; }
  void OnSearchText(std::string_view typed);
  void OnSearchBackspace();
  void EndSearch();
  // The match Enter starts: the first of the page until the arrow keys move it.
  void PickMatch(int slot);
  void MovePick(int by);
  void LaunchPickedMatch() { LaunchSlotByKey(search_.Picked()); }
  void OpenPickedMatchMenu() { OpenIconMenuForSlot(search_.Picked()); }

  // The keyboard's ways to a slot of the page shown (or of the results). Each first takes the slot
  // as the one under the pointer and pressed (TakeSlotByKey), so the launch, the icon menu and the
  // editors act on it wherever the mouse was last; false for no such slot.
  bool TakeSlotByKey(int slot);
  // Enter: what a left click on the slot does, without the mouse's own steps (dragging).
  void LaunchSlotByKey(int slot);
  // The context-menu key: the icon menu of the slot, opened at the slot.
  void OpenIconMenuForSlot(int slot);
  // F2 and Delete: a command of the icon menu, run on the slot as the menu would.
  void RunCommandForSlot(LauncherCommand command, int slot);
  // The group's first page again (page tabs lead only to the pages after it).
  void ShowHomePage();
  // The target of a slot of the page shown; empty for an empty slot.
  std::string SlotTarget(int slot);
  // What a screen reader says of a slot beside its caption: its group and its target.
  std::string SlotDescription(int slot);
  // The icon menu's 以管理员身份运行: the pressed record, through the elevation prompt this once.
  void LaunchPressedAsAdministrator();
  // What the window does after a launch ("windows"), for a start made elsewhere (a whole group).
  void ApplyAfterLaunchRule();

  // Adding.
  // Icons are added to the group shown: a search running ends first, and an icon dropped on a
  // result goes to the first free slot, not over the match.
  void AddPath(const std::string& path) {
    EndSearch();
    adding_.AddPath(path);
  }
  void AddWebAddressText(const std::string& text) {
    EndSearch();
    adding_.AddWebAddressText(text);
  }
  void AddByDialog() {
    EndSearch();
    adding_.AddByDialog();
  }
  // A file the drop hook reports, one at a time.
  void OnDropHookFile(const std::string& path) {
    EndSearch();
    adding_.OnDropHookFile(path);
  }
  void OnFilesDropped(const std::vector<std::string>& paths) {
    EndSearch();
    adding_.OnFilesDropped(paths);
  }
  void OnTextDropped(const std::string& text) {
    EndSearch();
    adding_.OnTextDropped(text);
  }

  // Menus. A command nobody handles in the program's command table is shown disabled;
  // "添加图标" is the model's own. The table is the model's own until the program gives it one.
  void UseCommands(CommandTable& commands) { commands_ = &commands; }
  CommandTable& Commands() { return *commands_; }
  [[nodiscard]] bool CommandEnabled(LauncherCommand command) const;
  void RunCommand(LauncherCommand command);
  void EnableCommand(LauncherCommand command, bool enabled) { SetEnabled(command, enabled); }
  // What a menu item shows now: the two-step edits change their caption and check mark while
  // they wait for their destination.
  void SetMenuItem(LauncherCommand command, std::string caption, bool checked);
  [[nodiscard]] std::string MenuCaption(LauncherCommand command) const;
  [[nodiscard]] bool MenuChecked(LauncherCommand command) const;
  // Starting an icon drag with Ctrl held; nothing happens without it.
  void SetIconDragHandler(std::function<void()> handler) { start_icon_drag_ = std::move(handler); }

  // State, for the view, the editing commands and the editors that prefill from the grid.
  const std::string& CurrentGroup() const { return current_group_; }
  int CurrentGroupNumber() const { return current_group_number_; }
  int CurrentPage() const { return current_page_; }
  int GroupCount() const { return group_count_; }
  int HoverSlot() const { return hover_slot_; }
  int HoverRecord() const { return hover_record_; }
  const std::string& HoverPath() const { return hover_path_; }
  int PressedSlot() const { return pressed_slot_; }
  int PressedRecord() const { return pressed_record_; }
  int RightClickSlot() const { return right_click_slot_; }
  int RightClickRecord() const { return right_click_record_; }
  // The groups of the hovered, pressed and right-clicked records: the group shown, or the
  // match's own when the slot showed a search result.
  const std::string& HoverGroup() const { return OrShown(hover_group_); }
  const std::string& PressedGroup() const { return OrShown(pressed_group_); }
  const std::string& RightClickGroup() const { return OrShown(right_click_group_); }
  DropMode CurrentDropMode() const { return drop_mode_; }
  PendingEdit Pending() const { return pending_; }
  void SetPending(PendingEdit pending) { pending_ = pending; }
  const std::string& SlotCaption(int slot) const { return captions_.at(slot - 1); }
  const IconRef& SlotPicture(int slot) const { return pictures_.at(slot - 1); }
  const std::vector<std::string>& GroupListItems() const { return list_items_; }
  bool FrameVisible() const { return frame_visible_; }
  const HoverFrameLines& Frame() const { return frame_; }
  // Where the controls are now; proportional scaling moves them with PlaceControl.
  const LauncherPlaces& Places() const { return places_; }
  void PlaceControl(LauncherControl control, int index, const TwipsRect& place);
  IconStore& Store() { return store_; }
  ShellIconCache& Icons() { return ports_.icons; }
  // The ports and the host the model was made with, for the commands that plug into it.
  const LauncherPorts& Ports() const { return ports_; }
  LauncherHost& Host() { return host_; }

  // The pressed icon as the editors and commands take it.
  [[nodiscard]] IconSelection Selection();
  // Grid changes the editing commands make.
  void SetSlot(int slot, IconRef picture, const std::string& caption);
  void ClearSlot(int slot) { SetSlot(slot, nullptr, {}); }
  void ClearHoverPath() { SetHoverPath({}); }
  void ForgetRightClick() {
    right_click_record_ = right_click_slot_ = 0;
    right_click_group_.clear();
  }

 private:
  // The "TAVO" section of the settings file, read afresh at each use.
  Settings TavoSettings();
  std::string TargetOf(const SlotRecordRef& at);
  // The group shown when `match_group` is empty, else that one.
  const std::string& OrShown(const std::string& match_group) const {
    return match_group.empty() ? current_group_ : match_group;
  }
  // A match's group while searching, "" (the group shown) otherwise.
  std::string MatchGroupOf(const SlotRecordRef& at) const {
    return Searching() ? at.group : std::string();
  }
  void SetCurrentGroup(const std::string& name);
  // Records first_record.. in slots 1.., read from the file in one pass; the pictures of the
  // page shown before are no longer wanted.
  void ShowRecords(int first_record, int count);
  // A new page in the slots: the pictures asked for the one before are no longer wanted.
  void BeginPage(int first_record);
  // The records in slots 1.. (a slot with neither target nor caption shows nothing).
  void FillSlots(const std::vector<IconRecord>& records);
  // The search's page of matches in the slots, its pages on the tabs, the picked match framed.
  void ShowSearchPage();
  void ShowPicked();
  void ShowSearchStrip();
  // The query's matches again after the file changed, on the same page where it still exists.
  void RefreshSearch();
  // Ends a search without showing again what was shown before it: the user chose a group.
  void LeaveSearch();
  void SetHoverPath(std::string path);
  void SetEnabled(LauncherCommand command, bool enabled);
  void SlideOutOfSightAtEdge();
  // The pointer's state over slot s, as a mouse movement over it leaves it (the keyboard's
  // slot takes it too); returns what the slot shows.
  SlotRecordRef SetHover(int slot);
  // The press on slot s that every kind of press makes: the pressed slot and record, its target
  // and the menu items that follow them. True when the slot has a target.
  bool PressSlot(int slot);
  void EnableTargetCommands(bool has_target);
  // The press that completes a waiting copy, cut or swap on the pressed slot; false when none
  // waits.
  bool CompletePendingEdit();
  // The pressed record as the file holds it now; empty without one.
  IconRecord PressedRecordNow();
  void Launch(const IconRecord& record, bool as_administrator);
  // The after-launch steps that come before a start: minimise, tray or dock.
  void BeforeStart(const std::string& mode);

  LauncherPorts ports_;
  LauncherView& view_;
  LauncherHost& host_;
  IconStore store_;
  IconLaunch launch_{ports_.shell, ports_.windows, ports_.listing};
  LauncherAdding adding_{ports_, *this, host_};
  LauncherSearch search_{store_, ports_.profile};
  // What a search replaced, shown again when it ends.
  struct ShownBefore {
    std::string group;
    int group_number = 0;
    int page = 0;
  } before_search_;
  int strip_slot_ = 0;  // the slot of a result under the pointer; 0 for none

  std::string current_group_;
  int current_group_number_ = 0;
  int current_page_ = 0;
  int group_count_ = 0;
  int hover_slot_ = 0;
  int hover_record_ = 0;
  std::string hover_path_;
  int pressed_slot_ = 0;
  int pressed_record_ = 0;
  int right_click_slot_ = 0;
  int right_click_record_ = 0;
  // Set only from search results: the record's own group (see HoverGroup).
  std::string hover_group_;
  std::string pressed_group_;
  std::string right_click_group_;
  std::string last_hovered_group_name_;
  DropMode drop_mode_ = DropMode::None;
  PendingEdit pending_ = PendingEdit::None;

  ImmediateIconRequests own_requests_{ports_.icons};
  IconRequestPort* requests_ = &own_requests_;
  // Counts the pages shown; a slot waiting for its picture holds the count it was asked at.
  std::uint64_t generation_ = 0;
  std::array<std::uint64_t, kSlotsPerPage> waiting_{};
  int shown_first_record_ = 0;  // of the page shown; 0 before the first
  std::uint64_t prepared_generation_ = 0;
  std::array<IconRef, kSlotsPerPage> pictures_{};
  std::array<std::string, kSlotsPerPage> captions_{};
  std::array<std::string, kGroupButtonCount> button_captions_{};
  std::vector<std::string> list_items_;
  HoverFrameLines frame_;
  bool frame_visible_ = false;
  // The control the frame was last put around.
  std::optional<std::pair<LauncherControl, int>> framed_;
  // The colour of the frame while it marks the keyboard's focus.
  std::optional<Colour> focus_colour_;
  LauncherPlaces places_;

  CommandTable own_commands_;
  CommandTable* commands_ = &own_commands_;
  std::array<bool, static_cast<std::size_t>(LauncherCommand::Count_)> enabled_{};
  std::array<std::string, static_cast<std::size_t>(LauncherCommand::Count_)> menu_captions_{};
  std::array<bool, static_cast<std::size_t>(LauncherCommand::Count_)> menu_checked_{};
  std::function<void()> start_icon_drag_;
};

}  // namespace zevo
