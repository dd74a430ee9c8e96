#include <memory>

#include "win32/app_parts.h"
#include "win32/hotkeys_part.h"

namespace zevo {

void AddHotkeysPart(MainWindow& window, ProcessPort& processes) {
  window.AddPart(std::make_unique<HotkeysPart>(processes));
}

}  // namespace zevo
