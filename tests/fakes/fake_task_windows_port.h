#pragma once
#include <string>
#include <vector>

#include "ports/task_windows_port.h"

namespace zevo::testing {

// Records "close reminder", "countdown 4 kind 0", "raise reminder", "text Hello",
// "show reminder"; `lines` keeps every line the reminder was given whole.
class FakeTaskWindows : public TaskWindowsPort {
 public:
  std::vector<std::string> calls;
  std::vector<ReminderLine> lines;
  void Close(ProgramWindow window) override { calls.push_back("close " + Name(window)); }
  void OpenCountdown(int task, PowerKind kind) override {
    calls.push_back("countdown " + std::to_string(task) + " kind " +
                    std::to_string(static_cast<int>(kind)));
  }
  void RaiseReminder() override { calls.push_back("raise reminder"); }
  void SetReminderText(const ReminderLine& line) override {
    calls.push_back("text " + line.text);
    lines.push_back(line);
  }
  void ShowReminder() override { calls.push_back("show reminder"); }

  static std::string Name(ProgramWindow window) {
    switch (window) {
      case ProgramWindow::SettingsDialog:
        return "settings";
      case ProgramWindow::TaskDialog:
        return "tasks";
      case ProgramWindow::ReminderWindow:
        return "reminder";
      case ProgramWindow::CountdownWindow:
        return "countdown";
      case ProgramWindow::ProcessPicker:
        return "picker";
    }
    return "?";
  }
};

}  // namespace zevo::testing
