#include "win32/launcher/launcher_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include "core/units.h"
#include "launcher/launcher_menus.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/drawn_control.h"
#include "win32/toolkit/redraw.h"
#include "win32/toolkit/styled_button.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr wchar_t kCellClass[] = L"ZevoLauncherCell";

// What one cell shows. Text lives in the window text, so outside tools read captions as usual.
struct Cell {
  Win32LauncherView* view = nullptr;
  Win32LauncherView::CellKind kind = Win32LauncherView::CellKind::Slot;
  int index = 0;
  IconRef picture;
  bool border = false;
  COLORREF colour = RGB(0, 0, 0);
  HFONT font = nullptr;
};

Cell* CellOf(HWND hwnd) { return DrawnControlState<Cell>(hwnd); }

// Transparent look: the main window paints its background (colour now, a picture later) into
// the cell's area first.
void PaintParentBackground(HWND hwnd, HDC dc) {
  const HWND parent = ::GetParent(hwnd);
  POINT origin{0, 0};
  ::MapWindowPoints(hwnd, parent, &origin, 1);
  POINT old{};
  ::SetViewportOrgEx(dc, -origin.x, -origin.y, &old);
  ::SendMessageW(parent, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  ::SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

void PaintCell(HWND hwnd, Cell& cell) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  RECT rc;
  ::GetClientRect(hwnd, &rc);
  using Kind = Win32LauncherView::CellKind;
  if (cell.kind == Kind::Line) {
    HBRUSH brush = ::CreateSolidBrush(cell.colour);
    ::FillRect(dc, &rc, brush);
    ::DeleteObject(brush);
    ::EndPaint(hwnd, &ps);
    return;
  }
  PaintParentBackground(hwnd, dc);
  if (cell.kind == Kind::Slot) {
    if (HICON icon = IconHandleOf(cell.picture)) {
      int cx = rc.right, cy = rc.bottom;
      if (cell.view->NaturalSize()) {
        cx = cy =
            std::min<int>(MulDiv(32, static_cast<int>(cell.view->CurrentDpi()), 96), rc.right);
      }
      ::DrawIconEx(dc, 0, 0, icon, cx, cy, 0, nullptr, DI_NORMAL);
    }
  } else {
    wchar_t text[512]{};
    ::GetWindowTextW(hwnd, text, 512);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ old = cell.font ? ::SelectObject(dc, cell.font) : nullptr;
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
    format |= cell.kind == Kind::Status ? DT_LEFT | DT_PATH_ELLIPSIS : DT_CENTER | DT_END_ELLIPSIS;
    RECT text_rc = rc;
    ::DrawTextW(dc, text, -1, &text_rc, format);
    if (old) ::SelectObject(dc, old);
  }
  if (cell.border) {
    HBRUSH black = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    ::FrameRect(dc, &rc, black);
  }
  ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK CellProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    if (const auto handled = HandleDrawnControl<Cell>(hwnd, message, wparam, lparam, PaintCell))
      return *handled;
    Cell* cell = CellOf(hwnd);
    switch (message) {
      case WM_MOUSEMOVE:
      case WM_LBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONDOWN:
      case WM_RBUTTONUP:
        if (cell && cell->view)
          cell->view->OnCellMouse(cell->kind, cell->index, message, wparam, hwnd);
        return 0;
      case WM_NCHITTEST:
        // The highlight frame never takes the mouse from what it frames.
        if (cell && cell->kind == Win32LauncherView::CellKind::Line) return HTTRANSPARENT;
        break;
      default:
        break;
    }
  } catch (...) {
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

bool RegisterCellClass() { return RegisterDrawnControlClass(kCellClass, CellProc); }

// Created where it will stand: under Wine each move of a child window costs about as much as a
// third of creating it, and start-up creates 74 cells.
HWND CreateCell(HWND parent, int id, Cell initial, bool visible, RECT place = {0, 0, 1, 1}) {
  return ::CreateWindowExW(0, kCellClass, L"", WS_CHILD | (visible ? WS_VISIBLE : 0), place.left,
                           place.top, std::max<int>(place.right - place.left, 1),
                           std::max<int>(place.bottom - place.top, 1), parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                           ::GetModuleHandleW(nullptr), &initial);
}

void SetCellBorder(HWND hwnd, bool border) {
  Cell* cell = CellOf(hwnd);
  if (!cell || cell->border == border) return;
  cell->border = border;
  ::InvalidateRect(hwnd, nullptr, FALSE);
}

void SetText(HWND hwnd, const std::string& text) {
  const std::wstring wide = Wide(text);
  wchar_t current[512]{};
  ::GetWindowTextW(hwnd, current, 512);
  if (wide != current) ::SetWindowTextW(hwnd, wide.c_str());
}

// A control already in place is left alone: a layout pass visits every control, and most of
// them (all of them right after creation) have not moved.
void MoveTo(HWND hwnd, int x, int y, int w, int h) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  RECT now{};
  if (::GetWindowRect(hwnd, &now)) {
    ::MapWindowPoints(HWND_DESKTOP, ::GetParent(hwnd), reinterpret_cast<POINT*>(&now), 2);
    if (now.left == x && now.top == y && now.right - now.left == w && now.bottom - now.top == h)
      return;
  }
  ::SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

COLORREF ToColorref(Colour c) { return RGB(c.r, c.g, c.b); }

}  // namespace

Win32LauncherView::Win32LauncherView(int id_base, Win32ShellIcon& icons)
    : id_base_(id_base), icons_(icons) {}

Win32LauncherView::~Win32LauncherView() = default;

int Win32LauncherView::Px(int twips) const { return TwipsToPixels(twips, static_cast<int>(dpi_)); }

RECT Win32LauncherView::PixelRect(const TwipsRect& r) const {
  return {Px(r.left), Px(r.top), Px(r.Right()), Px(r.Bottom())};
}

bool Win32LauncherView::Create(HWND main_window) {
  main_ = main_window;
  if (!RegisterCellClass() || !RegisterStyledButtonClass()) return false;
  dpi_ = ::GetDpiForWindow(main_) ? ::GetDpiForWindow(main_) : 96;
  fonts_.SetDpi(dpi_);
  for (int k = 1; k <= 10; ++k) {
    buttons_[k - 1] = CreateStyledButton(main_, id_base_ + kGroupButtonOffset + k, L"",
                                         PixelRect(GroupButtonRect(k)),
                                         ToColorref(kGroupButtonBack), CaptionFont(), false);
  }
  list_ = ::CreateWindowExW(
      0, WC_COMBOBOXW, L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 1, 1, main_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_base_ + kGroupListOffset)),
      ::GetModuleHandleW(nullptr), nullptr);
  int id = id_base_ + 100;
  for (int k = 1; k <= 10; ++k) {
    tabs_[k - 1] = CreateCell(main_, id++, Cell{this, CellKind::Tab, k, nullptr, false, 0, nullptr},
                              false, PixelRect(PageTabRect(k)));
    ::SetWindowTextW(tabs_[k - 1], std::to_wstring(k).c_str());
  }
  for (int s = 1; s <= 32; ++s) {
    slots_[s - 1] =
        CreateCell(main_, id++, Cell{this, CellKind::Slot, s}, true, PixelRect(SlotRect(s)));
    captions_[s - 1] =
        CreateCell(main_, id++, Cell{this, CellKind::Caption, s}, true, PixelRect(CaptionRect(s)));
  }
  status_ = CreateCell(main_, id++, Cell{this, CellKind::Status, 0}, true);
  for (int i = 0; i < 4; ++i) {
    lines_[i] = CreateCell(main_, id++, Cell{this, CellKind::Line, i}, false);
  }
  // The frame lies over the slots it marks.
  for (HWND line : lines_)
    ::SetWindowPos(line, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Layout(dpi_);
  return true;
}

