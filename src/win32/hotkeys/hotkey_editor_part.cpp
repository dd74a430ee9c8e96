#include "win32/hotkeys/hotkey_editor_part.h"

#include <memory>
#include <utility>

#include "win32/hotkeys/hotkeys_part.h"
#include "win32/settings/settings_part.h"

namespace zevo {

// The panel, known to the part for as long as it exists, so the dialog's links find it.
class HotkeyEditorPart::TrackedPanel : public HotkeyEditorPanel {
 public:
  TrackedPanel(HotkeyEditorPart& part, DialogPanelContext& context,
               const HotkeyEditorPanelPorts& ports, std::optional<HotkeyEditorIcon> prefill)
      : HotkeyEditorPanel(context, ports, std::move(prefill)), part_(part) {
    part_.panel_ = this;
  }
  ~TrackedPanel() override {
    if (part_.panel_ == this) part_.panel_ = nullptr;
  }

 private:
  HotkeyEditorPart& part_;
};

HotkeyEditorPart::HotkeyEditorPart(HotkeysPart& hotkeys, ProcessPort& processes, Links links)
    : hotkeys_(hotkeys), processes_(processes), links_(std::move(links)) {}

void HotkeyEditorPart::OnCreate(MainWindow& window) {
  window_ = &window;
  window.Commands().Register(Command::HotkeySettings, [this] {
    const auto icon = links_.menu_icon ? links_.menu_icon() : std::nullopt;
    if (icon) OpenForIcon(*icon);
  });
}

void HotkeyEditorPart::UseSettingsDialog(SettingsPart& settings) {
  settings_ = &settings;
  settings.RegisterPanel(
      SettingsPanel::Hotkeys, [this](DialogPanelContext& context) -> std::unique_ptr<DialogPanel> {
        HotkeyService* service = hotkeys_.Service();
        if (!window_ || !service) return nullptr;
        AppPorts& ports = window_->Ports();
        const HotkeyEditorPanelPorts panel_ports{window_->GetProfile(),
                                                 service->Registration(),
                                                 listing_,
                                                 processes_,
                                                 ports.environment,
                                                 ports.windows,
                                                 window_->Id(),
                                                 window_->Icon(),
                                                 &window_->ProgramWindowRegistry()};
        // Only the opening 热键设置 asked for prefills; the panel also exists at openings on
        // other panels, unseen.
        return std::make_unique<TrackedPanel>(*this, context, panel_ports,
                                              std::exchange(pending_icon_, std::nullopt));
      });
}

void HotkeyEditorPart::OpenForIcon(const HotkeyEditorIcon& icon) {
  if (!settings_ || settings_->DialogOpen()) return;
  pending_icon_ = icon;
  settings_->OpenSettingsDialog(SettingsPanel::Hotkeys);
  pending_icon_.reset();
}

void HotkeyEditorPart::HotkeysDisabledChanged(bool ticked) {
  HotkeyService* service = hotkeys_.Service();
  if (!window_ || !service) return;
  zevo::HotkeysDisabledChanged(ticked, window_->GetProfile(), service->Registration(),
                               window_->Ports().prompts);
}

void HotkeyEditorPart::FocusKeyBox() {
  if (panel_ && panel_->Model()) panel_->Model()->FocusKeyBox();
}

void HotkeyEditorPart::EndEditingExisting() {
  if (panel_ && panel_->Model()) panel_->Model()->EndEditingExisting();
}

}  // namespace zevo
