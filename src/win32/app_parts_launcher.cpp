#include <memory>

#include "win32/app_parts.h"
#include "win32/launcher_part.h"
#include "win32/scheduler_part.h"

namespace zevo {

void AddLauncherPart(MainWindow& window) { window.AddPart(std::make_unique<LauncherPart>()); }

void AddSchedulerPart(MainWindow& window, ProcessPort& processes) {
  window.AddPart(std::make_unique<SchedulerPart>(processes));
}

}  // namespace zevo
