#include "actions/process_picker_panel.h"

namespace zevo {

void ProcessPickerPanel::Open(const std::vector<ProcessEntry>& table) {
  model_.Fill(table);
  chosen_.reset();
  view_.SetItems(process_picker::kList, model_.Names());
}

void ProcessPickerPanel::OnDoubleClick(int index) {
  chosen_ = model_.Choose(index);
  if (chosen_ && close_) close_();
}

const EventTable<ProcessPickerPanel>& ProcessPickerEvents() {
  using P = ProcessPickerPanel;
  static const EventTable<P> rows = {
      On<&P::OnDoubleClick, EventArg::Index>(process_picker::kList, ControlEvent::DoubleClick),
  };
  return rows;
}

}  // namespace zevo
