#pragma once
// The icon property editor of the settings dialog: one icon record of the group shown, filled
// from the icon last pressed. The two check boxes 网址标记 and 外挂图标 write at once; 保存 (or
// Enter in a box) writes the path, the caption, a newly chosen icon file and the launch
// properties of the second row (参数, 起始位置, 运行方式, 以管理员身份运行, 已运行时切换到该程序)
// in one write, refreshes the slot and closes; Esc closes without writing what is not yet
// written. A shortcut dropped on the path box gives its target, arguments, start folder and
// window state.
#include <array>
#include <functional>
#include <string>

#include "core/profile.h"
#include "launcher/icon_selection.h"
#include "launcher/icon_store.h"
#include "launcher/shell_icon_cache.h"
#include "ports/prompt_port.h"
#include "ports/shortcut_port.h"
#include "ports/system_port.h"
#include "settings/options_panel.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/panel_view.h"

namespace zevo {

namespace property_editor_id {
enum Id : int {
  kPanel = 1,
  kPathLabel,
  kPathBox,
  kNameLabel,
  kNameBox,
  kPicture,
  kWebMark,
  kCustomIcon,
  kSave,
  kArgumentsLabel,
  kArgumentsBox,
  kStartFolderLabel,
  kStartFolderBox,
  kChooseStartFolder,
  kWindowStateLabel,
  kWindowState,
  kRunAsAdmin,
  kSwitchToRunning,
};
}  // namespace property_editor_id

inline constexpr Colour kSaveButtonBack{207, 206, 210};
inline constexpr FontSpec kEditorBoxFont{"宋体", 10.5, true};
inline constexpr std::string_view kIconFilter = "所有文件|*.*";
inline constexpr std::string_view kIconFolder = "Ico";
inline constexpr std::string_view kChangeIconTitle = "更换图标";
inline constexpr std::string_view kChooseStartFolderTitle = "选择起始位置";
// The entries of 运行方式 and the window state each stores.
struct WindowStateEntry {
  std::string_view caption;
  std::string_view stored;
};
inline constexpr std::array kWindowStateEntries = {WindowStateEntry{"常规窗口", ""},
                                                   WindowStateEntry{"最小化", "1"},
                                                   WindowStateEntry{"最大化", "2"}};
// The dialog's size while it shows this panel, and the inner drawing scale it is laid out in.
// The second row of launch properties below the first made it 2140 twips taller.
inline constexpr int kPropertyEditorWidthTwips = 5055;
inline constexpr int kPropertyEditorHeightTwips = 4975;
inline constexpr int kPropertyEditorScaleHeightTwips = 5230;

inline constexpr std::array kPropertyEditorControls = {
    ControlSpec{.id = property_editor_id::kPanel,
                .kind = ControlKind::Panel,
                .place = {240, 120, 4575, 4435},
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kPathLabel,
                .kind = ControlKind::Label,
                .caption = "文件路径",
                .place = {0, 615, 840, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kPathBox,
                .kind = ControlKind::Edit,
                .place = {840, 520, 3615, 380},
                .container = property_editor_id::kPanel,
                .font = kEditorBoxFont,
                .centred = true},
    ControlSpec{.id = property_editor_id::kNameLabel,
                .kind = ControlKind::Label,
                .caption = "文件名称",
                .place = {0, 1215, 840, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kNameBox,
                .kind = ControlKind::Edit,
                .place = {840, 1110, 2775, 380},
                .container = property_editor_id::kPanel,
                .font = kEditorBoxFont,
                .centred = true,
                .accepts_dropped_text = true},
    // The icon itself; a click changes it.
    ControlSpec{.id = property_editor_id::kPicture,
                .kind = ControlKind::Picture,
                .place = {3720, 1080, 495, 495},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kWebMark,
                .kind = ControlKind::CheckBox,
                .caption = "网址标记",
                .place = {120, 1560, 1095, 255},
                .container = property_editor_id::kPanel,
                .visible = false,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kCustomIcon,
                .kind = ControlKind::CheckBox,
                .caption = "外挂图标",
                .place = {120, 1920, 1095, 255},
                .container = property_editor_id::kPanel,
                .visible = false,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kSave,
                .kind = ControlKind::StyledButton,
                .caption = "保存",
                .place = {2040, 1680, 735, 375},
                .container = property_editor_id::kPanel,
                .back = kSaveButtonBack},
    // The second row: how the target starts. Labels and boxes line up with the first row's.
    ControlSpec{.id = property_editor_id::kArgumentsLabel,
                .kind = ControlKind::Label,
                .caption = "参数",
                .place = {0, 2435, 840, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kArgumentsBox,
                .kind = ControlKind::Edit,
                .place = {840, 2340, 3615, 380},
                .container = property_editor_id::kPanel,
                .font = kEditorBoxFont,
                .centred = true},
    ControlSpec{.id = property_editor_id::kStartFolderLabel,
                .kind = ControlKind::Label,
                .caption = "起始位置",
                .place = {0, 3025, 840, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kStartFolderBox,
                .kind = ControlKind::Edit,
                .place = {840, 2930, 3150, 380},
                .container = property_editor_id::kPanel,
                .font = kEditorBoxFont,
                .centred = true},
    ControlSpec{.id = property_editor_id::kChooseStartFolder,
                .kind = ControlKind::StyledButton,
                .caption = "...",
                .place = {4035, 2930, 420, 380},
                .container = property_editor_id::kPanel,
                .back = kSaveButtonBack},
    ControlSpec{.id = property_editor_id::kWindowStateLabel,
                .kind = ControlKind::Label,
                .caption = "运行方式",
                .place = {0, 3615, 840, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kWindowState,
                .kind = ControlKind::ComboBox,
                .place = {840, 3520, 1695, 380},
                .container = property_editor_id::kPanel},
    ControlSpec{.id = property_editor_id::kRunAsAdmin,
                .kind = ControlKind::CheckBox,
                .caption = "以管理员身份运行",
                .place = {120, 4060, 1800, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
    ControlSpec{.id = property_editor_id::kSwitchToRunning,
                .kind = ControlKind::CheckBox,
                .caption = "已运行时切换到该程序",
                .place = {2040, 4060, 2415, 255},
                .container = property_editor_id::kPanel,
                .back = kDialogGreen},
};

// What the editor changes outside its own controls.
class PropertyEditorHost {
 public:
  virtual ~PropertyEditorHost() = default;
  // The editor's picture box.
  virtual void ShowEditorPicture(const IconRef& picture) = 0;
  // A slot of the main window's grid.
  virtual void SetSlotPicture(int slot, const IconRef& picture) = 0;
  virtual void SetSlotCaption(int slot, const std::string& caption) = 0;
  // The main window out of the topmost band (the file chooser must not open behind it).
  virtual void LeaveTopmost() = 0;
  // The dialog hidden before the save's writes (it is unloaded when the save is done).
  virtual void HideDialog() = 0;
  virtual void ClearLastHoveredGroupName() = 0;
};

struct PropertyEditorPorts {
  Profile& profile;
  PanelView& view;
  PropertyEditorHost& host;
  PromptPort& prompts;
  ShellIconCache& icons;
  MemoryPort& memory;
  ShortcutPort& shortcuts;
};

class PropertyEditor {
 public:
  explicit PropertyEditor(const PropertyEditorPorts& ports);

  // Fills the editor from the icon; ticking a box from here runs its click handling.
  void Fill(const IconSelection& icon);

  void OnPictureClicked();  // 更换图标
  void OnCheckBoxClicked(int id, bool ticked);
  void OnChooseStartFolder();  // the button beside 起始位置
  // A file dropped on the path box: its path, or for a shortcut its target with its arguments,
  // start folder and window state.
  void OnPathDropped(const std::string& file);
  void OnSave();  // 保存, and Enter in either box
  void OnEscape();
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }

  // Setting a box from code: runs its handler unless it already has that state.
  void SetTicked(int id, bool ticked);

  const std::string& NewIconPath() const { return new_icon_path_; }

 private:
  bool HasRecord() const;
  void Close();
  // The second row shows these launch properties (the check boxes only when `with_flags`).
  void ShowLaunchProperties(const IconRecord& launch, bool with_flags);
  // The launch properties as the second row holds them, stored as the record keeps them.
  IconRecord LaunchPropertiesShown();

  Profile& profile_;
  IconStore store_;
  PanelView& view_;
  PropertyEditorHost& host_;
  PromptPort& prompts_;
  ShellIconCache& icons_;
  MemoryPort& memory_;
  ShortcutPort& shortcuts_;
  std::function<void()> close_;

  IconSelection icon_;
  std::string new_icon_path_;
};

// Which handler each control's events run.
const EventTable<PropertyEditor>& PropertyEditorEvents();

}  // namespace zevo
