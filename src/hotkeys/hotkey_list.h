#pragma once
// The saved hotkeys as the editor's manager list shows and changes them: one entry per record,
// in number order, and deleting one by moving the last record into its number.
#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "hotkeys/hotkey_registration.h"

namespace zevo {

// Appended to the title of a record whose combination the system did not register, so that a
// hotkey that silently does nothing is visible where the user manages hotkeys.
inline constexpr std::string_view kUnregisteredMark = "（未注册）";

// The fields of a record the editor loads when its entry is selected.
struct HotkeyRecordFields {
  std::string modifier_name;
  std::string key_code;
  std::string target;
  std::string title;
  std::string web_flag;
  std::string display_text;
};

class HotkeyList {
 public:
  HotkeyList(Profile& profile, HotkeyRegistration& registration);

  // The titles of records 1..count, each marked when its combination is not registered. Marks
  // are only given while the hotkeys are switched on, no registration pass is pending and they
  // are not let go for a full-screen program; otherwise the registration says nothing about the
  // records yet.
  std::vector<std::string> Entries(int count);

  HotkeyRecordFields Read(int number);

  // Deletes record `selected` of `count` (1 <= selected <= count): the last record moves into
  // its number and the last number's keys stay with empty values; "ALL" becomes count - 1. The
  // registrations of both numbers are freed and a registration pass is asked for, so the moved
  // record is registered under its new number. One atomic write.
  void Delete(int selected, int count);

 private:
  bool MarksKnown();

  Profile& profile_;
  HotkeyRegistration& registration_;
};

}  // namespace zevo
