#include "scheduler/task_dialog.h"

#include <array>

#include "launcher/icon_store.h"

namespace zevo {
namespace {

constexpr ControlSpec Container(int id, ControlKind kind, std::string_view caption, TwipsRect place,
                                int container, bool visible) {
  return {.id = id,
          .kind = kind,
          .caption = caption,
          .place = place,
          .container = container,
          .visible = visible,
          .back = kTaskDialogBack};
}

// The window's client area is about 7995 x 6105 twips inside its fixed frame and caption.
constexpr TwipsRect kPanelPlace{150, 280, 7650, 5500};

constexpr auto kControls = std::to_array<ControlSpec>({
    Container(task_dialog_id::kFrame, ControlKind::Frame, "计划任务", {60, 0, 7860, 5900}, 0, true),
    Container(task_editor_id::kPanel, ControlKind::Panel, "", kPanelPlace, task_dialog_id::kFrame,
              true),
    Container(task_list_id::kPanel, ControlKind::Panel, "", kPanelPlace, task_dialog_id::kFrame,
              false),
});

constexpr std::array<std::string_view, 7> kWeekdays = {"星期日", "星期一", "星期二", "星期三",
                                                       "星期四", "星期五", "星期六"};

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

ControlTable TaskDialogControls() { return kControls; }

std::string TaskDialogCaption(const LocalTime& now) {
  const auto weekday =
      static_cast<std::size_t>(now.weekday >= 1 && now.weekday <= 7 ? now.weekday - 1 : 0);
  return "今天是 " + std::to_string(now.year) + "年" + std::to_string(now.month) + "月" +
         std::to_string(now.day) + "日 " + std::string(kWeekdays[weekday]) + " " +
         TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
}

TaskPrefill PrefillFromIcon(Profile& profile, const std::string& group, int record) {
  const IconRecord icon = IconStore(profile).ReadRecord(group, record);
  return {icon.target, icon.caption, icon.mark};
}

TaskDialogModel::TaskDialogModel(const TaskEditorPorts& ports, TaskDialogView& frame,
                                 PanelView& editor_view, TaskEditorExtras& editor_extras,
                                 TaskListView& list_view, UiTimers& timers, TaskDialogHost& host)
    : clock_(ports.clock),
      frame_(frame),
      timers_(timers),
      host_(host),
      editor_(ports, editor_view, editor_extras, timers, *this),
      list_(ports.profile, ports.prompts, list_view, *this) {}

void TaskDialogModel::Load(const std::optional<TaskPrefill>& prefill) {
  editor_.Load();
  if (prefill) editor_.Prefill(prefill->path, prefill->name, prefill->web_mark);
  frame_.ShowPanel(TaskPanel::Editor);
  OnCaptionTick();
  timers_.Repeat(kCaptionTimer, kCaptionMs, [this] { OnCaptionTick(); });
}

void TaskDialogModel::OnCaptionTick() { frame_.SetCaption(TaskDialogCaption(clock_.Now())); }

void TaskDialogModel::Unload() {
  timers_.Stop(kCaptionTimer);
  timers_.Stop(kStepTimer);
}

void TaskDialogModel::TaskSaved(int task, int task_count) {
  host_.SetTaskCount(task_count);
  host_.ReloadTasksSoon();
  list_.Refresh();
  list_.SelectTask(task);
}

}  // namespace zevo
