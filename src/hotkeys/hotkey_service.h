#pragma once
// The hotkeys as the main window carries them: the registration timer, the hook on the
// window's messages and the dispatch of a pressed hotkey to what its record runs.
#include <cstdint>
#include <string>

#include "core/profile.h"
#include "hotkeys/hotkey_ports.h"
#include "hotkeys/hotkey_registration.h"
#include "hotkeys/system_functions.h"

namespace zevo {

inline constexpr std::uint32_t kHotkeyMessage = 0x312;

// How many times an end-process hotkey ends a process of its name: each call ends one.
inline constexpr int kEndProcessRepeats = 10;

class HotkeyService {
 public:
  HotkeyService(Profile& profile, const HotkeyPorts& ports);
  HotkeyService(const HotkeyService&) = delete;
  HotkeyService& operator=(const HotkeyService&) = delete;

  // Start-up: the mouse step, then the registration timer, whose first tick hooks the window.
  void Start();

  // Every message of the main window, which goes on to its other handlers whatever happens
  // here. While hooked, a hotkey message runs its record, and every message ends with a trim
  // of the working set.
  void OnWindowMessage(std::uint32_t message, std::uintptr_t first);

  // Runs the record with that number; numbers outside 1..count do nothing.
  void DispatchHotkey(int number);

  // Makes the registrations again (after sleep or an unlock): every record, or while the hotkeys
  // are suspended only the one that switches them on again.
  void Renew();
  // A full-screen program came to the front (true) or left it: the registrations are let go so
  // its keys reach it, and made again afterwards.
  void SetQuiet(bool quiet);

  HotkeyRegistration& Registration() { return registration_; }
  SystemFunctions& Functions() { return functions_; }

 private:
  // Ends up to kEndProcessRepeats processes named by the record's target.
  void EndProcesses(int number);
  void OpenProgram(const std::string& target);

  Profile& profile_;
  HotkeyPorts ports_;
  HotkeyRegistration registration_;
  SystemFunctions functions_;
};

}  // namespace zevo
