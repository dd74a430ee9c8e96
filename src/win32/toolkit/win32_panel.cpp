#include "win32/toolkit/win32_panel.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "core/units.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/dropped_text.h"
#include "win32/toolkit/styled_button.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

bool IsContainer(ControlKind kind) {
  return kind == ControlKind::Frame || kind == ControlKind::Panel;
}

bool IsOption(ControlKind kind) {
  return kind == ControlKind::OptionButton || kind == ControlKind::GraphicalOption;
}

struct ClassAndStyle {
  const wchar_t* class_name;
  DWORD style;
  DWORD ex_style = 0;
};

ClassAndStyle ClassFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::Frame:
      return {L"BUTTON", BS_GROUPBOX};
    case ControlKind::Panel:
      return {L"STATIC", SS_NOTIFY};
    case ControlKind::Label:
      return {L"STATIC", SS_LEFT | SS_NOTIFY | SS_NOPREFIX};
    case ControlKind::CheckBox:
      return {L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP};
    case ControlKind::OptionButton:
      return {L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP};
    case ControlKind::GraphicalOption:
      return {L"BUTTON", BS_RADIOBUTTON | BS_PUSHLIKE | WS_TABSTOP};
    case ControlKind::PushButton:
      return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP};
    case ControlKind::StyledButton:
      return {kStyledButtonClass, WS_TABSTOP};
    case ControlKind::Edit:
      return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    case ControlKind::MultiLineEdit:
      return {L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::Slider:
      return {TRACKBAR_CLASSW, TBS_HORZ | TBS_NOTICKS | WS_TABSTOP};
    case ControlKind::ListBox:
      return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::ComboBox:
      return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP};
    case ControlKind::ListView:
      return {WC_LISTVIEWW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_TABSTOP,
              WS_EX_CLIENTEDGE};
    case ControlKind::Picture:
      return {L"STATIC", SS_ICON | SS_CENTERIMAGE | SS_NOTIFY};
  }
  return {L"STATIC", 0};
}

// What a row asks beyond its kind: a read-only box, centred text, and a drop-down with a
// caption shows that text in a box of its own until an entry is chosen.
DWORD RowStyle(const ControlSpec& row, DWORD style) {
  const bool box = row.kind == ControlKind::Edit || row.kind == ControlKind::MultiLineEdit;
  if (row.read_only && box) style |= ES_READONLY;
  if (row.centred && box) style |= ES_CENTER;
  if (row.centred && row.kind == ControlKind::Label) style |= SS_CENTER;
  if (row.kind == ControlKind::ComboBox && !row.caption.empty()) {
    style = (style & ~static_cast<DWORD>(CBS_DROPDOWNLIST)) | CBS_DROPDOWN | CBS_AUTOHSCROLL;
  }
  return style;
}

bool IsBox(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::MultiLineEdit;
}

}  // namespace

Win32Panel::Win32Panel(ControlTable table, int id_base, EventHandler on_event)
    : table_(table), id_base_(id_base), on_event_(std::move(on_event)) {}

Win32Panel::~Win32Panel() {
  // The controls go with their parent window; a panel that outlives it has nothing to free.
  for (Entry& entry : entries_) {
    if (entry.hwnd && ::IsWindow(entry.hwnd)) ::DestroyWindow(entry.hwnd);
  }
  if (tooltip_ && ::IsWindow(tooltip_)) ::DestroyWindow(tooltip_);
}

