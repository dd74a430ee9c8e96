#include "shell/topmost.h"

namespace zevo {

void ApplyTopmost(Settings& settings, WindowPort& windows, WindowId main_window) {
  // The value has always been handed to the system as the window to insert after. Only the two
  // band markers mean something; any other number would name an arbitrary window (1 even means
  // "bottom"), so it takes the place of an absent value.
  switch (settings.WholeOr(SettingsKey::Topmost, 0)) {
    case -1:
      windows.SetZOrder(main_window, ZOrder::Topmost);
      break;
    case -2:
      windows.SetZOrder(main_window, ZOrder::NotTopmost);
      break;
    default:
      windows.SetZOrder(main_window, ZOrder::Top);
      break;
  }
  if (settings.NumericTestPasses(SettingsKey::AfterLaunch, 4)) {
    windows.SetZOrder(main_window, ZOrder::Topmost);
  }
}

}  // namespace zevo
