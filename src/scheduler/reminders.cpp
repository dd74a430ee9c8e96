#include "scheduler/reminders.h"

namespace zevo {

bool ReminderWindowModel::SetText(std::string_view text, std::string_view minute_stamp) {
  return Add({std::string(text), std::string(minute_stamp)});
}

bool ReminderWindowModel::Add(const ReminderLine& line) {
  if (line.text == label_ && !line.again && line.missed.empty()) return false;
  label_ = line.text;
  // The caption says it too: a single line's history is not shown.
  const std::string missed = line.missed.empty() ? "" : "（错过 " + line.missed + "）";
  history_.push_back(label_ + "  ***  " + line.stamp + missed);
  caption_ = std::string(kReminderCaption) + "  " + line.stamp + missed;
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
