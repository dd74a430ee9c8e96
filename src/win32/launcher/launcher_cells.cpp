#include "win32/launcher/launcher_cells.h"

#include <commctrl.h>
#include <imm.h>
#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "core/units.h"
#include "launcher/launcher_menus.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/popup_menu.h"
#include "win32/toolkit/redraw.h"
#include "win32/toolkit/styled_button.h"
#include "win32/toolkit/system_library.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

RECT WithSize(int x, int y, int w, int h) {
  return RECT{x, y, x + std::max(w, 1), y + std::max(h, 1)};
}

constexpr int kSlotsPerRow = 8;

// A live region's change (Windows 8 on); older readers hear the name change sent with it.
constexpr DWORD kLiveRegionChanged = 0x8019;

// What the input method has just composed: the text the user chose. imm32 is looked up at the
// first composition, not loaded at every start.
std::wstring ComposedText(HWND window) {
  using GetContext = HIMC(WINAPI*)(HWND);
  using GetString = LONG(WINAPI*)(HIMC, DWORD, LPVOID, DWORD);
  using ReleaseContext = BOOL(WINAPI*)(HWND, HIMC);
  static const HMODULE imm = LoadSystemLibrary(L"imm32.dll");
  static const auto get_context = LookupFunction<GetContext>(imm, "ImmGetContext");
  static const auto get_string = LookupFunction<GetString>(imm, "ImmGetCompositionStringW");
  static const auto release_context = LookupFunction<ReleaseContext>(imm, "ImmReleaseContext");
  if (!get_context || !get_string || !release_context) return {};
  const HIMC context = get_context(window);
  if (!context) return {};
  std::wstring text;
  const LONG bytes = get_string(context, GCS_RESULTSTR, nullptr, 0);
  if (bytes > 0) {
    text.resize(static_cast<std::size_t>(bytes) / sizeof(wchar_t));
    const LONG got = get_string(context, GCS_RESULTSTR, text.data(), static_cast<DWORD>(bytes));
    text.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(wchar_t) : 0);
  }
  release_context(window, context);
  return text;
}

}  // namespace

LauncherCells::LauncherCells(int id_base, Win32ShellIcon& icons)
    : id_base_(id_base), icons_(icons) {
  for (int k = 1; k <= 10; ++k) {
    buttons_[k - 1] = Cell{CellKind::Button, k, {}, false};
    buttons_[k - 1].colour = ToColorref(kGroupButtonBack);
    tabs_[k - 1] = Cell{CellKind::Tab, k, {}, false};
    tabs_[k - 1].text = std::to_wstring(k);
  }
  for (int s = 1; s <= 32; ++s) {
    slots_[s - 1] = Cell{CellKind::Slot, s};
    captions_[s - 1] = Cell{CellKind::Caption, s};
  }
  status_ = Cell{CellKind::Status, 0};
  for (int i = 0; i < 4; ++i) lines_[i] = Cell{CellKind::Line, i, {}, false};
}

LauncherCells::~LauncherCells() {
  // The list may outlive the cells by a moment when the window goes after them.
  if (list_ && ::IsWindow(list_)) ::RemoveWindowSubclass(list_, &LauncherCells::ListKeys, 1);
}

bool LauncherCells::Create(HWND main_window) {
  main_ = main_window;
  dpi_ = ::GetDpiForWindow(main_) ? ::GetDpiForWindow(main_) : 96;
  fonts_.SetDpi(dpi_);
  PlaceCells();
  return true;
}

void LauncherCells::Redraw(const Cell& cell) const {
  // A hidden window is drawn whole when it is shown: start-up fills the page before that.
  if (main_ && ::IsWindowVisible(main_)) ::InvalidateRect(main_, &cell.px, FALSE);
}

void LauncherCells::MoveCell(Cell& cell, const RECT& px) {
  if (::EqualRect(&cell.px, &px)) return;
  if (cell.visible) Redraw(cell);
  cell.px = px;
  if (cell.visible) Redraw(cell);
}