void Win32LauncherView::Layout(UINT dpi) {
  dpi_ = dpi ? dpi : 96;
  fonts_.SetDpi(dpi_);
  auto place = [this](HWND hwnd, const TwipsRect&) {
    if (!hwnd) return;
    const RECT r = PixelRect(PlaceOf(hwnd));
    MoveTo(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top);
  };
  auto set_font = [](HWND cell_hwnd, HFONT font) {
    if (Cell* cell = CellOf(cell_hwnd)) cell->font = font;
    ::InvalidateRect(cell_hwnd, nullptr, FALSE);
  };
  for (int k = 1; k <= 10; ++k) {
    place(buttons_[k - 1], GroupButtonRect(k));
    // A button keeps state of its own kind: its font goes through the message, never the cell.
    ::SendMessageW(buttons_[k - 1], WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont()), TRUE);
    place(tabs_[k - 1], PageTabRect(k));
    set_font(tabs_[k - 1], TabFont());
  }
  PlaceBottomControls();
  if (list_) ::SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont()), TRUE);
  for (int s = 1; s <= 32; ++s) {
    place(slots_[s - 1], SlotRect(s));
    place(captions_[s - 1], CaptionRect(s));
    set_font(captions_[s - 1], CaptionFont());
  }
  set_font(status_, CaptionFont());
  icons_.SetPixelSize(Px(SlotRect(1).width));
  if (model_) SetFrame(model_->Frame(), model_->FrameVisible());
  if (main_) ::InvalidateRect(main_, nullptr, TRUE);
}

