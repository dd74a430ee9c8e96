// The panel's tooltips: one tooltip window for all its controls, made when the first tip is set.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>

#include "win32/toolkit/wide.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

void Win32Panel::SetTooltip(int id, const std::string& text) {
  const HWND hwnd = Control(id);
  if (!hwnd || !parent_) return;
  if (!tooltip_) {
    tooltip_ = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent_, nullptr,
                                 ::GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) return;
    // Long paths wrap instead of running off the screen.
    ::SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
  }
  // The tool keeps a pointer to its text: the text lives here as long as the tool.
  std::wstring& stored = tooltip_texts_[id];
  stored = Wide(text);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = parent_;
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd);
  tool.lpszText = stored.data();
  const bool known = ::SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
  tool.lpszText = stored.data();
  if (stored.empty()) {
    if (known) ::SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else if (known) {
    ::SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    ::SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

}  // namespace zevo