void LauncherCells::SetCellVisible(Cell& cell, bool visible) {
  if (cell.visible == visible) return;
  cell.visible = visible;
  Redraw(cell);
  Announce(cell, visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
}

void LauncherCells::SetCellBorder(Cell& cell, bool border) {
  if (cell.border == border) return;
  cell.border = border;
  if (cell.visible) Redraw(cell);
}

void LauncherCells::SetCellText(Cell& cell, const std::string& text) {
  std::wstring wide = Wide(text);
  if (wide == cell.text) return;
  cell.text = std::move(wide);
  if (!cell.visible) return;
  Redraw(cell);
  Announce(cell, EVENT_OBJECT_NAMECHANGE);
  // An icon is named by its caption.
  if (cell.kind == CellKind::Caption) Announce(slots_.at(cell.index - 1), EVENT_OBJECT_NAMECHANGE);
}

void LauncherCells::SetGroupButtonsColour(COLORREF colour) {
  for (Cell& button : buttons_) {
    if (button.colour == colour) continue;
    button.colour = colour;
    if (button.visible) Redraw(button);
  }
}

void LauncherCells::SetTitle(const std::string& title) {
  if (!main_) return;
  ::SetWindowTextW(main_, Wide(title).c_str());
  // The caption names the group and page shown: a screen reader says the new one.
  if (::IsWindowVisible(main_)) {
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, main_, OBJID_CLIENT, CHILDID_SELF);
  }
}

void LauncherCells::SetGroupButton(int k, const std::string& caption, bool visible) {
  Cell& button = buttons_.at(k - 1);
  SetCellText(button, caption);
  SetCellVisible(button, visible);
}

void LauncherCells::SetGroupList(const std::vector<std::string>& items, bool visible) {
  if (!list_ && (!visible || !EnsureList())) return;
  list_updating_ = true;
  ::SendMessageW(list_, CB_RESETCONTENT, 0, 0);
  for (const auto& item : items) {
    ::SendMessageW(list_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
  list_updating_ = false;
  ::ShowWindow(list_, visible ? SW_SHOWNA : SW_HIDE);
}

void LauncherCells::SelectGroupListItem(int index) {
  if (!list_) return;
  // Showing the selection only; the model runs the selection itself.
  list_updating_ = true;
  ::SendMessageW(list_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  list_updating_ = false;
}

void LauncherCells::SetSlotPicture(int slot, const IconRef& picture) {
  Cell& cell = slots_.at(slot - 1);
  if (cell.picture == picture) return;
  cell.picture = picture;
  Redraw(cell);
}

void LauncherCells::SetSlotCaption(int slot, const std::string& caption) {
  SetCellText(captions_.at(slot - 1), caption);
}

void LauncherCells::SetSlotPressed(int slot, bool pressed) {
  SetCellBorder(slots_.at(slot - 1), pressed);
}

void LauncherCells::SetTabVisible(int k, bool visible) { SetCellVisible(tabs_.at(k - 1), visible); }

void LauncherCells::SetTabBorder(int k, bool border) { SetCellBorder(tabs_.at(k - 1), border); }

void LauncherCells::SetStatusBorder(bool border) { SetCellBorder(status_, border); }

void LauncherCells::SetStatusText(const std::string& text) { SetCellText(status_, text); }

void LauncherCells::SetStatusVisible(bool visible) { SetCellVisible(status_, visible); }

void LauncherCells::PlaceFrameLine(int index, const FrameLine& line, bool visible) {
  Cell& cell = lines_.at(index);
  const COLORREF colour = ToColorref(line.colour);
  const int x1 = Px(std::min(line.x1, line.x2)), x2 = Px(std::max(line.x1, line.x2));
  const int y1 = Px(std::min(line.y1, line.y2)), y2 = Px(std::max(line.y1, line.y2));
  const int weight = std::max(1, MulDiv(line.weight, static_cast<int>(dpi_), 96));
  const RECT px = WithSize(x1, y1, line.x1 == line.x2 ? weight : x2 - x1 + 1,
                           line.y1 == line.y2 ? weight : y2 - y1 + 1);
  if (cell.colour == colour && ::EqualRect(&cell.px, &px) && cell.visible == visible) return;
  if (cell.visible) Redraw(cell);
  cell.colour = colour;
  cell.px = px;
  cell.visible = visible;
  if (cell.visible) Redraw(cell);
}

void LauncherCells::SetFrame(const HoverFrameLines& lines, bool visible) {
  PlaceFrameLine(0, lines.top, visible);
  PlaceFrameLine(1, lines.bottom, visible);
  PlaceFrameLine(2, lines.left, visible);
  PlaceFrameLine(3, lines.right, visible);
}

void LauncherCells::SetIconsNaturalSize(bool natural) {
  if (natural_size_ == natural) return;
  natural_size_ = natural;
  for (const Cell& slot : slots_) Redraw(slot);
}

void LauncherCells::SetPendingCursor(bool pending) {
  pending_cursor_ = pending;
  ::SetCursor(::LoadCursorW(nullptr, pending ? IDC_CROSS : IDC_ARROW));
}

void LauncherCells::SetMoveCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_SIZEALL)); }

