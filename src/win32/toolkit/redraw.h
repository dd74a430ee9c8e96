#pragma once
// Switching a window's drawing off around many changes, so that they paint once.
//
// WM_SETREDRAW TRUE gives the window WS_VISIBLE: switched back on for a window not yet shown,
// it would show that window early (the main window at its first size, before start-up has
// placed it). A window without WS_VISIBLE paints nothing anyway, so it is left alone.
#include <windows.h>

namespace zevo {

// True when drawing was switched off; hand that to ResumeRedraw.
inline bool PauseRedraw(HWND window) {
  if (!window || !(::GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE)) return false;
  ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
  return true;
}

inline void ResumeRedraw(HWND window, bool paused) {
  if (paused && ::IsWindow(window)) ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
}

}  // namespace zevo
