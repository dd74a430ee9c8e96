#include "hotkeys/hotkey_records.h"

#include <algorithm>

#include "core/lenient.h"

namespace zevo {

std::string HotkeyKey(int number, HotkeyField field) {
  return std::to_string(number) + static_cast<char>(field);
}

std::string ReadHotkeyField(Profile& profile, int number, HotkeyField field) {
  return ReadProfile(kHotkeySection, HotkeyKey(number, field), profile);
}

int HotkeyCount(Profile& profile) {
  const int count = NumberOr(ReadProfile(kHotkeySection, kHotkeyCountKey, profile), 0);
  return std::clamp(count, 0, kHighestHotkeyNumber);
}

HotkeyKind ClassifyHotkey(const HotkeyRecordFlags& record) {
  if (!record.web_flag.empty()) return HotkeyKind::WebAddress;
  if (FunctionForCode(record.target, true)) return HotkeyKind::EarlyFunction;
  if (TextIs(record.end_process_flag, "1")) return HotkeyKind::EndProcess;
  if (!record.paste_text_flag.empty()) return HotkeyKind::PasteText;
  if (FunctionForCode(record.target, false)) return HotkeyKind::LateFunction;
  return HotkeyKind::Program;
}

const SystemFunctionEntry& SystemFunctionAt(SystemFunction function) {
  return kSystemFunctions[static_cast<std::size_t>(function)];
}

std::optional<SystemFunction> FunctionForCode(std::string_view target, bool before_flags) {
  if (target.empty()) return std::nullopt;
  for (const auto& entry : kSystemFunctions) {
    if (entry.before_flags == before_flags && entry.code == target) return entry.function;
  }
  return std::nullopt;
}

}  // namespace zevo
