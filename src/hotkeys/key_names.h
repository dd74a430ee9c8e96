#pragma once
// Key names and modifier combinations of the hotkey records.
//
// The editor captures Shift, Ctrl and Alt as a mask (Shift 1, Ctrl 2, Alt 4) plus whether a
// Windows key is held. Each of the 16 states has a prefix for the text the user sees and a name
// that the "m" field of a record stores; the stored name turns into the modifier bits handed to
// the system's hotkey registration (Alt 1, Ctrl 2, Shift 4, Win 8).
#include <array>
#include <string>
#include <string_view>

namespace zevo {

struct ModifierState {
  int mask;                 // Shift 1 | Ctrl 2 | Alt 4
  bool win;                 // a Windows key is held
  std::string_view prefix;  // shown before the key name
  std::string_view name;    // stored as the record's modifier name
  int bits;                 // the registration's modifier bits
};

// The word order differs between the shown and the stored form, and between the two halves of
// the table; existing settings files hold these exact spellings, so they are kept as they are.
inline constexpr std::array<ModifierState, 16> kModifierStates{{
    {0, false, "", "", 0},
    {1, false, "Shift + ", "Shift", 4},
    {2, false, "Ctrl + ", "Ctrl", 2},
    {4, false, "Alt + ", "Alt", 1},
    {3, false, "Shift + Ctrl + ", "Ctrl+Shift", 6},
    {5, false, "Alt + Shift + ", "Shift+Alt", 5},
    {6, false, "Alt + Ctrl + ", "Ctrl+Alt", 3},
    {7, false, "Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift", 7},
    {0, true, "Win + ", "Win", 8},
    {1, true, "Shift + Win + ", "Shift+Win", 12},
    {2, true, "Win + Ctrl + ", "Ctrl+Win", 10},
    {4, true, "Win + Alt + ", "Alt+Win", 9},
    {3, true, "Win + Shift + Ctrl + ", "Ctrl+Shift+Win", 14},
    {5, true, "Win + Shift + Alt + ", "Shift+Alt+Win", 13},
    {6, true, "Win + Alt + Ctrl + ", "Ctrl+Alt+Win", 11},
    {7, true, "Win + Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift+Win", 15},
}};

// The row of a captured state; masks outside 0..7 keep only their three low bits.
const ModifierState& ModifierStateFor(int mask, bool win);

// The modifier bits of a stored name. The comparison is exact (case and word order count), so
// anything but one of the 15 names - the empty text included - gives 0.
int ModifierFlags(std::string_view name);

// The text shown for a virtual-key code; "" for keys that cannot end a combination.
std::string KeyName(int code);

// The text the user saw when capturing: the state's prefix directly followed by the key name.
std::string DisplayText(const ModifierState& state, int code);

}  // namespace zevo
