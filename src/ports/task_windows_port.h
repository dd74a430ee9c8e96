#pragma once
// The windows a running task opens and closes: the countdown before a power action, the text
// reminder, and the dialogs that must step aside for them.
#include <string>

#include "ports/power_port.h"

namespace zevo {

// One text for the reminder window.
struct ReminderLine {
  std::string text;
  std::string stamp;   // "hh:mm" of the caption and the history line
  std::string missed;  // a caught-up reminder's own time: its line ends "（错过 08:30）"
  // A snoozed reminder comes back as a line of its own even while the label shows its text.
  bool again = false;
  bool operator==(const ReminderLine&) const = default;
};

enum class ProgramWindow {
  SettingsDialog,
  TaskDialog,
  ReminderWindow,
  CountdownWindow,
  ProcessPicker,
};

class TaskWindowsPort {
 public:
  virtual ~TaskWindowsPort() = default;
  // Closes the window if it is open; nothing otherwise.
  virtual void Close(ProgramWindow window) = 0;
  // Opens the countdown for the task's power action and returns at once; the window reads the
  // task's countdown length itself.
  virtual void OpenCountdown(int task, PowerKind kind) = 0;
  // Loads the reminder window if needed and puts it at the top of the topmost band.
  virtual void RaiseReminder() = 0;
  // Sets the reminder's label; a text that differs from the label's adds a history line, and so
  // does a line marked as missed or coming back from a snooze.
  virtual void SetReminderText(const ReminderLine& line) = 0;
  // Shows the reminder window, not modal.
  virtual void ShowReminder() = 0;
};

}  // namespace zevo
