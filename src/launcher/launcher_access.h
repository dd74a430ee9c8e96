#pragma once
// The launcher as the other parts of the main window reach it (the settings dialog, docking and
// proportional scaling), without knowing the window that draws it.
#include "launcher/launcher_model.h"

namespace zevo {

class LauncherAccess {
 public:
  virtual ~LauncherAccess() = default;
  // Null before the main window exists.
  virtual LauncherModel* Model() = 0;
  // Between these two, the controls the model places move all at once at the end, and the
  // window paints once instead of once per control.
  virtual void BeginPlacing() = 0;
  virtual void EndPlacing() = 0;
};

}  // namespace zevo
