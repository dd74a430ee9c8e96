#include "settings/advanced_panel.h"

namespace zevo {

bool QuietWanted(std::string_view stored) { return stored == "1"; }

const EventTable<AdvancedPanel>& AdvancedEvents() {
  using enum ControlEvent;
  static const EventTable<AdvancedPanel> rows = {
      On<&AdvancedPanel::OnSave>(advanced::kSave, Click),
      On<&AdvancedPanel::OnCancel>(advanced::kCancel, Click),
  };
  return rows;
}

void AdvancedPanel::Load() {
  for (const AdvancedOption& option : kAdvancedOptions) {
    view_.SetChecked(option.id, option.ticked(settings_.Text(option.key)));
  }
}

void AdvancedPanel::OnSave() {
  {
    BatchScope batch(settings_.File());
    for (const AdvancedOption& option : kAdvancedOptions) {
      (void)settings_.Write(option.key, view_.Checked(option.id) ? "1" : "0");
    }
  }
  Close();
}

void AdvancedPanel::OnCancel() { Close(); }

void AdvancedPanel::Close() {
  if (close_) close_();
}

}  // namespace zevo
