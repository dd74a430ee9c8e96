// The text decoders over arbitrary bytes: GB18030 (the settings file's encoding), UTF-8 and
// UTF-16. Every output is well-formed, and text that was valid in its encoding survives a round
// trip unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "fuzz_check.h"

namespace {

using zevo::fuzz::Check;
using zevo::fuzz::CheckEqual;

// A unit code page 936 (or GB18030 beyond it) reads as a character rather than as "?": a
// single byte, a lead byte with a trail byte, or a four-byte code naming a code point.
bool IsCharacterUnit(std::string_view unit) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(unit[i]); };
  if (unit.size() == 1) return b(0) < 0x81 || b(0) == 0xFF;
  if (unit.size() == 2) return b(1) >= 0x40 && b(1) <= 0xFE && b(1) != 0x7F;
  const std::uint32_t linear =
      ((b(0) - 0x81u) * 10u + (b(1) - 0x30u)) * 1260u + (b(2) - 0x81u) * 10u + (b(3) - 0x30u);
  return linear < 39420 || (linear >= 189000 && linear < 189000 + 0x100000);
}

bool IsValidUtf8(std::string_view s) { return zevo::Utf16ToUtf8(zevo::Utf8ToUtf16(s)) == s; }

void CheckGb18030(std::string_view bytes) {
  const std::string utf8 = zevo::AnsiToUtf8(bytes);
  Check("GB18030 decodes to well-formed UTF-8", IsValidUtf8(utf8));
  // Decoding unit by unit equals decoding the whole: the engine's 254-byte cut relies on it.
  std::string by_units;
  bool valid = true;
  for (std::size_t pos = 0; pos < bytes.size();) {
    const std::size_t length = zevo::AnsiCharLength(bytes, pos);
    Check("a unit is 1, 2 or 4 bytes", length == 1 || length == 2 || length == 4);
    Check("a unit ends inside the text", pos + length <= bytes.size());
    const std::string_view unit = bytes.substr(pos, length);
    const std::string decoded = zevo::AnsiToUtf8(unit);
    if (!IsCharacterUnit(unit)) {
      CheckEqual("a unit that is no character reads as ?", "?", decoded);
      valid = false;
    }
    by_units += decoded;
    pos += length;
  }
  CheckEqual("GB18030 decoded unit by unit", utf8, by_units);
  if (valid) CheckEqual("valid GB18030 round trip", bytes, zevo::Utf8ToAnsi(utf8));
}

void CheckUtf8(std::string_view text) {
  const std::string ansi = zevo::Utf8ToAnsi(text);
  Check("GB18030 is never longer than twice the UTF-8", ansi.size() <= 2 * text.size());
  const std::string back = zevo::AnsiToUtf8(ansi);
  Check("encoded text decodes to well-formed UTF-8", IsValidUtf8(back));
  if (IsValidUtf8(text)) CheckEqual("valid UTF-8 through GB18030", text, back);
}

void CheckUtf16(std::string_view bytes) {
  std::u16string units(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                     (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
  }
  const std::string utf8 = zevo::Utf16ToUtf8(units);
  Check("UTF-16 decodes to well-formed UTF-8", IsValidUtf8(utf8));
  bool paired = true;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      paired = false;
    }
  }
  if (paired) Check("valid UTF-16 round trip", zevo::Utf8ToUtf16(utf8) == units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckGb18030(bytes);
  CheckUtf8(bytes);
  CheckUtf16(bytes);
  return 0;
}
