#include "scheduler/reminder_panel.h"

namespace zevo {

void ReminderPanel::Reset() {
  timers_.Stop(reminder::kShakeDelayTimer);
  timers_.Stop(reminder::kShakeStepTimer);
  model_ = ReminderWindowModel();
  shake_step_ = steps_.size();
}

void ReminderPanel::SetText(std::string_view text, std::string_view minute_stamp) {
  if (!model_.SetText(text, minute_stamp)) return;
  view_.SetText(reminder::kLabel, model_.Label());
  view_.SetItems(reminder::kHistory, model_.History());
  view_.SelectItem(reminder::kHistory, model_.SelectedLine());
  host_.SetCaption(model_.Caption());
  timers_.Once(reminder::kShakeDelayTimer, 150, [this] { OnShakeDelay(); });
}

// A text that arrives during a shake shows its history but starts no shake inside the shake.
void ReminderPanel::OnShakeDelay() {
  model_.BeginShake();
  view_.SetVisible(reminder::kHistory, model_.HistoryVisible());
  if (Shaking()) return;
  shake_step_ = 0;
  ShakeOnce();
  timers_.Repeat(reminder::kShakeStepTimer, 40, [this] { ShakeOnce(); });
}

// One move per 40 ms tick rather than a loop with pauses: the window stays responsive meanwhile.
void ReminderPanel::ShakeOnce() {
  if (Shaking()) {
    const ShakeStep& step = steps_[shake_step_++];
    host_.MoveBy(step.dx, step.dy);
  }
  if (!Shaking()) timers_.Stop(reminder::kShakeStepTimer);
}

}  // namespace zevo
