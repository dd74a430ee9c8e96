#include "win32/scheduler/win32_task_dialog.h"

#include "scheduler/task_events.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/colour.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

using namespace task_editor_id;
using namespace task_list_id;

std::vector<ControlSpec> AllRows() {
  std::vector<ControlSpec> rows;
  for (ControlTable table : {TaskEditorControls(), TaskListControls(), TaskDialogControls()}) {
    rows.insert(rows.end(), table.begin(), table.end());
  }
  return rows;
}

bool IsDigitBox(int id) {
  return id == kTimeBox || id == kIntervalValueBox || id == kRepeatCountBox ||
         id == kPlayCountBox || id == kCountdownBox;
}

bool IsStartupBox(int id) {
  return id == kStartupDaysBox || id == kStartupHoursBox || id == kStartupMinutesBox ||
         id == kStartupSecondsBox;
}

}  // namespace

Win32TaskDialog::Win32TaskDialog(HWND main_window, HICON icon)
    : DialogFrame(kTaskDialogBack),
      main_window_(main_window),
      icon_(icon),
      rows_(AllRows()),
      panel_(rows_, 0, [this](int id, ControlEvent event) { OnEvent(id, event); }) {}

Win32TaskDialog::~Win32TaskDialog() = default;

bool Win32TaskDialog::Create() {
  WindowSpec design;
  design.class_name = kClassName;
  // A fixed dialog frame with a close box only; owned by the main window, so no taskbar button.
  // Not clipping its children: the frames draw no inside of their own, the window paints it.
  design.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  design.ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  design.owner = main_window_;
  design.title = L"计划任务";
  design.width_twips = kTaskDialogWidth;
  design.height_twips = kTaskDialogHeight;
  design.place = WindowSpec::Place::CentreOnOwner;
  if (!CreateFrame(design)) return false;
  SetIcons(icon_);
  if (!panel_.Create(Hwnd(), kTaskDialogBack)) return false;
  panel_.SetKeyFilter([this](int id, int character, const std::string& text) {
    return AcceptsKey(id, character, text);
  });
  panel_.SetDropHandler(
      [this](int id, const std::vector<std::string>& files) { OnDrop(id, files); });
  for (int id : {kPathBox, kSourceBox, kDestinationBox}) panel_.AcceptDroppedFiles(id);
  panel_.SetCheckHandler([this](int, int row, bool checked) {
    if (model_) model_->List().OnRowCheckChanged(row, checked);
  });
  std::vector<Win32Panel::ListColumn> columns;
  for (const TaskListColumn& column : kTaskListColumns) {
    columns.push_back({std::string(column.header), column.width});
  }
  panel_.SetListColumns(kList, columns);
  return true;
}

void Win32TaskDialog::SetCaption(const std::string& caption) {
  if (Hwnd()) ::SetWindowTextW(Hwnd(), Wide(caption).c_str());
}

void Win32TaskDialog::ShowPanel(TaskPanel panel) {
  panel_.SetVisible(task_editor_id::kPanel, panel == TaskPanel::Editor);
  panel_.SetVisible(task_list_id::kPanel, panel == TaskPanel::List);
}

void Win32TaskDialog::SetPicture(int id, IconRef icon) {
  // The picture keeps the icon it shows alive.
  panel_.SetPicture(id, IconHandleOf(icon));
  picture_ = std::move(icon);
}

void Win32TaskDialog::SetTooltip(int id, const std::string& text) { panel_.SetTooltip(id, text); }

void Win32TaskDialog::SelectAllText(int id) { panel_.SelectAllText(id); }

void Win32TaskDialog::SetRows(const std::vector<TaskRow>& rows) {
  std::vector<Win32Panel::ListRow> list;
  list.reserve(rows.size());
  for (const TaskRow& row : rows) {
    Win32Panel::ListRow cells;
    cells.checked = row.enabled;
    cells.cells = {{std::to_string(row.number), std::nullopt},
                   {row.type, row.type_colour},
                   {row.name, std::nullopt},
                   {row.time, std::nullopt},
                   {row.command, std::nullopt}};
    list.push_back(std::move(cells));
  }
  panel_.SetListRows(kList, list);
}

void Win32TaskDialog::SelectRow(int index) { panel_.SelectItem(kList, index); }

int Win32TaskDialog::SelectedRow() { return panel_.SelectedItem(kList); }

void Win32TaskDialog::FocusList() { panel_.Focus(kList); }

bool Win32TaskDialog::AcceptsKey(int id, int character, const std::string& text) const {
  if (IsDigitBox(id)) return TaskEditorModel::AcceptsDigitKey(character);
  if (IsStartupBox(id)) return TaskEditorModel::AcceptsStartupKey(character, text);
  return true;
}

void Win32TaskDialog::OnDrop(int id, const std::vector<std::string>& files) {
  if (!model_ || files.empty()) return;
  TaskEditorModel& editor = model_->Editor();
  if (id == kPathBox) editor.OnPathDropped(files.front());
  if (id == kSourceBox) editor.OnSourceDropped(files.front());
  if (id == kDestinationBox) editor.OnDestinationDropped(files.front());
}

void Win32TaskDialog::OnEvent(int id, ControlEvent event) {
  if (!model_) return;
  if (!DispatchEvent(TaskListEvents(), model_->List(), panel_, id, event)) {
    DispatchEvent(TaskEditorEvents(), model_->Editor(), panel_, id, event);
  }
}

void Win32TaskDialog::Relayout(UINT dpi) { panel_.Layout(dpi); }

std::optional<LRESULT> Win32TaskDialog::OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (auto answer = panel_.OnParentMessage(message, wparam, lparam)) return answer;
  if (message == WM_CTLCOLORSTATIC || message == WM_CTLCOLORBTN) {
    // Anything the panel does not know (the tooltip's parts) on the window's green.
    ::SetBkColor(reinterpret_cast<HDC>(wparam), ToColorref(Back()));
    return reinterpret_cast<LRESULT>(BackBrush());
  }
  return std::nullopt;
}

}  // namespace zevo
