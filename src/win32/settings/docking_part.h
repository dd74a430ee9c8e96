#pragma once
// Docking at the screen edge, proportional scaling and the empty area of the main window. The
// decisions are the models' (EdgeDocking, LayoutScaling, MainArea); this part reads the window,
// the cursor and the monitors, and moves what they say.
//
// The program (app/program.h) adds it after the launcher, whose controls it scales and whose
// empty-area handling it takes over, so each mouse event over the empty area has one handler: The
// appearance part's resize step and the settings dialog reach it through ScaleControls,
// SwitchDockingOn and SwitchDockingOff.
#include <windows.h>

#include <memory>
#include <optional>

#include "settings/edge_docking.h"
#include "settings/layout_scaling.h"
#include "settings/main_area.h"
#include "win32/frame/main_window.h"

namespace zevo {

class LauncherAccess;

class DockingPart : public MainWindowPart {
 public:
  explicit DockingPart(LauncherAccess& launcher);
  ~DockingPart() override;

  void OnCreate(MainWindow& window) override;
  void ContributeStartup(MainWindow& window, StartupHooks& hooks) override;
  std::optional<LRESULT> OnMessage(MainWindow& window, UINT message, WPARAM wparam,
                                   LPARAM lparam) override;

  // `ScaleControls` on the main window.
  void ScaleControls();
  void SwitchDockingOn();
  void SwitchDockingOff();
  // Null before the window exists.
  EdgeDocking* Docking() { return docking_.get(); }
  const LayoutScaling& Scaling() const { return scaling_; }

 private:
  class Host;
  class Controls;

  LauncherAccess& launcher_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Controls> controls_;
  std::unique_ptr<EdgeDocking> docking_;
  std::unique_ptr<MainArea> area_;
  LayoutScaling scaling_;
};

}  // namespace zevo
