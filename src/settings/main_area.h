#pragma once
// The main window's empty area (outside icons, captions and buttons): one handler per mouse
// event, in which the launcher's share (highlight frame, hovered icon, menus, dragging the
// window) and docking's share come together.
#include "launcher/launcher_model.h"
#include "ports/system_port.h"
#include "settings/edge_docking.h"

namespace zevo {

class MainArea {
 public:
  MainArea(LauncherModel& launcher, EdgeDocking& docking, MemoryPort& memory)
      : launcher_(launcher), docking_(docking), memory_(memory) {}

  // The mouse moved over the empty area. Tray events reach the window as their own message, not
  // through here.
  void OnMouseMove();
  // A press on the empty area: the window is dragged or the menu opens.
  void OnButtonDown(PointerButton button) { launcher_.OnBackgroundPress(button); }
  // The button came up over the empty area.
  void OnButtonUp(PointerButton button) { launcher_.OnBackgroundRelease(button); }

 private:
  LauncherModel& launcher_;
  EdgeDocking& docking_;
  MemoryPort& memory_;
};

}  // namespace zevo
