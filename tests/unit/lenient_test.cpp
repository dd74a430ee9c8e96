#include "core/lenient.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace zevo {
namespace {

TEST(Lenient, ParseNumberAcceptsDecimalNumbersOnly) {
  struct Case {
    std::string text;
    std::optional<double> number;
  };
  const Case cases[] = {
      {"1", 1.0},
      {"1.0", 1.0},
      {"33", 33.0},
      {"-7", -7.0},
      {"+7", 7.0},
      {".5", 0.5},
      {"5.", 5.0},
      {"-.5", -0.5},
      {"007", 7.0},
      {"  12\t", 12.0},
      {"\t-3.25 ", -3.25},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"2.5e-1", 0.25},
      {".5e1", 5.0},
      {"1e-400", 0.0},  // too small to represent is zero, not an error
      {"6480.5", 6480.5},
      // No number:
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {".", std::nullopt},
      {"-.", std::nullopt},
      {"abc", std::nullopt},
      {"1x", std::nullopt},
      {"x1", std::nullopt},
      {"1,000", std::nullopt},
      {"0x10", std::nullopt},
      {"&H10", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"e5", std::nullopt},
      {"1e5.5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"- 5", std::nullopt},
      {"+-5", std::nullopt},
      {"1 2", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e400", std::nullopt},  // overflow
      {"\n1", std::nullopt},    // only spaces and tabs are blanks
      {"１", std::nullopt},     // full-width digit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ParseNumber(c.text), c.number);
  }
}

TEST(Lenient, ParseNumberIgnoresTheLocalesDecimalSeparator) {
  // Only "." separates the fraction, whatever the user's locale says.
  EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
  EXPECT_EQ(ParseNumber("1.5"), 1.5);
}

TEST(Lenient, ParseNumberReadsAStringViewWithoutLookingPastItsEnd) {
  const std::string text = "12345";
  EXPECT_EQ(ParseNumber(std::string_view(text).substr(0, 2)), 12.0);
  EXPECT_EQ(ParseNumber(std::string_view(text).substr(1, 0)), std::nullopt);
}

TEST(Lenient, ParseWholeRoundsHalfToEvenAndFailsOutsideInt) {
  struct Case {
    std::string text;
    std::optional<int> whole;
  };
  const Case cases[] = {
      {"2.5", 2},
      {"3.5", 4},
      {"-2.5", -2},
      {"-3.5", -4},
      {"0.5", 0},
      {"1.5", 2},
      {"2.4999", 2},
      {"2.5001", 3},
      {"-0.4", 0},
      {"352", 352},
      {" 17 ", 17},
      {"1e2", 100},
      {"2147483647", INT_MAX},
      {"2147483647.4", INT_MAX},
      {"2147483647.5", std::nullopt},  // rounds to 2147483648
      {"2147483648", std::nullopt},
      {"-2147483648", INT_MIN},
      {"-2147483648.5", INT_MIN},  // half to even stays inside
      {"-2147483649", std::nullopt},
      {"1e10", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    EXPECT_EQ(ParseWhole(c.text), c.whole);
  }
}

TEST(Lenient, NumericTestPassesOnEqualNumberOrNoNumber) {
  struct Case {
    std::string value;
    double n;
    bool passes;
  };
  const Case cases[] = {
      {"1", 1, true},
      {"1.0", 1, true},
      {" 1 ", 1, true},
      {"0", 1, false},
      {"2", 1, false},
      {"-1", 1, false},
      {"0.5", 0.5, true},
      // Absent, empty or text: the guarded step runs.
      {"", 1, true},
      {"abc", 1, true},
      {"1x", 0, true},
      {"-", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("\"" + c.value + "\" against " + std::to_string(c.n));
    EXPECT_EQ(NumericTestPasses(c.value, c.n), c.passes);
  }
}

TEST(Lenient, TextIsComparesExactly) {
  EXPECT_TRUE(TextIs("1", "1"));
  EXPECT_FALSE(TextIs("", "1"));  // an absent key fails a text test
  EXPECT_FALSE(TextIs("1.0", "1"));
  EXPECT_FALSE(TextIs(" 1", "1"));
  EXPECT_FALSE(TextIs("abc", "ABC"));
  EXPECT_TRUE(TextIs("", ""));
}

TEST(Lenient, ConversionsOutsideATestKeepTheirTargetOnNoNumber) {
  EXPECT_EQ(NumberOr("12", 5), 12);
  EXPECT_EQ(NumberOr("", 5), 5);
  EXPECT_EQ(NumberOr("twelve", 5), 5);
  EXPECT_EQ(NumberOr("9999999999", 5), 5);

  int target = 7;
  AssignIfWhole(target, "abc");
  EXPECT_EQ(target, 7);
  AssignIfWhole(target, "");
  EXPECT_EQ(target, 7);
  AssignIfWhole(target, "3.5");
  EXPECT_EQ(target, 4);
}

}  // namespace
}  // namespace zevo
