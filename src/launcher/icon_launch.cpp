#include "launcher/icon_launch.h"

#include "core/lenient.h"
#include "core/start_folder.h"
#include "shell/web_browser.h"

namespace zevo {
namespace {

LaunchResult FromShell(const ShellStart& start) {
  switch (start.outcome) {
    case StartOutcome::Started:
      return {};
    case StartOutcome::Cancelled:
      return {LaunchOutcome::Cancelled, {}};
    case StartOutcome::Failed:
    case StartOutcome::Unavailable:
      break;
  }
  return {LaunchOutcome::Failed, start.error};
}

}  // namespace

ShowMode WindowStateShow(std::string_view stored) {
  if (TextIs(stored, "1")) return ShowMode::Minimised;
  if (TextIs(stored, "2")) return ShowMode::Maximised;
  return ShowMode::Normal;
}

std::string StoredWindowState(ShowMode show) {
  switch (show) {
    case ShowMode::Minimised:
      return "1";
    case ShowMode::Maximised:
      return "2";
    case ShowMode::Hidden:
    case ShowMode::Normal:
      break;
  }
  return {};
}

IconRecord LaunchPropertiesOf(const ShortcutLink& link) {
  IconRecord record;
  record.arguments = link.arguments;
  record.start_folder = link.working_folder;
  record.window_state = StoredWindowState(link.show);
  return record;
}

bool RunsAsAdministrator(const IconRecord& record) { return TextIs(record.run_as_admin, "1"); }

bool StartsElevated(const IconRecord& record, bool as_administrator) {
  return record.mark.empty() && (as_administrator || RunsAsAdministrator(record));
}

bool SwitchesToRunningCopy(const IconRecord& record) {
  return TextIs(record.switch_to_running, "1");
}

bool HasLaunchProperties(const IconRecord& record) {
  for (const RecordKeyInfo& key : kRecordKeys) {
    if (key.launch_property && !(record.*key.value).empty()) return true;
  }
  return false;
}

std::string RecordName(const IconRecord& record) {
  return record.caption.empty() ? record.target : record.caption;
}

LaunchResult IconLaunch::Start(const IconRecord& record, WindowId owner, bool as_administrator) {
  const std::string& target = record.target;
  if (!record.mark.empty()) {
    if (OpenWithWebBrowser(shell_, target, ShowMode::Normal, target)) return {};
    return {LaunchOutcome::Failed, {}};
  }
  const bool elevated = StartsElevated(record, as_administrator);
  // Asked for elevation, the user wants a new copy started.
  if (!elevated && SwitchesToRunningCopy(record)) {
    if (const WindowId running = windows_.ProgramWindow(target); running != kNoWindow) {
      windows_.BringToFront(running);
      return {LaunchOutcome::SwitchedTo, {}};
    }
  }
  ShellOpenRequest request;
  request.owner = owner;
  request.verb = std::string(elevated ? kRunAsVerb : kOpenVerb);
  request.file = target;
  request.parameters = record.arguments;
  request.directory = record.start_folder;
  if (request.directory.empty()) {
    const auto listed = listing_.Find(target);
    const TargetKind kind = !listed             ? TargetKind::Other
                            : listed->is_folder ? TargetKind::ExistingFolder
                                                : TargetKind::ExistingFile;
    request.directory = StartFolderFor(target, kind);
  }
  request.show = WindowStateShow(record.window_state);
  // What this program starts itself inherits its level: elevated, it hands the start to the
  // desktop's shell, which runs at the user's normal level, unless there is none to hand it to.
  if (!elevated && shell_.ElevatedAboveDesktop()) {
    ShellOpenRequest through = request;
    through.through_desktop_shell = true;
    const ShellStart start = shell_.Open(through);
    if (start.outcome != StartOutcome::Unavailable) return FromShell(start);
  }
  return FromShell(shell_.Open(request));
}

std::string StartFailedMessage(const IconRecord& record, const std::string& error) {
  std::string text = "未能启动 " + RecordName(record);
  return error.empty() ? text + "。" : text + "：" + error;
}

std::string GroupStartFailedMessage(const std::vector<std::string>& names) {
  std::string text = "以下项目未能启动：";
  for (const std::string& name : names) text += "\n" + name;
  return text;
}

}  // namespace zevo