void LauncherCells::PaintCell(HDC dc, const Cell& cell) {
  const RECT& rc = cell.px;
  if (cell.kind == CellKind::Line) {
    const UniqueBrush brush(::CreateSolidBrush(cell.colour));
    ::FillRect(dc, &rc, brush.get());
    return;
  }
  if (cell.kind == CellKind::Button) {
    PaintStyledButtonFace(dc, rc, cell.colour, CaptionFont(), cell.text.c_str(), cell.pressed,
                          true);
    return;
  }
  if (cell.kind == CellKind::Slot) {
    if (HICON icon = IconHandleOf(cell.picture)) {
      int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
      if (natural_size_) cx = cy = std::min<int>(MulDiv(32, static_cast<int>(dpi_), 96), cx);
      ::DrawIconEx(dc, rc.left, rc.top, icon, cx, cy, 0, nullptr, DI_NORMAL);
    }
  } else if (!cell.text.empty()) {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    const HGDIOBJ old = ::SelectObject(dc, cell.kind == CellKind::Tab ? TabFont() : CaptionFont());
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
    format |=
        cell.kind == CellKind::Status ? DT_LEFT | DT_PATH_ELLIPSIS : DT_CENTER | DT_END_ELLIPSIS;
    RECT text_rc = rc;
    ::DrawTextW(dc, cell.text.c_str(), static_cast<int>(cell.text.size()), &text_rc, format);
    ::SelectObject(dc, old);
  }
  if (cell.border) ::FrameRect(dc, &rc, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}

void LauncherCells::Paint() {
  PAINTSTRUCT ps{};
  erase_in_paint_ = true;
  const HDC screen = ::BeginPaint(main_, &ps);
  erase_in_paint_ = false;
  if (!screen) return;
  const RECT area = ps.rcPaint;
  const int width = area.right - area.left, height = area.bottom - area.top;
  if (width > 0 && height > 0) {
    // Drawn off screen and copied in one go: background, icons and text never flicker.
    const HDC memory = ::CreateCompatibleDC(screen);
    const HBITMAP bitmap = memory ? ::CreateCompatibleBitmap(screen, width, height) : nullptr;
    const HDC dc = bitmap ? memory : screen;
    const HGDIOBJ old_bitmap = bitmap ? ::SelectObject(memory, bitmap) : nullptr;
    if (bitmap) ::SetViewportOrgEx(memory, -area.left, -area.top, nullptr);
    // The window's own background (colour, picture) as the other parts paint it.
    ::SendMessageW(main_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    auto draw = [&](const Cell& cell) {
      RECT overlap{};
      if (cell.visible && ::IntersectRect(&overlap, &cell.px, &area)) PaintCell(dc, cell);
    };
    for (const Cell& c : buttons_) draw(c);
    for (const Cell& c : tabs_) draw(c);
    for (int s = 0; s < 32; ++s) {
      draw(slots_[s]);
      draw(captions_[s]);
    }
    if (strip_) {
      const RECT strip = StripRect();
      RECT overlap{};
      if (::IntersectRect(&overlap, &strip, &area)) PaintStrip(dc, strip);
    } else {
      draw(status_);
    }
    // The frame lies over the slots it marks.
    for (const Cell& c : lines_) draw(c);
    if (bitmap) {
      ::BitBlt(screen, area.left, area.top, width, height, memory, area.left, area.top, SRCCOPY);
      ::SelectObject(memory, old_bitmap);
      ::DeleteObject(bitmap);
    }
    if (memory) ::DeleteDC(memory);
  }
  ::EndPaint(main_, &ps);
}

const LauncherCells::Cell* LauncherCells::CellAt(POINT client) const {
  auto hit = [&](const Cell& c) { return c.visible && ::PtInRect(&c.px, client) != FALSE; };
  for (const Cell& c : buttons_)
    if (hit(c)) return &c;
  for (const Cell& c : slots_)
    if (hit(c)) return &c;
  for (const Cell& c : captions_)
    if (hit(c)) return &c;
  for (const Cell& c : tabs_)
    if (hit(c)) return &c;
  if (hit(status_)) return &status_;
  return nullptr;
}

long LauncherCells::AccessibleId(const Cell& cell) const {
  const long first = id_base_ + 100;
  switch (cell.kind) {
    case CellKind::Button:
      return id_base_ + kGroupButtonOffset + cell.index;
    case CellKind::Tab:
      return first + cell.index - 1;
    case CellKind::Slot:
      return first + 10 + 2 * (cell.index - 1);
    case CellKind::Caption:
      return first + 10 + 2 * (cell.index - 1) + 1;
    case CellKind::Status:
      return first + 74;
    case CellKind::Line:
      break;
  }
  return 0;
}

std::vector<WindowlessItem> LauncherCells::AccessibleItems() const {
  std::vector<WindowlessItem> items;
  auto focused = [&](const Cell& c) {
    if (!key_focus_) return false;
    if (c.kind == CellKind::Slot) {
      return key_focus_->place == KeyFocusPlace::Slot && key_focus_->index == c.index;
    }
    return c.kind == CellKind::Button && key_focus_->place == KeyFocusPlace::GroupButton &&
           key_focus_->index == c.index;
  };
  auto add = [&](const Cell& c, long role, const std::wstring& name, std::wstring about = {}) {
    items.push_back(
        WindowlessItem{AccessibleId(c), name, role, c.px, c.visible, std::move(about), focused(c)});
  };
  for (const Cell& c : buttons_) add(c, ROLE_SYSTEM_PUSHBUTTON, c.text);
  for (const Cell& c : tabs_) add(c, ROLE_SYSTEM_PAGETAB, c.text);
  for (int s = 0; s < 32; ++s) {
    // An icon is named by its caption, as a person reads it.
    add(slots_[s], ROLE_SYSTEM_PUSHBUTTON, captions_[s].text,
        model_ ? Wide(model_->SlotDescription(s + 1)) : std::wstring());
    add(captions_[s], ROLE_SYSTEM_STATICTEXT, captions_[s].text);
  }
  if (!strip_) {
    add(status_, ROLE_SYSTEM_STATUSBAR, status_.text);
    return items;
  }
  // While a search runs the status line shows the query, and the result is an item of its own
  // that a screen reader hears of when it changes.
  items.push_back(WindowlessItem{AccessibleId(status_), L"查找：" + Wide(strip_->query),
                                 ROLE_SYSTEM_STATUSBAR, StripRect(), true});
  items.push_back(WindowlessItem{id_base_ + kSearchResultOffset, Wide(strip_->result),
                                 ROLE_SYSTEM_STATICTEXT, StripRect(), true});
  return items;
}

void LauncherCells::Announce(const Cell& cell, DWORD event) const {
  // A screen reader hears of changes to what a shown window shows, as it would of child
  // windows; a hidden window is read afresh when it is shown.
  if (!main_ || !::IsWindowVisible(main_)) return;
  if (const long id = AccessibleId(cell)) ::NotifyWinEvent(event, main_, OBJID_CLIENT, id);
}

std::optional<LRESULT> LauncherCells::OnMainMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!main_) return std::nullopt;
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      // Skipped on screen: the paint that follows draws the background off screen.
      if (erase_in_paint_) return 1;
      return std::nullopt;
    case WM_GETOBJECT:
      return AnswerGetObject(main_, wparam, lparam, [this] { return AccessibleItems(); });
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP:
      break;
    case WM_CAPTURECHANGED:
      if (pointer_ && reinterpret_cast<HWND>(lparam) != main_) pointer_->OnMouseTaken();
      return std::nullopt;
    case WM_CANCELMODE:
      if (pointer_) pointer_->CancelIconDrag();
      return std::nullopt;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (wparam == VK_ESCAPE && pointer_ && pointer_->OnEscape()) return 0;
      if (!OnKey(wparam, /*in_group_list=*/false)) return std::nullopt;
      return 0;
    case WM_CHAR:
      return OnTypedChar(static_cast<wchar_t>(wparam));
    case WM_IME_COMPOSITION:
      return OnImeComposition(lparam);
    case WM_SYSCOLORCHANGE:
      if (keyboard_) keyboard_->SetFocusColour(FocusColour());
      return std::nullopt;
    default:
      return std::nullopt;
  }
  if (!pointer_) return std::nullopt;
  PointerEvent event = PointerEvent::Move;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      event = PointerEvent::LeftPress;
      break;
    case WM_LBUTTONUP:
      event = PointerEvent::LeftRelease;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      event = PointerEvent::RightPress;
      break;
    case WM_RBUTTONUP:
      event = PointerEvent::RightRelease;
      break;
    default:
      break;
  }
  const PointerKeys keys{(wparam & MK_CONTROL) != 0, (wparam & MK_SHIFT) != 0,
                         ::GetKeyState(VK_MENU) < 0};
  const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  if (!pointer_->OnMouse(event, TargetAt(at), keys)) return std::nullopt;
  return 0;
}

