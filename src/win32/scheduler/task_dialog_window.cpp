#include "win32/scheduler/task_dialog_window.h"

#include <algorithm>

#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

using namespace task_editor_id;
using namespace task_list_id;

COLORREF ToColorref(Colour c) { return RGB(c.r, c.g, c.b); }

bool IsContainer(ControlKind kind) {
  return kind == ControlKind::Frame || kind == ControlKind::Panel;
}

int Depth(const std::vector<ControlSpec>& rows, const ControlSpec& row) {
  int depth = 0;
  for (int container = row.container; container != 0 && depth < 16; ++depth) {
    const ControlSpec* outer = FindControl(rows, container);
    if (!outer) break;
    container = outer->container;
  }
  return depth;
}

// The panel puts every container under everything else, one after the other, so the last one it
// meets ends lowest. A panel's own back colour would cover a frame inside it that lay lower: the
// containers go last, the innermost first.
std::vector<ControlSpec> AllRows() {
  std::vector<ControlSpec> rows;
  for (ControlTable table : {TaskEditorControls(), TaskListControls(), TaskDialogControls()}) {
    rows.insert(rows.end(), table.begin(), table.end());
  }
  std::vector<int> depth;
  depth.reserve(rows.size());
  for (const ControlSpec& row : rows) {
    depth.push_back(IsContainer(row.kind) ? Depth(rows, row) : 1000);
  }
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&depth](std::size_t a, std::size_t b) { return depth[a] > depth[b]; });
  std::vector<ControlSpec> sorted;
  sorted.reserve(rows.size());
  for (std::size_t i : order) sorted.push_back(rows[i]);
  return sorted;
}

bool IsDigitBox(int id) {
  return id == kTimeBox || id == kIntervalValueBox || id == kRepeatCountBox ||
         id == kPlayCountBox || id == kCountdownBox;
}

bool IsStartupBox(int id) {
  return id == kStartupDaysBox || id == kStartupHoursBox || id == kStartupMinutesBox ||
         id == kStartupSecondsBox;
}

std::optional<TaskType> TypeOf(int id) {
  switch (id) {
    case kDailyOption:
      return TaskType::Daily;
    case kWeekdayOption:
      return TaskType::Weekday;
    case kMonthDayOption:
      return TaskType::MonthDay;
    case kDayOfMonthOption:
      return TaskType::DayOfMonth;
    case kAfterStartupOption:
      return TaskType::AfterStartup;
    default:
      return std::nullopt;
  }
}

}  // namespace

Win32TaskDialog::Win32TaskDialog(HWND main_window, HICON icon)
    : main_window_(main_window),
      icon_(icon),
      rows_(AllRows()),
      panel_(rows_, 0, [this](int id, ControlEvent event) { OnEvent(id, event); }),
      back_(::CreateSolidBrush(ToColorref(kTaskWindowBack))) {}

Win32TaskDialog::~Win32TaskDialog() = default;

bool Win32TaskDialog::Create() {
  WNDCLASSEXW wc{};
  wc.lpszClassName = kClassName;
  wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
  if (!RegisterWindowClass(wc)) return false;
  WindowSpec spec;
  spec.class_name = kClassName;
  // A fixed dialog frame with a close box only; owned by the main window, so no taskbar button.
  // Not clipping its children: the frames draw no inside of their own, the window paints it.
  spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  spec.ex_style = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  spec.owner = main_window_;
  spec.title = L"计划任务";
  spec.width_twips = kTaskWindowWidth;
  spec.height_twips = kTaskWindowHeight;
  spec.place = WindowSpec::Place::CentreOnOwner;
  if (!CreateFromSpec(spec)) return false;
  SetIcons(icon_);
  timers_.Attach(Hwnd());
  if (!panel_.Create(Hwnd(), kTaskWindowBack)) return false;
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
  if (id > task_list_id::kPanel && id <= kDeleteButton) {
    OnListEvent(model_->List(), id, event);
  } else {
    OnEditorEvent(model_->Editor(), id, event);
  }
}

void Win32TaskDialog::OnListEvent(TaskListModel& list, int id, ControlEvent event) {
  if (event != ControlEvent::Click) return;
  switch (id) {
    case kAddButton:
      return list.OnAddClicked();
    case kRefreshButton:
      return list.OnRefreshClicked();
    case kDeleteButton:
      return list.OnDeleteClicked();
    default:
      return;
  }
}

