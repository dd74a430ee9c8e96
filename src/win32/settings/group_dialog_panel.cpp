#include "win32/settings/group_dialog_panel.h"

#include "win32/toolkit/wide.h"

namespace zevo {

GroupDialogPanel::GroupDialogPanel(DialogPanelContext& context, EnvironmentPort& files,
                                   MemoryPort& memory, Links links)
    : context_(context),
      links_(std::move(links)),
      view_(kGroupPanelControls, context.id_base,
            [this](int id, ControlEvent event) { OnEvent(id, event); }),
      model_(
          GroupPanelPorts{context.settings.File(), view_, *this, context.prompts, files, memory}) {
  model_.SetCloseHandler(context.close);
}

bool GroupDialogPanel::Create() { return view_.Create(context_.dialog, kDialogGreen); }

void GroupDialogPanel::OnEvent(int id, ControlEvent event) {
  DispatchEvent(GroupPanelEvents(), model_, view_, id, event);
}

void GroupDialogPanel::SetTitleText(const std::string& text) {
  ::SetWindowTextW(context_.dialog, Wide(text).c_str());
}

void GroupDialogPanel::ShowGroupButtonsNow() {
  if (links_.show_group_buttons) links_.show_group_buttons();
}

void GroupDialogPanel::ScheduleShowGroupButtons() {
  // The main window's timers: the reload runs even when the dialog has closed meanwhile.
  context_.main_timers.Once(kShowGroupButtonsKey, 50, links_.show_group_buttons);
}

void GroupDialogPanel::ScheduleLoadGroupList() {
  context_.main_timers.Once(kLoadGroupListKey, 100, links_.load_group_list);
}

}  // namespace zevo
