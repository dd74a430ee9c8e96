#include "win32/scheduler/task_dialog_part.h"

#include "actions/process_actions.h"
#include "scheduler/scheduler.h"
#include "win32/actions/process_picker.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/win32_task_dialog.h"

namespace zevo {

TaskDialogPart::TaskDialogPart(SchedulerPart& scheduler, LauncherPart& launcher,
                               ProcessPort& processes)
    : scheduler_(scheduler), launcher_(launcher), processes_(processes) {}

TaskDialogPart::~TaskDialogPart() = default;

void TaskDialogPart::OnCreate(MainWindow& window) {
  window_ = &window;
  window.Commands().Register(Command::Tasks, [this] { OpenTaskWindow(); });
}

std::optional<TaskPrefill> TaskDialogPart::HoveredIcon() {
  const LauncherModel* launcher = launcher_.Model();
  if (!launcher || launcher->CurrentDropMode() != DropMode::HoveredSlot) return std::nullopt;
  return PrefillFromIcon(window_->GetProfile(), launcher->HoverGroup(), launcher->HoverRecord());
}

void TaskDialogPart::OpenTaskWindow() {
  if (!window_ || dialog_) return;
  // The pointer's icon as the menu saw it, before anything else can move it.
  const std::optional<TaskPrefill> prefill = HoveredIcon();
  AppPorts& ports = window_->Ports();
  MakeMainWindowNotTopmost();
  Win32TaskDialog dialog(window_->Hwnd(), window_->Icon());
  if (!dialog.Create()) return;
  icons_.SetPixelSize(dialog.Px(480));
  const TaskEditorPorts editor_ports{window_->GetProfile(),
                                     ports.prompts,
                                     shortcuts_,
                                     icons_,
                                     scheduler_.Music(),
                                     ports.clock,
                                     ports.environment.ProgramFolder()};
  TaskDialogModel model(editor_ports, dialog, dialog.Controls(), dialog, dialog, dialog.Timers(),
                        *this);
  dialog.SetModel(&model);
  dialog_ = &dialog;
  model_ = &model;
  dialog.on_first_paint = [this] {
    if (on_first_paint) on_first_paint();
  };
  RunProgramWindow(
      dialog, window_->ProgramWindowRegistry(), ProgramWindow::TaskDialog,
      [&dialog, &model] {
        model.Unload();
        dialog.EndModal(0);
      },
      [&] {
        model.Load(prefill);
        dialog.RunModal();
      });
  model.Unload();
  dialog.SetModel(nullptr);
  dialog_ = nullptr;
  model_ = nullptr;
}

std::string TaskDialogPart::MinuteStamp() {
  const Scheduler* scheduler = scheduler_.GetScheduler();
  if (scheduler && !scheduler->MinuteStamp().empty()) return scheduler->MinuteStamp();
  // Before the clock's first minute the stamp is not there yet; it would be this.
  return FormatMinuteStamp(window_->Ports().clock.Now());
}

void TaskDialogPart::MakeMainWindowNotTopmost() {
  if (window_) window_->Ports().windows.SetZOrder(window_->Id(), ZOrder::NotTopmost);
}

void TaskDialogPart::MakeTaskDialogNotTopmost() {
  if (dialog_ && dialog_->Hwnd()) {
    ::SetWindowPos(dialog_->Hwnd(), HWND_NOTOPMOST, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

std::optional<std::string> TaskDialogPart::PickProcess(int /*target*/) {
  // The model puts the name into the box `target` names.
  if (!dialog_ || !window_) return std::nullopt;
  return zevo::PickProcess(dialog_->Hwnd(), window_->Icon(), ListProcesses(processes_),
                           &window_->ProgramWindowRegistry());
}

void TaskDialogPart::SetTaskCount(int count) {
  if (Scheduler* scheduler = scheduler_.GetScheduler()) scheduler->SetTaskCount(count);
}

void TaskDialogPart::ReloadTasksSoon() {
  if (Scheduler* scheduler = scheduler_.GetScheduler()) scheduler->RequestReload();
}

}  // namespace zevo
