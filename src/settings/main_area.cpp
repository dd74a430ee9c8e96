#include "settings/main_area.h"

namespace zevo {

void MainArea::OnMouseMove() {
  launcher_.OnBackgroundMouseMove();
  docking_.OnMainAreaMouseMove();
  memory_.Trim();
}

}  // namespace zevo
