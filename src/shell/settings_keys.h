#pragma once
// The sections the program keeps for itself in the settings file, and the section "TAVO": every
// key, in one table.
//
// Keys match without regard to letter case, and several are written in one form and read in
// another ("path"/"PATH", "BAK"/"bak", ...). The table names the form the settings dialog writes
// first and the form other readers use second; both reach the same line of the file.
//
// A reader tests a key either as text or as a number, and the two differ on an absent key:
//   settings.TextIs(SettingsKey::Run, "1")             absent: fails
//   settings.NumericTestPasses(SettingsKey::Path, 1)    absent, empty or not a number: passes
// The numeric rule is the program's long-standing behaviour (a first start with no settings file
// depends on it). Every reader spells out which test it applies, so one line of code reads
// against one row of the key's description below.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/lenient.h"
#include "core/profile.h"

namespace zevo {

// The sections the program keeps for itself. Every other section of the file belongs to the
// icon group of its name, and sections match without regard to letter case, so a group called
// "hot" would share its keys with the hotkeys (its icon 3's caption "3m" is hotkey 3's
// modifiers): no group may take one of these names, in any letter case.
enum class ProgramSection { Settings, GroupCount, GroupNames, Hotkeys, Tasks };

struct ProgramSectionInfo {
  ProgramSection section;
  std::string_view name;
  std::string_view holds;
};

inline constexpr std::array kProgramSections = {
    ProgramSectionInfo{ProgramSection::Settings, "TAVO", "the settings keys below"},
    ProgramSectionInfo{ProgramSection::GroupCount, "统计", "\"b\": the number of icon groups"},
    ProgramSectionInfo{ProgramSection::GroupNames, "组名", "\"1\"..\"b\": the icon groups' names"},
    ProgramSectionInfo{ProgramSection::Hotkeys, "HOT", "the hotkey records"},
    ProgramSectionInfo{ProgramSection::Tasks, "JH", "the scheduled tasks"},
};

static_assert(
    [] {
      for (std::size_t i = 0; i < kProgramSections.size(); ++i) {
        if (static_cast<std::size_t>(kProgramSections[i].section) != i) return false;
      }
      return true;
    }(),
    "kProgramSections lists the sections in the order of ProgramSection");

constexpr std::string_view SectionName(ProgramSection section) {
  return kProgramSections[static_cast<std::size_t>(section)].name;
}

// Whether `name` reaches one of the program's own sections.
inline bool IsProgramSection(std::string_view name) {
  for (const auto& info : kProgramSections) {
    if (SameSectionName(name, info.name)) return true;
  }
  return false;
}

inline constexpr std::string_view kSettingsSection = SectionName(ProgramSection::Settings);

// X(id, written as, also read as, what it holds)
#define ZEVO_SETTINGS_KEYS(X)                                                                      \
  X(Run, "run", "run", "\"1\": only one running instance")                                         \
  X(Height, "h", "h", "main window height, twips, single-precision text")                          \
  X(Width, "w", "w", "main window width, twips, single-precision text")                            \
  X(Left, "l", "l", "main window left, twips, single-precision text")                              \
  X(Top, "t", "t", "main window top, twips, read as a whole number")                               \
  X(StatusLine, "path", "PATH", "\"1\": the status line under the icon grid is shown")             \
  X(Background, "BJ", "BJ", "\"1\": the picture IM is the window's background")                    \
  X(BackgroundImage, "IM", "IM", "full path of the background picture")                            \
  X(AfterLaunch, "windows", "windows", "\"0\"..\"4\": what the window does after a launch")        \
  X(StartHidden, "S", "S", "\"1\": in tray mode, start hidden in the notification area")           \
  X(NaturalIconSize, "SZ", "sz", "\"1\": icons drawn at their own size, not stretched")            \
  X(Proportional, "BAK", "bak", "\"1\": controls keep their proportions on resize")                \
  X(Translucent, "TS", "ts", "\"1\": the opacity TM is applied")                                   \
  X(Opacity, "TM", "tm", "whole number 7..255, 255 opaque")                                        \
  X(Topmost, "wi", "wi", "\"-1\" always on top, \"-2\" not; the z-order place itself")             \
  X(ColourMode, "color1", "color1", "\"0\" colour by weekday, \"1\" preset, \"2\" custom")         \
  X(PresetColour, "color", "color", "\"1\"..\"6\": the preset colour")                             \
  X(CustomRed, "R", "r", "custom colour red 0..255")                                               \
  X(CustomGreen, "G", "g", "custom colour green 0..255")                                           \
  X(CustomBlue, "B", "b", "custom colour blue 0..255")                                             \
  X(MaximiseWebWindows, "3D", "3D", "\"1\": browser windows brought to the front are maximised")   \
  X(ClickSound, "so", "so", "\"1\": Run.wav plays when an icon is launched")                       \
  X(HoverSelectsGroup, "P", "p", "\"1\": moving over a group button selects the group")            \
  X(LocateWithTree, "w1", "w1", "\"0\": locating a file shows the folder tree")                    \
  X(Hotkeys, "YJ", "yj", "\"1\": hotkeys are registered")                                          \
  X(VisitDay1, "ZEVO", "ZEVO", "\"1\": the home-page visit of day 1 is armed")                     \
  X(VisitDay2, "ZEVO1", "ZEVO1", "\"1\": the home-page visit of day 2 is armed")                   \
  X(VisitDay3, "ZEVO2", "ZEVO2", "\"1\": the home-page visit of day 3 is armed")                   \
  X(FileSize, "TIME", "TIME", "size of TAVO.INI, written once at shutdown, never read")            \
  X(QuietFullScreen, "ZvQuiet", "ZvQuiet", "\"1\": quiet while a full-screen program is in front") \
  X(CatchUpReminders, "ZvCatchUp", "ZvCatchUp", "\"0\": missed reminders stay missed")             \
  X(RemindersCaughtUp, "ZvCaughtUp", "ZvCaughtUp",                                                 \
    "today's reminders already shown, at their time or caught up: \"2026-12-14:3,7\"")

enum class SettingsKey {
#define ZEVO_KEY_ENUM(id, written, read, meaning) id,
  ZEVO_SETTINGS_KEYS(ZEVO_KEY_ENUM)
#undef ZEVO_KEY_ENUM
};

struct SettingsKeyInfo {
  SettingsKey key;
  std::string_view name;       // as the settings dialog writes it
  std::string_view read_name;  // as other readers spell it; the same key
  std::string_view meaning;
};

inline constexpr std::array kSettingsKeys = {
#define ZEVO_KEY_INFO(id, written, read, meaning) \
  SettingsKeyInfo{SettingsKey::id, written, read, meaning},
    ZEVO_SETTINGS_KEYS(ZEVO_KEY_INFO)
#undef ZEVO_KEY_INFO
};

constexpr const SettingsKeyInfo& InfoOf(SettingsKey key) {
  return kSettingsKeys[static_cast<std::size_t>(key)];
}
constexpr std::string_view NameOf(SettingsKey key) { return InfoOf(key).name; }

// The values of "windows": what the main window does after a launch.
namespace after_launch {
inline constexpr std::string_view kClose = "0";
inline constexpr std::string_view kMinimise = "1";
inline constexpr std::string_view kIgnore = "2";
inline constexpr std::string_view kTray = "3";
inline constexpr std::string_view kDock = "4";
}  // namespace after_launch

// The "TAVO" section of one settings file. Reads go to the file every time (the engine caches
// the parsed file), so a value written by one window is seen by the next read anywhere.
class Settings {
 public:
  explicit Settings(Profile& profile) : profile_(profile) {}

  Profile& File() { return profile_; }

  // The stored text; "" when absent.
  std::string Text(SettingsKey key) { return profile_.Read(kSettingsSection, NameOf(key)); }
  // The write's success; failures also reach the profile's failure handler.
  bool Write(SettingsKey key, std::string_view value) {
    return profile_.Write(kSettingsSection, NameOf(key), value);
  }

  // Text test: exact, case-sensitive; an absent key fails against any non-empty literal.
  bool TextIs(SettingsKey key, std::string_view literal) {
    return zevo::TextIs(Text(key), literal);
  }
  // Numeric test: passes when the value equals n, and also when it is no number at all.
  bool NumericTestPasses(SettingsKey key, double n) {
    return zevo::NumericTestPasses(Text(key), n);
  }
  // Conversions outside a test.
  std::optional<double> Number(SettingsKey key) { return ParseNumber(Text(key)); }
  std::optional<int> Whole(SettingsKey key) { return ParseWhole(Text(key)); }
  int WholeOr(SettingsKey key, int fallback) { return NumberOr(Text(key), fallback); }

 private:
  Profile& profile_;
};

}  // namespace zevo