std::vector<Win32LauncherView::NamedControl> Win32LauncherView::ScalableControls() const {
  std::vector<NamedControl> all;
  for (int k = 1; k <= 10; ++k) all.push_back({buttons_[k - 1], "GroupButton", k});
  all.push_back({list_, "GroupList", 0, true});
  for (int k = 1; k <= 10; ++k) all.push_back({tabs_[k - 1], "PageTab", k});
  for (int s = 1; s <= 32; ++s) {
    all.push_back({slots_[s - 1], "Slot", s});
    all.push_back({captions_[s - 1], "Caption", s});
  }
  all.push_back({status_, "StatusLine", 0});
  return all;
}

TwipsRect Win32LauncherView::DesignPlace(HWND control) const {
  for (int k = 1; k <= 10; ++k) {
    if (control == buttons_[k - 1]) return GroupButtonRect(k);
    if (control == tabs_[k - 1]) return PageTabRect(k);
  }
  for (int s = 1; s <= 32; ++s) {
    if (control == slots_[s - 1]) return SlotRect(s);
    if (control == captions_[s - 1]) return CaptionRect(s);
  }
  if (control == list_) return GroupListRect();
  if (control == status_) return StatusLineRect();
  return {};
}

TwipsRect Win32LauncherView::PlaceOf(HWND control) const {
  const auto it = placed_.find(control);
  return it != placed_.end() ? it->second : DesignPlace(control);
}

