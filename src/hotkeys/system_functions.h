#pragma once
// The 24 built-in functions a hotkey can run, and the state they keep while the program runs.
// None of it is stored: every toggle starts off at each start.
#include <optional>
#include <string>
#include <string_view>

#include "core/profile.h"
#include "hotkeys/hotkey_ports.h"
#include "hotkeys/hotkey_records.h"
#include "hotkeys/hotkey_registration.h"

namespace zevo {

// The application-command parameters that change the system volume.
struct AppCommand {
  std::uintptr_t first;
  std::uintptr_t second;
};
inline constexpr AppCommand kVolumeUpCommand{197266, 0xA0000};
inline constexpr AppCommand kVolumeDownCommand{197266, 0x90000};
inline constexpr AppCommand kMuteCommand{2100912, 0x80000};

inline constexpr std::string_view kMyComputerCommand =
    "explorer /n,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
inline constexpr std::string_view kMyDocumentsCommand =
    "explorer /n,::{450D8FBA-AD25-11D0-98A8-0800361B1103}";
inline constexpr std::string_view kExplorerCommand =
    "explorer /n,/e,::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
inline constexpr std::string_view kControlPanelCommand = "rundll32.exe shell32.dll,Control_RunDLL";

// Sent exactly so, two blanks between the words.
inline constexpr std::string_view kCdDoorOpenCommand = "set  CDAudio  door  open";
inline constexpr std::string_view kCdDoorClosedCommand = "set  CDAudio  door  closed";

// The distance of a simulated mouse move, in pixels.
inline constexpr int kMouseStep = 10;

struct SystemFunctionState {
  bool hotkeys_suspended = false;
  bool cd_door_open = false;
  WindowId max_toggle_window = kNoWindow;
  bool max_toggle_on = false;
  WindowId top_toggle_window = kNoWindow;
  bool top_toggle_on = false;
  int mouse_step = kMouseStep;
};

// The address the default browser is given when the browser program cannot be started, or no
// value when the text does not look like a web address. A local path or a command line never
// reaches the shell this way.
std::optional<std::string> DefaultBrowserAddress(std::string_view text);

class SystemFunctions {
 public:
  SystemFunctions(Profile& profile, const HotkeyPorts& ports, HotkeyRegistration& registration);

  // Runs the function for the pressed record `record` (the suspend function keeps that one).
  // The end-process and paste-text functions take their target and run through
  // EndProcess and TypeText instead.
  void Run(SystemFunction function, int record);

  // Opens the address with the browser program, or with the default browser when that program
  // cannot be started. `quoted`: the address goes to the browser as one quoted argument.
  void OpenWebAddress(std::string_view address, bool quoted);

  // Types the text in the send-keys notation; a text that breaks the notation types nothing.
  void TypeText(std::string_view text);

  const SystemFunctionState& State() const { return state_; }
  void SetMouseStep(int pixels) { state_.mouse_step = pixels; }

 private:
  void ToggleMainWindow();
  void Quit();
  void ToggleCdDoor();
  void CloseForeground();
  void ToggleMaximised();
  void ToggleTopmost();
  void MoveCursor(int dx, int dy);
  void OpenClipboard();
  void ToggleSuspended(int record);

  Profile& profile_;
  HotkeyPorts ports_;
  HotkeyRegistration& registration_;
  SystemFunctionState state_;
};

}  // namespace zevo
