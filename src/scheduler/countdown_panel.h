#pragma once
// The countdown window before a scheduled shutdown, restart or log-off: its controls, and what
// they do. The large label shows the number counting down once a second; 取消 (and the close box)
// drops the action and closes the window; 确定 acts at once and leaves the count running.
#include <array>
#include <functional>
#include <string_view>

#include "actions/power_actions.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

namespace countdown {
enum Id : int { kNumber = 1, kCancel, kConfirm };
inline constexpr int kTickTimer = timer_key::kCountdownTick;
}  // namespace countdown

// The whole window, frame included, in the middle of the screen. The places below are in its
// client area (2790 x 1410 twips inside the usual frame), the buttons a third of the spare width
// apart.
inline constexpr int kCountdownWidthTwips = 2880;
inline constexpr int kCountdownHeightTwips = 1785;

inline constexpr std::array kCountdownControls = {
    ControlSpec{.id = countdown::kNumber,
                .kind = ControlKind::Label,
                .place = {0, 120, 2790, 660},
                .font = {"黑体", 26.25, true},
                .centred = true},
    ControlSpec{.id = countdown::kCancel,
                .kind = ControlKind::StyledButton,
                .caption = "取消",
                .place = {270, 885, 975, 375}},
    ControlSpec{.id = countdown::kConfirm,
                .kind = ControlKind::StyledButton,
                .caption = "确定",
                .place = {1515, 885, 975, 375}},
};

class CountdownPanel {
 public:
  CountdownPanel(PowerPort& power, PanelView& view, UiTimers& timers)
      : model_(power), view_(view), timers_(timers) {}

  // How the window goes once the count is dropped.
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }

  // Shows the task's stored countdown text as it is and ticks once a second while it counts;
  // a count that is already over acts as the window opens. The controls exist by now.
  void Open(PowerKind kind, std::string_view countdown_text);
  // 取消, the close box and a close from outside: the pending action is dropped.
  void OnCancel();
  // 确定: acts at once; the count goes on.
  void OnConfirm() { model_.Confirm(); }

  const CountdownModel& Model() const { return model_; }

 private:
  void OnTick();

  CountdownModel model_;
  PanelView& view_;
  UiTimers& timers_;
  std::function<void()> close_;
};

// Which handler each control's events run.
const EventTable<CountdownPanel>& CountdownEvents();

}  // namespace zevo
