#pragma once
// The launcher's share of the main window: group buttons, group list, page tabs, 32 icon slots
// with captions, the status line and the four lines of the highlight frame, laid out from the
// design twips at the window's DPI. It shows what the model says, and passes the mouse to the
// pointer rules (launcher/icon_pointer.h) as the cell under it.
//
// Only the group list is a child window; the group buttons, tabs, slots, captions, status line
// and frame are cells the main window draws itself. Under Wine every child window costs about
// as much to create and to paint as drawing the whole page, and there would be 89 of them.
// Assistive technology and UI tools see the cells through the window's accessible object.
#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "launcher/icon_drag.h"
#include "launcher/icon_pointer.h"
#include "launcher/launcher_keyboard.h"
#include "launcher/launcher_model.h"
#include "launcher/launcher_view.h"
#include "win32/toolkit/fonts.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/windowless_accessible.h"

namespace zevo {

class Win32ShellIcon;

class LauncherCells : public LauncherView, public KeyFocusView, private PointerWindow {
 public:
  enum class CellKind { Button, Slot, Caption, Tab, Status, Line };
  // One drawn cell: its place in client pixels and what it shows.
  struct Cell {
    CellKind kind = CellKind::Slot;
    int index = 0;  // 1-based within its kind (frame lines 0-3)
    RECT px{};
    bool visible = true;
    IconRef picture;
    std::wstring text;
    bool border = false;
    bool pressed = false;            // a group button held down
    COLORREF colour = RGB(0, 0, 0);  // a frame line's colour, a group button's back colour
  };
  // Control ids above `base`: the list base+20; the cells' accessible ids: group buttons
  // base+1..10, base+100... tabs, then slot and caption pairs, then the status line.
  static constexpr int kGroupButtonOffset = 0;
  static constexpr int kGroupListOffset = 20;
  static constexpr int kMenuOffset = 500;
  // The accessible id of the search's result ("找到 N 个"), listed only while a search runs.
  static constexpr int kSearchResultOffset = 175;

  LauncherCells(int id_base, Win32ShellIcon& icons);
  ~LauncherCells() override;
  // The pointer rules keep a reference to the cells as their window.
  LauncherCells(const LauncherCells&) = delete;
  LauncherCells& operator=(const LauncherCells&) = delete;

  // Places the cells on the main window; the group list is made when it is first shown.
  bool Create(HWND main_window);
  void SetModel(LauncherModel* model);
  // Places every control for the DPI and recreates the fonts.
  void Layout(UINT dpi);
  // The status line and the group list, each so many twips above the bottom of the inner area
  // from now on (the designed places until the first call).
  void PlaceAboveBottom(int status_line_twips, int group_list_twips);
  void SetGroupButtonsColour(COLORREF colour);
  // The main window's menu and control notifications; true when the id was ours.
  bool OnCommand(UINT id, UINT code);
  // Where a drag over the window is now, in client pixels: the hover rules of the mouse apply.
  void TrackDragPoint(POINT client);
  void ResetDragTracking();
  // Ctrl-dragging an icon: the drag the press starts, and its start.
  void SetIconDrag(IconDrag* drag);
  void BeginIconDrag();
  // The main window's paint, mouse and accessibility messages that concern the cells; nullopt
  // for the rest (the empty area's mouse belongs to other parts).
  std::optional<LRESULT> OnMainMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // LauncherView
  void SetTitle(const std::string& title) override;
  void SetGroupButton(int k, const std::string& caption, bool visible) override;
  void SetGroupList(const std::vector<std::string>& items, bool visible) override;
  void SelectGroupListItem(int index) override;
  void SetSlotPicture(int slot, const IconRef& picture) override;
  void SetSlotCaption(int slot, const std::string& caption) override;
  void SetSlotPressed(int slot, bool pressed) override;
  void SetTabVisible(int k, bool visible) override;
  void SetTabBorder(int k, bool border) override;
  void SetStatusBorder(bool border) override;
  void SetStatusText(const std::string& text) override;
  void SetStatusVisible(bool visible) override;
  void SetFrame(const HoverFrameLines& lines, bool visible) override;
  void SetIconsNaturalSize(bool natural) override;
  void SetPendingCursor(bool pending) override;
  void SetMoveCursor() override;
  void ShowIconMenu() override;
  void ShowIconMenuAt(int slot) override;
  void ShowGroupMenu() override;
  void SetSearchStrip(const std::optional<SearchStrip>& strip) override;
  const std::optional<SearchStrip>& Strip() const { return strip_; }

  // KeyFocusView
  void ShowKeyFocus(const KeyFocus& focus) override;
  // The keys of the launcher, made with the model.
  LauncherKeyboard* Keyboard() { return keyboard_.get(); }

  // The model's places, kept at every later layout (a DPI change included); the status line
  // and the group list also keep their distance above the bottom once PlaceAboveBottom was
  // called.
  void PlaceControl(LauncherControl control, int index, const TwipsRect& place) override;
  // Between these two, PlaceControl moves the controls all at once at the end, and the window
  // paints once instead of once per control.
  void BeginPlacing();
  void EndPlacing();