Colour LauncherCells::FocusColour() {
  const COLORREF c = ::GetSysColor(COLOR_HIGHLIGHT);
  return Colour{GetRValue(c), GetGValue(c), GetBValue(c)};
}

bool LauncherCells::OnKey(WPARAM key, bool in_group_list) {
  if (!keyboard_) return false;
  namespace k = launcher_keys;
  const int modifiers = (::GetKeyState(VK_SHIFT) < 0 ? k::kShift : 0) |
                        (::GetKeyState(VK_CONTROL) < 0 ? k::kCtrl : 0) |
                        (::GetKeyState(VK_MENU) < 0 ? k::kAlt : 0);
  const int code = static_cast<int>(key);
  return in_group_list ? keyboard_->OnGroupListKey(code, modifiers)
                       : keyboard_->OnKeyDown(code, modifiers);
}

void LauncherCells::ShowKeyFocus(const KeyFocus& focus) {
  key_focus_ = focus;
  if (!main_) return;
  if (focus.place == KeyFocusPlace::GroupList) {
    if (list_ && ::IsWindowVisible(list_)) ::SetFocus(list_);
    return;
  }
  if (list_ && ::GetFocus() == list_) ::SetFocus(main_);
  const Cell& cell = focus.place == KeyFocusPlace::Slot ? slots_.at(focus.index - 1)
                                                        : buttons_.at(focus.index - 1);
  // Told again after a page turn or a group switch: the cell then shows another icon.
  if (::GetFocus() == main_) Announce(cell, EVENT_OBJECT_FOCUS);
}

