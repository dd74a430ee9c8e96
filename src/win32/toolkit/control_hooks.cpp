#include "win32/toolkit/control_hooks.h"

#include <commctrl.h>

#include <memory>
#include <utility>

namespace zevo {
namespace {

constexpr UINT_PTR kKeyCaptureId = 0x5A4B;
constexpr UINT_PTR kPlaceholderId = 0x5A50;

int HeldModifiers() {
  int mask = 0;
  if (::GetKeyState(VK_SHIFT) < 0) mask |= 1;
  if (::GetKeyState(VK_CONTROL) < 0) mask |= 2;
  if (::GetKeyState(VK_MENU) < 0) mask |= 4;
  return mask;
}

LRESULT CALLBACK KeyCaptureProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                DWORD_PTR data) noexcept {
  auto* on_key = reinterpret_cast<std::function<void(const KeyMessage&)>*>(data);
  switch (message) {
    case WM_GETDLGCODE:
      // Without this the dialog's own keys (Tab, Enter, Esc, arrows) never reach the box.
      return ::DefSubclassProc(hwnd, message, wparam, lparam) | DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
      // The key state is the queue's as of this message, so a released modifier is no longer
      // in the mask of its own key-up.
      const KeyMessage key{message == WM_KEYDOWN || message == WM_SYSKEYDOWN,
                           static_cast<int>(wparam), HeldModifiers()};
      try {
        if (*on_key) (*on_key)(key);
      } catch (...) {
      }
      // Not passed on: Alt would open the system menu, and the box would beep or move its caret.
      return 0;
    }
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
    case WM_PASTE:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
      return 0;
    case WM_NCDESTROY:
      ::RemoveWindowSubclass(hwnd, &KeyCaptureProc, id);
      delete on_key;
      break;
    default:
      break;
  }
  return ::DefSubclassProc(hwnd, message, wparam, lparam);
}

struct Placeholder {
  std::wstring text;
};

void DrawPlaceholder(HWND combo, const Placeholder& placeholder) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!::GetComboBoxInfo(combo, &info)) return;
  RECT item = info.rcItem;
  const HDC dc = ::GetDC(combo);
  if (!dc) return;
  const bool enabled = ::IsWindowEnabled(combo) != FALSE;
  ::FillRect(dc, &item, ::GetSysColorBrush(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
  const HGDIOBJ old_font =
      ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(combo, WM_GETFONT, 0, 0)));
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  item.left += 2;
  ::DrawTextW(dc, placeholder.text.c_str(), static_cast<int>(placeholder.text.size()), &item,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (::GetFocus() == combo) {
    item.left -= 2;
    ::InflateRect(&item, -1, -1);
    ::DrawFocusRect(dc, &item);
  }
  ::SelectObject(dc, old_font);
  ::ReleaseDC(combo, dc);
}

LRESULT CALLBACK PlaceholderProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                                 DWORD_PTR data) noexcept {
  auto* placeholder = reinterpret_cast<Placeholder*>(data);
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(hwnd, &PlaceholderProc, id);
    delete placeholder;
    return ::DefSubclassProc(hwnd, message, wparam, lparam);
  }
  const LRESULT result = ::DefSubclassProc(hwnd, message, wparam, lparam);
  // A drop-down list shows nothing but its entries; the word goes over its empty box once the
  // list has painted it.
  if ((message == WM_PAINT || message == WM_SETFOCUS || message == WM_KILLFOCUS ||
       message == WM_ENABLE) &&
      ::SendMessageW(hwnd, CB_GETCURSEL, 0, 0) == CB_ERR) {
    DrawPlaceholder(hwnd, *placeholder);
  }
  return result;
}

}  // namespace

bool CaptureKeys(HWND control, std::function<void(const KeyMessage&)> on_key) {
  if (!control) return false;
  auto owned = std::make_unique<std::function<void(const KeyMessage&)>>(std::move(on_key));
  if (!::SetWindowSubclass(control, &KeyCaptureProc, kKeyCaptureId,
                           reinterpret_cast<DWORD_PTR>(owned.get()))) {
    return false;
  }
  (void)owned.release();
  ::SendMessageW(control, EM_SETREADONLY, TRUE, 0);
  return true;
}

bool ShowWhileNothingChosen(HWND combo, std::wstring text) {
  if (!combo) return false;
  auto owned = std::make_unique<Placeholder>(Placeholder{std::move(text)});
  if (!::SetWindowSubclass(combo, &PlaceholderProc, kPlaceholderId,
                           reinterpret_cast<DWORD_PTR>(owned.get()))) {
    return false;
  }
  (void)owned.release();
  ::InvalidateRect(combo, nullptr, TRUE);
  return true;
}

}  // namespace zevo
