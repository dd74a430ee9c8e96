#include "launcher/launcher_keyboard.h"

#include <algorithm>
#include <array>

namespace zevo {
namespace {

using K = LauncherKeyboard;
using Area = LauncherKeyboard::Area;
namespace k = launcher_keys;

enum Direction { kToLeft, kToRight, kToTop, kToBottom };
constexpr int kColumns = 8;
constexpr int kRows = kSlotsPerPage / kColumns;

constexpr int Index(LauncherCommand command) { return static_cast<int>(command); }

constexpr K::KeyRow Row(Area area, int key, int modifiers, void (K::*run)(int), int arg = 0) {
  return K::KeyRow{area, key, modifiers, run, arg};
}

constexpr std::array kKeyRows = {
    // The results of a search, while it runs.
    Row(Area::Search, k::kBackspace, 0, &K::EraseQuery),
    Row(Area::Search, k::kEscape, 0, &K::EndSearch),
    Row(Area::Search, k::kEnter, 0, &K::StartPicked),
    Row(Area::Search, k::kLeft, 0, &K::MovePick, -1),
    Row(Area::Search, k::kRight, 0, &K::MovePick, 1),
    Row(Area::Search, k::kUp, 0, &K::MovePick, -kColumns),
    Row(Area::Search, k::kDown, 0, &K::MovePick, kColumns),
    Row(Area::Search, k::kHome, 0, &K::PickEdge, 0),
    Row(Area::Search, k::kEnd, 0, &K::PickEdge, 1),
    Row(Area::Search, k::kPageUp, 0, &K::TurnResultsPage, -1),
    Row(Area::Search, k::kPageDown, 0, &K::TurnResultsPage, 1),
    Row(Area::Search, k::kApps, 0, &K::OpenPickedMenu),
    Row(Area::Search, k::kF10, k::kShift, &K::OpenPickedMenu),
    Row(Area::Search, k::kF2, 0, &K::RunOnPicked, Index(LauncherCommand::ModifyIcon)),
    Row(Area::Search, k::kDelete, 0, &K::RunOnPicked, Index(LauncherCommand::DeleteIcon)),
    // Wherever the focus is.
    Row(Area::Any, k::kTab, 0, &K::Cycle, 1),
    Row(Area::Any, k::kTab, k::kShift, &K::Cycle, -1),
    Row(Area::Any, k::kTab, k::kCtrl, &K::NextGroup, 1),
    Row(Area::Any, k::kTab, k::kCtrl | k::kShift, &K::NextGroup, -1),
    Row(Area::Any, k::kDigit1 + 0, k::kCtrl, &K::PickGroup, 1),
    Row(Area::Any, k::kDigit1 + 1, k::kCtrl, &K::PickGroup, 2),
    Row(Area::Any, k::kDigit1 + 2, k::kCtrl, &K::PickGroup, 3),
    Row(Area::Any, k::kDigit1 + 3, k::kCtrl, &K::PickGroup, 4),
    Row(Area::Any, k::kDigit1 + 4, k::kCtrl, &K::PickGroup, 5),
    Row(Area::Any, k::kDigit1 + 5, k::kCtrl, &K::PickGroup, 6),
    Row(Area::Any, k::kDigit1 + 6, k::kCtrl, &K::PickGroup, 7),
    Row(Area::Any, k::kDigit1 + 7, k::kCtrl, &K::PickGroup, 8),
    Row(Area::Any, k::kDigit1 + 8, k::kCtrl, &K::PickGroup, 9),
    // The icon grid.
    Row(Area::Grid, k::kLeft, 0, &K::Move, kToLeft),
    Row(Area::Grid, k::kRight, 0, &K::Move, kToRight),
    Row(Area::Grid, k::kUp, 0, &K::Move, kToTop),
    Row(Area::Grid, k::kDown, 0, &K::Move, kToBottom),
    Row(Area::Grid, k::kHome, 0, &K::GoHome),
    Row(Area::Grid, k::kEnd, 0, &K::GoEnd),
    Row(Area::Grid, k::kPageUp, 0, &K::TurnPage, -1),
    Row(Area::Grid, k::kPageDown, 0, &K::TurnPage, 1),
    Row(Area::Grid, k::kEnter, 0, &K::Activate),
    Row(Area::Grid, k::kApps, 0, &K::OpenMenu),
    Row(Area::Grid, k::kF10, k::kShift, &K::OpenMenu),
    Row(Area::Grid, k::kF2, 0, &K::RunOnSlot, Index(LauncherCommand::ModifyIcon)),
    Row(Area::Grid, k::kDelete, 0, &K::RunOnSlot, Index(LauncherCommand::DeleteIcon)),
    // The group buttons.
    Row(Area::Buttons, k::kLeft, 0, &K::Move, kToLeft),
    Row(Area::Buttons, k::kRight, 0, &K::Move, kToRight),
    Row(Area::Buttons, k::kHome, 0, &K::GoHome),
    Row(Area::Buttons, k::kEnd, 0, &K::GoEnd),
    Row(Area::Buttons, k::kEnter, 0, &K::Activate),
    Row(Area::Buttons, k::kSpace, 0, &K::Activate),
    Row(Area::Buttons, k::kApps, 0, &K::OpenMenu),
    Row(Area::Buttons, k::kF10, k::kShift, &K::OpenMenu),
};

}  // namespace

std::span<const LauncherKeyboard::KeyRow> LauncherKeyboard::Keys() { return kKeyRows; }

LauncherKeyboard::LauncherKeyboard(LauncherModel& model, KeyFocusView& view, Colour focus_colour)
    : model_(model), view_(view), colour_(focus_colour) {}

LauncherKeyboard::Area LauncherKeyboard::CurrentArea() const {
  if (!focus_) return Area::Grid;
  switch (focus_->place) {
    case KeyFocusPlace::Slot:
      return Area::Grid;
    case KeyFocusPlace::GroupButton:
      return Area::Buttons;
    case KeyFocusPlace::GroupList:
      return Area::List;
  }
  return Area::Grid;
}

bool LauncherKeyboard::Dispatch(Area area, int key, int modifiers) {
  if (model_.Searching() && area != Area::List) {
    for (const KeyRow& row : kKeyRows) {
      if (row.area != Area::Search || row.key != key || row.modifiers != modifiers) continue;
      (this->*row.run)(row.arg);
      return true;
    }
  }
  for (const KeyRow& row : kKeyRows) {
    if (row.area == Area::Search) continue;
    if (row.key != key || row.modifiers != modifiers) continue;
    if (row.area != Area::Any && row.area != area) continue;
    (this->*row.run)(row.arg);
    return true;
  }
  return false;
}

bool LauncherKeyboard::OnKeyDown(int key, int modifiers) {
  // Keys on the window itself: the list has let the focus go (a click on the grid took it).
  if (focus_ && focus_->place == KeyFocusPlace::GroupList)
    focus_ = KeyFocus{KeyFocusPlace::Slot, last_slot_};
  return Dispatch(CurrentArea(), key, modifiers);
}

bool LauncherKeyboard::OnGroupListKey(int key, int modifiers) {
  focus_ = KeyFocus{KeyFocusPlace::GroupList, 0};
  return Dispatch(Area::List, key, modifiers);
}

// ---- where things are ----------------------------------------------------------------------

int LauncherKeyboard::LastPage() {
  const std::string& group = model_.CurrentGroup();
  if (group.empty()) return 0;
  // A page tab k shows from 32k records on (a full home page offers the next page).
  return std::clamp(model_.Store().RecordCount(group) / kSlotsPerPage, 0, kPageTabCount);
}

int LauncherKeyboard::GroupIndex() const {
  const auto& groups = model_.GroupListItems();
  const auto it = std::find(groups.begin(), groups.end(), model_.CurrentGroup());
  return it == groups.end() ? 0 : static_cast<int>(it - groups.begin()) + 1;
}

int LauncherKeyboard::ButtonCount() const {
  return std::clamp(model_.GroupCount(), 0, kGroupButtonCount);
}

bool LauncherKeyboard::ListShown() const {
  return static_cast<int>(model_.GroupListItems().size()) > kGroupButtonCount;
}

void LauncherKeyboard::OpenPage(int page) {
  if (page == 0) {
    model_.ShowHomePage();
  } else {
    model_.OpenPage(page);
  }
}

// ---- showing the focus ---------------------------------------------------------------------

void LauncherKeyboard::Show() {
  if (!focus_) return;
  switch (focus_->place) {
    case KeyFocusPlace::Slot:
      model_.ShowFocusFrame(LauncherControl::Slot, focus_->index, colour_);
      break;
    case KeyFocusPlace::GroupButton:
      model_.ShowFocusFrame(LauncherControl::GroupButton, focus_->index, colour_);
      break;
    case KeyFocusPlace::GroupList:
      // The list draws its own focus.
      if (model_.FrameVisible()) model_.HideBorder();
      break;
  }
  view_.ShowKeyFocus(*focus_);
}

void LauncherKeyboard::FocusSlot(int slot) {
  last_slot_ = std::clamp(slot, 1, kSlotsPerPage);
  focus_ = KeyFocus{KeyFocusPlace::Slot, last_slot_};
  Show();
}

void LauncherKeyboard::FocusButton(int k) {
  focus_ = KeyFocus{KeyFocusPlace::GroupButton, std::clamp(k, 1, std::max(1, ButtonCount()))};
  Show();
}

bool LauncherKeyboard::OnShownSlot() {
  if (focus_ && focus_->place == KeyFocusPlace::Slot) return true;
  FocusSlot(last_slot_);
  return false;
}

// ---- handlers ------------------------------------------------------------------------------

void LauncherKeyboard::Move(int direction) {
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    const int k = focus_->index + (direction == kToRight ? 1 : -1);
    if (k >= 1 && k <= ButtonCount()) FocusButton(k);
    return;
  }
  if (!OnShownSlot()) return;
  const int slot = focus_->index;
  const int column = (slot - 1) % kColumns;
  const int row = (slot - 1) / kColumns;
  const int page = model_.CurrentPage();
  switch (direction) {
    case kToLeft:
      if (column > 0) {
        FocusSlot(slot - 1);
      } else if (page > 0) {
        // Past the page's left edge: the last column of the page before.
        OpenPage(page - 1);
        FocusSlot(row * kColumns + kColumns);
      }
      return;
    case kToRight:
      if (column < kColumns - 1) {
        FocusSlot(slot + 1);
      } else if (page < LastPage()) {
        OpenPage(page + 1);
        FocusSlot(row * kColumns + 1);
      }
      return;
    case kToTop:
      if (row > 0) FocusSlot(slot - kColumns);
      return;
    case kToBottom:
      if (row < kRows - 1) FocusSlot(slot + kColumns);
      return;
    default:
      return;
  }
}

