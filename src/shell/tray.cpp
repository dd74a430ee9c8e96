#include "shell/tray.h"

namespace zevo {

void Tray::AddTrayIcon() { (void)icon_.Add(); }

void Tray::HideToTray() {
  hidden_in_tray_ = true;
  hidden_by_toggle_ = true;
  (void)icon_.Add();
  frame_.Hide();
  memory_.Trim();
}

void Tray::RemoveTrayIcon() { icon_.Remove(); }

TrayReaction Tray::OnTrayMouse(TrayMouse event) {
  switch (event) {
    case TrayMouse::LeftButtonUp:
      frame_.ShowRestored();
      hidden_in_tray_ = false;
      hidden_by_toggle_ = false;
      return TrayReaction::None;
    case TrayMouse::RightButtonUp:
      return hidden_in_tray_ ? TrayReaction::ShowTrayMenu : TrayReaction::None;
    case TrayMouse::Other:
      break;
  }
  return TrayReaction::None;
}

void Tray::OnResized(bool minimised, Settings& settings) {
  const bool tray_mode = settings.TextIs(SettingsKey::AfterLaunch, after_launch::kTray);
  hidden_in_tray_ = false;
  if (minimised && tray_mode) HideToTray();
}

}  // namespace zevo
