#pragma once
// The task window: a fixed dialog frame, green, centred on the main window and run modally. It
// makes the controls of the frame, the editing panel and the list panel from their tables (as one
// set, so the panels hide and show what they hold) and turns the controls' events into the
// models' handlers; what a task is and how it is written is the models' business.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ports/shell_icon_port.h"
#include "scheduler/task_dialog.h"
#include "scheduler/task_editor.h"
#include "scheduler/task_list.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

class Win32TaskDialog : public DialogFrame,
                        public TaskDialogView,
                        public TaskEditorExtras,
                        public TaskListView {
 public:
  static constexpr wchar_t kClassName[] = L"ZevoTaskDialog";

  Win32TaskDialog(HWND main_window, HICON icon);
  ~Win32TaskDialog() override;

  // Creates the window hidden with every control of both panels.
  [[nodiscard]] bool Create();
  // The models that hear the controls; null while there are none.
  void SetModel(TaskDialogModel* model) { model_ = model; }

  PanelView& Controls() { return panel_; }
  Win32Panel& Panel() { return panel_; }

  // TaskDialogView
  void SetCaption(const std::string& caption) override;
  void ShowPanel(TaskPanel panel) override;
  // TaskEditorExtras
  void SetPicture(int id, IconRef icon) override;
  void SetTooltip(int id, const std::string& text) override;
  void SelectAllText(int id) override;
  // TaskListView
  void SetRows(const std::vector<TaskRow>& rows) override;
  void SelectRow(int index) override;
  int SelectedRow() override;
  void FocusList() override;

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Relayout(UINT dpi) override;
  void OnEvent(int id, ControlEvent event);
  bool AcceptsKey(int id, int character, const std::string& text) const;
  void OnDrop(int id, const std::vector<std::string>& files);

  HWND main_window_;
  HICON icon_;
  TaskDialogModel* model_ = nullptr;
  // The rows of the three tables, made as one set.
  std::vector<ControlSpec> rows_;
  Win32Panel panel_;
  IconRef picture_;
};

}  // namespace zevo
