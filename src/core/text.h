#pragma once
// Small text rules every part of the program shares. Texts are UTF-8, where every byte of a
// non-ASCII character is 0x80 or above, so folding ASCII letters byte by byte never touches a
// Chinese character, and characters are counted by skipping continuation bytes.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace zevo {

// Which characters count as blank differs by where a text comes from: a name typed into a box is
// trimmed of spaces only, a line of the settings file of every blank the file format allows.
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kSpacesAndLineBreaks = " \t\r\n";

constexpr std::string_view Trim(std::string_view text, std::string_view blanks = kSpaces) {
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

constexpr char FoldAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), FoldAscii);
  return lower;
}
inline std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), UpperAscii);
  return upper;
}

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}
constexpr bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters, not bytes.
constexpr std::size_t CharCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += IsUtf8Continuation(c) ? 0 : 1;
  return count;
}
constexpr std::string_view FirstChars(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t chars = 0; end < text.size() && chars < count; ++chars) {
    ++end;
    while (end < text.size() && IsUtf8Continuation(text[end])) ++end;
  }
  return text.substr(0, end);
}
constexpr std::string_view LastChars(std::string_view text, std::size_t count) {
  std::size_t begin = text.size();
  for (std::size_t chars = 0; begin > 0 && chars < count; ++chars) {
    --begin;
    while (begin > 0 && IsUtf8Continuation(text[begin])) --begin;
  }
  return text.substr(begin);
}

}  // namespace zevo
