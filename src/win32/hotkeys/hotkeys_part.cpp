#include "win32/hotkeys/hotkeys_part.h"

namespace zevo {

HotkeysPart::HotkeysPart(ProcessPort& processes) : processes_(processes) {}

HotkeysPart::~HotkeysPart() = default;

void HotkeysPart::OnCreate(MainWindow& window) {
  window_ = &window;
  hotkeys_.SetOwner(window.Hwnd());
  AppPorts& ports = window.Ports();
  service_ = std::make_unique<HotkeyService>(
      window.GetProfile(),
      HotkeyPorts{hotkeys_, ports.shell, processes_, ports.environment, input_, clipboard_,
                  devices_, ports.windows, window_commands_, ports.memory, *this});
  service_->Registration().OnTimerChange([this](bool armed) { OnRegistrationTimer(armed); });
}

void HotkeysPart::ContributeStartup(MainWindow& /*window*/, StartupHooks& hooks) {
  hooks.StartHotkeyRegistration = [this] {
    if (service_) service_->Registration().ArmTimer();
  };
  hooks.SetMouseStep = [this](int pixels) {
    if (service_) service_->Functions().SetMouseStep(pixels);
  };
}

// The registration timer repeats every 100 ms while armed; the model disarms it once the
// hotkeys are switched on and registered.
void HotkeysPart::OnRegistrationTimer(bool armed) {
  if (!window_) return;
  if (registration_timer_) {
    window_->StopTimer(registration_timer_);
    registration_timer_ = 0;
  }
  if (!armed) return;
  registration_timer_ = window_->StartTimer(kRegistrationIntervalMs, [this] {
    if (service_) service_->Registration().Tick();
  });
}

std::optional<LRESULT> HotkeysPart::OnMessage(MainWindow& /*window*/, UINT message, WPARAM wparam,
                                              LPARAM /*lparam*/) {
  // Never answers a message: the hotkey message, too, goes on to the rest of the window. A fault
  // while running one hotkey must not keep the message from the others.
  try {
    if (service_) service_->OnWindowMessage(message, static_cast<std::uintptr_t>(wparam));
  } catch (...) {
  }
  return std::nullopt;
}

WindowId HotkeysPart::Handle() { return window_ ? window_->Id() : kNoWindow; }

bool HotkeysPart::HiddenByToggle() { return window_ && window_->GetTray().HiddenByToggle(); }

void HotkeysPart::SetHiddenByToggle(bool hidden) {
  if (window_) window_->GetTray().SetHiddenByToggle(hidden);
}

void HotkeysPart::SetHiddenInTray(bool hidden) {
  if (window_) window_->GetTray().SetHiddenInTray(hidden);
}

void HotkeysPart::ShowWindow() {
  if (window_) ::ShowWindow(window_->Hwnd(), SW_SHOW);
}

void HotkeysPart::HideWindow() {
  if (window_) window_->Hide();
}

void HotkeysPart::CloseSettingsDialog() {
  if (window_) window_->ProgramWindowRegistry().Close(ProgramWindow::SettingsDialog);
}

void HotkeysPart::CloseTaskDialog() {
  if (window_) window_->ProgramWindowRegistry().Close(ProgramWindow::TaskDialog);
}

void HotkeysPart::RemoveTrayIcon() {
  if (window_) window_->GetTray().RemoveTrayIcon();
}

void HotkeysPart::Close() {
  if (window_) window_->Close(CloseRequest::WindowClose);
}

}  // namespace zevo