void LauncherCells::ShowMenu(bool icon_menu, std::optional<POINT> client_at) {
  if (!model_) return;
  // The two-step edits show their completion caption and a check mark while they wait.
  UniqueMenu menu = BuildPopupMenu(
      icon_menu ? IconMenuEntries() : GroupMenuEntries(), [this](const MenuEntry& entry) {
        const bool heading = entry.kind == MenuEntry::SubmenuBegin;
        return PopupItem{
            static_cast<UINT_PTR>(id_base_ + kMenuOffset + static_cast<int>(entry.command)),
            heading ? std::string(entry.caption) : model_->MenuCaption(entry.command),
            model_->CommandEnabled(entry.command), !heading && model_->MenuChecked(entry.command)};
      });
  if (!menu) return;
  POINT at{};
  if (client_at) {
    at = *client_at;
    ::ClientToScreen(main_, &at);
  } else {
    ::GetCursorPos(&at);
  }
  const int chosen = static_cast<int>(::TrackPopupMenu(
      menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, main_, nullptr));
  if (chosen >= id_base_ + kMenuOffset &&
      chosen < id_base_ + kMenuOffset + static_cast<int>(LauncherCommand::Count_)) {
    model_->RunCommand(static_cast<LauncherCommand>(chosen - id_base_ - kMenuOffset));
  }
}

// ---- type-to-find ----------------------------------------------------------------------------