void Win32TaskDialog::OnEditorEvent(TaskEditorModel& editor, int id, ControlEvent event) {
  switch (event) {
    case ControlEvent::Press:
      if (id == kTimePlus) editor.OnStepPressed(1);
      if (id == kTimeMinus) editor.OnStepPressed(-1);
      return;
    case ControlEvent::Release:
      if (id == kTimePlus || id == kTimeMinus) editor.OnStepReleased();
      if (id == kTimeBox) editor.OnTimeBoxClicked(panel_.CaretPosition(id));
      if (IsStartupBox(id)) editor.OnStartupBoxClicked(id);
      return;
    case ControlEvent::Change:
      switch (id) {
        case kPathBox:
          return editor.OnPathChanged();
        case kTimeBox:
          return editor.OnTimeChanged();
        case kIntervalValueBox:
          return editor.OnIntervalValueChanged();
        case kRepeatCountBox:
          return editor.OnRepeatCountChanged();
        case kVolumeBar:
          return editor.OnVolumeChanged();
        case kCountdownBox:
          return editor.OnCountdownChanged();
        default:
          return;
      }
    case ControlEvent::Select: {
      const int index = panel_.SelectedItem(id);
      switch (id) {
        case kWindowModeCombo:
          return editor.OnWindowModeChosen(index);
        case kActionCombo:
          return editor.OnActionChosen(index);
        case kIntervalUnitCombo:
          return editor.OnIntervalUnitChosen(index);
        case kWeekdayCombo:
          return editor.OnWeekdayChosen(index);
        case kMonthCombo:
        case kDayCombo:
          return editor.OnMonthDayChosen();
        case kDayOfMonthCombo:
          return editor.OnDayOfMonthChosen(index);
        default:
          return;
      }
    }
    case ControlEvent::Click:
      break;
    default:
      return;
  }
  if (const auto type = TypeOf(id)) return editor.OnTypeChosen(*type);
  switch (id) {
    case kAddPathButton:
      return editor.OnAddPathClicked();
    case kWebButton:
      return editor.OnWebClicked();
    case kNewWindowCheck:
      return editor.OnNewWindowClicked();
    case kNowButton:
      return editor.OnNowClicked();
    case kReminderButton:
      return editor.OnReminderClicked();
    case kIntervalButton:
      return editor.OnIntervalClicked();
    case kDeleteAfterRunCheck:
      return editor.OnDeleteAfterRunClicked();
    case kDisableAfterRunCheck:
      return editor.OnDisableAfterRunClicked();
    case kSaveButton:
      return editor.OnSaveClicked();
    case kViewButton:
      return editor.OnViewClicked();
    case kEndlessCheck:
      return editor.OnEndlessClicked();
    case kReminderTextCheck:
      return editor.OnReminderTextClicked();
    case kMusicCheck:
      return editor.OnMusicClicked();
    case kAddMusicButton:
      return editor.OnAddMusicClicked();
    case kTestMusicButton:
      return editor.OnTestMusicClicked();
    case kPauseMusicButton:
      return editor.OnPauseMusicClicked();
    case kWhenAbsentCheck:
      return editor.OnWhenAbsentClicked();
    case kPickCheckedProcess:
      return editor.OnPickCheckedProcess();
    case kAbsentPathButton:
      return editor.OnAbsentPathClicked();
    case kWhenPresentCheck:
      return editor.OnWhenPresentClicked();
    case kPresentPathButton:
      return editor.OnPresentPathClicked();
    case kSourceFileButton:
      return editor.OnSourceFileClicked();
    case kSourceFolderButton:
      return editor.OnSourceFolderClicked();
    case kDestinationFolderButton:
      return editor.OnDestinationFolderClicked();
    case kDeleteDirectOption:
      return editor.OnDeleteModeChosen(false);
    case kDeleteToBinOption:
      return editor.OnDeleteModeChosen(true);
    case kPickEndProcess:
      return editor.OnPickEndProcess();
    case kCountdownCheck:
      return editor.OnCountdownClicked();
    default:
      return;
  }
}

void Win32TaskDialog::RequestClose() {
  if (on_close) {
    on_close();
  } else {
    EndModal(0);
  }
}

void Win32TaskDialog::OnDpiChanged(UINT dpi) noexcept {
  try {
    panel_.Layout(dpi);
  } catch (...) {
  }
}

LRESULT Win32TaskDialog::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  try {
    if (auto answer = panel_.OnParentMessage(message, wparam, lparam)) return *answer;
    switch (message) {
      case WM_ERASEBKGND: {
        RECT client{};
        ::GetClientRect(Hwnd(), &client);
        ::FillRect(reinterpret_cast<HDC>(wparam), &client, back_.get());
        return 1;
      }
      case WM_PAINT: {
        const LRESULT result = WindowBase::HandleMessage(message, wparam, lparam);
        if (!painted_) {
          painted_ = true;
          if (on_first_paint) on_first_paint();
        }
        return result;
      }
      case WM_CTLCOLORSTATIC:
      case WM_CTLCOLORBTN:
        // Anything the panel does not know (the tooltip's parts) on the window's green.
        ::SetBkColor(reinterpret_cast<HDC>(wparam), ToColorref(kTaskWindowBack));
        return reinterpret_cast<LRESULT>(back_.get());
      case WM_TIMER:
        if (timers_.OnTimer(wparam)) return 0;
        break;
      case WM_COMMAND:
        // Esc reaches a window run with dialog keys as IDCANCEL.
        if (LOWORD(wparam) == IDCANCEL && lparam == 0) {
          RequestClose();
          return 0;
        }
        break;
      case WM_CLOSE:
        RequestClose();
        return 0;
      default:
        break;
    }
  } catch (...) {
    return 0;
  }
  return WindowBase::HandleMessage(message, wparam, lparam);
}

}  // namespace zevo
