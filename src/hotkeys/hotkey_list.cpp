#include "hotkeys/hotkey_list.h"

#include <array>
#include <map>

#include "hotkeys/hotkey_records.h"
#include "shell/settings_keys.h"

namespace zevo {

namespace {

using F = HotkeyField;

// The order in which a moved record's fields are read.
constexpr std::array kMovedFields{F::ModifierName,  F::KeyCode,       F::Target,
                                  F::Title,         F::WebFlag,       F::DisplayText,
                                  F::PasteTextFlag, F::EndProcessFlag};

// The order in which a deleted last record is blanked.
constexpr std::array kBlankedFields{F::ModifierName,   F::KeyCode,    F::Target,
                                    F::Title,          F::WebFlag,    F::PasteTextFlag,
                                    F::EndProcessFlag, F::DisplayText};

void WriteField(Profile& profile, int number, HotkeyField field, std::string_view value) {
  WriteProfile(kHotkeySection, HotkeyKey(number, field), value, profile);
}

}  // namespace

HotkeyList::HotkeyList(Profile& profile, HotkeyRegistration& registration)
    : profile_(profile), registration_(registration) {}

bool HotkeyList::MarksKnown() {
  return Settings(profile_).TextIs(SettingsKey::Hotkeys, "1") && !registration_.TimerArmed() &&
         !registration_.Quiet();
}

std::vector<std::string> HotkeyList::Entries(int count) {
  const bool marks = MarksKnown();
  std::vector<std::string> entries;
  entries.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 1; i <= count; ++i) {
    std::string entry = ReadHotkeyField(profile_, i, F::Title);
    if (marks && !registration_.IsRegistered(i)) entry += kUnregisteredMark;
    entries.push_back(std::move(entry));
  }
  return entries;
}

HotkeyRecordFields HotkeyList::Read(int number) {
  return HotkeyRecordFields{
      ReadHotkeyField(profile_, number, F::ModifierName),
      ReadHotkeyField(profile_, number, F::KeyCode),
      ReadHotkeyField(profile_, number, F::Target),
      ReadHotkeyField(profile_, number, F::Title),
      ReadHotkeyField(profile_, number, F::WebFlag),
      ReadHotkeyField(profile_, number, F::DisplayText),
  };
}

void HotkeyList::Delete(int selected, int count) {
  if (selected < 1 || selected > count) return;
  registration_.FreeRegistration(selected);
  (void)profile_.KeepBackup();
  BatchScope batch(profile_);
  if (selected != count) {
    std::map<HotkeyField, std::string> last;
    for (auto field : kMovedFields) last[field] = ReadHotkeyField(profile_, count, field);
    // The flags and the modifier name are blanked first and then take the moved record's
    // value where it has one, so a flag of the deleted record never survives the move.
    for (auto field : {F::PasteTextFlag, F::WebFlag, F::EndProcessFlag, F::ModifierName}) {
      WriteField(profile_, selected, field, "");
      if (!last[field].empty()) WriteField(profile_, selected, field, last[field]);
    }
    for (auto field : {F::KeyCode, F::Target, F::Title, F::DisplayText}) {
      WriteField(profile_, selected, field, last[field]);
    }
    for (auto field : kMovedFields) WriteField(profile_, count, field, "");
    WriteProfile(kHotkeySection, kHotkeyCountKey, std::to_string(count - 1), profile_);
    registration_.FreeRegistration(count);
  } else {
    for (auto field : kBlankedFields) WriteField(profile_, selected, field, "");
    WriteProfile(kHotkeySection, kHotkeyCountKey, std::to_string(count - 1), profile_);
  }
  registration_.ArmTimer();
}

}  // namespace zevo
