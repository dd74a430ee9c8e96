#include "scheduler/reminder_panel.h"

namespace zevo {

void ReminderPanel::Reset() {
  timers_.Stop(reminder::kShakeDelayTimer);
  timers_.Stop(reminder::kShakeStepTimer);
  model_ = ReminderWindowModel();
  shake_step_ = steps_.size();
}

std::vector<std::string> SnoozeChoices() {
  std::vector<std::string> choices;
  for (const int minutes : kSnoozeMinutes) choices.push_back(std::to_string(minutes) + " 分钟");
  return choices;
}

const EventTable<ReminderPanel>& ReminderEvents() {
  static const EventTable<ReminderPanel> rows = {
      On<&ReminderPanel::OnSnooze>(reminder::kSnooze, ControlEvent::Click),
  };
  return rows;
}

void ReminderPanel::Opened() {
  view_.SetItems(reminder::kSnoozeMinutes, SnoozeChoices());
  view_.SelectItem(reminder::kSnoozeMinutes, 0);
}

void ReminderPanel::OnSnooze() {
  const int chosen = view_.SelectedItem(reminder::kSnoozeMinutes);
  const bool valid = chosen >= 0 && static_cast<std::size_t>(chosen) < kSnoozeMinutes.size();
  host_.Snooze(kSnoozeMinutes[valid ? static_cast<std::size_t>(chosen) : 0]);
}

void ReminderPanel::SetText(std::string_view text, std::string_view minute_stamp) {
  Add({std::string(text), std::string(minute_stamp)});
}

void ReminderPanel::Add(const ReminderLine& line) {
  if (!model_.Add(line)) return;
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
