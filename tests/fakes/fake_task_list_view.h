#pragma once
// The task window's list: the rows last shown, the selection and how often it was filled.
#include <vector>

#include "scheduler/task_list.h"

namespace zevo::testing {

class FakeTaskListView : public TaskListView {
 public:
  void SetRows(const std::vector<TaskRow>& shown) override {
    rows = shown;
    selected = -1;
    ++fills;
  }
  void SelectRow(int index) override { selected = index; }
  int SelectedRow() override { return selected; }
  void FocusList() override { focused = true; }
  std::vector<TaskRow> rows;
  int selected = -1;
  bool focused = false;
  int fills = 0;
};

}  // namespace zevo::testing
