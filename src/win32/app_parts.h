#pragma once
// The subsystems' shares of the main window, added in the order they see its messages: the
// launcher's drop handling first, then the hotkeys, then the scheduler.
//
// Each is added from a file of its own because the launcher's and the hotkeys' headers both
// declare a `MouseButton` and cannot meet in one file yet; once one of them is renamed these
// can become three lines in main.cpp.
#include "ports/process_port.h"
#include "win32/main_window.h"

namespace zevo {

void AddLauncherPart(MainWindow& window);
void AddHotkeysPart(MainWindow& window, ProcessPort& processes);
void AddSchedulerPart(MainWindow& window, ProcessPort& processes);

}  // namespace zevo
