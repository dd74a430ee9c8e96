// Where the launcher's cells go: their places in twips made pixels at the window's DPI, the
// group list (the one real child window), and the status line and list kept above the bottom.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>

#include <algorithm>

#include "core/units.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/launcher/launcher_cells.h"
#include "win32/toolkit/redraw.h"

namespace zevo {
namespace {

// A control already in place is left alone: a layout pass visits every control, and most of
// them have not moved.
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

}  // namespace

int LauncherCells::Px(int twips) const { return TwipsToPixels(twips, static_cast<int>(dpi_)); }

RECT LauncherCells::PixelRect(const TwipsRect& r) const {
  return {Px(r.left), Px(r.top), Px(r.Right()), Px(r.Bottom())};
}

void LauncherCells::PlaceCells() {
  for (Cell* cells : {buttons_.data(), tabs_.data()}) {
    for (int k = 0; k < 10; ++k) cells[k].px = PixelRect(PlaceOf(cells[k]));
  }
  for (int s = 0; s < 32; ++s) {
    slots_[s].px = PixelRect(PlaceOf(slots_[s]));
    captions_[s].px = PixelRect(PlaceOf(captions_[s]));
  }
  PlaceBottomControls();
  icons_.SetPixelSize(Px(SlotRect(1).width));
}

void LauncherCells::Layout(UINT dpi) {
  dpi_ = dpi ? dpi : 96;
  fonts_.SetDpi(dpi_);
  PlaceCells();
  if (list_) ::SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont()), TRUE);
  if (model_) SetFrame(model_->Frame(), model_->FrameVisible());
  if (main_) ::InvalidateRect(main_, nullptr, TRUE);
}

const LauncherPlaces& LauncherCells::Places() const {
  static const LauncherPlaces kDesign;
  return model_ ? model_->Places() : kDesign;
}

TwipsRect LauncherCells::PlaceOf(const Cell& cell) const {
  switch (cell.kind) {
    case CellKind::Button:
      return Places().Of(LauncherControl::GroupButton, cell.index);
    case CellKind::Tab:
      return Places().Of(LauncherControl::PageTab, cell.index);
    case CellKind::Slot:
      return Places().Of(LauncherControl::Slot, cell.index);
    case CellKind::Caption:
      return Places().Of(LauncherControl::Caption, cell.index);
    case CellKind::Status:
      return Places().Of(LauncherControl::StatusLine, 0);
    case CellKind::Line:
      break;
  }
  return {};
}

void LauncherCells::PlaceControl(LauncherControl control, int index, const TwipsRect& place) {
  switch (control) {
    case LauncherControl::GroupButton:
      MoveCell(buttons_.at(index - 1), PixelRect(place));
      return;
    case LauncherControl::PageTab:
      MoveCell(tabs_.at(index - 1), PixelRect(place));
      return;
    case LauncherControl::Slot:
      MoveCell(slots_.at(index - 1), PixelRect(place));
      return;
    case LauncherControl::Caption:
      MoveCell(captions_.at(index - 1), PixelRect(place));
      return;
    case LauncherControl::StatusLine:
      MoveCell(status_, PixelRect(AboveBottom(place, false)));
      return;
    case LauncherControl::GroupList:
      if (list_) MoveList(ListPixels(ListPlace()));
      return;
  }
}

void LauncherCells::MoveList(const RECT& r) {
  if (batch_) {
    batch_ =
        ::DeferWindowPos(batch_, list_, nullptr, r.left, r.top, std::max<int>(r.right - r.left, 1),
                         std::max<int>(r.bottom - r.top, 1), SWP_NOZORDER | SWP_NOACTIVATE);
    if (batch_) return;
  }
  MoveTo(list_, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

RECT LauncherCells::ListPixels(const TwipsRect& place) const {
  // A drop-down list's height includes its open list.
  const int left = Px(place.left), top = Px(place.top);
  return RECT{left, top, left + Px(place.width), top + Px(place.height) * 8};
}

bool LauncherCells::EnsureList() {
  if (list_) return true;
  if (!main_) return false;
  // Made when first shown: most users have ten groups or fewer and never see it, and under
  // Wine it costs as much to create as a whole window (its open list is one).
  const RECT r = ListPixels(ListPlace());
  list_ =
      ::CreateWindowExW(0, WC_COMBOBOXW, L"", WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, r.left,
                        r.top, r.right - r.left, r.bottom - r.top, main_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_base_ + kGroupListOffset)),
                        ::GetModuleHandleW(nullptr), nullptr);
  if (list_) {
    ::SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(CaptionFont()), FALSE);
    // Tab and the group keys lead out of the list as they lead out of the grid.
    ::SetWindowSubclass(list_, &LauncherCells::ListKeys, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  return list_ != nullptr;
}

LRESULT CALLBACK LauncherCells::ListKeys(HWND list, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR, DWORD_PTR self) noexcept {
  if (message == WM_KEYDOWN) {
    try {
      if (reinterpret_cast<LauncherCells*>(self)->OnKey(wparam, /*in_group_list=*/true)) return 0;
    } catch (...) {
      return 0;
    }
  }
  return ::DefSubclassProc(list, message, wparam, lparam);
}

void LauncherCells::BeginPlacing() {
  if (!main_ || placing_) return;
  placing_ = true;
  redraw_paused_ = PauseRedraw(main_);
  batch_ = list_ ? ::BeginDeferWindowPos(1) : nullptr;
}

void LauncherCells::EndPlacing() {
  if (!placing_) return;
  placing_ = false;
  if (batch_) ::EndDeferWindowPos(batch_);
  batch_ = nullptr;
  ResumeRedraw(main_, redraw_paused_);
  redraw_paused_ = false;
  ::RedrawWindow(main_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void LauncherCells::PlaceAboveBottom(int status_line_twips, int group_list_twips) {
  bottom_offsets_ = std::make_pair(status_line_twips, group_list_twips);
  // Every resize comes here: only these two move, the rest of the layout stays as it is.
  PlaceBottomControls();
}

TwipsRect LauncherCells::AboveBottom(TwipsRect place, bool list) const {
  if (!bottom_offsets_ || !main_) return place;
  // Kept at their distance above the bottom of the inner area, whatever its size.
  RECT client{};
  ::GetClientRect(main_, &client);
  const int inner_height = static_cast<int>(PixelsToTwips(client.bottom, static_cast<int>(dpi_)));
  place.top = inner_height - (list ? bottom_offsets_->second : bottom_offsets_->first);
  return place;
}

TwipsRect LauncherCells::ListPlace() const {
  return AboveBottom(Places().Of(LauncherControl::GroupList, 0), true);
}

void LauncherCells::PlaceBottomControls() {
  if (list_) MoveList(ListPixels(ListPlace()));
  MoveCell(status_, PixelRect(AboveBottom(PlaceOf(status_), false)));
}

}  // namespace zevo
