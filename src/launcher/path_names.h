#pragma once
// Names taken from paths when icons are added and launched.
#include <string>
#include <string_view>

namespace zevo {

// The text after the last "." when no "\" follows it; "" otherwise.
std::string ExtensionOf(std::string_view path);

// The file's name without its last extension: "C:\Music\a.b.mp3" gives "a.b".
std::string NameWithoutExtension(std::string_view path);

// The caption an added path gets: its name as the directory listing shows it, with every
// ".extension" removed (a name without an extension loses all its dots). "" when the listing
// does not know the path.
std::string DerivedName(std::string_view listed_name, std::string_view path);

// Whether the text starts with a URL scheme ("http:", "mailto:" ...). A drive letter ("C:") is
// one letter, which no scheme in use is, so paths never count.
bool HasUrlScheme(std::string_view text);

// Removes every occurrence of `what` from `text`.
std::string RemoveAll(std::string_view text, std::string_view what);

}  // namespace zevo
