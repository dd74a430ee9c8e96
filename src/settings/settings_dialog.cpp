#include "settings/settings_dialog.h"

#include "ports/window_port.h"

namespace zevo {

SettingsDialog::SettingsDialog(const SettingsDialogPorts& ports)
    : settings_(ports.settings),
      windows_(ports.windows),
      main_window_(ports.main_window),
      host_(ports.host),
      main_timers_(ports.main_timers),
      window_(ports.window),
      options_(ports.options) {
  options_.SetCloseHandler([this] { CloseSettingsDialog(); });
}

void SettingsDialog::LoadOnce() {
  if (loaded_) return;
  loaded_ = true;
  window_.CopyMainWindowIcon();
  options_.Load();
}

void SettingsDialog::OpenSettingsDialog(SettingsPanel panel, std::string_view group_counts) {
  // A topmost main window would cover its own dialog.
  windows_.SetZOrder(main_window_, ZOrder::NotTopmost);
  std::string title;
  {
    // The load writes every option's key again: one atomic write of the file, not one per key.
    BatchScope batch(settings_.File());
    LoadOnce();
    if (panel == SettingsPanel::Options &&
        settings_.NumericTestPasses(SettingsKey::Translucent, 1)) {
      options_.SetTicked(options::kTranslucent, true);
    }
  }
  switch (panel) {
    case SettingsPanel::Options:
      title = kOptionsTitle;
      break;
    case SettingsPanel::Groups:
      title = group_counts;
      break;
    case SettingsPanel::PropertyEditor:
      title = kPropertyEditorTitle;
      break;
    case SettingsPanel::Hotkeys:
      title = kHotkeysTitle;
      break;
    case SettingsPanel::Advanced:
      title = kAdvancedTitle;
      break;
  }
  window_.ShowPanel(panel);
  window_.SetTitleText(title);
  window_.ShowModal();
}

void SettingsDialog::CloseSettingsDialog() {
  // The window's close command and a panel's own completion may both arrive; close once.
  if (closed_) return;
  closed_ = true;
  host_.ClearLastHoveredGroupName();
  if (settings_.TextIs(SettingsKey::AfterLaunch, after_launch::kDock)) {
    host_.StartEdgeDocking();
  } else {
    host_.StopEdgeDocking();
  }
  host_.EndEditingExisting();
  // The dialog is gone when this runs, so the call belongs to the main window.
  SettingsHost* host = &host_;
  main_timers_.Once(static_cast<int>(DeferredCall::ApplyTopmost), kApplyTopmostDelayMs,
                    [host] { host->ApplyTopmost(); });
  window_.Unload();
}

}  // namespace zevo
