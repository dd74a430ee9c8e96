#pragma once
// The main window as proportional scaling sees it: the launcher's controls, named by their kind
// and numbered within it, at their places in twips. Scaling one moves it in the launcher, so the
// cells drawn, the pointer's hits and the highlight frame follow. The window's own size and
// state are the platform's to tell.
#include <string>

#include "launcher/launcher_model.h"
#include "settings/layout_scaling.h"

namespace zevo {

class MainWindowControls : public ScalableWindow {
 public:
  explicit MainWindowControls(LauncherModel& launcher) : launcher_(launcher) {}

  std::string Name() override { return "MainWindow"; }
  int ControlCount() override;
  ScalableControl Control(int i) override;
  bool MoveControl(int i, int left, int top, std::optional<int> width,
                   std::optional<int> height) override;
  // The main window's controls have no lines (the frame is placed around a control each time
  // it is shown) and no list that snaps to whole rows.
  bool SetLineEnds(int, const LineEnds&) override { return false; }
  void TurnOffIntegralHeight(int) override {}

 private:
  LauncherModel& launcher_;
};

}  // namespace zevo
