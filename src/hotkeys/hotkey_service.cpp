#include "hotkeys/hotkey_service.h"

#include "actions/process_actions.h"
#include "core/start_folder.h"
#include "hotkeys/hotkey_records.h"

namespace zevo {

HotkeyService::HotkeyService(Profile& profile, const HotkeyPorts& ports)
    : profile_(profile),
      ports_(ports),
      registration_(profile, ports.hotkeys),
      functions_(profile, ports, registration_) {}

void HotkeyService::Start() {
  functions_.SetMouseStep(kMouseStep);
  registration_.ArmTimer();
}

void HotkeyService::OnWindowMessage(std::uint32_t message, std::uintptr_t first) {
  if (!registration_.Hooked()) return;
  if (message == kHotkeyMessage) DispatchHotkey(static_cast<int>(first));
  ports_.memory.Trim();
}

void HotkeyService::DispatchHotkey(int number) {
  const int count = HotkeyCount(profile_);
  if (number < 1 || number > count) return;

  HotkeyRecordFlags record;
  record.target = ReadHotkeyField(profile_, number, HotkeyField::Target);
  record.web_flag = ReadHotkeyField(profile_, number, HotkeyField::WebFlag);
  record.end_process_flag = ReadHotkeyField(profile_, number, HotkeyField::EndProcessFlag);
  record.paste_text_flag = ReadHotkeyField(profile_, number, HotkeyField::PasteTextFlag);

  switch (ClassifyHotkey(record)) {
    case HotkeyKind::WebAddress:
      return functions_.OpenWebAddress(record.target, false);
    case HotkeyKind::EarlyFunction:
      return functions_.Run(*FunctionForCode(record.target, true), number);
    case HotkeyKind::EndProcess:
      return EndProcesses(number);
    case HotkeyKind::PasteText:
      return functions_.TypeText(record.target);
    case HotkeyKind::LateFunction:
      return functions_.Run(*FunctionForCode(record.target, false), number);
    case HotkeyKind::Program:
      return OpenProgram(record.target);
  }
}

void HotkeyService::EndProcesses(int number) {
  for (int i = 0; i < kEndProcessRepeats; ++i) {
    // Read again each time, under the key's other spelling; the key is the same.
    const std::string name = ReadProfile(
        kHotkeySection, std::to_string(number) + kTargetLetterAsEndProcessReads, profile_);
    // An empty name is a prefix of every process name; it must end nothing.
    if (name.empty()) continue;
    static_cast<void>(EndProcessByName(ports_.processes, name));
  }
}

// The program starts in its own folder; a folder opens in itself.
void HotkeyService::OpenProgram(const std::string& target) {
  if (target.empty()) return;  // the shell would open the current folder instead
  ShellOpenRequest request;
  request.owner = ports_.main_window.Handle();
  request.file = target;
  request.show = ShowMode::Normal;
  const TargetKind kind = ports_.environment.FileExists(target)     ? TargetKind::ExistingFile
                          : ports_.environment.FolderExists(target) ? TargetKind::ExistingFolder
                                                                    : TargetKind::Other;
  request.directory = StartFolderFor(target, kind);
  static_cast<void>(ports_.shell.Open(request));
}

void HotkeyService::Renew() {
  registration_.Renew(functions_.State().hotkeys_suspended
                          ? HotkeyRegistration::RenewScope::HeldOnly
                          : HotkeyRegistration::RenewScope::EveryRecord);
}

void HotkeyService::SetQuiet(bool quiet) {
  if (quiet) return registration_.Quieten();
  registration_.EndQuiet();
  Renew();
}

}  // namespace zevo
