#pragma once
// UTF-8 inside, UTF-16 at the Win32 calls.
#include <string>
#include <string_view>

#include "core/text_encoding.h"

namespace zevo {

inline std::wstring Wide(std::string_view utf8) {
  const std::u16string u16 = Utf8ToUtf16(utf8);
  return std::wstring(u16.begin(), u16.end());
}

inline std::string Narrow(std::wstring_view utf16) {
  const std::u16string u16(utf16.begin(), utf16.end());
  return Utf16ToUtf8(u16);
}

}  // namespace zevo
