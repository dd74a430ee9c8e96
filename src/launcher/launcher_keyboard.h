#pragma once
// The launcher from the keyboard: a focus that moves over the 32 slots of the page, turning the
// page at its edges, over the group buttons and into the group list; keys that turn pages and
// switch groups; and the keys that act on the focused icon as the mouse acts on the icon under
// it. Every key is a row of one table (key, modifiers, where the focus is → handler); the window
// forwards its key-down messages and draws the frame the model shows.
#include <optional>
#include <span>

#include "launcher/launcher_model.h"

namespace zevo {

// Windows' virtual-key codes of the keys the launcher answers; key messages carry them as they
// are on every keyboard layout.
namespace launcher_keys {
inline constexpr int kBackspace = 0x08;
inline constexpr int kTab = 0x09;
inline constexpr int kEnter = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kSpace = 0x20;
inline constexpr int kPageUp = 0x21;
inline constexpr int kPageDown = 0x22;
inline constexpr int kEnd = 0x23;
inline constexpr int kHome = 0x24;
inline constexpr int kLeft = 0x25;
inline constexpr int kUp = 0x26;
inline constexpr int kRight = 0x27;
inline constexpr int kDown = 0x28;
inline constexpr int kDelete = 0x2E;
inline constexpr int kDigit1 = 0x31;  // '1'; '2'..'9' follow
inline constexpr int kApps = 0x5D;    // the context-menu key
inline constexpr int kF2 = 0x71;
inline constexpr int kF10 = 0x79;
// The modifier keys held, as bits: Shift 1, Ctrl 2, Alt 4.
inline constexpr int kShift = 1;
inline constexpr int kCtrl = 2;
inline constexpr int kAlt = 4;
}  // namespace launcher_keys

// Where the keyboard's focus is: a slot of the page (1..32), a group button (1..10) or the
// group list.
enum class KeyFocusPlace { Slot, GroupButton, GroupList };
struct KeyFocus {
  KeyFocusPlace place = KeyFocusPlace::Slot;
  int index = 0;
  bool operator==(const KeyFocus&) const = default;
};

// What the keyboard asks of the window beyond the frame the model shows.
class KeyFocusView {
 public:
  virtual ~KeyFocusView() = default;
  // The focus is here now, or what it is on changed (another page, another group): assistive
  // technology hears of it, and the group list takes the keys itself.
  virtual void ShowKeyFocus(const KeyFocus& focus) = 0;
};

class LauncherKeyboard {
 public:
  // `focus_colour` is the colour of the frame around the focused slot or button.
  LauncherKeyboard(LauncherModel& model, KeyFocusView& view, Colour focus_colour);

  // A key went down on the main window with the modifiers held; false when the key is not the
  // launcher's (the window lets the system have it).
  bool OnKeyDown(int key, int modifiers);
  // A key went down in the group list; false leaves it to the list.
  bool OnGroupListKey(int key, int modifiers);
  // The focus, once a key has shown it; nothing before.
  const std::optional<KeyFocus>& Focus() const { return focus_; }
  void SetFocusColour(Colour colour) { colour_ = colour; }

  // The handlers the table's rows run; `arg` is the row's own value.
  void Move(int direction);
  void GoHome(int);
  void GoEnd(int);
  void TurnPage(int delta);
  void NextGroup(int delta);
  void PickGroup(int k);
  void Activate(int);
  void OpenMenu(int);
  void RunOnSlot(int command);
  void Cycle(int delta);
  // While a search runs the grid's keys act on the results: the picked match (the one Enter
  // starts), the results' pages, and the query itself.
  void MovePick(int by);
  void PickEdge(int last);
  void TurnResultsPage(int delta);
  void StartPicked(int);
  void OpenPickedMenu(int);
  void RunOnPicked(int command);
  void EraseQuery(int);
  void EndSearch(int);

  // Search rows come first while a search runs; the others apply as they do without one.
  enum class Area { Any, Grid, Buttons, List, Search };
  struct KeyRow {
    Area area = Area::Any;
    int key = 0;
    int modifiers = 0;
    void (LauncherKeyboard::*run)(int) = nullptr;
    int arg = 0;
  };
  static std::span<const KeyRow> Keys();

 private:
  bool Dispatch(Area area, int key, int modifiers);
  Area CurrentArea() const;
  // The last page that has records (the page tabs the group shows), 0 for the home page only.
  int LastPage();
  int GroupIndex() const;  // 1-based; 0 when the group shown is none of the list's
  int ButtonCount() const;
  bool ListShown() const;
  // Shows the page, without a focus change: the home page too.
  void OpenPage(int page);
  // Puts the focus on a slot and shows it.
  void FocusSlot(int slot);
  void FocusButton(int k);
  // Shows the focus where it is: the frame in the focus colour and the window's notice.
  void Show();
  // The focus on the grid, shown; false when it was not shown before (the key then only shows
  // where the focus is).
  bool OnShownSlot();

  LauncherModel& model_;
  KeyFocusView& view_;
  Colour colour_;
  std::optional<KeyFocus> focus_;
  int last_slot_ = 1;  // where the focus comes back to the grid
};

}  // namespace zevo
