// The send-keys notation over arbitrary text: whatever it parses to is a sequence a keyboard
// could produce (every press released, in order, nothing left held), and plain text is typed
// exactly as it stands.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/text_encoding.h"
#include "fuzz_check.h"
#include "hotkeys/send_keys.h"

namespace {

using zevo::KeyEvent;
using zevo::fuzz::Check;
using zevo::fuzz::CheckEqual;

bool IsValidUtf8(std::string_view s) { return zevo::Utf16ToUtf8(zevo::Utf8ToUtf16(s)) == s; }

bool IsScalarValue(std::uint32_t c) { return c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF); }

std::string Utf8Of(std::uint32_t c) {
  std::u16string units;
  if (c < 0x10000) {
    units += static_cast<char16_t>(c);
  } else {
    units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
  return zevo::Utf16ToUtf8(units);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto events = zevo::ParseSendKeys(text);
  if (!events) return 0;

  // Every release follows its press, and at the end nothing is held down.
  std::map<std::pair<int, std::uint32_t>, int> down;
  for (const KeyEvent& e : *events) {
    const auto key = std::make_pair(static_cast<int>(e.kind), e.code);
    if (e.kind == KeyEvent::Kind::Character) {
      Check("a typed character is a Unicode scalar value", IsScalarValue(e.code));
    } else {
      Check("a virtual key is a byte", e.code > 0 && e.code < 256);
    }
    if (e.up) {
      Check("a key is released only after it was pressed", down[key] > 0);
      --down[key];
    } else {
      ++down[key];
    }
  }
  for (const auto& [key, count] : down) Check("nothing is left held down", count == 0);

  // Text without the notation's symbols types exactly its characters.
  if (IsValidUtf8(text) && text.find_first_of("+^%~(){}\t\r\n") == std::string_view::npos) {
    std::string typed;
    for (const KeyEvent& e : *events) {
      Check("plain text needs no virtual key", e.kind == KeyEvent::Kind::Character);
      if (!e.up) typed += Utf8Of(e.code);
    }
    CheckEqual("plain text is typed as it stands", text, typed);
  }
  return 0;
}
