#include "shell/tray.h"

namespace zevo {

void Tray::AddTrayIcon() {
  icon_wanted_ = true;
  (void)icon_.Add();
}

void Tray::HideToTray() {
  hidden_in_tray_ = true;
  hidden_by_toggle_ = true;
  icon_wanted_ = true;
  (void)icon_.Add();
  frame_.Hide();
  memory_.Trim();
}

void Tray::RemoveTrayIcon() {
  icon_wanted_ = false;
  icon_.Remove();
}

void Tray::OnTaskbarRecreated() {
  if (icon_wanted_) (void)icon_.Add();
}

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
