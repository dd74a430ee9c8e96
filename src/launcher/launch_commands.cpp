#include "launcher/launch_commands.h"

#include "launcher/topmost_pause.h"
#include "ui/timer_keys.h"

namespace zevo {

LaunchCommands::LaunchCommands(LauncherModel& grid, UiTimers& timers)
    : grid_(grid),
      timers_(timers),
      launch_(grid.Ports().shell, grid.Ports().windows, grid.Ports().listing) {}

void LaunchCommands::Attach(CommandTable& commands) {
  commands.Register(Command::RunAsAdmin, [this] { RunAsAdministrator(); });
  commands.Register(Command::LaunchGroup, [this] { LaunchGroup(); });
}

void LaunchCommands::RunAsAdministrator() { grid_.LaunchPressedAsAdministrator(); }

void LaunchCommands::LaunchGroup() {
  const LauncherPorts& ports = grid_.Ports();
  if (GroupStartRunning()) {
    TopmostPause topmost(ports.windows, grid_.Host());
    ports.prompts.Message("上一次“启动本组全部”还没有完成，请等它完成后再试。", "提示 ",
                          PromptIcon::Information, PromptButtons::Ok);
    return;
  }
  IconStore& store = grid_.Store();
  const int k = grid_.CurrentGroupNumber();
  if (k < 1 || k > store.GroupCount()) return;
  const std::string group = store.GroupName(k);
  // A group named like one of the program's sections holds no icons of its own.
  if (!HoldsIconRecords(group)) return;
  std::vector<IconRecord> records;
  for (IconRecord& record : store.ReadRecords(group, 1, kRecordsPerGroup)) {
    if (!record.target.empty()) records.push_back(std::move(record));
  }
  if (records.empty()) return;
  {
    TopmostPause topmost(ports.windows, grid_.Host());
    const PromptAnswer answer =
        ports.prompts.Message("将启动 " + std::to_string(records.size()) + " 个项目，是否继续？",
                              "提示 ", PromptIcon::Question, PromptButtons::YesNo);
    if (answer != PromptAnswer::Yes) return;
  }
  queue_ = std::move(records);
  next_ = 0;
  failed_.clear();
  StartNext();
}

void LaunchCommands::StartNext() {
  if (next_ >= queue_.size()) return;
  const IconRecord& record = queue_[next_++];
  const LaunchResult result = launch_.Start(record, grid_.Host().MainWindow());
  // A No at an elevation prompt is the user's choice, not a failure.
  if (result.outcome == LaunchOutcome::Failed) failed_.push_back(RecordName(record));
  if (next_ >= queue_.size()) {
    FinishGroupStart();
    return;
  }
  // The next start is asked for once this one has returned: a start that waits (an elevation
  // prompt) never has the next one run inside it.
  timers_.Once(timer_key::kLaunchGroupStep, kGroupStartPaceMs, [this] { StartNext(); });
}

void LaunchCommands::FinishGroupStart() {
  queue_.clear();
  next_ = 0;
  if (!failed_.empty()) {
    const LauncherPorts& ports = grid_.Ports();
    TopmostPause topmost(ports.windows, grid_.Host());
    ports.prompts.Message(GroupStartFailedMessage(failed_), "提示 ", PromptIcon::Warning,
                          PromptButtons::Ok);
    failed_.clear();
  }
  grid_.ApplyAfterLaunchRule();
}

}  // namespace zevo
