#pragma once
// "选择进程": the running processes' names in one list filling the window; a double-click on a
// name picks it and closes the picker, the close box closes it picking nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/process_actions.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"

namespace zevo {

namespace process_picker {
enum Id : int { kList = 1 };
}  // namespace process_picker

// The client area; with its frame the window is 3525 x 3105 twips.
inline constexpr int kProcessPickerWidthTwips = 3435;
inline constexpr int kProcessPickerHeightTwips = 2730;

inline constexpr std::array kProcessPickerControls = {
    ControlSpec{.id = process_picker::kList,
                .kind = ControlKind::ListBox,
                .place = {0, 0, kProcessPickerWidthTwips, kProcessPickerHeightTwips}},
};

class ProcessPickerPanel {
 public:
  explicit ProcessPickerPanel(PanelView& view) : view_(view) {}

  // How the window goes once a name is picked.
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }
  // Lists the names of `table` in table order.
  void Open(const std::vector<ProcessEntry>& table);
  // A double-click on row `index` picks its name and closes; one on empty space does nothing.
  void OnDoubleClick(int index);
  // The name picked; nothing while none is.
  const std::optional<std::string>& Chosen() const { return chosen_; }

 private:
  PanelView& view_;
  ProcessPickerModel model_;
  std::optional<std::string> chosen_;
  std::function<void()> close_;
};

// Which handler each control's events run.
const EventTable<ProcessPickerPanel>& ProcessPickerEvents();

}  // namespace zevo
