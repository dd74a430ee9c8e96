#pragma once
// The About box: shown from the main context menu and from the tray menu.
#include <string>

#include "shell/app_ports.h"
#include "shell/settings_keys.h"

namespace zevo {

// The box's text: a notice and two contact lines, separated by blank lines.
std::string AboutText();

// Leaves the topmost band, shows the box, opens the project page, then re-applies the z-order
// the settings ask for.
void ShowAbout(Settings& settings, AppPorts& ports, WindowId main_window);

}  // namespace zevo
