#include "win32/settings/settings_dialog_window.h"

#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

COLORREF ToColorref(Colour c) { return RGB(c.r, c.g, c.b); }

int PresetOf(int id) {
  for (const PresetSpec& spec : kPresetSpecs) {
    if (spec.id == id) return spec.preset;
  }
  return 0;
}

std::optional<int> RunModeOf(int id) {
  for (const RunStateSpec& spec : kRunStateSpecs) {
    if (spec.id == id) return spec.mode;
  }
  return std::nullopt;
}

std::optional<Channel> ChannelOf(int id) {
  switch (id) {
    case options::kRedBox:
      return Channel::Red;
    case options::kGreenBox:
      return Channel::Green;
    case options::kBlueBox:
      return Channel::Blue;
    default:
      return std::nullopt;
  }
}

}  // namespace

Win32SettingsDialog::Win32SettingsDialog(HWND main_window, HICON icon)
    : main_window_(main_window),
      icon_(icon),
      options_view_(kOptionsControls, kOptionsIdBase,
                    [this](int id, ControlEvent event) { OnOptionsEvent(id, event); }),
      back_(::CreateSolidBrush(ToColorref(kSettingsDialogBack))) {}

Win32SettingsDialog::~Win32SettingsDialog() = default;

bool Win32SettingsDialog::Create() {
  WNDCLASSEXW wc{};
  wc.lpszClassName = kClassName;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc)) return false;
  WindowSpec spec;
  spec.class_name = kClassName;
  // No border and no title bar; owned by the main window, so it has no taskbar button.
  // Not clipping its children: the frames draw no inside of their own, the dialog paints it.
  spec.style = WS_POPUP;
  spec.ex_style = WS_EX_CONTROLPARENT;
  spec.owner = main_window_;
  spec.title = Wide(kOptionsTitle);
  spec.width_twips = kSettingsDialogWidthTwips;
  spec.height_twips = kSettingsDialogHeightTwips;
  spec.place = WindowSpec::Place::CentreOnOwner;
  if (!CreateFromSpec(spec)) return false;
  timers_.Attach(Hwnd());
  return options_view_.Create(Hwnd(), kSettingsDialogBack);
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

void Win32SettingsDialog::RequestClose() {
  if (on_close) {
    on_close();
  } else {
    EndModal(0);
  }
}

void Win32SettingsDialog::OnOptionsEvent(int id, ControlEvent event) {
  if (!options_) return;
  OptionsPanel& model = *options_;
  if (event == ControlEvent::Click) {
    if (const int preset = PresetOf(id)) return model.OnPresetClicked(preset);
    if (const auto mode = RunModeOf(id)) return model.OnRunStateChosen(*mode);
    if (const auto channel = ChannelOf(id)) return model.OnRgbBoxClicked(*channel);
    if (FindOption(id)) return model.OnCheckBoxClicked(id, options_view_.Checked(id));
    switch (id) {
      case options::kColourModeButton:
        return model.OnColourModeButton();
      case options::kRgbApply:
        return model.OnRgbApply();
      case options::kSliderApply:
        return model.OnSliderApply();
      case options::kCloseButton:
        return model.OnClose();
      default:
        return;
    }
  }
  if (event == ControlEvent::Change) {
    if (const auto channel = ChannelOf(id)) {
      return model.OnRgbBoxChanged(*channel, options_view_.Text(id));
    }
    if (id == options::kSlider) return model.OnSliderMoved(options_view_.Value(id));
    return;
  }
  if (event == ControlEvent::Press) {
    if (id == options::kStepUp) return model.OnStepPressed(StepDirection::Up);
    if (id == options::kStepDown) return model.OnStepPressed(StepDirection::Down);
    return;
  }
  if (event == ControlEvent::Release && (id == options::kStepUp || id == options::kStepDown)) {
    model.OnStepReleased();
  }
}

void Win32SettingsDialog::OnDpiChanged(UINT dpi) noexcept {
  try {
    options_view_.Layout(dpi);
    for (auto& [which, panel] : panels_) panel->Layout(dpi);
  } catch (...) {
  }
}

LRESULT Win32SettingsDialog::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    if (auto answer = options_view_.OnParentMessage(message, wparam, lparam)) return *answer;
    for (auto& [which, panel] : panels_) {
      if (auto answer = panel->OnMessage(message, wparam, lparam)) return *answer;
    }
    switch (message) {
      case WM_ERASEBKGND: {
        RECT client{};
        ::GetClientRect(Hwnd(), &client);
        ::FillRect(reinterpret_cast<HDC>(wparam), &client, back_.get());
        return 1;
      }
      case WM_NCHITTEST: {
        // Without a title bar, the dialog moves by its empty area.
        const LRESULT hit = ::DefWindowProcW(Hwnd(), message, wparam, lparam);
        return hit == HTCLIENT ? HTCAPTION : hit;
      }
      case WM_TIMER:
        if (timers_.OnTimer(wparam)) return 0;
        break;
      case WM_SIZE:
        if (options_ && wparam != SIZE_MINIMIZED) options_->OnShownOrResized();
        return 0;
      case WM_COMMAND:
        // Esc reaches a window run with dialog keys as IDCANCEL.
        if (LOWORD(wparam) == IDCANCEL) {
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

}  // namespace zevo
