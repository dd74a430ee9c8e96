#include "scheduler/countdown_panel.h"

namespace zevo {

void CountdownPanel::Open(PowerKind kind, std::string_view countdown_text) {
  model_.Open(kind, countdown_text);
  view_.SetText(countdown::kNumber, model_.Number());
  if (model_.Counting()) timers_.Repeat(countdown::kTickTimer, 1000, [this] { OnTick(); });
}

void CountdownPanel::OnTick() {
  model_.Tick();
  view_.SetText(countdown::kNumber, model_.Number());
  if (!model_.Counting()) timers_.Stop(countdown::kTickTimer);
}

void CountdownPanel::OnCancel() {
  model_.Cancel();
  timers_.Stop(countdown::kTickTimer);
  if (close_) close_();
}

const EventTable<CountdownPanel>& CountdownEvents() {
  using enum ControlEvent;
  using P = CountdownPanel;
  static const EventTable<P> rows = {
      On<&P::OnCancel>(countdown::kCancel, Click),
      On<&P::OnConfirm>(countdown::kConfirm, Click),
  };
  return rows;
}

}  // namespace zevo
