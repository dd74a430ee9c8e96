#include "win32/toolkit/styled_button.h"

#include <windowsx.h>

#include "win32/toolkit/drawn_control.h"

namespace zevo {
namespace {

struct ButtonState {
  COLORREF back = RGB(236, 235, 230);
  HFONT font = nullptr;
  bool pressed = false;
  bool tracking = false;
};

ButtonState* StateOf(HWND hwnd) { return DrawnControlState<ButtonState>(hwnd); }

void Notify(HWND hwnd, WORD code) {
  const HWND parent = ::GetParent(hwnd);
  if (!parent) return;
  ::SendMessageW(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(hwnd), code),
                 reinterpret_cast<LPARAM>(hwnd));
}

void Paint(HWND hwnd, ButtonState& state) {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd, &ps);
  RECT rc;
  ::GetClientRect(hwnd, &rc);
  wchar_t text[256]{};
  ::GetWindowTextW(hwnd, text, 256);
  PaintStyledButtonFace(dc, rc, state.back, state.font, text, state.pressed,
                        ::IsWindowEnabled(hwnd) != FALSE);
  // Where the keys go, as on any push button.
  if (::GetFocus() == hwnd) {
    RECT inner = rc;
    ::InflateRect(&inner, -3, -3);
    ::DrawFocusRect(dc, &inner);
  }
  ::EndPaint(hwnd, &ps);
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  if (const auto handled = HandleDrawnControl<ButtonState>(hwnd, message, wparam, lparam, Paint))
    return *handled;
  ButtonState* state = StateOf(hwnd);
  switch (message) {
    case WM_MOUSEMOVE:
      Notify(hwnd, kStyledButtonMouseMove);
      return 0;
    case WM_LBUTTONDOWN:
      if (state) {
        state->pressed = true;
        state->tracking = true;
        ::SetCapture(hwnd);
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, kStyledButtonPress);
      }
      return 0;
    case WM_LBUTTONUP:
      if (state && state->tracking) {
        state->tracking = false;
        state->pressed = false;
        ::ReleaseCapture();
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, kStyledButtonRelease);
        RECT rc;
        ::GetClientRect(hwnd, &rc);
        const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (::PtInRect(&rc, at)) Notify(hwnd, BN_CLICKED);
      }
      return 0;
    case WM_CAPTURECHANGED:
      if (state && state->tracking) {
        state->tracking = false;
        state->pressed = false;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, kStyledButtonRelease);
      }
      return 0;
    case WM_SETFONT:
      if (state) {
        state->font = reinterpret_cast<HFONT>(wparam);
        if (LOWORD(lparam)) ::InvalidateRect(hwnd, nullptr, FALSE);
      }
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state ? state->font : nullptr);
    case WM_RBUTTONDOWN:
      Notify(hwnd, kStyledButtonRightPress);
      return 0;
    case WM_ENABLE:
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETDLGCODE:
      // A push button: Enter in its dialog clicks it while it has the focus.
      return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_KEYDOWN:
      // Space presses the button as the left mouse button does, and its release clicks it.
      if (wparam == VK_SPACE && state && !state->tracking && !(lparam & (1 << 30))) {
        state->pressed = true;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, kStyledButtonPress);
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE && state && state->pressed && !state->tracking) {
        state->pressed = false;
        ::InvalidateRect(hwnd, nullptr, FALSE);
        Notify(hwnd, kStyledButtonRelease);
        Notify(hwnd, BN_CLICKED);
        return 0;
      }
      break;
    case BM_CLICK:
      if (::IsWindowEnabled(hwnd)) {
        Notify(hwnd, kStyledButtonPress);
        Notify(hwnd, kStyledButtonRelease);
        Notify(hwnd, BN_CLICKED);
      }
      return 0;
    default:
      break;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

void PaintStyledButtonFace(HDC dc, RECT rc, COLORREF back, HFONT font, const wchar_t* text,
                           bool pressed, bool enabled) {
  HBRUSH brush = ::CreateSolidBrush(back);
  ::FillRect(dc, &rc, brush);
  ::DeleteObject(brush);
  ::DrawEdge(dc, &rc, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ::GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  if (pressed) ::OffsetRect(&rc, 1, 1);
  ::DrawTextW(dc, text, -1, &rc,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (old) ::SelectObject(dc, old);
}

bool RegisterStyledButtonClass() {
  return RegisterDrawnControlClass(kStyledButtonClass, ButtonProc);
}

HWND CreateStyledButton(HWND parent, int id, const std::wstring& caption, RECT r, COLORREF back,
                        HFONT font, bool visible) {
  if (!RegisterStyledButtonClass()) return nullptr;
  ButtonState initial{back, font};
  return ::CreateWindowExW(
      0, kStyledButtonClass, caption.c_str(), WS_CHILD | WS_TABSTOP | (visible ? WS_VISIBLE : 0),
      r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), ::GetModuleHandleW(nullptr), &initial);
}

void SetStyledButtonColour(HWND button, COLORREF back) {
  if (ButtonState* state = StateOf(button)) {
    state->back = back;
    ::InvalidateRect(button, nullptr, FALSE);
  }
}

}  // namespace zevo
