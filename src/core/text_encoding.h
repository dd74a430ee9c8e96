#pragma once
// Text conversions. Inside the program every string is UTF-8; on disk the settings file uses
// the Chinese ANSI code page, for which we use GB18030: byte-identical to GBK for every GBK
// character, and able to store any other Unicode character a path may hold.
#include <cstddef>
#include <string>
#include <string_view>

namespace zevo {

// UTF-8 to GB18030. Every Unicode scalar value has an encoding; invalid UTF-8 bytes become "?"
// (one "?" for each byte that starts no character, or for the valid-looking beginning of a
// sequence cut short). The euro sign is written as the single byte 0x80 and U+F8F5 as 0xFF, as
// code page 936 writes them, so that text read and written back keeps every byte.
std::string Utf8ToAnsi(std::string_view utf8);
// GB18030 to UTF-8, reading what code page 936 reads the way its profile functions read it:
// a lead byte and the byte after it are one unit, which becomes "?" when it is no character (a
// lead byte at the end is a "?" of its own). Where code page 936 and the standard disagree we
// follow code page 936: 0x80 is the euro sign, 0xFF the private-use U+F8F5 and A2E3 the
// private-use U+E76C, so every code page 936 text reads and writes back unchanged. Beyond code
// page 936, a four-byte code reads as the character it names; one that names none reads as the
// two "?" of its two pairs.
std::string AnsiToUtf8(std::string_view ansi);
// The length in bytes (1, 2 or 4) of the GB18030 unit that starts at bytes[pos], as AnsiToUtf8
// reads it; 1 at or past the end. Lets byte-level code step over double-byte characters.
std::size_t AnsiCharLength(std::string_view bytes, std::size_t pos);

// UTF-16 at the Win32 boundary. Unpaired surrogates, and invalid UTF-8 as above, become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Code points, for text looked at one character at a time. Invalid UTF-8 as above, and code
// points that are no character (surrogates, beyond U+10FFFF), become U+FFFD.
std::u32string Utf8ToCodePoints(std::string_view utf8);
std::string CodePointsToUtf8(std::u32string_view code_points);

}  // namespace zevo
