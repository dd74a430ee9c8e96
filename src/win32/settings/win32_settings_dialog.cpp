#include "win32/settings/win32_settings_dialog.h"

#include "win32/toolkit/wide.h"

namespace zevo {

Win32SettingsDialog::Win32SettingsDialog(HWND main_window, HICON icon)
    : DialogFrame(kSettingsDialogBack),
      main_window_(main_window),
      icon_(icon),
      options_view_(kOptionsControls, kOptionsIdBase,
                    [this](int id, ControlEvent event) { OnOptionsEvent(id, event); }) {}

Win32SettingsDialog::~Win32SettingsDialog() = default;

bool Win32SettingsDialog::Create() {
  WindowSpec design;
  design.class_name = kClassName;
  // No border and no title bar; owned by the main window, so it has no taskbar button.
  // Not clipping its children: the frames draw no inside of their own, the dialog paints it.
  design.style = WS_POPUP;
  design.ex_style = WS_EX_CONTROLPARENT;
  design.owner = main_window_;
  design.title = Wide(kOptionsTitle);
  design.width_twips = kSettingsDialogWidthTwips;
  design.height_twips = kSettingsDialogHeightTwips;
  design.place = WindowSpec::Place::CentreOnOwner;
  return CreateFrame(design) && options_view_.Create(Hwnd(), kSettingsDialogBack);
}

void Win32SettingsDialog::CopyMainWindowIcon() { SetIcons(icon_); }

bool Win32SettingsDialog::AddPanel(SettingsPanel which, std::unique_ptr<DialogPanel> panel) {
  if (!panel || !Hwnd() || !panel->Create()) return false;
  panel->SetShown(false);
  panels_.emplace_back(which, std::move(panel));
  return true;
}

void Win32SettingsDialog::ShowPanel(SettingsPanel panel) {
  options_view_.SetShown(panel == SettingsPanel::Options);
  for (auto& [which, other] : panels_) other->SetShown(which == panel);
  for (auto& [which, other] : panels_) {
    if (which == panel) other->OnOpened();
  }
}

void Win32SettingsDialog::SetTitleText(const std::string& text) {
  if (Hwnd()) ::SetWindowTextW(Hwnd(), Wide(text).c_str());
}

void Win32SettingsDialog::ShowModal() {
  if (options_) options_->OnShownOrResized();
  RunModal();
}

void Win32SettingsDialog::Unload() { EndModal(0); }

void Win32SettingsDialog::OnOptionsEvent(int id, ControlEvent event) {
  if (options_) DispatchEvent(OptionsEvents(), *options_, options_view_, id, event);
}

void Win32SettingsDialog::Relayout(UINT dpi) {
  options_view_.Layout(dpi);
  for (auto& [which, panel] : panels_) panel->Layout(dpi);
}

std::optional<LRESULT> Win32SettingsDialog::OnFrameMessage(UINT message, WPARAM wparam,
                                                           LPARAM lparam) {
  if (auto answer = options_view_.OnParentMessage(message, wparam, lparam)) return answer;
  for (auto& [which, panel] : panels_) {
    if (auto answer = panel->OnMessage(message, wparam, lparam)) return answer;
  }
  switch (message) {
    case WM_NCHITTEST: {
      // Without a title bar, the dialog moves by its empty area.
      const LRESULT hit = ::DefWindowProcW(Hwnd(), message, wparam, lparam);
      return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_SIZE:
      if (options_ && wparam != SIZE_MINIMIZED) options_->OnShownOrResized();
      return 0;
    default:
      return std::nullopt;
  }
}

}  // namespace zevo
