#pragma once
// The task window's list panel: one row per task of section "JH" with its number, type, name,
// time and command; the row's check box enables or disables the task, 删除 deletes it.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "ports/prompt_port.h"
#include "ui/control_spec.h"

namespace zevo {

namespace task_list_id {
enum : int {
  kPanel = 500,
  kList,
  kAddButton,
  kRefreshButton,
  kDeleteButton,
};
}  // namespace task_list_id

ControlTable TaskListControls();

struct TaskListColumn {
  std::string_view header;
  int width;  // twips; 0: the list view's default
};
inline constexpr std::array<TaskListColumn, 5> kTaskListColumns{{
    {"序号", 600},
    {"类型", 900},
    {"名称", 900},
    {"时间", 0},
    {"命令", 5000},
}};

// The type cell's colour by the after-run rule: dark red deletes the task after its run, teal
// disables it.
inline constexpr Colour kDeletedAfterRunColour{192, 0, 0};
inline constexpr Colour kDisabledAfterRunColour{0, 128, 128};

struct TaskRow {
  int number = 0;
  std::string type, name, time, command;
  bool enabled = false;
  std::optional<Colour> type_colour;  // none: the list's own text colour
  bool operator==(const TaskRow&) const = default;
};

// The rows of every named task 1.."ALL", in ascending number, as the list shows them.
std::vector<TaskRow> BuildTaskRows(Profile& profile);

// The list view control.
class TaskListView {
 public:
  virtual ~TaskListView() = default;
  // Replaces every row. Ticking the rows' boxes here is not a user's change: the view reports
  // no check changes while it fills the list.
  virtual void SetRows(const std::vector<TaskRow>& rows) = 0;
  virtual void SelectRow(int index) = 0;  // -1: none
  virtual int SelectedRow() = 0;          // -1: none
  virtual void FocusList() = 0;
};

class TaskListHost {
 public:
  virtual ~TaskListHost() = default;
  virtual void ShowEditorPanel() = 0;
  virtual void ShowListPanel() = 0;
  // The clock reloads its tasks 500 ms later.
  virtual void ReloadTasksSoon() = 0;
};

class TaskListModel {
 public:
  TaskListModel(Profile& profile, PromptPort& prompts, TaskListView& view, TaskListHost& host);

  // RefreshTaskList: shows the list panel and fills it again from the file.
  void Refresh();
  // After a save: the list gets the focus and the new task's row is selected.
  void SelectTask(int task);
  // The box of row `row` changed to `checked` (the row need not be the
  // selected one).
  void OnRowCheckChanged(int row, bool checked);
  // DeleteTask (删除).
  void OnDeleteClicked();
  void OnAddClicked() { host_.ShowEditorPanel(); }
  void OnRefreshClicked() { Refresh(); }

  const std::vector<TaskRow>& Rows() const { return rows_; }

 private:
  Profile& profile_;
  PromptPort& prompts_;
  TaskListView& view_;
  TaskListHost& host_;
  std::vector<TaskRow> rows_;
};

}  // namespace zevo
