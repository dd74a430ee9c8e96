#include "settings/options_panel.h"

#include <cmath>
#include <cstdio>

#include "core/lenient.h"
#include "ports/prompt_port.h"
#include "settings/appearance.h"

namespace zevo {
namespace {

constexpr int BoxOf(Channel channel) {
  switch (channel) {
    case Channel::Red:
      return options::kRedBox;
    case Channel::Green:
      return options::kGreenBox;
    case Channel::Blue:
      return options::kBlueBox;
  }
  return options::kRedBox;
}

constexpr SettingsKey KeyOf(Channel channel) {
  switch (channel) {
    case Channel::Red:
      return SettingsKey::CustomRed;
    case Channel::Green:
      return SettingsKey::CustomGreen;
    case Channel::Blue:
      return SettingsKey::CustomBlue;
  }
  return SettingsKey::CustomRed;
}

constexpr std::array kChannels = {Channel::Red, Channel::Green, Channel::Blue};

// A number as the boxes show it: whole numbers without a fraction, others as short as they go.
std::string NumberText(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    return std::to_string(static_cast<long long>(value));
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// A box's text as a colour component; the boxes hold 0..255 or a fraction within it.
std::uint8_t Component(std::string_view text) {
  const int whole = NumberOr(text, 0);
  return static_cast<std::uint8_t>(whole < 0 ? 0 : whole > 255 ? 255 : whole);
}

}  // namespace

const EventTable<OptionsPanel>& OptionsEvents() {
  using enum ControlEvent;
  static const EventTable<OptionsPanel> rows = [] {
    EventTable<OptionsPanel> table = {
        On<&OptionsPanel::OnColourModeButton>(options::kColourModeButton, Click),
        On<&OptionsPanel::OnRgbApply>(options::kRgbApply, Click),
        On<&OptionsPanel::OnSliderApply>(options::kSliderApply, Click),
        On<&OptionsPanel::OnClose>(options::kCloseButton, Click),
        On<&OptionsPanel::OnSliderMoved, EventArg::Value>(options::kSlider, Change),
        With<&OptionsPanel::OnStepPressed>(options::kStepUp, Press, StepDirection::Up),
        With<&OptionsPanel::OnStepPressed>(options::kStepDown, Press, StepDirection::Down),
        On<&OptionsPanel::OnStepReleased>(options::kStepUp, Release),
        On<&OptionsPanel::OnStepReleased>(options::kStepDown, Release),
    };
    for (const auto& [id, channel] :
         {std::pair{options::kRedBox, Channel::Red}, std::pair{options::kGreenBox, Channel::Green},
          std::pair{options::kBlueBox, Channel::Blue}}) {
      table.push_back(With<&OptionsPanel::OnRgbBoxClicked>(id, Click, channel));
      table.push_back(With<&OptionsPanel::OnRgbBoxChanged, EventArg::Text>(id, Change, channel));
    }
    for (const PresetSpec& preset : kPresetSpecs) {
      table.push_back(With<&OptionsPanel::OnPresetClicked>(preset.id, Click, preset.preset));
    }
    for (const RunStateSpec& run : kRunStateSpecs) {
      table.push_back(With<&OptionsPanel::OnRunStateChosen>(run.id, Click, run.mode));
    }
    for (const OptionSpec& option : kOptionSpecs) {
      table.push_back(
          With<&OptionsPanel::OnCheckBoxClicked, EventArg::Checked>(option.id, Click, option.id));
    }
    return table;
  }();
  return rows;
}

const OptionSpec* FindOption(int id) {
  for (const OptionSpec& option : kOptionSpecs) {
    if (option.id == id) return &option;
  }
  return nullptr;
}

OptionsPanel::OptionsPanel(const OptionsPanelPorts& ports)
    : settings_(ports.settings),
      view_(ports.view),
      host_(ports.host),
      prompts_(ports.prompts),
      main_timers_(ports.main_timers),
      dialog_timers_(ports.dialog_timers) {}

void OptionsPanel::Load() {
  using namespace options;
  const auto tick_when_stored = [this](int id) {
    const OptionSpec* option = FindOption(id);
    if (settings_.TextIs(option->key, option->ticked)) SetTicked(id, true);
  };
  tick_when_stored(kTopmost);
  tick_when_stored(kMaximiseWeb);
  tick_when_stored(kNaturalIconSize);
  // 托盘 is chosen at the end, where its 启动时不显示 box is shown as well.
  for (const RunStateSpec& run : kRunStateSpecs) {
    if (run.mode == 3) continue;
    if (settings_.TextIs(SettingsKey::AfterLaunch, std::to_string(run.mode))) Choose(run.id);
  }
  tick_when_stored(kBackgroundPicture);
  tick_when_stored(kProportional);
  tick_when_stored(kDisableHotkeys);
  tick_when_stored(kClickSound);
  tick_when_stored(kHoverSelectsGroup);
  tick_when_stored(kSingleInstance);

  ShowColourMode();
  host_.LetMessagesRun();
  SelectStoredPreset();

  tick_when_stored(kCustomRgb);
  tick_when_stored(kStatusLine);
  tick_when_stored(kLocateWithTree);

  LoadCustomColour();
  host_.RefreshGroupButtons();
  host_.LetMessagesRun();

  if (settings_.TextIs(SettingsKey::AfterLaunch, after_launch::kTray)) {
    Choose(kRunTray);
    view_.SetVisible(kStartHidden, true);
  }

  SettingsHost* host = &host_;
  dialog_timers_.Once(static_cast<int>(DeferredCall::FocusHotkeyBox), kFocusHotkeyBoxDelayMs,
                      [host] { host->FocusHotkeyBox(); });
}

void OptionsPanel::SetTicked(int id, bool ticked) {
  if (view_.Checked(id) == ticked) return;
  view_.SetChecked(id, ticked);
  OnCheckBoxClicked(id, ticked);
}

void OptionsPanel::Choose(int id) {
  if (view_.Checked(id)) return;
  for (const PresetSpec& preset : kPresetSpecs) {
    if (preset.id == id) {
      // The options of one container are one group; choosing one clears the others.
      for (const PresetSpec& other : kPresetSpecs) view_.SetChecked(other.id, other.id == id);
      OnPresetClicked(preset.preset);
      return;
    }
  }
  for (const RunStateSpec& run : kRunStateSpecs) {
    if (run.id == id) {
      for (const RunStateSpec& other : kRunStateSpecs) view_.SetChecked(other.id, other.id == id);
      OnRunStateChosen(run.mode);
      return;
    }
  }
}

void OptionsPanel::OnPresetClicked(int preset) {
  settings_.Write(SettingsKey::PresetColour, std::to_string(preset));
  if (const auto colour = PresetColour(preset)) host_.SetMainBackColour(*colour);
  ApplyColoursLater();
}

void OptionsPanel::OnRunStateChosen(int mode) {
  host_.RemoveTrayIcon();
  view_.SetVisible(options::kStartHidden, false);
  settings_.Write(SettingsKey::AfterLaunch, std::to_string(mode));
  if (mode != 3) return;
  SettingsHost* host = &host_;
  main_timers_.Once(static_cast<int>(DeferredCall::AddTrayIcon), kAddTrayIconDelayMs,
                    [host] { host->AddTrayIcon(); });
  const std::string start_hidden = settings_.Text(SettingsKey::StartHidden);
  if (!start_hidden.empty()) {
    view_.SetVisible(options::kStartHidden, true);
    SetTicked(options::kStartHidden, start_hidden == "1");
  }
}

void OptionsPanel::OnCheckBoxClicked(int id, bool ticked) {
  if (const OptionSpec* option = FindOption(id)) ApplyOption(*option, ticked);
}

void OptionsPanel::ApplyOption(const OptionSpec& option, bool ticked) {
  switch (option.effect) {
    case OptionEffect::CustomRgb:
      OnCustomRgbTicked(ticked);
      return;
    case OptionEffect::Transparency:
      OnTranslucentTicked(ticked);
      return;
    case OptionEffect::DisableHotkeys:
      host_.HotkeysDisabledChanged(ticked);
      return;
    default:
      break;
  }
  settings_.Write(option.key, ticked ? option.ticked : option.unticked);
  switch (option.effect) {
    case OptionEffect::StatusLine:
      host_.ShowStatusLine(ticked);
      break;
    case OptionEffect::Proportional:
      if (ticked) host_.ScaleControls();
      break;
    case OptionEffect::Background:
      if (ticked) {
        host_.LoadBackgroundPicture(settings_.Text(SettingsKey::BackgroundImage));
        if (settings_.TextIs(SettingsKey::Proportional, "1")) host_.StretchBackground();
      } else {
        host_.RemoveBackgroundPicture();
      }
      break;
    case OptionEffect::MaximiseWeb:
      if (ticked) {
        host_.StartMaximiseWebWindows();
      } else {
        host_.StopMaximiseWebWindows();
      }
      break;
    default:
      break;
  }
}

void OptionsPanel::OnCustomRgbTicked(bool ticked) {
  const OptionSpec& option = *FindOption(options::kCustomRgb);
  if (ticked) {
    view_.SetVisible(options::kRgbEditor, true);
    settings_.Write(option.key, option.ticked);
    LoadCustomColour();
    ApplyCustomColour();
    view_.SetVisible(options::kPresetGroup, false);
    active_channel_ = Channel::Red;
    return;
  }
  view_.SetBackColour(options::kPreviewArea, kDialogGreen);
  settings_.Write(option.key, option.unticked);
  ApplyColoursLater();
  view_.SetVisible(options::kPresetGroup, true);
  view_.SetVisible(options::kRgbEditor, false);
  ShowColourMode();
  SelectStoredPreset();
}

void OptionsPanel::ShowColourMode() {
  if (settings_.TextIs(SettingsKey::ColourMode, "1")) {
    view_.SetText(options::kColourModeButton, std::string(kAutoColourCaption));
    SetPresetsEnabled(true);
  } else if (settings_.TextIs(SettingsKey::ColourMode, "0")) {
    view_.SetText(options::kColourModeButton, std::string(kCustomColourCaption));
  }
}

void OptionsPanel::SelectStoredPreset() {
  if (!settings_.TextIs(SettingsKey::ColourMode, "1")) return;
  for (const PresetSpec& preset : kPresetSpecs) {
    if (settings_.TextIs(SettingsKey::PresetColour, std::to_string(preset.preset))) {
      Choose(preset.id);
    }
  }
}

void OptionsPanel::OnColourModeButton() {
  if (view_.Text(options::kColourModeButton) != kCustomColourCaption) {
    settings_.Write(SettingsKey::ColourMode, "0");
    view_.SetText(options::kColourModeButton, std::string(kCustomColourCaption));
    ApplyColoursLater();
    SetPresetsEnabled(false);
    SetTicked(options::kCustomRgb, false);
    return;
  }
  SetPresetsEnabled(true);
  settings_.Write(SettingsKey::ColourMode, "1");
  ApplyColoursLater();
  SetTicked(options::kCustomRgb, false);
  SelectStoredPreset();
  view_.SetText(options::kColourModeButton, std::string(kAutoColourCaption));
}

void OptionsPanel::SetPresetsEnabled(bool enabled) {
  for (const PresetSpec& preset : kPresetSpecs) view_.SetEnabled(preset.id, enabled);
}

void OptionsPanel::LoadCustomColour() {
  if (!settings_.TextIs(SettingsKey::ColourMode, "2")) return;
  host_.LetMessagesRun();
  for (Channel channel : kChannels) SetBoxText(channel, settings_.Text(KeyOf(channel)));
}

void OptionsPanel::OnRgbBoxClicked(Channel channel) { active_channel_ = channel; }

void OptionsPanel::SetBoxText(Channel channel, const std::string& text) {
  if (view_.Text(BoxOf(channel)) == text) return;
  view_.SetText(BoxOf(channel), text);
  OnRgbBoxChanged(channel, text);
}

void OptionsPanel::OnRgbBoxChanged(Channel channel, const std::string& text) {
  // The box never keeps a value the colour cannot take; a fraction within range stays as typed.
  const auto number = ParseNumber(text);
  if (!number || *number > 255) {
    SetBoxText(channel, "0");
    return;
  }
  if (*number < 0) {
    SetBoxText(channel, "255");
    return;
  }
  PreviewCustomColour();
}

void OptionsPanel::PreviewCustomColour() {
  view_.SetBackColour(options::kPreviewArea, Colour{Component(view_.Text(options::kRedBox)),
                                                    Component(view_.Text(options::kGreenBox)),
                                                    Component(view_.Text(options::kBlueBox))});
}

void OptionsPanel::OnStepPressed(StepDirection direction) {
  step_direction_ = direction;
  dialog_timers_.Repeat(static_cast<int>(DeferredCall::StepTick), kStepTickMs,
                        [this] { StepTick(); });
}

void OptionsPanel::OnStepReleased() {
  dialog_timers_.Stop(static_cast<int>(DeferredCall::StepTick));
}

void OptionsPanel::StepTick() {
  for (Channel channel : kChannels) {
    if (view_.Text(BoxOf(channel)).empty()) SetBoxText(channel, "0");
  }
  const double value = ParseNumber(view_.Text(BoxOf(active_channel_))).value_or(0);
  if (step_direction_ == StepDirection::Up) {
    SetBoxText(active_channel_, NumberText(value + 1));
  } else if (step_direction_ == StepDirection::Down) {
    SetBoxText(active_channel_, NumberText(value - 1));
  }
}

void OptionsPanel::OnRgbApply() { ApplyCustomColour(); }

void OptionsPanel::ApplyCustomColour() {
  if (!settings_.TextIs(SettingsKey::ColourMode, "2")) return;
  host_.LetMessagesRun();
  for (Channel channel : kChannels) {
    settings_.Write(KeyOf(channel), view_.Text(BoxOf(channel)));
  }
  host_.SetMainBackColour(Colour{Component(view_.Text(options::kRedBox)),
                                 Component(view_.Text(options::kGreenBox)),
                                 Component(view_.Text(options::kBlueBox))});
  ApplyColoursLater();
}

void OptionsPanel::OnTranslucentTicked(bool ticked) {
  const OptionSpec& option = *FindOption(options::kTranslucent);
  if (ticked) {
    view_.SetVisible(options::kSlider, true);
    view_.SetVisible(options::kSliderApply, true);
    SetSliderFromStored();
    settings_.Write(option.key, option.ticked);
    return;
  }
  settings_.Write(option.key, option.unticked);
  view_.SetVisible(options::kSlider, false);
  view_.SetVisible(options::kSliderApply, false);
  host_.ApplyTransparency(255);
}

void OptionsPanel::SetSliderFromStored() {
  const auto stored = settings_.Whole(SettingsKey::Opacity);
  if (!stored || *stored < kSliderMinimum || *stored > kSliderMaximum) return;
  if (view_.Value(options::kSlider) == *stored) return;
  view_.SetValue(options::kSlider, *stored);
  OnSliderMoved(*stored);
}

void OptionsPanel::OnSliderMoved(int value) {
  view_.SetVisible(options::kSliderApply, true);
  view_.SetText(options::kSliderApply, std::to_string(value) + std::string(kApplyCaption));
  host_.ApplyTransparency(value);
}

void OptionsPanel::OnSliderApply() {
  // A value that did not reach the file is not applied; the settings file has already told
  // the user why.
  if (!settings_.Write(SettingsKey::Opacity, std::to_string(view_.Value(options::kSlider)))) {
    return;
  }
  prompts_.Message(std::string(kAppliedMessage), kProgramTitle, PromptIcon::Information,
                   PromptButtons::Ok);
}

void OptionsPanel::OnShownOrResized() {
  if (!settings_.TextIs(SettingsKey::Translucent, "1")) return;
  SetTicked(options::kTranslucent, true);
  view_.SetVisible(options::kSlider, true);
  view_.SetVisible(options::kSliderApply, true);
  SetSliderFromStored();
}

void OptionsPanel::OnClose() {
  if (close_) close_();
}

void OptionsPanel::ApplyColoursLater() {
  SettingsHost* host = &host_;
  main_timers_.Once(static_cast<int>(DeferredCall::ApplyColours), kApplyColoursDelayMs,
                    [host] { host->ApplyColours(); });
}

}  // namespace zevo
