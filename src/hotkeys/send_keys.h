#pragma once
// The send-keys notation for typing a text by synthesised keystrokes.
//
//   +  ^  %      Shift, Ctrl, Alt held for the next key, or for a group in parentheses: "+(ab)"
//   ~            Enter
//   {X}          the character X itself, for the symbols above and for braces and brackets:
//                "{+}", "{{}", "{}}", "{(}"
//   {NAME}       a named key: {ENTER}, {TAB}, {F5}, {LEFT}, {BACKSPACE} ...
//   {NAME n}     the key n times: "{LEFT 3}", "{x 10}"
//   anything     else is typed as it is, Chinese included
//
// A text that breaks the notation (a brace or parenthesis without its partner, an unknown key
// name, a modifier doubled before its key) types nothing at all, rather than half of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/input_port.h"

namespace zevo {

// Virtual-key codes the notation produces; the same numbers on every keyboard layout.
namespace vk {
inline constexpr std::uint16_t kBackspace = 8, kTab = 9, kClear = 12, kReturn = 13, kShift = 16,
                               kControl = 17, kMenu = 18, kPause = 19, kCapital = 20, kEscape = 27,
                               kPrior = 33, kNext = 34, kEnd = 35, kHome = 36, kLeft = 37, kUp = 38,
                               kRight = 39, kDown = 40, kSnapshot = 44, kInsert = 45, kDelete = 46,
                               kHelp = 47, kMultiply = 106, kAdd = 107, kSubtract = 109,
                               kDivide = 111, kF1 = 112, kNumLock = 144, kScroll = 145;
}  // namespace vk

// The keystrokes of a text in the notation, every press matched by its release; no value when
// the text breaks the notation. Letters and digits under a modifier go out as virtual keys, so
// "^c" is the copy shortcut; every other character goes out as the character itself.
std::optional<std::vector<KeyEvent>> ParseSendKeys(std::string_view text);

}  // namespace zevo
