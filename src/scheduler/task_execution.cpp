#include <optional>

#include "actions/file_actions.h"
#include "actions/process_actions.h"
#include "core/lenient.h"
#include "core/start_folder.h"
#include "scheduler/scheduler.h"
#include "shell/web_browser.h"

namespace zevo {
namespace {

// The show command a task's "ws" names; nothing when it is no number.
std::optional<ShowMode> ShowModeFrom(std::string_view ws) {
  const auto number = ParseWhole(ws);
  if (!number) return std::nullopt;
  return static_cast<ShowMode>(*number);
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view tail) {
  if (tail.size() > text.size()) return false;
  text = text.substr(text.size() - tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char a = text[i], b = tail[i];
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

constexpr int kHotEndProcessCalls = 10;

}  // namespace

std::string Scheduler::WorkingFolder(const std::string& path) {
  // The folder of the file as found on disk. A path that names no file (a program found on the
  // search path, a web address, a folder) gets no working folder: handing the path itself to
  // the shell as a folder would make the start fail.
  const auto name = ports_.files.FirstFileName(path);
  const bool existing_file = name && !name->empty() && EndsWithIgnoringCase(path, *name);
  return StartFolderFor(path, existing_file ? TargetKind::ExistingFile : TargetKind::Other);
}

// A task without a target (a hand-written record, a process check without its program) does
// nothing: the shell would take an empty file for the current folder and open it.
bool Scheduler::OpenInWorkingFolder(const std::string& path, const std::string& ws) {
  const auto show = ShowModeFrom(ws);
  if (!show) return false;
  if (path.empty()) return true;
  (void)ports_.shell.Open({ports_.main_window, "open", path, "", WorkingFolder(path), *show});
  return true;
}

bool Scheduler::OpenWithoutFolder(const std::string& path, const std::string& ws) {
  const auto show = ShowModeFrom(ws);
  if (!show) return false;
  if (path.empty()) return true;
  (void)ports_.shell.Open({ports_.main_window, "open", path, "", "", *show});
  return true;
}

bool Scheduler::OpenInBrowser(const std::string& address, const std::string& ws) {
  const auto show = ShowModeFrom(ws);
  if (!show) return false;
  if (address.empty()) return true;
  OpenWithWebBrowser(ports_.shell, address, *show, address);
  return true;
}

bool Scheduler::OpenWebAddress(const CachedTask& task) {
  if (!task.new_browser_window.empty()) return OpenInBrowser(task.path, task.window_mode);
  return OpenWithoutFolder(task.path, task.window_mode);
}

DueAction Scheduler::DueActionOf(int task, const CachedTask& c) {
  const std::string& p = c.path;
  if (!c.new_browser_window.empty() && Stored(task, TaskField::RepeatTotal).empty())
    return DueAction::OpenInBrowser;
  if (TextIs(p, action_code::kEndProcess) && c.interval.empty())
    return DueAction::EndProcessTenTimes;
  if (!c.interval.empty()) return DueAction::StartRepeat;
  if (TextIs(p, action_code::kJunkCleanup)) return DueAction::JunkCleanup;
  if (IsFileActionCode(p)) return DueAction::FileAction;
  if (TextIs(p, action_code::kCheckProcess)) return DueAction::CheckProcess;
  if (TextIs(p, action_code::kReminder)) return DueAction::Reminder;
  if (TextIs(p, action_code::kRestart)) return DueAction::Restart;
  if (TextIs(p, action_code::kShutDown)) return DueAction::ShutDown;
  if (TextIs(p, action_code::kLogOff)) return DueAction::LogOff;
  return DueAction::OpenPath;
}

void Scheduler::RunDueTask(int task, Trigger trigger) {
  if (!InTables(task)) return;
  if (!DueFor(task, trigger, ports_.clock.Now())) return;
  // A copy: a runner that pumps messages may let a reload rewrite the cache meanwhile.
  const CachedTask c = cache_[static_cast<std::size_t>(task)];
  const std::string& p = c.path;

  switch (DueActionOf(task, c)) {
    case DueAction::OpenInBrowser:
      (void)OpenInBrowser(p, c.window_mode);
      break;
    case DueAction::EndProcessTenTimes: {
      const std::string name = Stored(task, TaskField::EndProcessName);
      for (int i = 0; i < kHotEndProcessCalls; ++i) (void)EndProcessByName(ports_.processes, name);
      break;
    }
    case DueAction::StartRepeat:
      StartRepeat(task);
      break;
    case DueAction::JunkCleanup:
      JunkCleanup();
      break;
    case DueAction::FileAction:
      FileAction(task);
      break;
    case DueAction::CheckProcess:
      CheckProcess(task);
      break;
    case DueAction::Reminder:
      // Shown at its time: a start later today has nothing of it to catch up.
      if (trigger != Trigger::AfterStartup) NoteShownToday(task);
      (void)ShowReminder(task);
      break;
    case DueAction::Restart:
      PowerTask(task, PowerKind::Restart);
      break;
    case DueAction::ShutDown:
      PowerTask(task, PowerKind::ShutDown);
      break;
    case DueAction::LogOff:
      PowerTask(task, PowerKind::LogOff);
      break;
    case DueAction::OpenPath:
      // The flag is read again from the file: a task disabled there since the last reload of
      // the cache does not start.
      if (!Stored(task, TaskField::Enabled).empty()) (void)OpenInWorkingFolder(p, c.window_mode);
      break;
  }
  AfterRun(task);
}

void Scheduler::RunIntervalStart(int task) {
  if (!InTables(task)) return;
  const auto idx = static_cast<std::size_t>(task);
  const auto enabled_and_active = [&] {
    return !cache_[idx].enabled.empty() && repeat_[idx].active == 1;
  };
  const std::string kind = repeat_[idx].kind;
  const CachedTask c = cache_[idx];

  // Each step that cannot be made (a window mode that is no number) ends the first run; the
  // caller still applies the after-run step.
  if (TextIs(kind, repeat_kind::kOpenWebAddress) && enabled_and_active()) {
    if (!OpenWebAddress(c)) return;
    AfterRun(task);
  }
  if (TextIs(kind, repeat_kind::kOpenPath) && enabled_and_active()) {
    if (!OpenInWorkingFolder(c.path, c.window_mode)) return;
    AfterRun(task);
  }
  if (TextIs(kind, repeat_kind::kReminder) && enabled_and_active()) {
    if (ShowReminder(task)) AfterRun(task);
  }
  if (IsFileActionCode(c.path)) {
    FileAction(task);
  } else if (TextIs(c.path, action_code::kJunkCleanup)) {
    JunkCleanup();
  }
  if (TextIs(kind, repeat_kind::kCheckProcess) && enabled_and_active()) {
    CheckProcess(task);
    AfterRun(task);
  }
  if (TextIs(kind, repeat_kind::kEndProcess) && enabled_and_active()) {
    (void)EndProcessByName(ports_.processes, repeat_[idx].end_process);
    AfterRun(task);
  }
}

void Scheduler::CheckProcess(int task) {
  if (!InTables(task)) return;
  const CachedTask c = cache_[static_cast<std::size_t>(task)];
  const int running = CountProcesses(ports_.processes, Stored(task, TaskField::CheckedProcess));
  if (running == 0 && TextIs(Stored(task, TaskField::RunWhenAbsent), "1")) {
    (void)OpenInWorkingFolder(c.absent_program, c.window_mode);
  } else if (TextIs(Stored(task, TaskField::RunWhenPresent), "1")) {
    (void)OpenInWorkingFolder(c.present_program, c.window_mode);
  }
}

void Scheduler::PowerTask(int task, PowerKind kind) {
  EnableShutdownPrivilege(ports_.power);
  if (WantsCountdown(Stored(task, TaskField::Countdown))) {
    ports_.windows.Close(ProgramWindow::SettingsDialog);
    ports_.windows.Close(ProgramWindow::TaskDialog);
    ports_.windows.Close(ProgramWindow::ReminderWindow);
    ports_.windows.OpenCountdown(task, kind);
    return;
  }
  PowerAction(ports_.power, kind);
}

void Scheduler::FileAction(int task) {
  if (!InTables(task)) return;
  const CachedTask& c = cache_[static_cast<std::size_t>(task)];
  const FileTaskValues values{c.path,      c.file_source,   c.destination,
                              c.file_mode, c.keep_existing, c.no_progress};
  const auto request =
      BuildFileRequest(values, ports_.main_window, ports_.clock.Now(), ports_.files);
  if (!request) return;
  (void)ports_.files.Perform(*request);
  AfterRun(task);
}

void Scheduler::JunkCleanup() {
  (void)zevo::JunkCleanup(ports_.environment, ports_.files, ports_.shell, ports_.marker);
}

void Scheduler::AfterRun(int task) {
  if (!InTables(task)) return;
  bool stopped = false;
  if (TextIs(Stored(task, TaskField::AfterRunRule), "1")) {
    DeleteTask(task);
    stopped = true;
  }
  if (TextIs(Stored(task, TaskField::AfterRunRule), "0")) {
    DisableTask(ports_.profile, task);
    stopped = true;
  }
  if (stopped) cache_[static_cast<std::size_t>(task)].enabled.clear();
}

void Scheduler::DeleteTask(int task) { zevo::DeleteTask(ports_.profile, task); }

}  // namespace zevo
