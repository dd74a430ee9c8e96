#include "win32/actions/process_picker.h"

#include "actions/process_picker_panel.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {
namespace {

Colour ButtonFace() {
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  return Colour{GetRValue(face), GetGValue(face), GetBValue(face)};
}

WindowSpec Design(HWND owner) {
  WindowSpec design;
  design.class_name = L"ZevoProcessPicker";
  design.ex_style = WS_EX_DLGMODALFRAME;
  design.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  design.owner = owner;
  design.title = L"选择进程";
  // The list fills the window, so the window is sized around it.
  design.width_twips = kProcessPickerWidthTwips;
  design.height_twips = kProcessPickerHeightTwips;
  design.client_size = true;
  design.place = WindowSpec::Place::CentreOnScreen;
  return design;
}

class PickerWindow : public DialogFrame {
 public:
  PickerWindow()
      : DialogFrame(ButtonFace()),
        panel_(kProcessPickerControls, 0,
               [this](int id, ControlEvent event) {
                 DispatchEvent(ProcessPickerEvents(), picker_, panel_, id, event);
               }),
        picker_(panel_) {
    picker_.SetCloseHandler([this] { Finish(); });
  }

  bool Create(HWND owner, HICON icon, const std::vector<ProcessEntry>& table) {
    if (!CreateFrame(Design(owner)) || !panel_.Create(Hwnd(), Back())) return false;
    if (icon) ::SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    picker_.Open(table);
    return true;
  }

  const std::optional<std::string>& chosen() const { return picker_.Chosen(); }
  void Finish() { EndModal(0); }

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    // Only the close box and a double-click close the picker: Esc leaves it open.
    if (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL && lparam == 0) return 0;
    return panel_.OnParentMessage(message, wparam, lparam);
  }
  void Relayout(UINT dpi) override { panel_.Layout(dpi); }

  Win32Panel panel_;
  ProcessPickerPanel picker_;
};

PickerWindow* g_open = nullptr;

}  // namespace

std::optional<std::string> PickProcess(HWND owner, HICON icon,
                                       const std::vector<ProcessEntry>& table,
                                       ProgramWindows* registry) {
  if (g_open) return std::nullopt;  // one picker at a time
  PickerWindow picker;
  if (!picker.Create(owner, icon, table)) return std::nullopt;
  g_open = &picker;
  const auto close = [&picker] { picker.Finish(); };
  const auto run = [&picker] { picker.RunModal(); };
  if (registry) {
    RunProgramWindow(picker, *registry, ProgramWindow::ProcessPicker, close, run);
  } else {
    run();
  }
  g_open = nullptr;
  return picker.chosen();
}

void CloseProcessPicker() {
  if (g_open) g_open->Finish();
}

HWND OpenProcessPicker() { return g_open ? g_open->Hwnd() : nullptr; }

}  // namespace zevo