void LauncherKeyboard::GoHome(int) {
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    FocusButton(1);
    return;
  }
  if (model_.CurrentPage() != 0) OpenPage(0);
  FocusSlot(1);
}

void LauncherKeyboard::GoEnd(int) {
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    FocusButton(ButtonCount());
    return;
  }
  const std::string& group = model_.CurrentGroup();
  const int count = group.empty() ? 0 : model_.Store().RecordCount(group);
  if (count < 1) {
    if (model_.CurrentPage() != 0) OpenPage(0);
    FocusSlot(1);
    return;
  }
  const int last = std::min(count, kRecordsPerGroup);
  const int page = std::min((last - 1) / kSlotsPerPage, kPageTabCount);
  if (page != model_.CurrentPage()) OpenPage(page);
  FocusSlot(last - page * kSlotsPerPage);
}

void LauncherKeyboard::TurnPage(int delta) {
  const int page = model_.CurrentPage() + delta;
  if (page < 0 || page > LastPage()) {
    (void)OnShownSlot();
    return;
  }
  OpenPage(page);
  // The same slot, on another page: told again, it shows another icon.
  if (!focus_ || focus_->place != KeyFocusPlace::Slot)
    focus_ = KeyFocus{KeyFocusPlace::Slot, last_slot_};
  Show();
}

