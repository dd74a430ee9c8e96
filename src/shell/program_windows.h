#pragma once
// The program's own windows besides the main window, and the one way to close each from outside
// (a hotkey that hides the program, a reminder that makes room): the window registers how it
// closes while it is open, so closing from outside runs the same steps as its own close command.
#include <array>
#include <cstddef>
#include <functional>

#include "ports/task_windows_port.h"

namespace zevo {

class ProgramWindows {
 public:
  // `close` runs the window's own closing steps. A window that comes and goes registers when it
  // opens and calls Closed when it is gone; a window that stays loaded may register once with a
  // close that does nothing while it is not shown.
  void Opened(ProgramWindow window, std::function<void()> close) {
    closers_[Index(window)] = std::move(close);
  }
  void Closed(ProgramWindow window) { closers_[Index(window)] = nullptr; }
  [[nodiscard]] bool IsOpen(ProgramWindow window) const {
    return static_cast<bool>(closers_[Index(window)]);
  }
  // Closes the window if it is open; nothing otherwise. A close asked for while the same
  // window's closing steps run does nothing more.
  void Close(ProgramWindow window) {
    const std::size_t i = Index(window);
    if (closing_[i] || !closers_[i]) return;
    closing_[i] = true;
    const std::function<void()> close = closers_[i];  // the steps may unregister it
    close();
    closing_[i] = false;
  }

 private:
  static constexpr std::size_t kCount = static_cast<std::size_t>(ProgramWindow::ProcessPicker) + 1;
  static std::size_t Index(ProgramWindow window) { return static_cast<std::size_t>(window); }
  std::array<std::function<void()>, kCount> closers_{};
  std::array<bool, kCount> closing_{};
};

}  // namespace zevo
