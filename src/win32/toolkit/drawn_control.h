#pragma once
// What every control the program draws itself does alike: it keeps a copy of the state it was
// created with (the creation parameter) in its user data, draws all of itself (no erase, so no
// flicker) and draws again when its text changes.
#include <windows.h>

#include <optional>

namespace zevo {

// Registers a self-drawn control's class with the arrow cursor; registering twice is harmless.
inline bool RegisterDrawnControlClass(const wchar_t* class_name, WNDPROC proc) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = class_name;
  return ::RegisterClassExW(&wc) != 0 || ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

template <class State>
State* DrawnControlState(HWND hwnd) {
  return reinterpret_cast<State*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// Creation, destruction, erasing, painting and text changes; nullopt for every other message.
template <class State, class Paint>
std::optional<LRESULT> HandleDrawnControl(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                          Paint paint) {
  State* state = DrawnControlState<State>(hwnd);
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
      const auto* initial = static_cast<const State*>(create->lpCreateParams);
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new State(*initial)));
      return ::DefWindowProcW(hwnd, message, wparam, lparam);
    }
    case WM_NCDESTROY:
      delete state;
      ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      return ::DefWindowProcW(hwnd, message, wparam, lparam);
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      if (!state) return std::nullopt;
      paint(hwnd, *state);
      return 0;
    case WM_SETTEXT: {
      const LRESULT result = ::DefWindowProcW(hwnd, message, wparam, lparam);
      ::InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace zevo
