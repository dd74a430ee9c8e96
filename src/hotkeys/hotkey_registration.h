#pragma once
// Registering the records' combinations with the system, and the hook through which the main
// window's hotkey messages reach the dispatcher.
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "core/profile.h"
#include "ports/hotkey_port.h"

namespace zevo {

enum class HotkeyOperation { Add, Del };

// How often the registration timer checks that hotkeys are switched on.
inline constexpr int kRegistrationIntervalMs = 100;

class HotkeyRegistration {
 public:
  HotkeyRegistration(Profile& profile, HotkeyPort& hotkeys);

  // The one-shot registration timer: armed, it runs RegisterHotkeys on every tick until the
  // hotkeys are switched on, then disarms itself. The listener starts and stops the real timer.
  void ArmTimer();
  bool TimerArmed() const { return timer_armed_; }
  void OnTimerChange(std::function<void(bool armed)> listener);
  void Tick();

  // Registers every record when "yj" is "1"; false (and nothing done) otherwise. Every earlier
  // registration of this program is freed first.
  bool RegisterHotkeys();

  // combination: the modifier name, a comma and the key code ("Ctrl+Alt,65"). "Add" registers
  // it under the number, freeing that number's earlier registration first; "Del" unhooks the
  // main window and leaves every registration in place. False when the key code is no number,
  // in which case nothing at all happened.
  [[nodiscard]] bool ApplyHotkey(int number, std::string_view combination, HotkeyOperation op);

  // ApplyHotkey(number, record's modifier name + "," + key code, Add).
  bool ApplyRecord(int number);

  // Frees the registrations of 1..count and every other number this program registered.
  void FreeAll(int count);

  // Frees the registration of one number, if this program holds one under it.
  void FreeRegistration(int number) { Free(number); }

  // Quiet while a full-screen program is in front: every registration is let go, so the keys
  // reach that program, and nothing is registered until quiet ends. A registration pass asked
  // for meanwhile is kept for the end of quiet.
  void Quieten();
  // Quiet ends; the registrations come back with the next Renew.
  void EndQuiet();
  bool Quiet() const { return quiet_; }

  // Makes the registrations again (after sleep, an unlock, the end of quiet). EveryRecord: a
  // registration pass over every record, so a combination refused before may be taken now.
  // HeldOnly: only the numbers held (or held when quiet began), each read afresh from its
  // record, for while the hotkeys are suspended but the one that switches them on again. Nothing
  // while quiet or while a registration pass is pending anyway; a pass asked for during quiet
  // makes this one a pass over every record.
  enum class RenewScope { EveryRecord, HeldOnly };
  void Renew(RenewScope scope);

  // Whether hotkey messages reach the dispatcher.
  bool Hooked() const { return hooked_; }
  bool IsRegistered(int number) const { return registered_.count(number) > 0; }

  // The number under which this program holds the combination, if it holds it.
  std::optional<int> HolderOf(int modifiers, int key_code) const;

  // Whether the system would register the combination now: it is taken for a moment under an
  // identifier no record uses and let go at once. False for a combination another program (or
  // the system) holds, and for one this program holds itself.
  bool CanRegister(int modifiers, int key_code);

 private:
  // No record has the number 0, so a trial registration under it never meets one.
  static constexpr int kTrialNumber = 0;

  void SetTimer(bool armed);
  void Free(int number);

  Profile& profile_;
  HotkeyPort& hotkeys_;
  std::function<void(bool)> timer_listener_;
  bool timer_armed_ = false;
  bool hooked_ = false;
  std::map<int, std::pair<int, int>> registered_;  // number -> modifier bits, key code
  bool quiet_ = false;
  bool pass_after_quiet_ = false;
  std::map<int, std::pair<int, int>> held_before_quiet_;
};

}  // namespace zevo
