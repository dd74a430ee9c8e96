#pragma once
// What every dialog window of the program shares: a registered class, a window made from a
// WindowSpec, a plain back colour, keyed timers, Esc and the close command going through one
// close path, a first-paint notice and a new layout at every DPI change. A dialog adds its
// controls (Win32Panel rows) and its own few messages.
//
//   class MyDialog : public DialogFrame {
//     MyDialog(HWND owner) : DialogFrame(kBack) {}
//     bool Create() { return CreateFrame(design) && panel_.Create(Hwnd(), kBack); }
//     std::optional<LRESULT> OnFrameMessage(UINT m, WPARAM w, LPARAM l) override {
//       return panel_.OnParentMessage(m, w, l);
//     }
//     void Relayout(UINT dpi) override { panel_.Layout(dpi); }
//   };
#include <windows.h>

#include <functional>
#include <optional>

#include "shell/program_windows.h"
#include "ui/twips.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/window_base.h"
#include "win32/toolkit/window_timers.h"

namespace zevo {

class DialogFrame : public WindowBase {
 public:
  ~DialogFrame() override;

  // The close box, Esc and a close from outside; without one the modal run simply ends.
  std::function<void()> on_close;
  // Runs once, when the window has painted for the first time.
  std::function<void()> on_first_paint;

  UiTimers& Timers() { return timers_; }

 protected:
  explicit DialogFrame(Colour back);

  // Registers design.class_name (with the arrow cursor) and creates the window hidden.
  [[nodiscard]] bool CreateFrame(const WindowSpec& design);
  // The close path of the close box and Esc.
  void RequestClose();
  // Enter, which reaches a window run with dialog keys as IDOK: the focused push button is
  // clicked, as a click of the mouse would. False when the focus is on no push button.
  bool ClickFocusedButton();
  Colour Back() const { return back_colour_; }
  HBRUSH BackBrush() const { return back_.get(); }

  // The dialog's own messages come first; nullopt lets the frame answer.
  virtual std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) = 0;
  // Every control placed again for `dpi`.
  virtual void Relayout(UINT dpi) = 0;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept final;
  void OnDpiChanged(UINT dpi) noexcept final;

  Colour back_colour_;
  UniqueBrush back_;
  WindowTimers timers_;
  bool painted_ = false;
};

// The dialog keys of a frame shown without a modal run of its own (Tab and the arrows between
// its controls, Esc to close it, Enter on its buttons): the program's message loop offers every
// message here first. True when a frame took the message.
bool TakeDialogKeys(MSG& msg);

// Opens one of the program's windows: `close` becomes the one close path of the frame's close box
// and Esc and of a close from outside (a hotkey that hides the program, a task that makes room),
// then `run` loads the window and runs it modally; it returns when the window has closed.
void RunProgramWindow(DialogFrame& frame, ProgramWindows& registry, ProgramWindow which,
                      const std::function<void()>& close, const std::function<void()>& run);

}  // namespace zevo
