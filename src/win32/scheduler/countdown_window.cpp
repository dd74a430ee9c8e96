#include "win32/scheduler/countdown_window.h"

#include "ui/palette.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

WindowSpec Design(PowerKind kind) {
  WindowSpec design;
  design.class_name = L"ZevoCountdown";
  design.ex_style = WS_EX_TOPMOST;
  design.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  design.title = Wide(CountdownCaption(kind));
  design.width_twips = kCountdownWidthTwips;
  design.height_twips = kCountdownHeightTwips;
  design.place = WindowSpec::Place::CentreOnScreen;
  return design;
}

}  // namespace

CountdownWindow::CountdownWindow(PowerPort& power)
    : DialogFrame(kNoticeYellow),
      panel_(kCountdownControls, kIdBase,
             [this](int id, ControlEvent event) {
               DispatchEvent(CountdownEvents(), countdown_, panel_, id, event);
             }),
      countdown_(power, panel_, Timers()) {
  countdown_.SetCloseHandler([this] {
    if (Hwnd()) ::DestroyWindow(Hwnd());
  });
  on_close = [this] { Close(); };
}

void CountdownWindow::Open(PowerKind kind, const std::string& countdown_text, HICON icon) {
  Close();
  if (!CreateFrame(Design(kind)) || !panel_.Create(Hwnd(), Back())) return;
  SetIcons(icon);
  ::SetWindowPos(Hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::ShowWindow(Hwnd(), SW_SHOW);
  // The first number may already be the end of the count (0 or less, or no number at all): the
  // model acts as it opens.
  countdown_.Open(kind, countdown_text);
}

void CountdownWindow::Close() { countdown_.OnCancel(); }

std::optional<LRESULT> CountdownWindow::OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // A click sent by code may name its button by id alone.
  if (message == WM_COMMAND && lparam == 0) {
    lparam = reinterpret_cast<LPARAM>(panel_.Control(LOWORD(wparam) - kIdBase));
  }
  return panel_.OnParentMessage(message, wparam, lparam);
}

}  // namespace zevo
