#pragma once
// The windows a running task opens and closes: the countdown before a power action, the text
// reminder, and the dialogs that must step aside for them.
#include <string>

#include "ports/power_port.h"

namespace zevo {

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
  // Sets the reminder's label; a text that differs from the label's adds a history line.
  virtual void SetReminderText(const std::string& text) = 0;
  // Shows the reminder window, not modal.
  virtual void ShowReminder() = 0;
};

}  // namespace zevo
