#pragma once
// Commands for windows of other programs.
#include "ports/types.h"

namespace zevo {

class WindowCommandPort {
 public:
  virtual ~WindowCommandPort() = default;
  // Posts the close request; the window may still ask its user or refuse.
  virtual void PostClose(WindowId window) = 0;
  // Shows the window in the given state (normal, maximised ...).
  virtual void Show(WindowId window, ShowMode mode) = 0;
};

}  // namespace zevo
