#pragma once
// What the task editor shows beside its controls (the target's picture and tooltip), kept for
// the test to read.
#include <string>
#include <utility>
#include <vector>

#include "scheduler/task_editor.h"

namespace zevo::testing {

class FakeTaskEditorExtras : public TaskEditorExtras {
 public:
  void SetPicture(int, IconRef icon) override { picture = std::move(icon); }
  void SetTooltip(int, const std::string& text) override { tooltip = text; }
  void SelectAllText(int id) override { selected_all.push_back(id); }
  IconRef picture;
  std::string tooltip;
  std::vector<int> selected_all;
};

}  // namespace zevo::testing
