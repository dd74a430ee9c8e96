#include "win32/settings/settings_part.h"

#include <list>

#include "launcher/launcher_access.h"
#include "settings/options_panel.h"
#include "win32/settings/advanced_dialog_panel.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/win32_settings_dialog.h"

namespace zevo {

SettingsPart::SettingsPart(LauncherAccess& launcher, AppearancePart& appearance, Links links)
    : launcher_(launcher), appearance_(appearance), links_(std::move(links)) {}

void SettingsPart::OnCreate(MainWindow& window) {
  window_ = &window;
  window.Commands().Register(Command::Settings,
                             [this] { OpenSettingsDialog(SettingsPanel::Options); });
  RegisterPanel(SettingsPanel::Advanced, [](DialogPanelContext& context) {
    return std::make_unique<AdvancedDialogPanel>(context);
  });
  window.Commands().Register(Command::Advanced,
                             [this] { OpenSettingsDialog(SettingsPanel::Advanced); });
}

void SettingsPart::RegisterPanel(SettingsPanel which, DialogPanelFactory factory) {
  factories_.emplace_back(which, std::move(factory));
}

void SettingsPart::OpenSettingsDialog(SettingsPanel panel, const std::string& title) {
  if (!window_ || open_) return;
  open_ = true;
  {
    Win32SettingsDialog dialog_window(window_->Hwnd(), window_->Icon());
    if (dialog_window.Create()) {
      AppPorts& ports = window_->Ports();
      OptionsPanel options(OptionsPanelPorts{window_->GetSettings(), dialog_window.OptionsView(),
                                             *this, ports.prompts, window_->Timers(),
                                             dialog_window.Timers()});
      dialog_window.SetOptionsModel(&options);
      SettingsDialog dialog(SettingsDialogPorts{window_->GetSettings(), ports.windows,
                                                window_->Id(), *this, window_->Timers(),
                                                dialog_window, options});
      // Each registered panel gets a range of control ids of its own, above the options'.
      // The contexts live as long as the dialog, so panels may keep them.
      std::list<DialogPanelContext> contexts;
      int id_base = 1000;
      for (auto& [which, factory] : factories_) {
        contexts.push_back(DialogPanelContext{
            dialog_window.Hwnd(), window_->GetSettings(), ports.prompts, *this, window_->Timers(),
            dialog_window.Timers(), [&dialog] { dialog.CloseSettingsDialog(); }, id_base});
        id_base += 1000;
        if (factory) (void)dialog_window.AddPanel(which, factory(contexts.back()));
      }
      RunProgramWindow(
          dialog_window, window_->ProgramWindowRegistry(), ProgramWindow::SettingsDialog,
          [&dialog] { dialog.CloseSettingsDialog(); },
          [&] { dialog.OpenSettingsDialog(panel, title); });
      dialog_window.SetOptionsModel(nullptr);
    }
  }
  open_ = false;
}

void SettingsPart::SetMainBackColour(Colour colour) { appearance_.SetBackColour(colour); }

void SettingsPart::ApplyColours() {
  if (Appearance* model = appearance_.Model()) model->ApplyColours();
}

void SettingsPart::AddTrayIcon() {
  if (window_) window_->GetTray().AddTrayIcon();
}

void SettingsPart::RemoveTrayIcon() {
  if (window_) window_->GetTray().RemoveTrayIcon();
}

void SettingsPart::ApplyTransparency(int value) {
  if (Appearance* model = appearance_.Model()) model->ApplyTransparency(value);
}

void SettingsPart::ShowStatusLine(bool shown) {
  if (LauncherModel* model = launcher_.Model()) model->ShowStatusLine(shown);
}

void SettingsPart::ScaleControls() { appearance_.ScaleControls(); }

void SettingsPart::LoadBackgroundPicture(const std::string& path) {
  if (Appearance* model = appearance_.Model()) model->ShowBackgroundPicture(path);
}

void SettingsPart::RemoveBackgroundPicture() {
  if (Appearance* model = appearance_.Model()) model->RemoveBackgroundPicture();
}

void SettingsPart::StretchBackground() {
  if (Appearance* model = appearance_.Model()) model->StretchBackground();
}

void SettingsPart::StartMaximiseWebWindows() { appearance_.StartMaximiseWebWindows(); }

void SettingsPart::StopMaximiseWebWindows() { appearance_.StopMaximiseWebWindows(); }

void SettingsPart::HotkeysDisabledChanged(bool ticked) {
  if (links_.hotkeys_disabled_changed) links_.hotkeys_disabled_changed(ticked);
}

void SettingsPart::RefreshGroupButtons() {
  if (LauncherModel* model = launcher_.Model()) model->ShowGroupButtons();
}

void SettingsPart::FocusHotkeyBox() { Run(links_.focus_hotkey_box); }

void SettingsPart::ClearLastHoveredGroupName() {
  if (LauncherModel* model = launcher_.Model()) model->ClearLastHoveredGroupName();
}

void SettingsPart::StartEdgeDocking() { Run(links_.start_edge_docking); }

void SettingsPart::StopEdgeDocking() { Run(links_.stop_edge_docking); }

void SettingsPart::EndEditingExisting() { Run(links_.end_editing_existing); }

void SettingsPart::ApplyTopmost() {
  if (window_) window_->ApplyTopmost();
}

void SettingsPart::LetMessagesRun() {
  // Painting what is pending is what the user sees of it; dispatching every message here would
  // run other handlers in the middle of this one.
  if (window_) ::UpdateWindow(window_->Hwnd());
}

}  // namespace zevo