std::optional<LRESULT> LauncherCells::OnTypedChar(wchar_t c) {
  if (!model_) return std::nullopt;
  // A character beyond the first plane comes as two messages, one half each.
  if (IS_HIGH_SURROGATE(c)) {
    high_surrogate_ = c;
    return 0;
  }
  std::wstring text(1, c);
  if (IS_LOW_SURROGATE(c)) {
    if (!high_surrogate_) return 0;
    text.insert(text.begin(), high_surrogate_);
  }
  high_surrogate_ = 0;
  // Backspace, Enter, Esc and Tab also come as characters; their keys are what counts.
  if (c < 0x20 || c == 0x7F) return std::nullopt;
  model_->OnSearchText(Narrow(text));
  return 0;
}

std::optional<LRESULT> LauncherCells::OnImeComposition(LPARAM what) {
  if (!model_ || !(what & GCS_RESULTSTR)) return std::nullopt;
  const std::wstring text = ComposedText(main_);
  if (text.empty()) return std::nullopt;
  // Taken here, the text does not come again as characters.
  model_->OnSearchText(Narrow(text));
  return 0;
}

void LauncherCells::SetSearchStrip(const std::optional<SearchStrip>& strip) {
  if (strip_ == strip) return;
  const bool shown_before = strip_.has_value();
  const bool new_result =
      strip && (!strip_ || strip_->query != strip->query || strip_->result != strip->result);
  const RECT place = StripRect();
  strip_ = strip;
  if (main_ && ::IsWindowVisible(main_)) ::InvalidateRect(main_, &place, FALSE);
  if (!main_ || !::IsWindowVisible(main_)) return;
  const LONG result_id = id_base_ + kSearchResultOffset;
  if (strip && !shown_before) ::NotifyWinEvent(EVENT_OBJECT_SHOW, main_, OBJID_CLIENT, result_id);
  if (!strip && shown_before) ::NotifyWinEvent(EVENT_OBJECT_HIDE, main_, OBJID_CLIENT, result_id);
  if (new_result) {
    Announce(status_, EVENT_OBJECT_NAMECHANGE);
    ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, main_, OBJID_CLIENT, result_id);
    ::NotifyWinEvent(kLiveRegionChanged, main_, OBJID_CLIENT, result_id);
  }
}

RECT LauncherCells::StripRect() const {
  // The status line's place reaches into the window's lower border by design; the strip is
  // drawn whole inside the client area.
  RECT place = status_.px;
  RECT client{};
  if (main_ && ::GetClientRect(main_, &client) && place.bottom > client.bottom) {
    ::OffsetRect(&place, 0, std::max(client.bottom - place.bottom, client.top - place.top));
  }
  return place;
}

void LauncherCells::PaintStrip(HDC dc, const RECT& rc) {
  const UniqueBrush back(::CreateSolidBrush(RGB(255, 255, 255)));
  ::FillRect(dc, &rc, back.get());
  const UniqueBrush edge(::CreateSolidBrush(RGB(99, 99, 99)));
  ::FrameRect(dc, &rc, edge.get());
  const int pad = std::max(2, MulDiv(4, static_cast<int>(dpi_), 96));
  RECT inner{rc.left + pad, rc.top + 1, rc.right - pad, rc.bottom - 1};
  ::SetBkMode(dc, TRANSPARENT);
  const HGDIOBJ old = ::SelectObject(dc, CaptionFont());
  const UINT line = DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
  auto width_of = [&](const std::wstring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };

  // On the right: how many were found, and where the match under the pointer (or the one
  // Enter starts) lies.
  std::wstring right = Wide(strip_->result);
  if (!strip_->group.empty()) right += L"　所在组：" + Wide(strip_->group);
  ::SetTextColor(dc, RGB(64, 64, 64));
  RECT right_rc = inner;
  ::DrawTextW(dc, right.c_str(), static_cast<int>(right.size()), &right_rc,
              line | DT_RIGHT | DT_END_ELLIPSIS);

  // On the left: the query and the caret after it; a query too long for the room left shows
  // its end, where the typing goes on.
  const std::wstring label = L"查找：";
  const int left_room = inner.right - inner.left - width_of(right) - 3 * pad;
  std::wstring query = Wide(strip_->query);
  const int label_width = width_of(label);
  bool cut = false;
  while (!query.empty() && label_width + width_of((cut ? L"…" : L"") + query) > left_room) {
    const bool pair = query.size() > 1 && IS_HIGH_SURROGATE(query[0]);
    query.erase(0, pair ? 2 : 1);
    cut = true;
  }
  if (cut) query.insert(0, L"…");
  ::SetTextColor(dc, RGB(96, 96, 96));
  RECT label_rc = inner;
  ::DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &label_rc, line | DT_LEFT);
  ::SetTextColor(dc, RGB(0, 0, 0));
  RECT query_rc = inner;
  query_rc.left += label_width;
  ::DrawTextW(dc, query.c_str(), static_cast<int>(query.size()), &query_rc, line | DT_LEFT);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  const int caret_x = query_rc.left + width_of(query) + 1;
  const int caret_h = std::min<int>(metrics.tmHeight, inner.bottom - inner.top);
  const int caret_top = inner.top + (inner.bottom - inner.top - caret_h) / 2;
  const RECT caret{caret_x, caret_top, caret_x + 1, caret_top + caret_h};
  const UniqueBrush ink(::CreateSolidBrush(RGB(0, 0, 0)));
  ::FillRect(dc, &caret, ink.get());
  ::SelectObject(dc, old);
}

