#pragma once
// The task window's frame: its caption and the panel it shows.
#include <optional>
#include <string>

#include "scheduler/task_dialog.h"

namespace zevo::testing {

class FakeTaskDialogView : public TaskDialogView {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void ShowPanel(TaskPanel shown) override { panel = shown; }
  std::string caption;
  std::optional<TaskPanel> panel;
};

}  // namespace zevo::testing
