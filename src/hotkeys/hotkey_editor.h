#pragma once
// The hotkey panel of the settings dialog: capture a key combination by pressing it, choose
// what it runs, name it and save it as a record of the section "HOT"; its manager list changes
// and deletes saved hotkeys. Also the options panel's switch that turns every hotkey off.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "hotkeys/hotkey_list.h"
#include "hotkeys/hotkey_registration.h"
#include "ports/file_listing_port.h"
#include "ports/process_port.h"
#include "ports/prompt_port.h"
#include "ports/system_port.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/palette.h"
#include "ui/panel_view.h"
#include "ui/timer_keys.h"

namespace zevo {

// The panel's controls.
namespace hotkey_editor {
enum ControlId : int {
  kPanel = 400,
  kKeyLabel,
  kKeyBox,
  kWebButton,
  kProgramButton,
  kPathLabel,
  kPathBox,
  kPathButton,
  kNameLabel,
  kNameBox,
  kManageButton,
  kFunctionList,
  kManageFrame,
  kManageList,
  kDeleteButton,
  kSaveButton,
  kCancelButton,
};

// The green of the settings dialog and its panels.
inline constexpr Colour kPanelGreen = kDialogGreen;

// Places in twips; the panel sits where the dialog's other panels sit, the manager frame below
// the boxes, where it covers nothing the user needs while editing a selected hotkey.
inline constexpr std::array kControls{
    ControlSpec{.id = kPanel,
                .kind = ControlKind::Panel,
                .place = {230, 80, 5655, 3725},
                .back = kPanelGreen},
    ControlSpec{.id = kKeyLabel,
                .kind = ControlKind::Label,
                .caption = "热键-",
                .place = {120, 300, 600, 240},
                .container = kPanel},
    ControlSpec{.id = kKeyBox,
                .kind = ControlKind::Edit,
                .place = {720, 240, 2880, 300},
                .container = kPanel},
    ControlSpec{.id = kWebButton,
                .kind = ControlKind::PushButton,
                .caption = "网址",
                .place = {3720, 203, 855, 375},
                .container = kPanel},
    ControlSpec{.id = kProgramButton,
                .kind = ControlKind::PushButton,
                .caption = "程序",
                .place = {4680, 203, 855, 375},
                .container = kPanel},
    ControlSpec{.id = kPathLabel,
                .kind = ControlKind::Label,
                .caption = "路径",
                .place = {120, 840, 600, 240},
                .container = kPanel},
    ControlSpec{.id = kPathBox,
                .kind = ControlKind::Edit,
                .place = {720, 780, 2880, 300},
                .container = kPanel,
                .enabled = false},
    ControlSpec{.id = kPathButton,
                .kind = ControlKind::PushButton,
                .caption = "路径",
                .place = {3720, 743, 855, 375},
                .container = kPanel},
    ControlSpec{.id = kNameLabel,
                .kind = ControlKind::Label,
                .caption = "名称",
                .place = {120, 1380, 600, 240},
                .container = kPanel},
    ControlSpec{.id = kNameBox,
                .kind = ControlKind::Edit,
                .place = {720, 1320, 2880, 300},
                .container = kPanel},
    ControlSpec{.id = kManageButton,
                .kind = ControlKind::PushButton,
                .caption = "热键管理",
                .place = {3720, 1283, 1815, 375},
                .container = kPanel},
    ControlSpec{.id = kFunctionList,
                .kind = ControlKind::ComboBox,
                .caption = "系统功能",
                .place = {720, 1860, 2880, 300},
                .container = kPanel},
    ControlSpec{.id = kManageFrame,
                .kind = ControlKind::Frame,
                .caption = "热键管理",
                .place = {120, 2280, 3480, 1320},
                .container = kPanel,
                .visible = false},
    ControlSpec{.id = kManageList,
                .kind = ControlKind::ListBox,
                .place = {120, 240, 2160, 960},
                .container = kManageFrame},
    ControlSpec{.id = kDeleteButton,
                .kind = ControlKind::PushButton,
                .caption = "删除",
                .place = {2400, 240, 855, 375},
                .container = kManageFrame},
    ControlSpec{.id = kSaveButton,
                .kind = ControlKind::PushButton,
                .caption = "确定",
                .place = {3720, 3120, 855, 375},
                .container = kPanel},
    ControlSpec{.id = kCancelButton,
                .kind = ControlKind::PushButton,
                .caption = "取消",
                .place = {4680, 3120, 855, 375},
                .container = kPanel},
};

// The deferred refresh of the manager list's marks after a delete, once the registration pass
// it asked for has run.
inline constexpr int kMarksTimer = timer_key::kHotkeyMarks;
inline constexpr int kMarksDelayMs = 150;
}  // namespace hotkey_editor

// The dialog's caption text while this panel is shown.
inline constexpr std::string_view kHotkeyEditorCaption = "热键设置";

// Shift 1, Ctrl 2, Alt 4, as the key box reports the modifiers held with a key.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// Effects on the rest of the program.
class HotkeyEditorHost {
 public:
  virtual ~HotkeyEditorHost() = default;
  virtual void MoveMainWindowOutOfTopmost() = 0;
  // Shows the picker modally with the table's names; the name picked, or nothing.
  virtual std::optional<std::string> PickProcess(const std::vector<ProcessEntry>& table) = 0;
  virtual void HideDialog() = 0;
  // The dialog's common closing steps; the panel is gone afterwards.
  virtual void CloseDialog() = 0;
};

struct HotkeyEditorPorts {
  PromptPort& prompts;
  FileListingPort& listing;
  ProcessPort& processes;
  // The program's folder, where 程序 starts looking.
  EnvironmentPort& environment;
};

// What the editor comes prefilled with: an icon's target, caption and web-address mark.
struct HotkeyEditorPrefill {
  std::string target;
  std::string caption;
  std::string web_mark;
};

class HotkeyEditor {
 public:
  HotkeyEditor(Profile& profile, HotkeyRegistration& registration, const HotkeyEditorPorts& ports,
               PanelView& view, UiTimers& timers, HotkeyEditorHost& host);

