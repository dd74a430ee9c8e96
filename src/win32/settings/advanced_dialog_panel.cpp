#include "win32/settings/advanced_dialog_panel.h"

namespace zevo {

AdvancedDialogPanel::AdvancedDialogPanel(DialogPanelContext& context)
    : context_(context),
      view_(kAdvancedControls, context.id_base,
            [this](int id, ControlEvent event) {
              DispatchEvent(AdvancedEvents(), model_, view_, id, event);
            }),
      model_(context.settings, view_) {
  model_.SetCloseHandler(context.close);
}

}  // namespace zevo
