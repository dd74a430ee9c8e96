#include "shell/write_failure_notifier.h"

namespace zevo {

std::string WriteFailureNotifier::MessageFor(const WriteFailure& failure) {
  std::string text = "设置文件无法写入\n" + failure.path;
  if (!failure.reason.empty()) text += "\n" + failure.reason;
  return text;
}

void WriteFailureNotifier::Notify(const WriteFailure& failure) {
  // Marked before the box is shown: the box runs a message loop, and timers that write settings
  // may fail again for the same cause while it is open.
  if (!told_.emplace(failure.path, failure.reason).second) return;
  (void)prompts_.Message(MessageFor(failure), kProgramTitle, PromptIcon::Warning,
                         PromptButtons::Ok);
}

}  // namespace zevo
