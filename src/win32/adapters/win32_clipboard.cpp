#include "core/text_encoding.h"
#include "win32/adapters/win32_hotkey_ports.h"

namespace zevo {

std::optional<std::string> Win32Clipboard::Text() {
  if (!::IsClipboardFormatAvailable(CF_UNICODETEXT)) return std::nullopt;
  if (!::OpenClipboard(nullptr)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
      // The block may be larger than its text; the text ends at the first NUL, and a block
      // without one ends where the block does.
      const SIZE_T capacity = ::GlobalSize(data) / sizeof(wchar_t);
      SIZE_T length = 0;
      while (length < capacity && chars[length] != L'\0') ++length;
      text = Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), length));
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

}  // namespace zevo
