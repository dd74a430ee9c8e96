#pragma once
// The invariant checks of the fuzz targets: a broken invariant prints what differed and aborts,
// so libFuzzer keeps the input as a crash.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace zevo::fuzz {

inline std::string Printable(std::string_view s) {
  std::string out;
  for (unsigned char c : s) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

[[noreturn]] inline void Broken(const char* what, std::string_view expected,
                                std::string_view actual) {
  std::fprintf(stderr, "invariant broken: %s\n  expected: \"%s\"\n  actual:   \"%s\"\n", what,
               Printable(expected).c_str(), Printable(actual).c_str());
  std::abort();
}

inline void CheckEqual(const char* what, std::string_view expected, std::string_view actual) {
  if (expected != actual) Broken(what, expected, actual);
}

inline void Check(const char* what, bool holds) {
  if (!holds) Broken(what, "true", "false");
}

}  // namespace zevo::fuzz
