#pragma once
// How the program tests setting values.
//
// A setting is tested either as text (an exact, case-sensitive comparison with a literal) or as
// a number. The program's long-standing behaviour is that a numeric test on a value that is not
// a number - absent, empty, or text - lets the step it guards run, as if it had matched. Many
// stored files and users rely on that (a first start with no settings file, for one), so every
// numeric test goes through NumericTestPasses and reads as one line against its table row.
#include <cmath>
#include <optional>
#include <string_view>

namespace zevo {

// The standard decimal conversion: optional blanks, sign, digits with an optional fraction and
// exponent, optional blanks; nothing else. "1" and "1.0" are 1; "", "abc", "1x" are no number.
std::optional<double> ParseNumber(std::string_view text);

// Whole numbers round half to even, as the classic conversion does. No value when the text is
// no number or does not fit in an int.
std::optional<int> ParseWhole(std::string_view text);

// True when the value is no number, or is a number equal to n.
inline bool NumericTestPasses(std::string_view value, double n) {
  const auto number = ParseNumber(value);
  return !number || *number == n;
}

// Exact text comparison; an absent key reads "" and fails against any non-empty literal.
inline bool TextIs(std::string_view value, std::string_view literal) { return value == literal; }

// The number, or the fallback when the text is no number.
inline int NumberOr(std::string_view text, int fallback) {
  const auto whole = ParseWhole(text);
  return whole ? *whole : fallback;
}

// A conversion outside a test leaves its target unchanged when the text is no number.
inline void AssignIfWhole(int& target, std::string_view text) {
  if (const auto whole = ParseWhole(text)) target = *whole;
}

}  // namespace zevo
