#pragma once
// The options panel 属性设置 of the settings dialog: every option is stored the moment it is
// clicked and most take effect at once; there is no OK or Cancel.
//
// Setting a control's value from code runs that control's click handling, as a click by the
// user does, and setting a value the control already holds runs nothing. The load sequence
// relies on both, so it ticks and chooses through SetTicked/Choose, which call the very handler
// a click calls. The view's setters never call back into the model.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "settings/settings_host.h"
#include "shell/settings_keys.h"
#include "ui/control_events.h"
#include "ui/control_spec.h"
#include "ui/palette.h"
#include "ui/panel_view.h"

namespace zevo {

class PromptPort;

// Control ids of the panel; stable, the Win32 side keeps them as its child-window ids.
namespace options {
enum Id : int {
  kFrame = 1,  // "属性设置"
  kCloseButton,
  kPresetGroup,
  kPresetCyan,
  kPresetRed,
  kPresetGreen,
  kPresetBlue,
  kPresetOrange,
  kPresetYellow,
  kPreviewFrame,
  kPreviewArea,
  kRgbEditor,
  kRedBox,
  kGreenBox,
  kBlueBox,
  kStepUp,
  kStepDown,
  kRgbApply,
  kSlider,
  kSliderApply,
  kRunStateFrame,
  kRunClose,
  kRunMinimise,
  kRunTray,
  kRunIgnore,
  kRunDock,
  kStartHidden,
  kCustomRgb,
  kTopmost,
  kSingleInstance,
  kBackgroundPicture,
  kStatusLine,
  kLocateWithTree,
  kClickSound,
  kNaturalIconSize,
  kProportional,
  kColourModeButton,
  kDisableHotkeys,
  kTranslucent,
  kHoverSelectsGroup,
  kMaximiseWeb,
};
}  // namespace options

inline constexpr Colour kRgbEditorBack{0, 192, 192};
inline constexpr Colour kStepUpBack{192, 0, 192};
inline constexpr Colour kStepDownBack{0, 192, 192};

inline constexpr std::string_view kCustomColourCaption = "自选背景";  // mode "0" shown
inline constexpr std::string_view kAutoColourCaption = "自动背景";    // mode "1" shown
inline constexpr std::string_view kApplyCaption = "应用";
inline constexpr std::string_view kAppliedMessage = "应用成功";
inline constexpr int kSliderMinimum = 7;
inline constexpr int kSliderMaximum = 255;

namespace options_layout {
using namespace options;
constexpr ControlSpec Box(int id, std::string_view caption, TwipsRect place, int container = kFrame,
                          bool visible = true) {
  return {.id = id,
          .kind = ControlKind::CheckBox,
          .caption = caption,
          .place = place,
          .container = container,
          .visible = visible,
          .back = kDialogGreen};
}
constexpr ControlSpec Preset(int id, std::string_view caption, int left, int top) {
  return {.id = id,
          .kind = ControlKind::GraphicalOption,
          .caption = caption,
          .place = {left, top, 615, 375},
          .container = kPresetGroup,
          .enabled = false};
}
constexpr ControlSpec RunOption(int id, std::string_view caption, int left, int top) {
  return {.id = id,
          .kind = ControlKind::OptionButton,
          .caption = caption,
          .place = {left, top, 735, 270},
          .container = kRunStateFrame,
          .back = kDialogGreen};
}
constexpr ControlSpec ColourBox(int id, int left) {
  return {.id = id,
          .kind = ControlKind::Edit,
          .caption = "0",
          .place = {left, 0, 735, 375},
          .container = kRgbEditor};
}
}  // namespace options_layout

// Every control of the panel, places in twips relative to its container. The presets and the
// RGB editor share one place: only one of the two is shown at a time.
inline constexpr std::array kOptionsControls = {
    ControlSpec{.id = options::kFrame,
                .kind = ControlKind::Frame,
                .caption = "属性设置",
                .place = {230, 80, 5655, 3725},
                .back = kDialogGreen},
    // The dialog has no title bar and this panel no other way out.
    ControlSpec{.id = options::kCloseButton,
                .kind = ControlKind::StyledButton,
                .caption = "×",
                .place = {5370, 0, 255, 225},
                .container = options::kFrame,
                .back = kDialogGreen},
    ControlSpec{.id = options::kPresetGroup,
                .kind = ControlKind::Panel,
                .place = {120, 360, 1845, 750},
                .container = options::kFrame,
                .back = kDialogGreen},
    options_layout::Preset(options::kPresetCyan, "青", 0, 0),
    options_layout::Preset(options::kPresetRed, "红", 615, 0),
    options_layout::Preset(options::kPresetGreen, "绿", 1230, 0),
    options_layout::Preset(options::kPresetBlue, "蓝", 0, 375),
    options_layout::Preset(options::kPresetOrange, "橙", 615, 375),
    options_layout::Preset(options::kPresetYellow, "黄", 1230, 375),
    ControlSpec{.id = options::kPreviewFrame,
                .kind = ControlKind::Frame,
                .caption = "预览RGB色",
                .place = {3000, 240, 2535, 1215},
                .container = options::kFrame,
                .back = kDialogGreen},
    ControlSpec{.id = options::kPreviewArea,
                .kind = ControlKind::Label,
                .place = {120, 240, 2295, 855},
                .container = options::kPreviewFrame,
                .back = kDialogGreen},
    ControlSpec{.id = options::kRgbEditor,
                .kind = ControlKind::Panel,
                .place = {120, 360, 2295, 735},
                .container = options::kFrame,
                .visible = false,
                .back = kRgbEditorBack},
    options_layout::ColourBox(options::kRedBox, 0),
    options_layout::ColourBox(options::kGreenBox, 780),
    options_layout::ColourBox(options::kBlueBox, 1560),
    ControlSpec{.id = options::kStepUp,
                .kind = ControlKind::StyledButton,
                .caption = "+",
                .place = {0, 435, 615, 300},
                .container = options::kRgbEditor,
                .back = kStepUpBack},
    ControlSpec{.id = options::kStepDown,
                .kind = ControlKind::StyledButton,
                .caption = "-",
                .place = {660, 435, 615, 300},
                .container = options::kRgbEditor,
                .back = kStepDownBack},
    ControlSpec{.id = options::kRgbApply,
                .kind = ControlKind::StyledButton,
                .caption = kApplyCaption,
                .place = {1320, 435, 975, 300},
                .container = options::kRgbEditor},
    ControlSpec{.id = options::kSlider,
                .kind = ControlKind::Slider,
                .place = {120, 1680, 2295, 255},
                .container = options::kFrame,
                .visible = false,
                .back = kDialogGreen,
                .minimum = kSliderMinimum,
                .maximum = kSliderMaximum},
    ControlSpec{.id = options::kSliderApply,
                .kind = ControlKind::StyledButton,
                .caption = kApplyCaption,
                .place = {2580, 1680, 1095, 300},
                .container = options::kFrame,
                .visible = false},
    ControlSpec{.id = options::kRunStateFrame,
                .kind = ControlKind::Frame,
                .caption = "运行状态",
                .place = {3850, 1680, 1695, 1425},
                .container = options::kFrame,
                .back = kDialogGreen},
    options_layout::RunOption(options::kRunClose, "关闭", 120, 240),
    options_layout::RunOption(options::kRunMinimise, "最小", 900, 240),
    options_layout::RunOption(options::kRunTray, "托盘", 120, 510),
    options_layout::RunOption(options::kRunIgnore, "忽略", 900, 510),
    options_layout::RunOption(options::kRunDock, "隐藏", 120, 780),
    options_layout::Box(options::kStartHidden, "启动时不显示", {120, 1080, 1455, 270},
                        options::kRunStateFrame, false),
    options_layout::Box(options::kCustomRgb, "自定义RGB", {120, 2040, 1200, 255}),
    options_layout::Box(options::kTopmost, "总在最前", {1440, 2040, 1200, 255}),
    options_layout::Box(options::kSingleInstance, "只运行一个", {2640, 2040, 1200, 255}),
    options_layout::Box(options::kBackgroundPicture, "背景图片", {120, 2400, 1200, 255}),
    options_layout::Box(options::kStatusLine, "显示路径", {1440, 2400, 1200, 255}),
    options_layout::Box(options::kLocateWithTree, "窗口定位", {2640, 2400, 1200, 255}),
    options_layout::Box(options::kClickSound, "点击声音", {120, 2760, 1200, 255}),
    options_layout::Box(options::kNaturalIconSize, "抗图失真", {1440, 2760, 1200, 255}),
    options_layout::Box(options::kProportional, "比例缩小", {2640, 2760, 1200, 255}),
    ControlSpec{.id = options::kColourModeButton,
                .kind = ControlKind::StyledButton,
                .caption = kCustomColourCaption,
                .place = {120, 3030, 1095, 375},
                .container = options::kFrame},
    options_layout::Box(options::kDisableHotkeys, "禁用热键", {1440, 3120, 1200, 255}),
    options_layout::Box(options::kTranslucent, "透明设置", {2640, 3120, 1200, 255}),
    options_layout::Box(options::kHoverSelectsGroup, "免点击组名", {3840, 3120, 1455, 255}),
    options_layout::Box(options::kMaximiseWeb, "网页自动最大化", {1440, 3420, 1695, 255}),
};

// What ticking or unticking a check box does besides writing its key.
enum class OptionEffect {
  StoreOnly,       // the feature reads the key when it next runs, or at the next start
  Topmost,         // takes effect when the dialog closes
  StatusLine,      // the main window's status line shown or hidden at once
  Proportional,    // ticked: the main window rescaled at once
  Background,      // the background picture loaded or removed at once
  MaximiseWeb,     // the browser maximiser started or stopped
  Transparency,    // the slider shown or hidden, the opacity applied
  CustomRgb,       // the custom colour mode on or off
  DisableHotkeys,  // the hotkey side writes the key and (un)registers
};

struct OptionSpec {
  int id;
  SettingsKey key;
  // Also what the load sequence compares with (text test) to tick the box.
  std::string_view ticked;
  std::string_view unticked;
  OptionEffect effect;
};

// The check boxes of the panel: the only place that pairs a box with its key and values.
inline constexpr std::array kOptionSpecs = {
    OptionSpec{options::kStartHidden, SettingsKey::StartHidden, "1", "0", OptionEffect::StoreOnly},
    OptionSpec{options::kCustomRgb, SettingsKey::ColourMode, "2", "1", OptionEffect::CustomRgb},
    OptionSpec{options::kTopmost, SettingsKey::Topmost, "-1", "-2", OptionEffect::Topmost},
    OptionSpec{options::kSingleInstance, SettingsKey::Run, "1", "0", OptionEffect::StoreOnly},
    OptionSpec{options::kBackgroundPicture, SettingsKey::Background, "1", "0",
               OptionEffect::Background},
    OptionSpec{options::kStatusLine, SettingsKey::StatusLine, "1", "0", OptionEffect::StatusLine},
    OptionSpec{options::kLocateWithTree, SettingsKey::LocateWithTree, "1", "0",
               OptionEffect::StoreOnly},
    OptionSpec{options::kClickSound, SettingsKey::ClickSound, "1", "0", OptionEffect::StoreOnly},
    OptionSpec{options::kNaturalIconSize, SettingsKey::NaturalIconSize, "1", "0",
               OptionEffect::StoreOnly},
    OptionSpec{options::kProportional, SettingsKey::Proportional, "1", "0",
               OptionEffect::Proportional},
    // Ticked means the hotkeys are off: "YJ" = "0".
    OptionSpec{options::kDisableHotkeys, SettingsKey::Hotkeys, "0", "1",
               OptionEffect::DisableHotkeys},
    OptionSpec{options::kTranslucent, SettingsKey::Translucent, "1", "0",
               OptionEffect::Transparency},
    OptionSpec{options::kHoverSelectsGroup, SettingsKey::HoverSelectsGroup, "1", "0",
               OptionEffect::StoreOnly},
    OptionSpec{options::kMaximiseWeb, SettingsKey::MaximiseWebWindows, "1", "0",
               OptionEffect::MaximiseWeb},
};

// The six presets: the control and the value of "color" (1 青 .. 6 黄).
struct PresetSpec {
  int id;
  int preset;
};
inline constexpr std::array kPresetSpecs = {
    PresetSpec{options::kPresetCyan, 1},   PresetSpec{options::kPresetRed, 2},
    PresetSpec{options::kPresetGreen, 3},  PresetSpec{options::kPresetBlue, 4},
    PresetSpec{options::kPresetOrange, 5}, PresetSpec{options::kPresetYellow, 6},
};

// The five options of 运行状态 and the value of "windows" each stores.
struct RunStateSpec {
  int id;
  int mode;
};
inline constexpr std::array kRunStateSpecs = {
    RunStateSpec{options::kRunClose, 0},  RunStateSpec{options::kRunMinimise, 1},
    RunStateSpec{options::kRunIgnore, 2}, RunStateSpec{options::kRunTray, 3},
    RunStateSpec{options::kRunDock, 4},
};

const OptionSpec* FindOption(int id);

// Which box of the RGB editor the + and - buttons change.
enum class Channel : int { Red = 1, Green = 2, Blue = 3 };
enum class StepDirection : int { None = 0, Up = 1, Down = 2 };

struct OptionsPanelPorts {
  Settings& settings;
  PanelView& view;
  SettingsHost& host;
  PromptPort& prompts;
  // Effects on the main window that must run even if the dialog closes first.
  UiTimers& main_timers;
  // Calls on the dialog's own controls; they end with the dialog.
  UiTimers& dialog_timers;
};

class OptionsPanel {
 public:
  explicit OptionsPanel(const OptionsPanelPorts& ports);