void LauncherKeyboard::NextGroup(int delta) {
  const int count = model_.GroupCount();
  if (count < 1) return;
  // From the last group on to the first, as tabs do; from none on to the first.
  const int now = GroupIndex();
  const int next = now == 0 ? 1 : ((now - 1 + delta) % count + count) % count + 1;
  PickGroup(next);
}

void LauncherKeyboard::PickGroup(int k) {
  if (k < 1 || k > model_.GroupCount()) return;
  model_.SelectGroupByButton(k);
  // Another group's icons: the grid's focus starts again at the first.
  last_slot_ = 1;
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    FocusButton(std::min(k, kGroupButtonCount));
  } else if (focus_ && focus_->place == KeyFocusPlace::GroupList) {
    Show();
  } else {
    FocusSlot(1);
  }
}

void LauncherKeyboard::Activate(int) {
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    PickGroup(focus_->index);
    return;
  }
  if (!OnShownSlot()) return;
  model_.LaunchSlotByKey(focus_->index);
}

void LauncherKeyboard::OpenMenu(int) {
  if (focus_ && focus_->place == KeyFocusPlace::GroupButton) {
    model_.OnGroupButtonRightPress(focus_->index);
    return;
  }
  if (!OnShownSlot()) return;
  model_.OpenIconMenuForSlot(focus_->index);
}