void LauncherCells::ShowIconMenu() { ShowMenu(true); }

void LauncherCells::ShowIconMenuAt(int slot) {
  // Below the icon, where a menu opened by the mouse would lie over it.
  const RECT& px = slots_.at(slot - 1).px;
  ShowMenu(true, POINT{px.left, px.bottom});
}
void LauncherCells::ShowGroupMenu() { ShowMenu(false); }

bool LauncherCells::OnCommand(UINT id, UINT code) {
  if (!model_) return false;
  const int offset = static_cast<int>(id) - id_base_;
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

void LauncherCells::SetModel(LauncherModel* model) {
  model_ = model;
  PointerWindow& window = *this;
  pointer_ = model ? std::make_unique<IconPointer>(*model, window) : nullptr;
  KeyFocusView& focus_view = *this;
  keyboard_ =
      model ? std::make_unique<LauncherKeyboard>(*model, focus_view, FocusColour()) : nullptr;
  if (pointer_) pointer_->SetIconDrag(icon_drag_);
}

void LauncherCells::SetIconDrag(IconDrag* drag) {
  icon_drag_ = drag;
  if (pointer_) pointer_->SetIconDrag(drag);
}

void LauncherCells::BeginIconDrag() {
  if (pointer_) pointer_->BeginIconDrag();
}

PointerTarget LauncherCells::TargetAt(POINT client) const {
  if (const Cell* cell = CellAt(client)) {
    switch (cell->kind) {
      case CellKind::Button:
        return {PointerPlace::GroupButton, cell->index};
      case CellKind::Slot:
        return {PointerPlace::Slot, cell->index};
      case CellKind::Caption:
        return {PointerPlace::Caption, cell->index};
      case CellKind::Tab:
        return {PointerPlace::PageTab, cell->index};
      case CellKind::Status:
        return {PointerPlace::StatusLine, 0};
      case CellKind::Line:
        break;
    }
  }
  const HWND child =
      main_ ? ::ChildWindowFromPointEx(main_, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT)
            : nullptr;
  if (child && child != main_) return {PointerPlace::ChildWindow, 0};
  return {};
}

void LauncherCells::TrackDragPoint(POINT client) {
  if (pointer_ && main_) pointer_->TrackDragOver(TargetAt(client));
}

void LauncherCells::ResetDragTracking() {
  if (pointer_) pointer_->ResetDragTracking();
}

void LauncherCells::CaptureMouse() { ::SetCapture(main_); }

void LauncherCells::ReleaseMouse() {
  if (::GetCapture() == main_) ::ReleaseCapture();
}

bool LauncherCells::HoldsMouse() { return main_ && ::GetCapture() == main_; }

void LauncherCells::ShowGroupButtonPressed(int k, bool pressed) {
  Cell& button = buttons_.at(k - 1);
  button.pressed = pressed;
  Redraw(button);
}

void LauncherCells::ShowDragCursor(bool dragging) {
  ::SetCursor(::LoadCursorW(nullptr, dragging ? IDC_SIZEALL : IDC_ARROW));
}

void LauncherCells::RenewPendingCursor() {
  if (pending_cursor_) ::SetCursor(::LoadCursorW(nullptr, IDC_CROSS));
}

void LauncherCells::TakeKeyFocus() {
  const HWND focus = ::GetFocus();
  if (focus && ::IsChild(main_, focus)) ::SetFocus(main_);
}

}  // namespace zevo