  // The load sequence of the dialog: each option ticked or chosen from the settings, which
  // writes its key again and repeats its immediate effect.
  void Load();

  // One handler per thing the user does. The view calls them after the control has taken its
  // new state (a ticked box reads ticked, a chosen option reads chosen).
  void OnPresetClicked(int preset);  // 1 青 .. 6 黄
  void OnRunStateChosen(int mode);   // the value of "windows", 0 .. 4
  void OnCheckBoxClicked(int id, bool ticked);
  void OnColourModeButton();  // 自选背景 / 自动背景
  void OnRgbBoxClicked(Channel channel);
  void OnRgbBoxChanged(Channel channel, const std::string& text);
  void OnStepPressed(StepDirection direction);
  void OnStepReleased();
  void OnRgbApply();
  void OnSliderMoved(int value);
  void OnSliderApply();
  void OnShownOrResized();
  // The close control; the dialog decides what closing means.
  void OnClose();
  void SetCloseHandler(std::function<void()> close) { close_ = std::move(close); }

  // Setting a value from code: runs the control's handler unless it already has that value.
  void SetTicked(int id, bool ticked);
  void Choose(int id);

  Channel ActiveChannel() const { return active_channel_; }
  StepDirection Direction() const { return step_direction_; }

 private:
  void ApplyOption(const OptionSpec& option, bool ticked);
  void OnCustomRgbTicked(bool ticked);
  void OnTranslucentTicked(bool ticked);
  void ShowColourMode();
  void SelectStoredPreset();
  void LoadCustomColour();
  void ApplyCustomColour();
  void PreviewCustomColour();
  void StepTick();
  void SetPresetsEnabled(bool enabled);
  void SetBoxText(Channel channel, const std::string& text);
  void SetSliderFromStored();
  void ApplyColoursLater();

  Settings& settings_;
  PanelView& view_;
  SettingsHost& host_;
  PromptPort& prompts_;
  UiTimers& main_timers_;
  UiTimers& dialog_timers_;
  std::function<void()> close_;
  Channel active_channel_ = Channel::Red;
  StepDirection step_direction_ = StepDirection::None;
};

// Which handler each control's events run.
const EventTable<OptionsPanel>& OptionsEvents();

}  // namespace zevo
