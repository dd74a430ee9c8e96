#include "core/lenient.h"

#include <charconv>
#include <climits>
#include <cstddef>
#include <limits>
#include <system_error>

#include "core/text.h"

namespace zevo {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the number's first significant digit, roughly; only its sign matters,
// to tell an overflow from an underflow. Saturates instead of overflowing on absurd exponents.
long long MagnitudeOf(std::string_view digits_and_exponent) {
  long long magnitude = 0;
  bool seen_point = false;
  bool seen_significant = false;
  std::size_t i = 0;
  for (; i < digits_and_exponent.size(); ++i) {
    const char c = digits_and_exponent[i];
    if (c == '.') {
      seen_point = true;
    } else if (IsDigit(c)) {
      if (c != '0') seen_significant = true;
      if (!seen_point && seen_significant) ++magnitude;
      if (seen_point && !seen_significant) --magnitude;
    } else {
      break;  // 'e' or 'E'
    }
  }
  if (i == digits_and_exponent.size()) return magnitude;
  ++i;
  bool negative = false;
  if (digits_and_exponent[i] == '+' || digits_and_exponent[i] == '-') {
    negative = digits_and_exponent[i] == '-';
    ++i;
  }
  constexpr long long kCap = 1'000'000'000;
  long long exponent = 0;
  for (; i < digits_and_exponent.size(); ++i) {
    exponent = exponent * 10 + (digits_and_exponent[i] - '0');
    if (exponent > kCap) exponent = kCap;
  }
  return magnitude + (negative ? -exponent : exponent);
}

// True when `text` is digits with an optional fraction and an optional exponent and nothing else.
bool IsDecimalBody(std::string_view text) {
  std::size_t i = 0;
  std::size_t mantissa_digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissa_digits;
  }
  if (mantissa_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
  text = Trim(text, kSpacesAndTabs);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (!IsDecimalBody(text)) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large is no number (the classic conversion raises an overflow); too small is zero.
    if (MagnitudeOf(text) > 0) return std::nullopt;
    value = 0;
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::optional<int> ParseWhole(std::string_view text) {
  const auto number = ParseNumber(text);
  if (!number) return std::nullopt;
  // Half to even by hand rather than through the floating-point rounding mode, which other code
  // could have changed.
  const double floor = std::floor(*number);
  const double fraction = *number - floor;
  double whole = floor;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0)) whole = floor + 1;
  if (whole < static_cast<double>(INT_MIN) || whole > static_cast<double>(INT_MAX)) {
    return std::nullopt;
  }
  return static_cast<int>(whole);
}

}  // namespace zevo
