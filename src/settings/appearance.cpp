#include "settings/appearance.h"

#include "core/lenient.h"
#include "ports/clock_port.h"
#include "ports/prompt_port.h"
#include "ports/system_port.h"
#include "ports/window_port.h"
#include "shell/topmost.h"
#include "shell/tray.h"

namespace zevo {

std::optional<Colour> PresetColour(int preset) {
  if (preset < 1 || preset > static_cast<int>(kPresetColours.size())) return std::nullopt;
  return kPresetColours[static_cast<std::size_t>(preset - 1)];
}

std::optional<Colour> WeekdayColour(int weekday) {
  if (weekday < 1 || weekday > static_cast<int>(kWeekdayColours.size())) return std::nullopt;
  return kWeekdayColours[static_cast<std::size_t>(weekday - 1)];
}

std::optional<Colour> ColourFromTexts(std::string_view red, std::string_view green,
                                      std::string_view blue) {
  std::uint8_t components[3];
  const std::string_view texts[3] = {red, green, blue};
  for (int i = 0; i < 3; ++i) {
    const auto whole = ParseWhole(texts[i]);
    if (!whole || *whole < 0) return std::nullopt;
    components[i] = static_cast<std::uint8_t>(*whole > 255 ? 255 : *whole);
  }
  return Colour{components[0], components[1], components[2]};
}

Appearance::Appearance(const AppearancePorts& ports)
    : settings_(ports.settings),
      look_(ports.look),
      windows_(ports.windows),
      prompts_(ports.prompts),
      clock_(ports.clock),
      memory_(ports.memory),
      tray_(ports.tray),
      main_window_(ports.main_window) {}

void Appearance::ApplyColours() {
  look_.LetMessagesRun();
  // Numeric tests throughout: with no usable "color1" every branch runs and the weekday wins,
  // and with no usable "color" every preset runs and the last one wins.
  std::optional<Colour> colour;
  if (settings_.NumericTestPasses(SettingsKey::ColourMode, 1)) {
    for (int preset = 1; preset <= static_cast<int>(kPresetColours.size()); ++preset) {
      if (settings_.NumericTestPasses(SettingsKey::PresetColour, preset)) {
        colour = PresetColour(preset);
      }
    }
  }
  if (settings_.NumericTestPasses(SettingsKey::ColourMode, 2)) {
    if (const auto custom = ColourFromTexts(settings_.Text(SettingsKey::CustomRed),
                                            settings_.Text(SettingsKey::CustomGreen),
                                            settings_.Text(SettingsKey::CustomBlue))) {
      colour = custom;
    }
  }
  if (settings_.NumericTestPasses(SettingsKey::ColourMode, 0)) {
    if (const auto today = WeekdayColour(clock_.Now().weekday)) colour = today;
  }
  if (colour) look_.SetBackColour(*colour);
  look_.ColourControls(look_.BackColour());
}

void Appearance::ApplyTopmost() { zevo::ApplyTopmost(settings_, windows_, main_window_); }

void Appearance::ApplyTransparency(int value) {
  if (!settings_.Whole(SettingsKey::Opacity)) return;
  // The opacity is one byte; anything else has never changed the window.
  if (value < 0 || value > 255) return;
  look_.SetOpacity(value);
}

void Appearance::ApplyBackground() {
  if (settings_.TextIs(SettingsKey::Background, "1")) {
    ShowBackgroundPicture(settings_.Text(SettingsKey::BackgroundImage));
  }
}

void Appearance::ShowBackgroundPicture(const std::string& path) {
  if (!look_.LoadPicture(path)) look_.RemovePicture();
}

void Appearance::RemoveBackgroundPicture() { look_.RemovePicture(); }

void Appearance::StretchBackground() { look_.StretchPicture(); }

void Appearance::StretchWhenProportional() {
  if (settings_.TextIs(SettingsKey::Proportional, "1")) StretchBackground();
}

void Appearance::ChooseBackground() {
  const auto chosen =
      prompts_.ChooseFileFrom(std::string(kBackgroundFilter), std::string(kBackgroundTitle),
                              std::string(kBackgroundFolder));
  // With nothing chosen there is nothing to apply: a Yes would store an empty path over the
  // picture the user had.
  if (chosen && !chosen->empty() && !FitsProfileValue(*chosen)) {
    // The file would give the path back cut: the next start would look for another picture.
    windows_.SetZOrder(main_window_, ZOrder::NotTopmost);
    prompts_.Message(ValueTooLongMessage("图片路径"), "提示 ", PromptIcon::Warning,
                     PromptButtons::Ok);
  } else if (chosen && !chosen->empty()) {
    ShowBackgroundPicture(*chosen);
    StretchWhenProportional();
    windows_.SetZOrder(main_window_, ZOrder::NotTopmost);
    const PromptAnswer answer =
        prompts_.Message(std::string(kApplyBackgroundQuestion), std::string(kBackgroundTitle),
                         PromptIcon::Question, PromptButtons::YesNo);
    if (answer == PromptAnswer::Yes) {
      settings_.Write(SettingsKey::BackgroundImage, *chosen);
      settings_.Write(SettingsKey::Background, "1");
    } else if (!settings_.TextIs(SettingsKey::Background, "1")) {
      RemoveBackgroundPicture();
    } else {
      ShowBackgroundPicture(settings_.Text(SettingsKey::BackgroundImage));
      StretchWhenProportional();
    }
  }
  ApplyTopmost();
}

void Appearance::OnResized(bool minimised) {
  tray_.OnResized(minimised, settings_);
  ApplyTopmost();
  look_.LetMessagesRun();
  if (settings_.TextIs(SettingsKey::Proportional, "1")) {
    look_.ScaleControls();
    StretchBackground();
  }
  look_.PlaceStatusLineAndGroupList(kStatusLineAboveBottomTwips, kGroupListAboveBottomTwips);
  memory_.Trim();
}

void Appearance::MaximiseWebWindowsTick() {
  const WindowId front = windows_.Foreground();
  if (front != kNoWindow && front != last_maximised_ &&
      windows_.ClassName(front) == kWebWindowClass) {
    windows_.ShowMaximised(front);
    last_maximised_ = windows_.Foreground();
  }
  memory_.Trim();
}

}  // namespace zevo
