#include "win32/toolkit/dialog_frame.h"

#include "win32/toolkit/colour.h"

namespace zevo {

DialogFrame::DialogFrame(Colour back)
    : back_colour_(back), back_(::CreateSolidBrush(ToColorref(back))) {}

DialogFrame::~DialogFrame() = default;

bool DialogFrame::CreateFrame(const WindowSpec& design) {
  WNDCLASSEXW wc{};
  wc.lpszClassName = design.class_name;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc)) return false;
  if (!CreateFromSpec(design)) return false;
  timers_.Attach(Hwnd());
  return true;
}

void DialogFrame::RequestClose() {
  if (on_close) {
    on_close();
  } else {
    EndModal(0);
  }
}

void DialogFrame::OnDpiChanged(UINT dpi) noexcept {
  try {
    Relayout(dpi);
  } catch (...) {
  }
}

LRESULT DialogFrame::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    if (auto answer = OnFrameMessage(message, wparam, lparam)) return *answer;
    switch (message) {
      case WM_ERASEBKGND: {
        RECT client{};
        ::GetClientRect(Hwnd(), &client);
        ::FillRect(reinterpret_cast<HDC>(wparam), &client, back_.get());
        return 1;
      }
      case WM_PAINT: {
        const LRESULT result = WindowBase::HandleMessage(message, wparam, lparam);
        if (!painted_) {
          painted_ = true;
          if (on_first_paint) on_first_paint();
        }
        return result;
      }
      case WM_TIMER:
        if (timers_.OnTimer(wparam)) return 0;
        break;
      case WM_COMMAND:
        // Esc reaches a window run with dialog keys as IDCANCEL, from no control.
        if (LOWORD(wparam) == IDCANCEL && lparam == 0) {
          RequestClose();
          return 0;
        }
        break;
      case WM_CLOSE:
        RequestClose();
        return 0;
      default:
        break;
    }
  } catch (...) {
    return 0;
  }
  return WindowBase::HandleMessage(message, wparam, lparam);
}

void RunProgramWindow(DialogFrame& frame, ProgramWindows& registry, ProgramWindow which,
                      const std::function<void()>& close, const std::function<void()>& run) {
  frame.on_close = close;
  registry.Opened(which, close);
  run();
  registry.Closed(which);
  frame.on_close = nullptr;
}

}  // namespace zevo
