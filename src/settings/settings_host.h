#pragma once
// What the settings dialog does to the rest of the program. The main window implements it; the
// dialog's models never reach into the main window themselves. Calls that come from a deferred
// timer may run after the dialog is gone, so the host outlives every dialog.
#include <string>

#include "ui/timer_keys.h"
#include "ui/twips.h"

namespace zevo {

class SettingsHost {
 public:
  virtual ~SettingsHost() = default;

  // Colours of the main window: the back colour at once, the full colouring of its controls.
  virtual void SetMainBackColour(Colour colour) = 0;
  virtual void ApplyColours() = 0;

  // The notification-area icon.
  virtual void AddTrayIcon() = 0;
  virtual void RemoveTrayIcon() = 0;

  // Opacity 0..255 (255 opaque); changes nothing while "TM" holds no whole number.
  virtual void ApplyTransparency(int value) = 0;
  virtual void ShowStatusLine(bool shown) = 0;
  // The proportional layout of the main window's controls.
  virtual void ScaleControls() = 0;

  // The main window's background picture. A path that cannot be loaded leaves no picture.
  virtual void LoadBackgroundPicture(const std::string& path) = 0;
  virtual void RemoveBackgroundPicture() = 0;
  virtual void StretchBackground() = 0;

  // The 200 ms timer that maximises browser windows brought to the front.
  virtual void StartMaximiseWebWindows() = 0;
  virtual void StopMaximiseWebWindows() = 0;

  // The box 禁用热键 changed (by a click, or by the load sequence ticking it); the hotkey side
  // writes its key and registers or removes the hotkeys.
  virtual void HotkeysDisabledChanged(bool ticked) = 0;

  // The group buttons' captions from the group list.
  virtual void RefreshGroupButtons() = 0;
  // Keyboard focus into the hotkey box of the hotkey panel; nothing while that panel is hidden.
  virtual void FocusHotkeyBox() = 0;

  // Closing steps.
  virtual void ClearLastHoveredGroupName() = 0;
  virtual void StartEdgeDocking() = 0;
  virtual void StopEdgeDocking() = 0;
  virtual void EndEditingExisting() = 0;
  virtual void ApplyTopmost() = 0;

  // Dispatches the window messages already waiting.
  virtual void LetMessagesRun() = 0;
};

// The keys of the deferred calls, in the main window's timers (effects on the main window, which
// must run even when the dialog has closed meanwhile) and in the dialog's own timers (calls on
// the dialog's controls, gone with the dialog). A call asked for again before it ran runs once.
enum class DeferredCall : int {
  ApplyColours = timer_key::kApplyColours,
  AddTrayIcon = timer_key::kAddTrayIcon,
  ApplyTopmost = timer_key::kApplyTopmost,
  FocusHotkeyBox = timer_key::kFocusHotkeyBox,
  StepTick = timer_key::kRgbStep,
};

inline constexpr int kApplyColoursDelayMs = 50;
inline constexpr int kAddTrayIconDelayMs = 50;
inline constexpr int kApplyTopmostDelayMs = 100;
inline constexpr int kFocusHotkeyBoxDelayMs = 300;
inline constexpr int kStepTickMs = 40;

}  // namespace zevo
