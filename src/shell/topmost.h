#pragma once
// The main window's place in the z-order, as the settings say.
#include "ports/window_port.h"
#include "shell/settings_keys.h"

namespace zevo {

// "wi" as the z-order place ("-1" topmost, "-2" not topmost, absent or anything else: top of the
// normal windows), then topmost in any case when "windows" passes the numeric test for 4.
void ApplyTopmost(Settings& settings, WindowPort& windows, WindowId main_window);

}  // namespace zevo
