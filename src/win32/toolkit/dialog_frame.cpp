#include "win32/toolkit/dialog_frame.h"

#include "win32/toolkit/colour.h"

namespace zevo {
namespace {

// Marks the windows that are dialog frames, for the program's message loop.
constexpr wchar_t kFrameMark[] = L"ZevoDialogFrame";

}  // namespace

DialogFrame::DialogFrame(Colour back)
    : back_colour_(back), back_(::CreateSolidBrush(ToColorref(back))) {}

DialogFrame::~DialogFrame() = default;

bool DialogFrame::CreateFrame(const WindowSpec& design) {
  WNDCLASSEXW wc{};
  wc.lpszClassName = design.class_name;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc)) return false;
  if (!CreateFromSpec(design)) return false;
  ::SetPropW(Hwnd(), kFrameMark, reinterpret_cast<HANDLE>(1));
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

bool DialogFrame::ClickFocusedButton() {
  const HWND focus = ::GetFocus();
  if (!focus || !::IsChild(Hwnd(), focus) || !::IsWindowEnabled(focus)) return false;
  const LRESULT code = ::SendMessageW(focus, WM_GETDLGCODE, 0, 0);
  if (!(code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) return false;
  ::SendMessageW(focus, BM_CLICK, 0, 0);
  return true;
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
        if (LOWORD(wparam) == IDOK && lparam == 0 && ClickFocusedButton()) return 0;
        break;
      case WM_NCDESTROY:
        ::RemovePropW(Hwnd(), kFrameMark);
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

bool TakeDialogKeys(MSG& msg) {
  if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST || !msg.hwnd) return false;
  const HWND root = ::GetAncestor(msg.hwnd, GA_ROOT);
  if (!root || !::GetPropW(root, kFrameMark)) return false;
  return ::IsDialogMessageW(root, &msg) != FALSE;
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