bool Win32Panel::Create(HWND parent, Colour back, TwipsRect origin) {
  if (!RegisterStyledButtonClass()) return false;
  parent_ = parent;
  back_ = back;
  origin_ = origin;
  entries_.clear();
  entries_.reserve(table_.size());
  for (const ControlSpec& row : table_) entries_.push_back(Entry{&row, nullptr, row.visible});
  const HINSTANCE instance = ::GetModuleHandleW(nullptr);
  for (Entry& entry : entries_) {
    const ControlSpec& row = *entry.row;
    const ClassAndStyle cls = ClassFor(row.kind);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | cls.style;
    if (!row.enabled) style |= WS_DISABLED;
    style = RowStyle(row, style);
    const std::wstring caption = Wide(row.caption);
    if (row.kind == ControlKind::StyledButton) {
      const Colour colour = row.back ? *row.back : BackOf(entry);
      entry.hwnd = CreateStyledButton(parent, id_base_ + row.id, caption, RECT{},
                                      ToColorref(colour), nullptr, false);
      if (entry.hwnd) {
        ::SetWindowLongPtrW(entry.hwnd, GWL_STYLE,
                            ::GetWindowLongPtrW(entry.hwnd, GWL_STYLE) | WS_CLIPSIBLINGS);
      }
    } else {
      entry.hwnd = ::CreateWindowExW(
          cls.ex_style, cls.class_name, row.kind == ControlKind::Edit ? L"" : caption.c_str(),
          style, 0, 0, 1, 1, parent,
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_base_ + row.id)), instance, nullptr);
    }
    if (!entry.hwnd) return false;
    if (row.kind == ControlKind::Edit || row.kind == ControlKind::MultiLineEdit) {
      ++applying_;
      ::SetWindowTextW(entry.hwnd, caption.c_str());
      --applying_;
    }
    // Without OLE on the thread the box simply takes no drops.
    if (row.accepts_dropped_text && row.kind == ControlKind::Edit) {
      (void)AcceptDroppedText(entry.hwnd);
    }
    if (row.kind == ControlKind::Slider) {
      ::SendMessageW(entry.hwnd, TBM_SETRANGEMIN, FALSE, row.minimum);
      ::SendMessageW(entry.hwnd, TBM_SETRANGEMAX, TRUE, row.maximum);
      ::SendMessageW(entry.hwnd, TBM_SETPOS, TRUE, row.minimum);
    }
    if (row.kind == ControlKind::ListView) {
      ListView_SetExtendedListViewStyle(entry.hwnd, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    }
  }
  // Frames and panels lie under what they hold, and a container under a container inside it:
  // each one sent to the bottom goes below all sent before, so the innermost go first. A
  // panel's own back colour would otherwise cover a frame inside it.
  std::vector<std::pair<int, HWND>> containers;
  for (const Entry& entry : entries_) {
    if (IsContainer(entry.row->kind)) containers.emplace_back(ContainerDepth(entry), entry.hwnd);
  }
  std::stable_sort(containers.begin(), containers.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (const auto& [depth, hwnd] : containers) {
    ::SetWindowPos(hwnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  HookControls();
  const UINT dpi = ::GetDpiForWindow(parent);
  Layout(dpi ? dpi : USER_DEFAULT_SCREEN_DPI);
  ApplyVisibility();
  return true;
}

int Win32Panel::ContainerDepth(const Entry& entry) const {
  int depth = 0;
  // A container chain is short; a table that names itself as its container cannot loop here.
  for (int container = entry.row->container; container != 0 && depth < 16; ++depth) {
    const Entry* outer = Find(container);
    if (!outer) break;
    container = outer->row->container;
  }
  return depth;
}

TwipsRect Win32Panel::AbsolutePlace(const Entry& entry) const {
  TwipsRect place = entry.row->place;
  place.left += origin_.left;
  place.top += origin_.top;
  int container = entry.row->container;
  // A container chain is short; a table that names itself as its container cannot loop here.
  for (int depth = 0; container != 0 && depth < 16; ++depth) {
    const Entry* outer = Find(container);
    if (!outer) break;
    place.left += outer->row->place.left;
    place.top += outer->row->place.top;
    container = outer->row->container;
  }
  return place;
}

void Win32Panel::Layout(UINT dpi) {
  if (!dpi) dpi = USER_DEFAULT_SCREEN_DPI;
  fonts_.SetDpi(dpi);
  const int d = static_cast<int>(dpi);
  for (Entry& entry : entries_) {
    if (!entry.hwnd) continue;
    const TwipsRect r = AbsolutePlace(entry);
    const int x = TwipsToPixels(r.left, d);
    const int y = TwipsToPixels(r.top, d);
    const int w = std::max(1, TwipsToPixels(r.Right(), d) - x);
    int h = std::max(1, TwipsToPixels(r.Bottom(), d) - y);
    // A drop-down's height holds its open list.
    if (entry.row->kind == ControlKind::ComboBox) h *= 10;
    ::SetWindowPos(entry.hwnd, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
    ::SendMessageW(entry.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(entry.row->font)),
                   TRUE);
  }
  LayoutListColumns(dpi);
  if (parent_) ::InvalidateRect(parent_, nullptr, TRUE);
}

Win32Panel::Entry* Win32Panel::Find(int id) {
  for (Entry& entry : entries_) {
    if (entry.row->id == id) return &entry;
  }
  return nullptr;
}

const Win32Panel::Entry* Win32Panel::Find(int id) const {
  for (const Entry& entry : entries_) {
    if (entry.row->id == id) return &entry;
  }
  return nullptr;
}

Win32Panel::Entry* Win32Panel::FindByHwnd(HWND hwnd) {
  for (Entry& entry : entries_) {
    if (entry.hwnd == hwnd) return &entry;
  }
  return nullptr;
}

HWND Win32Panel::Control(int id) const {
  const Entry* entry = Find(id);
  return entry ? entry->hwnd : nullptr;
}

int Win32Panel::IdOf(HWND control) const {
  for (const Entry& entry : entries_) {
    if (entry.hwnd == control) return entry.row->id;
  }
  return 0;
}

RECT Win32Panel::ControlRect(int id) const {
  RECT rect{};
  const HWND hwnd = Control(id);
  if (!hwnd) return rect;
  ::GetWindowRect(hwnd, &rect);
  ::MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

bool Win32Panel::EffectivelyVisible(const Entry& entry) const {
  if (!shown_ || !entry.visible) return false;
  int container = entry.row->container;
  for (int depth = 0; container != 0 && depth < 16; ++depth) {
    const Entry* outer = Find(container);
    if (!outer) break;
    if (!outer->visible) return false;
    container = outer->row->container;
  }
  return true;
}

void Win32Panel::ApplyVisibility() {
  for (const Entry& entry : entries_) {
    if (!entry.hwnd) continue;
    const bool visible = EffectivelyVisible(entry);
    // The control's own style, not IsWindowVisible: on a window not shown yet every control
    // counts as invisible, and one left with WS_VISIBLE would appear with the window.
    const bool styled_visible = (::GetWindowLongPtrW(entry.hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
    if (styled_visible != visible) {
      ::ShowWindow(entry.hwnd, visible ? SW_SHOWNA : SW_HIDE);
    }
  }
}

void Win32Panel::SetShown(bool shown) {
  shown_ = shown;
  ApplyVisibility();
}

Colour Win32Panel::BackOf(const Entry& entry) const {
  if (entry.back) return *entry.back;
  if (entry.row->back) return *entry.row->back;
  const Entry* outer = Find(entry.row->container);
  for (int depth = 0; outer && depth < 16; ++depth) {
    if (outer->back) return *outer->back;
    if (outer->row->back) return *outer->row->back;
    outer = Find(outer->row->container);
  }
  return back_;
}

HBRUSH Win32Panel::BrushOf(Colour colour) {
  const unsigned key = (colour.r << 16) | (colour.g << 8) | colour.b;
  auto it = brushes_.find(key);
  if (it == brushes_.end()) {
    it = brushes_.emplace(key, UniqueBrush(::CreateSolidBrush(ToColorref(colour)))).first;
  }
  return it->second.get();
}

void Win32Panel::Report(int id, ControlEvent event) {
  if (applying_ > 0 || !on_event_) return;
  on_event_(id, event);
}

std::optional<LRESULT> Win32Panel::OnCommand(WORD command_id, WORD code, HWND control) {
  Entry* entry = control ? FindByHwnd(control) : nullptr;
  if (!entry || command_id != id_base_ + entry->row->id) return std::nullopt;
  const int id = entry->row->id;
  switch (entry->row->kind) {
    case ControlKind::OptionButton:
    case ControlKind::GraphicalOption:
      if (code == BN_CLICKED) {
        // Choosing an option unchooses the others of its container, as a user expects.
        SetChecked(id, true);
        Report(id, ControlEvent::Click);
      }
      return 0;
    case ControlKind::CheckBox:
    case ControlKind::PushButton:
      if (code == BN_CLICKED) Report(id, ControlEvent::Click);
      return 0;
    case ControlKind::StyledButton:
      if (code == BN_CLICKED) Report(id, ControlEvent::Click);
      if (code == kStyledButtonPress) Report(id, ControlEvent::Press);
      if (code == kStyledButtonRelease) Report(id, ControlEvent::Release);
      return 0;
    case ControlKind::Label:
    case ControlKind::Panel:
    case ControlKind::Picture:
      if (code == STN_CLICKED) Report(id, ControlEvent::Click);
      return 0;
    case ControlKind::Edit:
    case ControlKind::MultiLineEdit:
      if (code == EN_CHANGE) Report(id, ControlEvent::Change);
      if (code == EN_SETFOCUS) Report(id, ControlEvent::Click);
      return 0;
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) Report(id, ControlEvent::Select);
      if (code == LBN_DBLCLK) Report(id, ControlEvent::DoubleClick);
      return 0;
    case ControlKind::ComboBox:
      if (code == CBN_SELCHANGE) Report(id, ControlEvent::Select);
      return 0;
    default:
      return 0;
  }
}

std::optional<LRESULT> Win32Panel::OnParentMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto answer = OnBoxColour(message, wparam, lparam)) return *answer;
  switch (message) {
    case WM_COMMAND:
      return OnCommand(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
    case WM_HSCROLL: {
      Entry* entry = FindByHwnd(reinterpret_cast<HWND>(lparam));
      if (!entry) return std::nullopt;
      if (LOWORD(wparam) != TB_ENDTRACK) Report(entry->row->id, ControlEvent::Change);
      return 0;
    }
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      Entry* entry = header ? FindByHwnd(header->hwndFrom) : nullptr;
      if (!entry) return std::nullopt;
      if (auto answer = OnListNotify(*entry, lparam)) return *answer;
      if (header->code == NM_CLICK) Report(entry->row->id, ControlEvent::Click);
      if (header->code == NM_DBLCLK) Report(entry->row->id, ControlEvent::DoubleClick);
      if (header->code == LVN_ITEMCHANGED) Report(entry->row->id, ControlEvent::Select);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      Entry* entry = FindByHwnd(reinterpret_cast<HWND>(lparam));
      if (!entry) return std::nullopt;
      const HDC dc = reinterpret_cast<HDC>(wparam);
      const Colour back = BackOf(*entry);
      ::SetBkColor(dc, ToColorref(back));
      ::SetTextColor(dc, entry->row->fore ? ToColorref(*entry->row->fore) : RGB(0, 0, 0));
      return reinterpret_cast<LRESULT>(BrushOf(back));
    }
    default:
      return std::nullopt;
  }
}

void Win32Panel::SetVisible(int id, bool visible) {
  Entry* entry = Find(id);
  if (!entry) return;
  entry->visible = visible;
  ApplyVisibility();
}

void Win32Panel::SetEnabled(int id, bool enabled) {
  if (const HWND hwnd = Control(id)) ::EnableWindow(hwnd, enabled);
}

void Win32Panel::SetChecked(int id, bool checked) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return;
  ++applying_;
  if (checked && IsOption(entry->row->kind)) {
    for (Entry& other : entries_) {
      if (&other != entry && IsOption(other.row->kind) &&
          other.row->container == entry->row->container) {
        ::SendMessageW(other.hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
      }
    }
  }
  ::SendMessageW(entry->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  --applying_;
}

bool Win32Panel::Checked(int id) {
  const HWND hwnd = Control(id);
  return hwnd && ::SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void Win32Panel::SetText(int id, const std::string& text) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return;
  const std::wstring wide = Wide(text);
  ++applying_;
  ::SetWindowTextW(entry->hwnd, wide.c_str());
  if (entry->row->kind == ControlKind::Edit) {
    // A replaced value leaves the caret at its end, where the user goes on typing.
    ::SendMessageW(entry->hwnd, EM_SETSEL, wide.size(), wide.size());
  }
  --applying_;
}

std::string Win32Panel::Text(int id) {
  const HWND hwnd = Control(id);
  if (!hwnd) return {};
  const int length = ::GetWindowTextLengthW(hwnd);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = ::GetWindowTextW(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return Narrow(text);
}

void Win32Panel::SetValue(int id, int value) {
  if (const HWND hwnd = Control(id)) {
    ++applying_;
    ::SendMessageW(hwnd, TBM_SETPOS, TRUE, value);
    --applying_;
  }
}

int Win32Panel::Value(int id) {
  const HWND hwnd = Control(id);
  return hwnd ? static_cast<int>(::SendMessageW(hwnd, TBM_GETPOS, 0, 0)) : 0;
}

void Win32Panel::SetBackColour(int id, Colour colour) {
  Entry* entry = Find(id);
  if (!entry || !entry->hwnd) return;
  entry->back = colour;
  if (entry->row->kind == ControlKind::StyledButton) {
    SetStyledButtonColour(entry->hwnd, ToColorref(colour));
  } else {
    ::InvalidateRect(entry->hwnd, nullptr, TRUE);
  }
  // What sits in a container takes its colour.
  for (Entry& inner : entries_) {
    if (inner.row->container == id && inner.hwnd) {
      if (inner.row->kind == ControlKind::StyledButton && !inner.row->back && !inner.back) {
        SetStyledButtonColour(inner.hwnd, ToColorref(colour));
      }
      ::InvalidateRect(inner.hwnd, nullptr, TRUE);
    }
  }
}

void Win32Panel::Focus(int id) {
  const HWND hwnd = Control(id);
  if (hwnd && ::IsWindowVisible(hwnd) && ::IsWindowEnabled(hwnd)) ::SetFocus(hwnd);
}

// Beyond PanelView.

void Win32Panel::HookControls() {
  for (const Entry& entry : entries_) {
    const ControlKind kind = entry.row->kind;
    if (entry.hwnd && (IsBox(kind) || kind == ControlKind::PushButton)) {
      ::SetWindowSubclass(entry.hwnd, &Win32Panel::ControlProc,
                          static_cast<UINT_PTR>(entry.row->id), reinterpret_cast<DWORD_PTR>(this));
    }
  }
}

LRESULT CALLBACK Win32Panel::ControlProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR subclass_id, DWORD_PTR panel) noexcept {
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(hwnd, &Win32Panel::ControlProc, subclass_id);
    return ::DefSubclassProc(hwnd, message, wparam, lparam);
  }
  try {
    auto* self = reinterpret_cast<Win32Panel*>(panel);
    if (const Entry* entry = self ? self->FindByHwnd(hwnd) : nullptr) {
      if (auto answer = self->OnControlMessage(*entry, message, wparam, lparam)) return *answer;
    }
  } catch (...) {
    // A handler's fault must not unwind through the system's window procedure.
  }
  return ::DefSubclassProc(hwnd, message, wparam, lparam);
}

std::optional<LRESULT> Win32Panel::OnControlMessage(const Entry& entry, UINT message, WPARAM wparam,
                                                    LPARAM lparam) {
  const int id = entry.row->id;
  const HWND hwnd = entry.hwnd;
  switch (message) {
    case WM_CHAR:
      if (key_filter_ && IsBox(entry.row->kind) &&
          !key_filter_(id, static_cast<int>(wparam), Text(id))) {
        return 0;
      }
      return std::nullopt;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (entry.row->kind == ControlKind::PushButton) {
        // The button takes the press first, so it is drawn down when the model hears of it.
        const LRESULT result = ::DefSubclassProc(hwnd, message, wparam, lparam);
        Report(id, ControlEvent::Press);
        return result;
      }
      return std::nullopt;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
      if (message == WM_CAPTURECHANGED && entry.row->kind != ControlKind::PushButton) {
        return std::nullopt;
      }
      // The box has put its caret (the button has sent its click) before the model hears of it.
      const LRESULT result = ::DefSubclassProc(hwnd, message, wparam, lparam);
      if (message == WM_LBUTTONUP || entry.row->kind == ControlKind::PushButton) {
        Report(id, ControlEvent::Release);
      }
      return result;
    }
    case WM_DROPFILES:
      OnDroppedFiles(id, wparam);
      return 0;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> Win32Panel::OnBoxColour(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return std::nullopt;
  Entry* entry = FindByHwnd(reinterpret_cast<HWND>(lparam));
  // A read-only box asks as a label does, yet it stays a box: white unless its row says.
  if (!entry || !IsBox(entry->row->kind)) return std::nullopt;
  const Colour back = entry->back        ? *entry->back
                      : entry->row->back ? *entry->row->back
                                         : Colour{255, 255, 255};
  const HDC dc = reinterpret_cast<HDC>(wparam);
  ::SetBkColor(dc, ToColorref(back));
  ::SetTextColor(dc, entry->row->fore ? ToColorref(*entry->row->fore) : RGB(0, 0, 0));
  return reinterpret_cast<LRESULT>(BrushOf(back));
}

int Win32Panel::CaretPosition(int id) {
  const HWND hwnd = Control(id);
  if (!hwnd) return 0;
  DWORD start = 0;
  DWORD end = 0;
  ::SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return static_cast<int>(end);
}

void Win32Panel::SelectAllText(int id) {
  if (const HWND hwnd = Control(id)) ::SendMessageW(hwnd, EM_SETSEL, 0, -1);
}

void Win32Panel::SetPicture(int id, HICON icon) {
  if (const HWND hwnd = Control(id)) {
    ::SendMessageW(hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    // The icon goes where the row says, whatever size the static made itself for it.
    const UINT dpi = fonts_.Dpi();
    if (const Entry* entry = Find(id)) {
      const TwipsRect r = AbsolutePlace(*entry);
      const int d = static_cast<int>(dpi);
      const int x = TwipsToPixels(r.left, d);
      const int y = TwipsToPixels(r.top, d);
      ::SetWindowPos(hwnd, nullptr, x, y, std::max(1, TwipsToPixels(r.Right(), d) - x),
                     std::max(1, TwipsToPixels(r.Bottom(), d) - y), SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ::InvalidateRect(hwnd, nullptr, TRUE);
  }
}

}  // namespace zevo