void LauncherKeyboard::RunOnSlot(int command) {
  if (!OnShownSlot()) return;
  const int slot = focus_->index;
  model_.RunCommandForSlot(static_cast<LauncherCommand>(command), slot);
  // A deleted icon takes the frame with it; the focus stays on its slot.
  if (focus_ && focus_->place == KeyFocusPlace::Slot && focus_->index == slot) Show();
}

void LauncherKeyboard::MovePick(int by) { model_.MovePick(by); }

void LauncherKeyboard::PickEdge(int last) {
  // The pick stops at the last match of the page.
  model_.PickMatch(last ? kSlotsPerPage : 1);
}

void LauncherKeyboard::TurnResultsPage(int delta) {
  // Tab k shows the results' page k - 1; past either end nothing changes.
  model_.OpenPage(model_.Search().Page() + 1 + delta);
}

void LauncherKeyboard::StartPicked(int) { model_.LaunchPickedMatch(); }

void LauncherKeyboard::OpenPickedMenu(int) { model_.OpenPickedMatchMenu(); }

void LauncherKeyboard::RunOnPicked(int command) {
  model_.RunCommandForSlot(static_cast<LauncherCommand>(command), model_.Search().Picked());
}

void LauncherKeyboard::EraseQuery(int) { model_.OnSearchBackspace(); }

void LauncherKeyboard::EndSearch(int) { model_.EndSearch(); }

void LauncherKeyboard::Cycle(int delta) {
  // The grid, the group buttons and the group list, where there are any, in a ring.
  std::array<Area, 3> ring{};
  int size = 0;
  ring[size++] = Area::Grid;
  if (ButtonCount() > 0) ring[size++] = Area::Buttons;
  if (ListShown()) ring[size++] = Area::List;
  const Area now = focus_ ? CurrentArea() : Area::Grid;
  int at = 0;
  for (int i = 0; i < size; ++i) {
    if (ring[i] == now) at = i;
  }
  // The first Tab shows the focus where it is.
  const Area next = focus_ ? ring[((at + delta) % size + size) % size] : Area::Grid;
  switch (next) {
    case Area::Grid:
      FocusSlot(last_slot_);
      return;
    case Area::Buttons: {
      const int k = model_.CurrentGroupNumber();
      const int group = GroupIndex();
      FocusButton(group >= 1 && group <= kGroupButtonCount ? group : std::max(k, 1));
      return;
    }
    case Area::List:
      focus_ = KeyFocus{KeyFocusPlace::GroupList, 0};
      Show();
      return;
    case Area::Any:
      return;
  }
}

}  // namespace zevo
