#include "scheduler/reminders.h"

namespace zevo {

bool ReminderWindowModel::SetText(std::string_view text, std::string_view minute_stamp) {
  if (text == label_) return false;
  label_ = std::string(text);
  history_.push_back(label_ + "  ***  " + std::string(minute_stamp));
  caption_ = std::string(kReminderCaption) + "  " + std::string(minute_stamp);
  return true;
}

void ReminderWindowModel::BeginShake() {
  if (history_.size() > 1) history_visible_ = true;
}

std::vector<ShakeStep> ReminderWindowModel::ShakeSteps() {
  constexpr int kStep = 45;
  std::vector<ShakeStep> steps;
  for (int round = 0; round < 7; ++round) {
    steps.push_back({0, -kStep});
    steps.push_back({-kStep, 0});
    steps.push_back({0, kStep});
    steps.push_back({kStep, 0});
  }
  return steps;
}

}  // namespace zevo
