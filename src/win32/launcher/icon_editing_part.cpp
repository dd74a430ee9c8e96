#include "win32/launcher/icon_editing_part.h"

#include "settings/group_panel.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/group_dialog_panel.h"
#include "win32/settings/property_editor_panel.h"
#include "win32/settings/settings_part.h"

namespace zevo {

IconEditingPart::IconEditingPart(LauncherPart& launcher, SettingsPart& settings)
    : launcher_(launcher), settings_(settings) {}

IconEditingPart::~IconEditingPart() { launcher_.Cells().SetIconDrag(nullptr); }

void IconEditingPart::OnCreate(MainWindow& window) {
  window_ = &window;
  LauncherModel* model = launcher_.Model();
  if (!model) return;
  IconEditingHost& host = *this;
  editing_ = std::make_unique<IconEditing>(*model, model->Ports(), model->Host(), host);
  editing_->Attach(window.Commands());
  drag_ = std::make_unique<IconDrag>(*model, window.GetProfile());
  drag_->Attach([this] { launcher_.Cells().BeginIconDrag(); });
  launcher_.Cells().SetIconDrag(drag_.get());
  window.Commands().Register(Command::GroupManagement, [this] { OpenGroupManager(); });

  AppPorts& ports = window.Ports();
  settings_.RegisterPanel(SettingsPanel::Groups, [this, &ports](DialogPanelContext& context) {
    GroupDialogPanel::Links links;
    links.show_group_buttons = [this] {
      if (LauncherModel* m = launcher_.Model()) m->ShowGroupButtons();
    };
    links.load_group_list = [this] {
      if (LauncherModel* m = launcher_.Model()) m->LoadGroupList();
    };
    return std::make_unique<GroupDialogPanel>(context, ports.environment, ports.memory, links);
  });
  settings_.RegisterPanel(
      SettingsPanel::PropertyEditor, [this, &ports](DialogPanelContext& context) {
        PropertyEditorPanel::Links links;
        links.set_slot_picture = [this](int slot, const IconRef& picture) {
          if (LauncherModel* m = launcher_.Model()) m->SetSlot(slot, picture, m->SlotCaption(slot));
        };
        links.set_slot_caption = [this](int slot, const std::string& caption) {
          if (LauncherModel* m = launcher_.Model()) m->SetSlot(slot, m->SlotPicture(slot), caption);
        };
        links.leave_topmost = [this, &ports] {
          ports.windows.SetZOrder(window_->Id(), ZOrder::NotTopmost);
        };
        return std::make_unique<PropertyEditorPanel>(context, launcher_.Model()->Icons(),
                                                     ports.memory, editing_icon_, links);
      });
}

void IconEditingPart::OpenGroupManager() {
  if (!window_) return;
  // The dialog sets its title after the panel has loaded; the first group's counts it is.
  IconStore store(window_->GetProfile());
  const std::string first = store.GroupCount() > 0 ? store.GroupName(1) : std::string();
  settings_.OpenSettingsDialog(
      SettingsPanel::Groups,
      store.GroupCount() > 0 ? GroupCountsTitle(window_->GetProfile(), first) : std::string());
}

void IconEditingPart::OpenPropertyEditor(const IconSelection& selection) {
  editing_icon_ = selection;
  settings_.OpenSettingsDialog(SettingsPanel::PropertyEditor);
  editing_icon_.reset();
}

void IconEditingPart::ScheduleShowGroupButtons() {
  if (!window_) return;
  window_->Timers().Once(kShowGroupButtonsKey, 50, [this] {
    if (LauncherModel* m = launcher_.Model()) m->ShowGroupButtons();
  });
}

}  // namespace zevo
