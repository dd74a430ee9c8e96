#include "scheduler/task_list.h"

#include <unordered_map>

#include "core/text.h"
#include "scheduler/task_editor.h"
#include "scheduler/task_fields.h"
#include "scheduler/task_records.h"

namespace zevo {
namespace {

using namespace task_list_id;
using K = ControlKind;

constexpr ControlSpec Row(int id, ControlKind kind, std::string_view caption, TwipsRect place) {
  return {.id = id, .kind = kind, .caption = caption, .place = place, .container = kPanel};
}

constexpr auto kControls = std::to_array<ControlSpec>({
    Row(kList, K::ListView, "", {0, 0, 7095, 4695}),
    Row(kAddButton, K::StyledButton, "添加", {3495, 4815, 1100, 390}),
    Row(kRefreshButton, K::StyledButton, "涮新", {4695, 4815, 1100, 390}),
    Row(kDeleteButton, K::StyledButton, "删除", {5995, 4815, 1100, 390}),
});

// The section read once: a refresh looks at up to 352 tasks with a dozen keys each.
class SectionValues {
 public:
  explicit SectionValues(Profile& profile) {
    for (auto& [key, value] : profile.Entries(kTaskSection)) {
      values_.try_emplace(AsciiLower(key), std::move(value));  // the first of duplicates wins
    }
  }
  const std::string& Get(int task, TaskField field) const {
    static const std::string kEmpty;
    const auto it = values_.find(AsciiLower(TaskKey(task, field)));
    return it == values_.end() ? kEmpty : it->second;
  }

 private:
  std::unordered_map<std::string, std::string> values_;
};

std::string TimeCell(const SectionValues& v, int n) {
  // The time the task comes due at, as the clock reads it.
  const std::string t = PaddedTaskTime(v.Get(n, TaskField::Time));
  const std::string& zq = v.Get(n, TaskField::MonthDay);
  const std::string& qs = v.Get(n, TaskField::RepeatTotal);
  const std::string& st = v.Get(n, TaskField::StartupDelay);
  const std::string& sj = v.Get(n, TaskField::Interval);
  const std::string& da = v.Get(n, TaskField::DayOfMonth);
  const std::string& we = v.Get(n, TaskField::Weekday);
  std::string cell = t;
  if (!zq.empty()) cell = t + " (" + zq + ")";
  if (!qs.empty()) cell = t + "(" + qs + "秒" + ")";
  if (!st.empty()) cell = st + "秒";
  if (!sj.empty()) cell = t + " (" + sj + "秒" + ")" + qs + "次";
  if (!da.empty()) cell = t + "(" + da + " " + "号" + ")";
  if (!we.empty()) cell = t + " (" + std::string(WeekdayName(we)) + ")";
  return cell;
}

std::string CommandCell(const SectionValues& v, int n) {
  const std::string& p = v.Get(n, TaskField::Path);
  std::string cell = p == action_code::kEndProcess ? v.Get(n, TaskField::EndProcessName) : p;
  const std::string& wz = v.Get(n, TaskField::ReminderText);
  const std::string& mp = v.Get(n, TaskField::MusicFile);
  const std::string& l = v.Get(n, TaskField::CheckedProcess);
  const std::string& sc = v.Get(n, TaskField::FileSource);
  if (!wz.empty()) cell = wz;
  if (!mp.empty()) cell = mp;
  if (!l.empty()) {
    cell = l + "  -  " + v.Get(n, TaskField::AbsentProgram) + "  **  " +
           v.Get(n, TaskField::PresentProgram);
  }
  if (!sc.empty()) cell = sc;
  return cell;
}

}  // namespace

ControlTable TaskListControls() { return kControls; }

std::vector<TaskRow> BuildTaskRows(Profile& profile) {
  const int count = ReadTaskCount(profile);
  const SectionValues values(profile);
  std::vector<TaskRow> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    TaskRow row;
    row.number = n;
    row.type = std::string(TaskTypeCaption(values.Get(n, TaskField::Trigger)));
    row.name = values.Get(n, TaskField::Name);
    row.time = TimeCell(values, n);
    const std::string& de = values.Get(n, TaskField::AfterRunRule);
    if (de == "1") row.type_colour = kDeletedAfterRunColour;
    if (de == "0") row.type_colour = kDisabledAfterRunColour;
    row.command = CommandCell(values, n);
    row.enabled = !values.Get(n, TaskField::Enabled).empty();
    rows.push_back(std::move(row));
  }
  // Deleted tasks leave holes; a row without a name is not shown.
  std::erase_if(rows, [](const TaskRow& row) { return row.name.empty(); });
  return rows;
}

TaskListModel::TaskListModel(Profile& profile, PromptPort& prompts, TaskListView& view,
                             TaskListHost& host)
    : profile_(profile), prompts_(prompts), view_(view), host_(host) {}

void TaskListModel::Refresh() {
  host_.ShowListPanel();
  rows_ = BuildTaskRows(profile_);
  view_.SetRows(rows_);
}

void TaskListModel::SelectTask(int task) {
  view_.FocusList();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].number == task) {
      view_.SelectRow(static_cast<int>(i));
      return;
    }
  }
}

void TaskListModel::OnRowCheckChanged(int row, bool checked) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  TaskRow& changed = rows_[static_cast<std::size_t>(row)];
  if (changed.enabled == checked) return;
  changed.enabled = checked;
  if (checked) {
    EnableTask(profile_, changed.number);
  } else {
    DisableTask(profile_, changed.number);
  }
  host_.ReloadTasksSoon();
}

void TaskListModel::OnDeleteClicked() {
  const int row = view_.SelectedRow();
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  const int task = rows_[static_cast<std::size_t>(row)].number;
  const PromptAnswer answer = prompts_.Message("是否删除 序号" + std::to_string(task), "提示 ",
                                               PromptIcon::Question, PromptButtons::YesNo);
  if (answer != PromptAnswer::Yes) return;
  (void)profile_.KeepBackup();
  DeleteTask(profile_, task);
  Refresh();
  host_.ReloadTasksSoon();
}

}  // namespace zevo
