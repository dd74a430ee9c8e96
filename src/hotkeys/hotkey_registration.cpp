#include "hotkeys/hotkey_registration.h"

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "core/lenient.h"
#include "hotkeys/hotkey_records.h"
#include "hotkeys/key_names.h"
#include "shell/settings_keys.h"

namespace zevo {

namespace {

struct Combination {
  std::string_view modifier_name;
  int key_code = 0;
};

// "Ctrl+Alt,65" -> {"Ctrl+Alt", 65}. Without a comma the whole text is the key code and an
// empty text is 0, which is what "Del" is called with.
std::optional<Combination> SplitCombination(std::string_view combination) {
  const auto comma = combination.find(',');
  if (comma == std::string_view::npos) {
    if (combination.empty()) return Combination{};
    const auto code = ParseWhole(combination);
    if (!code) return std::nullopt;
    return Combination{{}, *code};
  }
  const auto code = ParseWhole(combination.substr(comma + 1));
  if (!code) return std::nullopt;
  return Combination{combination.substr(0, comma), *code};
}

// Virtual-key codes are one byte; anything else cannot name a key.
bool IsKeyCode(int code) { return code >= 0 && code <= 255; }

}  // namespace

HotkeyRegistration::HotkeyRegistration(Profile& profile, HotkeyPort& hotkeys)
    : profile_(profile), hotkeys_(hotkeys) {}

void HotkeyRegistration::OnTimerChange(std::function<void(bool)> listener) {
  timer_listener_ = std::move(listener);
}

void HotkeyRegistration::SetTimer(bool armed) {
  if (timer_armed_ == armed) return;
  timer_armed_ = armed;
  if (timer_listener_) timer_listener_(armed);
}

void HotkeyRegistration::ArmTimer() { SetTimer(true); }

void HotkeyRegistration::Tick() {
  if (!timer_armed_) return;
  if (RegisterHotkeys()) SetTimer(false);
}

bool HotkeyRegistration::RegisterHotkeys() {
  if (!Settings(profile_).TextIs(SettingsKey::Hotkeys, "1")) return false;
  if (quiet_) {
    pass_after_quiet_ = true;
    return true;
  }
  // Everything held is let go before anything is taken again: records that swapped their
  // combinations, moved to another number or went away must not block one another or keep
  // their old keys.
  const auto held = std::move(registered_);
  registered_.clear();
  for (const auto& [number, combination] : held) static_cast<void>(hotkeys_.Unregister(number));

  const int count = HotkeyCount(profile_);
  for (int i = 1; i <= count; ++i) {
    // A record with an empty or non-numeric key code is skipped; the others still register.
    static_cast<void>(ApplyRecord(i));
  }
  return true;
}

bool HotkeyRegistration::ApplyRecord(int number) {
  const std::string combination = ReadHotkeyField(profile_, number, HotkeyField::ModifierName) +
                                  "," + ReadHotkeyField(profile_, number, HotkeyField::KeyCode);
  return ApplyHotkey(number, combination, HotkeyOperation::Add);
}

bool HotkeyRegistration::ApplyHotkey(int number, std::string_view combination, HotkeyOperation op) {
  const auto parts = SplitCombination(combination);
  if (!parts) return false;
  // Either operation first hooks the window if it is not; "Del" then unhooks it again.
  hooked_ = op == HotkeyOperation::Add;
  if (op == HotkeyOperation::Del) return true;
  Free(number);
  if (!IsKeyCode(parts->key_code)) return true;
  const int modifiers = ModifierFlags(parts->modifier_name);
  if (quiet_) {
    held_before_quiet_[number] = {modifiers, parts->key_code};
    return true;
  }
  if (hotkeys_.Register(number, modifiers, parts->key_code)) {
    registered_[number] = {modifiers, parts->key_code};
  }
  return true;
}

void HotkeyRegistration::Quieten() {
  if (quiet_) return;
  quiet_ = true;
  held_before_quiet_ = std::move(registered_);
  registered_.clear();
  for (const auto& [number, combination] : held_before_quiet_) {
    static_cast<void>(hotkeys_.Unregister(number));
  }
}

void HotkeyRegistration::EndQuiet() { quiet_ = false; }

void HotkeyRegistration::Renew(RenewScope scope) {
  if (quiet_ || timer_armed_) return;
  if (std::exchange(pass_after_quiet_, false)) scope = RenewScope::EveryRecord;
  auto before_quiet = std::move(held_before_quiet_);
  held_before_quiet_.clear();
  if (scope == RenewScope::EveryRecord && RegisterHotkeys()) return;
  std::set<int> numbers;
  for (const auto& [number, combination] : before_quiet) numbers.insert(number);
  for (const auto& [number, combination] : registered_) numbers.insert(number);
  for (const int number : numbers) {
    Free(number);
    static_cast<void>(ApplyRecord(number));
  }
}

void HotkeyRegistration::Free(int number) {
  if (registered_.erase(number) > 0) static_cast<void>(hotkeys_.Unregister(number));
}

void HotkeyRegistration::FreeAll(int count) {
  held_before_quiet_.clear();
  pass_after_quiet_ = false;
  for (int i = 1; i <= count; ++i) {
    registered_.erase(i);
    static_cast<void>(hotkeys_.Unregister(i));
  }
  const auto rest = std::move(registered_);
  registered_.clear();
  for (const auto& [number, combination] : rest) static_cast<void>(hotkeys_.Unregister(number));
}

std::optional<int> HotkeyRegistration::HolderOf(int modifiers, int key_code) const {
  for (const auto& [number, combination] : registered_) {
    if (combination == std::make_pair(modifiers, key_code)) return number;
  }
  return std::nullopt;
}

bool HotkeyRegistration::CanRegister(int modifiers, int key_code) {
  if (!IsKeyCode(key_code)) return false;
  if (!hotkeys_.Register(kTrialNumber, modifiers, key_code)) return false;
  static_cast<void>(hotkeys_.Unregister(kTrialNumber));
  return true;
}

}  // namespace zevo
