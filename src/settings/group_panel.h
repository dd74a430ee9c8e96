#pragma once
// The panel 组管理 of the settings dialog: the icon groups in display order, and the operations
// that add, rename, move and delete groups and clear their records. Every operation reads the
// file afresh and writes in one batch, so a rename or delete of a full group is one atomic write
// and never leaves half a group behind.
//
// The list shows the names as the file gives them back; before an operation changes a group by
// its place in the list it checks that the place still holds that name, so a file another
// program changed meanwhile cannot turn the operation onto another group.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/profile.h"
#include "launcher/icon_store.h"
#include "ports/prompt_port.h"
#include "ports/system_port.h"
#include "settings/options_panel.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"

namespace zevo {

// Control ids of the panel; stable, the Win32 side keeps them as its child-window ids.
namespace groups {
enum Id : int {
  kPanel = 1,
  kCloseButton,
  kList,
  kAdd,
  kRename,
  kMoveUp,
  kMoveDown,
  kDelete,
  kDeleteRecords,
  kDeleteErrors,
};
}  // namespace groups

inline constexpr Colour kGroupButtonsBack{210, 209, 228};

namespace groups_layout {
constexpr ControlSpec Button(int id, std::string_view caption, int top) {
  return {.id = id,
          .kind = ControlKind::StyledButton,
          .caption = caption,
          .place = {3600, top, 1095, 375},
          .container = groups::kPanel,
          .back = kGroupButtonsBack};
}
}  // namespace groups_layout

inline constexpr std::array kGroupPanelControls = {
    ControlSpec{.id = groups::kPanel,
                .kind = ControlKind::Panel,
                .place = {240, 120, 5775, 3735},
                .back = kDialogGreen},
    // The dialog has no title bar and the panel no other way out.
    ControlSpec{.id = groups::kCloseButton,
                .kind = ControlKind::StyledButton,
                .caption = "×",
                .place = {5490, 0, 255, 225},
                .container = groups::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = groups::kList,
                .kind = ControlKind::ListBox,
                .place = {1200, 120, 1815, 3270},
                .container = groups::kPanel},
    groups_layout::Button(groups::kAdd, "添加组", 120),
    groups_layout::Button(groups::kRename, "重命名", 600),
    groups_layout::Button(groups::kMoveUp, "上移", 1080),
    groups_layout::Button(groups::kMoveDown, "下移", 1560),
    groups_layout::Button(groups::kDelete, "删除组", 2040),
    groups_layout::Button(groups::kDeleteRecords, "删除组记录", 2520),
    groups_layout::Button(groups::kDeleteErrors, "删除错误", 3000),
};

// What the panel asks of the rest of the program.
class GroupPanelHost {
 public:
  virtual ~GroupPanelHost() = default;
  // The dialog's title text (not drawn: the dialog has no title bar).
  virtual void SetTitleText(const std::string& text) = 0;
  // The main window's group buttons from the list of groups: at once, and 50 ms later.
  virtual void ShowGroupButtonsNow() = 0;
  virtual void ScheduleShowGroupButtons() = 0;
  // The main window's group list, which also shows the first group, 100 ms later.
  virtual void ScheduleLoadGroupList() = 0;
};

// The dialog's title for a group: the number of groups and the group's number of records.
std::string GroupCountsTitle(Profile& profile, const std::string& group);

struct GroupPanelPorts {
  Profile& profile;
  PanelView& view;
  GroupPanelHost& host;
  PromptPort& prompts;
  // Whether a record's target exists as a file or folder.
  EnvironmentPort& files;
  MemoryPort& memory;
};

class GroupPanel {
 public:
  explicit GroupPanel(const GroupPanelPorts& ports);

  // The list filled from the file and its first entry selected; the dialog frame shows it next.
  void Open();
  // The dialog's title for the selected group: the group count and the group's record count.
  std::string CountsTitle();

  // One handler per thing the user does.
  void OnListClicked();  // the list's selection changed
  void OnAddGroup();
  void OnRenameGroup();
  void OnMoveUp();
  void OnMoveDown();
  void OnDeleteGroup();
  void OnDeleteGroupRecords();
  void OnDeleteErrorRecords();
  void OnClose();
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }

  // Enables the buttons that need a group, and asks for the main window's buttons.
  void RefreshGroupButtons();

  int SelectedPosition() const { return selected_position_; }
  const std::string& SelectedGroupName() const { return selected_name_; }
  const std::vector<std::string>& Items() const { return items_; }

 private:
  void SelectGroupEntry();
  void Select(int index);  // selects a list row, which runs SelectGroupEntry
  void SelectName(const std::string& name);
  void ReloadGroupPanel();
  // Whether a list entry is selected; its name may read back empty.
  bool HasSelection() const;
  // False (and the list shown afresh) when the selected place no longer holds the selected name.
  bool SelectionStillInFile();
  bool Ask(const std::string& text, const std::string& title);
  void TellRefusal(const std::string& refusal);
  bool IsWebAddress(const std::string& group, int n, const std::string& target);

  Profile& profile_;
  IconStore store_;
  PanelView& view_;
  GroupPanelHost& host_;
  PromptPort& prompts_;
  EnvironmentPort& files_;
  MemoryPort& memory_;
  std::function<void()> close_;

  std::vector<std::string> items_;
  int selected_position_ = 0;
  std::string selected_name_;
  int target_position_ = 0;
};

// Which handler each control's events run.
const EventTable<GroupPanel>& GroupPanelEvents();

}  // namespace zevo
