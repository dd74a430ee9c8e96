#include <gtest/gtest.h>

#include <string_view>

#include "core/text.h"

namespace zevo {
namespace {

TEST(CoreText, TrimTakesOnlyTheBlanksOfItsSet) {
  struct Case {
    std::string_view text, blanks, trimmed;
  };
  for (const Case& c : {
           Case{"  a b  ", kSpaces, "a b"},
           Case{"\ta\t", kSpaces, "\ta\t"},  // a tab is part of a typed name
           Case{" \ta\t ", kSpacesAndTabs, "a"},
           Case{"\r\n http://x \n", kSpacesAndLineBreaks, "http://x"}, Case{"   ", kSpaces, ""},
           Case{"", kSpaces, ""},
           Case{"\u3000名\u3000", kSpaces, "\u3000名\u3000"},  // the ideographic space is no blank
       }) {
    EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '[' << c.text << ']';
  }
}

TEST(CoreText, CaseFoldsTouchAsciiLettersOnly) {
  EXPECT_EQ(AsciiLower("NotePad.EXE 记事本"), "notepad.exe 记事本");
  EXPECT_EQ(AsciiUpper("enter 键"), "ENTER 键");
  EXPECT_TRUE(EqualsNoCase("Hot", "hOT"));
  EXPECT_FALSE(EqualsNoCase("Hot", "Hot "));
  // Bytes of Chinese characters differ only where the characters differ.
  EXPECT_FALSE(EqualsNoCase("组名", "组A"));
  EXPECT_TRUE(StartsWithNoCase("HTTPS://a", "https://"));
  EXPECT_FALSE(StartsWithNoCase("http", "https://"));
}

TEST(CoreText, CharactersAreCountedAndCutWhole) {
  EXPECT_EQ(CharCount("12:30"), 5u);
  EXPECT_EQ(CharCount("星期一"), 3u);
  EXPECT_EQ(FirstChars("星期一", 2), "星期");
  EXPECT_EQ(LastChars("星期一", 1), "一");
  EXPECT_EQ(FirstChars("ab", 5), "ab");
  EXPECT_EQ(LastChars("ab", 5), "ab");
  EXPECT_EQ(LastChars("08:05", 2), "05");
}

}  // namespace
}  // namespace zevo