void Win32LauncherView::SetPlace(HWND control, const TwipsRect& place) {
  if (!control) return;
  // A resize step sends every control its place; most have not changed.
  const bool unchanged = PlaceOf(control) == place;
  placed_[control] = place;
  if (unchanged) return;
  if (control == list_) {
    // A drop-down list's height includes its open list.
    Move(list_, Px(place.left), Px(place.top), Px(place.width), Px(place.height) * 8);
    return;
  }
  const RECT r = PixelRect(place);
  Move(control, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Win32LauncherView::Move(HWND control, int x, int y, int width, int height) {
  if (batch_) {
    batch_ = ::DeferWindowPos(batch_, control, nullptr, x, y, std::max(width, 1),
                              std::max(height, 1), SWP_NOZORDER | SWP_NOACTIVATE);
    if (batch_) return;
  }
  MoveTo(control, x, y, width, height);
}

void Win32LauncherView::BeginPlacing() {
  if (!main_ || placing_) return;
  placing_ = true;
  redraw_paused_ = PauseRedraw(main_);
  batch_ = ::BeginDeferWindowPos(static_cast<int>(placed_.size()) + 80);
}

void Win32LauncherView::EndPlacing() {
  if (!placing_) return;
  placing_ = false;
  if (batch_) ::EndDeferWindowPos(batch_);
  batch_ = nullptr;
  ResumeRedraw(main_, redraw_paused_);
  redraw_paused_ = false;
  ::RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32LauncherView::PlaceAboveBottom(int status_line_twips, int group_list_twips) {
  bottom_offsets_ = std::make_pair(status_line_twips, group_list_twips);
  // Every resize comes here: only these two move, the rest of the layout stays as it is.
  PlaceBottomControls();
}

void Win32LauncherView::PlaceBottomControls() {
  TwipsRect list = PlaceOf(list_);
  TwipsRect status = PlaceOf(status_);
  if (bottom_offsets_) {
    // Kept at their distance above the bottom of the inner area, whatever its size.
    RECT client{};
    ::GetClientRect(main_, &client);
    const int inner_height = static_cast<int>(PixelsToTwips(client.bottom, static_cast<int>(dpi_)));
    status.top = inner_height - bottom_offsets_->first;
    list.top = inner_height - bottom_offsets_->second;
  }
  // A drop-down list's height includes its open list.
  if (list_) MoveTo(list_, Px(list.left), Px(list.top), Px(list.width), Px(list.height) * 8);
  if (status_) {
    const RECT r = PixelRect(status);
    MoveTo(status_, r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
}

void Win32LauncherView::SetGroupButtonsColour(COLORREF colour) {
  // Each button paints itself again; the transparent captions and status line already showed
  // the window's colour when it changed.
  for (HWND button : buttons_) SetStyledButtonColour(button, colour);
}

void Win32LauncherView::SetTitle(const std::string& title) {
  if (main_) ::SetWindowTextW(main_, Wide(title).c_str());
}

void Win32LauncherView::SetGroupButton(int k, const std::string& caption, bool visible) {
  HWND button = buttons_.at(k - 1);
  SetText(button, caption);
  ::ShowWindow(button, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32LauncherView::SetGroupList(const std::vector<std::string>& items, bool visible) {
  list_updating_ = true;
  ::SendMessageW(list_, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    ::SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  list_updating_ = false;
  ::ShowWindow(list_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32LauncherView::SelectGroupListItem(int index) {
  // Showing the selection only; the model runs the selection itself.
  list_updating_ = true;
  ::SendMessageW(list_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  list_updating_ = false;
}

void Win32LauncherView::SetSlotPicture(int slot, const IconRef& picture) {
  HWND hwnd = slots_.at(slot - 1);
  if (Cell* cell = CellOf(hwnd)) {
    if (cell->picture == picture) return;
    cell->picture = picture;
    ::InvalidateRect(hwnd, nullptr, FALSE);
  }
}

void Win32LauncherView::SetSlotCaption(int slot, const std::string& caption) {
  SetText(captions_.at(slot - 1), caption);
}

void Win32LauncherView::SetSlotPressed(int slot, bool pressed) {
  SetCellBorder(slots_.at(slot - 1), pressed);
}

void Win32LauncherView::SetTabVisible(int k, bool visible) {
  HWND tab = tabs_.at(k - 1);
  if ((::IsWindowVisible(tab) != FALSE) != visible)
    ::ShowWindow(tab, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32LauncherView::SetTabBorder(int k, bool border) { SetCellBorder(tabs_.at(k - 1), border); }

void Win32LauncherView::SetStatusBorder(bool border) { SetCellBorder(status_, border); }

void Win32LauncherView::SetStatusText(const std::string& text) { SetText(status_, text); }

void Win32LauncherView::SetStatusVisible(bool visible) {
  ::ShowWindow(status_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32LauncherView::PlaceFrameLine(int index, const FrameLine& line, bool visible) {
  HWND hwnd = lines_.at(index);
  if (Cell* cell = CellOf(hwnd)) {
    cell->colour = RGB(line.colour.r, line.colour.g, line.colour.b);
  }
  const int x1 = Px(std::min(line.x1, line.x2)), x2 = Px(std::max(line.x1, line.x2));
  const int y1 = Px(std::min(line.y1, line.y2)), y2 = Px(std::max(line.y1, line.y2));
  MoveTo(hwnd, x1, y1, x2 - x1 + 1, y2 - y1 + 1);
  ::ShowWindow(hwnd, visible ? SW_SHOWNA : SW_HIDE);
  ::InvalidateRect(hwnd, nullptr, FALSE);
}

void Win32LauncherView::SetFrame(const HoverFrameLines& lines, bool visible) {
  PlaceFrameLine(0, lines.top, visible);
  PlaceFrameLine(1, lines.bottom, visible);
  PlaceFrameLine(2, lines.left, visible);
  PlaceFrameLine(3, lines.right, visible);
}

void Win32LauncherView::SetIconsNaturalSize(bool natural) {
  natural_size_ = natural;
  for (HWND slot : slots_) ::InvalidateRect(slot, nullptr, FALSE);
}

void Win32LauncherView::SetPendingCursor(bool pending) {
  pending_cursor_ = pending;
  ::SetCursor(::LoadCursorW(nullptr, pending ? IDC_CROSS : IDC_ARROW));
}

void Win32LauncherView::SetMoveCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL)); }

void Win32LauncherView::ShowMenu(bool icon_menu) {
  if (!model_) return;
  UniqueMenu menu(::CreatePopupMenu());
  if (!menu) return;
  HMENU current = menu.get();
  HMENU submenu = nullptr;
  for (const MenuEntry& entry : icon_menu ? IconMenuEntries() : GroupMenuEntries()) {
    switch (entry.kind) {
      case MenuEntry::Separator:
        ::AppendMenuW(current, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntry::SubmenuBegin:
        submenu = ::CreatePopupMenu();
        ::AppendMenuW(menu.get(),
                      MF_POPUP | (model_->CommandEnabled(entry.command) ? MF_ENABLED : MF_GRAYED),
                      reinterpret_cast<UINT_PTR>(submenu), Wide(entry.caption).c_str());
        current = submenu;
        break;
      case MenuEntry::SubmenuEnd:
        current = menu.get();
        break;
      case MenuEntry::Item:
        // The two-step edits show their completion caption and a check mark while they wait.
        ::AppendMenuW(
            current,
            (model_->CommandEnabled(entry.command) ? MF_ENABLED : MF_GRAYED) |
                (model_->MenuChecked(entry.command) ? MF_CHECKED : MF_UNCHECKED),
            static_cast<UINT_PTR>(id_base_ + kMenuOffset + static_cast<int>(entry.command)),
            Wide(model_->MenuCaption(entry.command)).c_str());
        break;
    }
  }
  POINT at{};
  ::GetCursorPos(&at);
  const int chosen = static_cast<int>(::TrackPopupMenu(
      menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, main_, nullptr));
  if (chosen >= id_base_ + kMenuOffset &&
      chosen < id_base_ + kMenuOffset + static_cast<int>(LauncherCommand::Count_)) {
    model_->RunCommand(static_cast<LauncherCommand>(chosen - id_base_ - kMenuOffset));
  }
}

void Win32LauncherView::ShowIconMenu() { ShowMenu(true); }
void Win32LauncherView::ShowGroupMenu() { ShowMenu(false); }

bool Win32LauncherView::OnCommand(UINT id, UINT code) {
  if (!model_) return false;
  const int offset = static_cast<int>(id) - id_base_;
  if (offset >= kGroupButtonOffset + 1 && offset <= kGroupButtonOffset + 10) {
    const int k = offset - kGroupButtonOffset;
    if (code == BN_CLICKED) model_->SelectGroupByButton(k);
    if (code == kStyledButtonMouseMove) model_->OnGroupButtonMouseMove(k);
    if (code == kStyledButtonRightPress) model_->OnGroupButtonRightPress(k);
    return true;
  }
  if (offset == kGroupListOffset) {
    if (code == CBN_SELCHANGE && !list_updating_) {
      model_->SelectGroupFromList(static_cast<int>(::SendMessageW(list_, CB_GETCURSEL, 0, 0)));
    }
    return true;
  }
  if (offset >= kMenuOffset && offset < kMenuOffset + static_cast<int>(LauncherCommand::Count_)) {
    model_->RunCommand(static_cast<LauncherCommand>(offset - kMenuOffset));
    return true;
  }
  return false;
}

void Win32LauncherView::OnCellMouse(CellKind kind, int index, UINT message, WPARAM keys,
                                    HWND cell) {
  if (!model_) return;
  if (icon_dragging_ && icon_drag_ && (message == WM_MOUSEMOVE || message == WM_LBUTTONUP)) {
    OnIconDragMouse(message);
    return;
  }
  if (message == WM_MOUSEMOVE && pending_cursor_) ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
  switch (kind) {
    case CellKind::Slot:
      if (message == WM_MOUSEMOVE) model_->OnSlotMouseMove(index);
      if (message == WM_LBUTTONDOWN) {
        const bool ctrl_only =
            (keys & MK_CONTROL) && !(keys & MK_SHIFT) && ::GetKeyState(VK_MENU) >= 0;
        pressed_slot_ = index;
        ::SetCapture(cell);
        model_->OnSlotPress(index, PointerButton::Left, ctrl_only);
        // Moving the window or starting an icon drag took the capture; no click follows.
        if (::GetCapture() != cell) pressed_slot_ = 0;
      }
      if (message == WM_LBUTTONUP) {
        const bool click = pressed_slot_ == index;
        pressed_slot_ = 0;
        if (::GetCapture() == cell) ::ReleaseCapture();
        model_->OnSlotRelease(index, PointerButton::Left);
        POINT at;
        ::GetCursorPos(&at);
        RECT rc;
        ::GetWindowRect(cell, &rc);
        if (click && ::PtInRect(&rc, at)) model_->LaunchSlot();
      }
      if (message == WM_RBUTTONDOWN) model_->OnSlotPress(index, PointerButton::Right, false);
      break;
    case CellKind::Caption:
      if (message == WM_LBUTTONDOWN) model_->OnCaptionPress(index, PointerButton::Left);
      break;
    case CellKind::Tab:
      if (message == WM_MOUSEMOVE) model_->OnTabMouseMove(index);
      if (message == WM_LBUTTONUP) model_->OpenPage(index);
      break;
    case CellKind::Status:
    case CellKind::Line:
      break;
  }
}

void Win32LauncherView::TrackDragPoint(POINT client) {
  if (!model_ || !main_) return;
  HWND under = ::ChildWindowFromPointEx(main_, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  if (under == drag_hover_) return;
  drag_hover_ = under;
  for (int s = 1; s <= 32; ++s) {
    if (slots_[s - 1] == under) {
      model_->OnSlotMouseMove(s);
      return;
    }
  }
  if (under == main_ || under == nullptr) model_->OnBackgroundMouseMove();
}

void Win32LauncherView::BeginIconDrag() {
  // The press gave the source slot the mouse capture; it keeps it until the drop, so every move
  // and the release come back here wherever the pointer is. No click follows a drag.
  pressed_slot_ = 0;
  icon_dragging_ = true;
  ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
}

void Win32LauncherView::OnIconDragMouse(UINT message) {
  POINT at{};
  ::GetCursorPos(&at);
  ::ScreenToClient(main_, &at);
  HWND under = ::ChildWindowFromPointEx(main_, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
  int slot = 0;
  for (int s = 1; s <= 32; ++s) {
    if (slots_[s - 1] == under) slot = s;
  }
  const bool background = under == main_ || under == nullptr;
  if (message == WM_MOUSEMOVE) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL));
    if (slot) icon_drag_->DragOverSlot(slot);
    if (background) icon_drag_->DragOverBackground();
    return;
  }
  icon_dragging_ = false;
  ::ReleaseCapture();
  if (slot) {
    icon_drag_->DragOverSlot(slot);
    icon_drag_->DropOnSlot(slot);
  } else if (background) {
    icon_drag_->DropOnBackground();
  }
  // Over a caption, a tab or a group button the drop has no effect.
}

}  // namespace zevo