  void Prefill(const HotkeyEditorPrefill& icon);

  // The key box. `mask`: the Shift/Ctrl/Alt state while the key went down or up.
  void OnKeyDown(int code, int mask);
  void OnKeyUp(int code, int mask);

  void OnWebAddressClicked();
  void OnProgramClicked();
  void OnPathClicked();
  // `position` in the list of system functions.
  void OnFunctionChosen(int position);
  void OnManageClicked();
  void OnListSelected(int index);
  void OnDeleteClicked();
  void OnSaveClicked();
  void OnCancelClicked();

  // The dialog's load puts the focus here 300 ms after it ran; its closing ends edit mode.
  void FocusKeyBox() { view_.Focus(hotkey_editor::kKeyBox); }
  void EndEditingExisting() { editing_existing_ = false; }

  // State, as the handlers leave it.
  bool EditingExisting() const { return editing_existing_; }
  std::optional<int> SelectedHotkey() const { return selected_hotkey_; }
  const std::string& CapturedModifierName() const { return captured_modifier_name_; }
  const std::string& CapturedKeyCode() const { return captured_key_code_; }
  const std::string& LastKeyName() const { return last_key_name_; }
  bool WinKeyHeld() const { return win_key_held_; }
  const std::string& PendingWebFlag() const { return pending_web_flag_; }
  const std::string& KeyBoxText() const { return key_box_; }

 private:
  void SetKeyBox(std::string text);
  void RefreshMarks();
  // False when the user chose not to save a combination that cannot be registered.
  bool ConfirmRegistrable();
  void SaveNew();
  void SaveEdited(int number);

  Profile& profile_;
  HotkeyRegistration& registration_;
  HotkeyEditorPorts ports_;
  PanelView& view_;
  UiTimers& timers_;
  HotkeyEditorHost& host_;
  HotkeyList list_;

  bool editing_existing_ = false;
  std::optional<int> selected_hotkey_;
  std::string captured_modifier_name_;
  std::string captured_key_code_;
  std::string last_key_name_ = "1";
  bool win_key_held_ = false;
  std::string pending_web_flag_;
  std::string key_box_;
  int function_position_ = -1;
  bool manager_shown_ = false;  // -1: nothing chosen, the list shows "系统功能"
};

// The icon context menu's 热键设置, after the dialog has shown this panel: takes the icon's
// target, caption and web-address mark from its record.
class HotkeyEditorOpening {
 public:
  virtual ~HotkeyEditorOpening() = default;
  virtual void MoveMainWindowOutOfTopmost() = 0;
  // Loads the settings dialog, shows the hotkey panel and sets the dialog's caption text.
  virtual HotkeyEditor& ShowHotkeyPanel() = 0;
  virtual void ShowModal() = 0;
};
void OpenHotkeyEditor(HotkeyEditorOpening& dialog, Profile& profile, std::string_view group,
                      int record);

// The options panel's 禁用热键, on every change of its state. Ticked switches the hotkeys off:
// every combination is let go, so other programs get their keys back; unticked switches them
// on again after the registration timer's next tick.
void HotkeysDisabledChanged(bool ticked, Profile& profile, HotkeyRegistration& registration,
                            PromptPort& prompts);

// Which handler each control's events run.
const EventTable<HotkeyEditor>& HotkeyEditorEvents();

}  // namespace zevo
