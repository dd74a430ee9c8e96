#pragma once
// The text reminder window: its controls, and what a new text does to them. The label shows the
// latest text, the history list gains a line and selects it, the caption shows the minute, and
// 150 ms later the window shakes (one move every 40 ms) and shows the history once it holds
// more than one line. 稍后提醒 hides the window and has the same reminder come back after the
// minutes chosen beside it.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "scheduler/reminders.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

namespace reminder {
enum Id : int { kLabel = 1, kHistory, kSnooze, kSnoozeMinutes };
inline constexpr int kShakeDelayTimer = timer_key::kReminderShakeDelay;
inline constexpr int kShakeStepTimer = timer_key::kReminderShakeStep;
}  // namespace reminder

// The whole window, frame included; the places below are in its client area (4185 x 2025 twips
// inside the frame), the label, the snooze row and the list centred in its width.
inline constexpr int kReminderLeftTwips = 6975;
inline constexpr int kReminderTopTwips = 6855;
inline constexpr int kReminderWidthTwips = 4275;
inline constexpr int kReminderHeightTwips = 2400;

// The choices beside 稍后提醒, the first chosen when the window opens.
inline constexpr std::array kSnoozeMinutes = {5, 10, 30};
inline constexpr std::string_view kSnoozeCaption = "稍后提醒";

inline constexpr std::array kReminderControls = {
    ControlSpec{.id = reminder::kLabel,
                .kind = ControlKind::Label,
                .place = {465, 60, 3255, 855},
                .font = {"宋体", 12, true},
                .centred = true},
    ControlSpec{.id = reminder::kSnooze,
                .kind = ControlKind::PushButton,
                .caption = kSnoozeCaption,
                .place = {1035, 975, 1095, 330}},
    ControlSpec{.id = reminder::kSnoozeMinutes,
                .kind = ControlKind::ComboBox,
                .place = {2190, 975, 960, 330}},
    // A little wider than the client area: its edges sit just under the frame.
    ControlSpec{.id = reminder::kHistory,
                .kind = ControlKind::ListBox,
                .place = {-15, 1350, 4215, 750},
                .visible = false},
};

// "5 分钟", "10 分钟", "30 分钟".
std::vector<std::string> SnoozeChoices();

// What the reminder changes outside its controls.
class ReminderWindowHost {
 public:
  virtual ~ReminderWindowHost() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  // Moves the window by twips, for the shake.
  virtual void MoveBy(int dx_twips, int dy_twips) = 0;
  // 稍后提醒: the window steps out of sight (it stays loaded, history and all) and the reminder
  // on the label comes back after `minutes`.
  virtual void Snooze(int minutes) = 0;
};

class ReminderPanel {
 public:
  ReminderPanel(PanelView& view, UiTimers& timers, ReminderWindowHost& host)
      : view_(view), timers_(timers), host_(host) {}

  // A fresh window: no text, no history, no shake.
  void Reset();
  // The window's controls exist: the snooze choices are filled, 5 minutes chosen.
  void Opened();
  // A text that differs from the label's is shown and shakes the window; the same text again
  // changes nothing.
  void SetText(std::string_view text, std::string_view minute_stamp);
  // The same for a line that may be marked as missed or come back from a snooze: such a line is
  // always added.
  void Add(const ReminderLine& line);
  // 稍后提醒, with the minutes chosen beside it (5 when none is).
  void OnSnooze();
  bool Shaking() const { return shake_step_ < steps_.size(); }
  const ReminderWindowModel& Model() const { return model_; }

 private:
  void OnShakeDelay();
  void ShakeOnce();

  PanelView& view_;
  UiTimers& timers_;
  ReminderWindowHost& host_;
  ReminderWindowModel model_;
  const std::vector<ShakeStep> steps_ = ReminderWindowModel::ShakeSteps();
  std::size_t shake_step_ = steps_.size();
};

// Which handler each control's events run.
const EventTable<ReminderPanel>& ReminderEvents();

}  // namespace zevo
