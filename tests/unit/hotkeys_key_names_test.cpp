#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "hotkeys/key_names.h"

namespace zevo {
namespace {

// The names users see, written out once more by hand so that a slip in the code's table shows.
std::map<int, std::string> ExpectedKeyNames() {
  std::map<int, std::string> names = {
      {9, "Tab"},    {13, "回车"},  {19, "Pause Break"}, {32, "空格"},         {33, "PgUp"},
      {34, "PgDn"},  {35, "End"},   {36, "Home"},        {37, "左"},           {38, "上"},
      {39, "右"},    {40, "下"},    {45, "Insert"},      {46, "Delete"},       {106, "小 *"},
      {107, "小 +"}, {109, "小 -"}, {111, "小 /"},       {145, "Scroll Lock"}, {186, ";"},
      {187, "="},    {188, ","},    {189, "-"},          {190, "."},           {191, "/"},
      {192, "~"},    {219, "["},    {220, "\\"},         {221, "]"},           {222, "'"},
  };
  for (int c = '0'; c <= '9'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int c = 'A'; c <= 'Z'; ++c) names[c] = std::string(1, static_cast<char>(c));
  for (int d = 0; d <= 9; ++d) names[96 + d] = "小 " + std::to_string(d);
  for (int f = 1; f <= 12; ++f) names[111 + f] = "F" + std::to_string(f);
  return names;
}

TEST(KeyNameTest, EveryCodeHasItsNameAndOnlyNamedCodesHaveOne) {
  const auto expected = ExpectedKeyNames();
  for (int code = -1; code <= 256; ++code) {
    const auto it = expected.find(code);
    const std::string want = it == expected.end() ? "" : it->second;
    EXPECT_EQ(KeyName(code), want) << "code " << code;
  }
}

TEST(KeyNameTest, SpotChecksOfTheBoundaries) {
  EXPECT_EQ(KeyName(65), "A");
  EXPECT_EQ(KeyName(48), "0");
  EXPECT_EQ(KeyName(112), "F1");
  EXPECT_EQ(KeyName(123), "F12");
  EXPECT_EQ(KeyName(96), "小 0");
  EXPECT_EQ(KeyName(105), "小 9");
  // Modifiers, Windows keys, Escape, Backspace, Caps Lock, Num Lock and the pad's point have no
  // name, which is what makes a capture ending on them drop.
  for (int code : {16, 17, 18, 91, 92, 27, 8, 20, 144, 110, 124}) {
    EXPECT_EQ(KeyName(code), "") << "code " << code;
  }
}

struct ModifierRow {
  int mask;
  bool win;
  const char* prefix;
  const char* name;
  int bits;
};

constexpr ModifierRow kRows[] = {
    {0, false, "", "", 0},
    {1, false, "Shift + ", "Shift", 4},
    {2, false, "Ctrl + ", "Ctrl", 2},
    {4, false, "Alt + ", "Alt", 1},
    {3, false, "Shift + Ctrl + ", "Ctrl+Shift", 6},
    {5, false, "Alt + Shift + ", "Shift+Alt", 5},
    {6, false, "Alt + Ctrl + ", "Ctrl+Alt", 3},
    {7, false, "Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift", 7},
    {0, true, "Win + ", "Win", 8},
    {1, true, "Shift + Win + ", "Shift+Win", 12},
    {2, true, "Win + Ctrl + ", "Ctrl+Win", 10},
    {4, true, "Win + Alt + ", "Alt+Win", 9},
    {3, true, "Win + Shift + Ctrl + ", "Ctrl+Shift+Win", 14},
    {5, true, "Win + Shift + Alt + ", "Shift+Alt+Win", 13},
    {6, true, "Win + Alt + Ctrl + ", "Ctrl+Alt+Win", 11},
    {7, true, "Win + Alt + Shift + Ctrl + ", "Ctrl+Alt+Shift+Win", 15},
};

TEST(ModifierTableTest, EachCapturedStateGivesItsPrefixNameAndBits) {
  for (const auto& row : kRows) {
    const ModifierState& state = ModifierStateFor(row.mask, row.win);
    SCOPED_TRACE(std::string("mask ") + std::to_string(row.mask) + (row.win ? " win" : ""));
    EXPECT_EQ(state.prefix, row.prefix);
    EXPECT_EQ(state.name, row.name);
    EXPECT_EQ(state.bits, row.bits);
    EXPECT_EQ(ModifierFlags(row.name), row.bits);
  }
}

TEST(ModifierTableTest, BitsAreTheStandardOnesOfTheHeldKeys) {
  // Shift 1 / Ctrl 2 / Alt 4 in the mask become Shift 4 / Ctrl 2 / Alt 1 in the bits.
  std::set<int> seen;
  for (const auto& row : kRows) {
    const int expected = ((row.mask & 1) ? 4 : 0) | ((row.mask & 2) ? 2 : 0) |
                         ((row.mask & 4) ? 1 : 0) | (row.win ? 8 : 0);
    EXPECT_EQ(row.bits, expected) << row.name;
    seen.insert(ModifierFlags(row.name));
  }
  EXPECT_EQ(seen.size(), 16u);
}

TEST(ModifierTableTest, OnlyTheExactStoredSpellingCounts) {
  for (const char* name : {"Alt+Ctrl", "ctrl+alt", "CTRL", "Ctrl + Alt", "Ctrl+Alt ", " Ctrl",
                           "Win+Ctrl", "Shift+Ctrl", "Alt + ", "x", "Ctrl,Alt"}) {
    EXPECT_EQ(ModifierFlags(name), 0) << name;
  }
  EXPECT_EQ(ModifierFlags("Ctrl+Alt"), 3);
  EXPECT_EQ(ModifierFlags("Ctrl+Alt+Shift+Win"), 15);
}

TEST(ModifierTableTest, DisplayTextJoinsPrefixAndKeyNameWithNothingBetween) {
  EXPECT_EQ(DisplayText(ModifierStateFor(7, false), 123), "Alt + Shift + Ctrl + F12");
  EXPECT_EQ(DisplayText(ModifierStateFor(0, true), 32), "Win + 空格");
  EXPECT_EQ(DisplayText(ModifierStateFor(2, false), 65), "Ctrl + A");
  EXPECT_EQ(DisplayText(ModifierStateFor(0, false), 116), "F5");
}

}  // namespace
}  // namespace zevo