  const Cell& Slot(int s) const { return slots_.at(s - 1); }
  const Cell& Caption(int s) const { return captions_.at(s - 1); }
  const Cell& GroupButton(int k) const { return buttons_.at(k - 1); }
  const Cell& StatusLine() const { return status_; }
  // The highlight frame's lines: top, bottom, left, right.
  const Cell& FrameCell(int i) const { return lines_.at(i); }
  // From a Ctrl press on an icon until its drop or until the drag is cancelled.
  bool IconDragging() const { return pointer_ && pointer_->IconDragging(); }
  // 宋体 9 pt for captions and buttons, 10.5 pt bold for the page tabs.
  HFONT CaptionFont() { return fonts_.Get(FontSpec{"宋体", 9, false}); }
  HFONT TabFont() { return fonts_.Get(FontSpec{"宋体", 10.5, true}); }
  bool NaturalSize() const { return natural_size_; }
  UINT CurrentDpi() const { return dpi_; }

 private:
  // At the pointer, or at a point of the client area.
  void ShowMenu(bool icon_menu, std::optional<POINT> client_at = std::nullopt);
  // A key went down on the main window or in the group list: the launcher's keys, the
  // modifiers read as they were when the key was taken from the queue. True when it was ours.
  bool OnKey(WPARAM key, bool in_group_list);
  // The colour of the keyboard's frame: the system's highlight colour, which high-contrast
  // themes set too.
  static Colour FocusColour();
  // PointerWindow
  void CaptureMouse() override;
  void ReleaseMouse() override;
  bool HoldsMouse() override;
  void ShowGroupButtonPressed(int k, bool pressed) override;
  void ShowDragCursor(bool dragging) override;
  void RenewPendingCursor() override;
  void TakeKeyFocus() override;
  void Paint();
  void PaintCell(HDC dc, const Cell& cell);
  // The search strip in the status line's place.
  void PaintStrip(HDC dc, const RECT& rc);
  RECT StripRect() const;
  // Type-to-find's typed text; nullopt for what is not the search's.
  std::optional<LRESULT> OnTypedChar(wchar_t c);
  std::optional<LRESULT> OnImeComposition(LPARAM what);
  // The visible cell under a client point that takes the mouse (never a frame line).
  const Cell* CellAt(POINT client) const;
  // What lies under a client point for the pointer rules: a cell, a child window or the empty
  // area (outside the window too).
  PointerTarget TargetAt(POINT client) const;
  // A cell's area needs drawing again.
  void Redraw(const Cell& cell) const;
  void MoveCell(Cell& cell, const RECT& px);
  void SetCellVisible(Cell& cell, bool visible);
  void SetCellBorder(Cell& cell, bool border);
  void SetCellText(Cell& cell, const std::string& text);
  std::vector<WindowlessItem> AccessibleItems() const;
  // The cell's child id for accessibility clients; 0 for the frame lines, which are none.
  long AccessibleId(const Cell& cell) const;
  void Announce(const Cell& cell, DWORD event) const;
  void PlaceBottomControls();
  // A place in twips, moved to its distance above the bottom once PlaceAboveBottom was called
  // (the group list's distance or the status line's).
  TwipsRect AboveBottom(TwipsRect place, bool list) const;
  TwipsRect ListPlace() const;
  // The list's pixels for a place in twips.
  RECT ListPixels(const TwipsRect& place) const;
  // Every cell but the frame lines to its place at the current DPI.
  void PlaceCells();
  // Where the model has the controls; their design places without a model.
  const LauncherPlaces& Places() const;
  TwipsRect PlaceOf(const Cell& cell) const;
  static LRESULT CALLBACK ListKeys(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                   UINT_PTR id, DWORD_PTR self) noexcept;
  // Creates the group list where it belongs; false when it cannot be made.
  bool EnsureList();
  // Moves the group list, with the other controls when they are being placed all at once.
  void MoveList(const RECT& px);
  void PlaceFrameLine(int index, const FrameLine& line, bool visible);
  int Px(int twips) const;
  RECT PixelRect(const TwipsRect& r) const;

  int id_base_;
  Win32ShellIcon& icons_;
  LauncherModel* model_ = nullptr;
  HWND main_ = nullptr;
  UINT dpi_ = 96;
  std::array<Cell, 10> buttons_{};
  HWND list_ = nullptr;
  std::array<Cell, 10> tabs_{};
  std::array<Cell, 32> slots_{};
  std::array<Cell, 32> captions_{};
  Cell status_;
  std::array<Cell, 4> lines_{};
  FontCache fonts_;
  bool natural_size_ = false;
  bool pending_cursor_ = false;
  // Set while BeginPaint erases: the paint draws the background itself, off screen.
  bool erase_in_paint_ = false;
  IconDrag* icon_drag_ = nullptr;
  // Made with the model.
  std::unique_ptr<IconPointer> pointer_;
  std::unique_ptr<LauncherKeyboard> keyboard_;
  std::optional<KeyFocus> key_focus_;
  bool list_updating_ = false;
  std::optional<std::pair<int, int>> bottom_offsets_;
  HDWP batch_ = nullptr;
  bool placing_ = false;
  bool redraw_paused_ = false;  // drawing was switched off by BeginPlacing
  std::optional<SearchStrip> strip_;
  wchar_t high_surrogate_ = 0;  // the first half of a character typed as two
};

}  // namespace zevo
