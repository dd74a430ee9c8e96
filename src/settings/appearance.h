#pragma once
// How the main window looks and sits as the settings say: its colours, background picture,
// opacity, its reaction to resizing, and the side feature that maximises browser windows.
// Each operation reads the keys it needs at the moment it runs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "ports/types.h"
#include "shell/settings_keys.h"
#include "ui/twips.h"

namespace zevo {

class ClockPort;
class MemoryPort;
class PromptPort;
class Tray;
class WindowPort;

// The six presets of "color", 1 青 .. 6 黄.
inline constexpr std::array<Colour, 6> kPresetColours = {
    Colour{60, 179, 113},   // 青
    Colour{236, 169, 184},  // 红
    Colour{102, 205, 170},  // 绿
    Colour{136, 205, 235},  // 蓝
    Colour{226, 170, 56},   // 橙
    Colour{238, 230, 133},  // 黄
};

// Colours by day of the week, Sunday first. Saturday has always shared Wednesday's colour.
inline constexpr std::array<Colour, 7> kWeekdayColours = {
    Colour{238, 230, 133},  // Sunday
    Colour{60, 179, 113},   // Monday
    Colour{236, 169, 184},  // Tuesday
    Colour{102, 205, 170},  // Wednesday
    Colour{136, 205, 235},  // Thursday
    Colour{226, 170, 56},   // Friday
    Colour{102, 205, 170},  // Saturday
};

// Preset 1..6; none outside.
std::optional<Colour> PresetColour(int preset);
// Weekday 1 = Sunday .. 7 = Saturday; none outside.
std::optional<Colour> WeekdayColour(int weekday);
// RGB of three typed values as whole numbers: a component above 255 counts as 255, a negative
// one or one that is no number gives no colour.
std::optional<Colour> ColourFromTexts(std::string_view red, std::string_view green,
                                      std::string_view blue);

inline constexpr std::string_view kBackgroundFilter =
    "图片文件  (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif";
inline constexpr std::string_view kBackgroundFolder = "IMAG";
inline constexpr std::string_view kBackgroundTitle = "背景图片";
inline constexpr std::string_view kApplyBackgroundQuestion = "是否应用背景图 ";
inline constexpr std::string_view kWebWindowClass = "IEFrame";
inline constexpr int kStatusLineAboveBottomTwips = 200;
inline constexpr int kGroupListAboveBottomTwips = 700;

// The main window as its appearance needs it. The Win32 main window implements it.
class MainWindowLook {
 public:
  virtual ~MainWindowLook() = default;
  virtual Colour BackColour() = 0;
  virtual void SetBackColour(Colour colour) = 0;
  // Group buttons, caption labels and the status line take the colour (the labels and the
  // status line are transparent; only the group buttons show it), letting messages run between
  // the controls.
  virtual void ColourControls(Colour colour) = 0;
  // Opacity 0..255 by alpha. The layered style joins the window's extended styles; it must not
  // replace them, or the window stops accepting dropped files.
  virtual void SetOpacity(int alpha) = 0;
  // The window's background picture; false when the file could not be loaded.
  [[nodiscard]] virtual bool LoadPicture(const std::string& path) = 0;
  virtual void RemovePicture() = 0;
  // Paints the picture stretched over the whole inner area onto the persistent surface.
  virtual void StretchPicture() = 0;
  // The proportional layout of the controls.
  virtual void ScaleControls() = 0;
  // The status line and the group list, each so far above the bottom of the inner area.
  virtual void PlaceStatusLineAndGroupList(int status_line_twips, int group_list_twips) = 0;
  virtual void LetMessagesRun() = 0;
};

struct AppearancePorts {
  Settings& settings;
  MainWindowLook& look;
  WindowPort& windows;
  PromptPort& prompts;
  ClockPort& clock;
  MemoryPort& memory;
  Tray& tray;
  WindowId main_window;
};

class Appearance {
 public:
  explicit Appearance(const AppearancePorts& ports);

  void ApplyColours();
  // z-order from "wi", topmost in dock mode.
  void ApplyTopmost();
  // Changes nothing while "TM" holds no whole number.
  void ApplyTransparency(int value);
  // The picture "IM" when "BJ" is "1".
  void ApplyBackground();
  // Loads a picture as the background; one that cannot be loaded leaves none.
  void ShowBackgroundPicture(const std::string& path);
  void RemoveBackgroundPicture();
  void StretchBackground();
  // 新背景图: choose, preview, confirm and store a picture.
  void ChooseBackground();
  // Every resize of the main window, the first display and minimising included.
  void OnResized(bool minimised);
  // One tick of the 200 ms browser maximiser.
  void MaximiseWebWindowsTick();

  WindowId LastMaximisedWindow() const { return last_maximised_; }

 private:
  void StretchWhenProportional();

  Settings& settings_;
  MainWindowLook& look_;
  WindowPort& windows_;
  PromptPort& prompts_;
  ClockPort& clock_;
  MemoryPort& memory_;
  Tray& tray_;
  WindowId main_window_;
  WindowId last_maximised_ = kNoWindow;
};

}  // namespace zevo
