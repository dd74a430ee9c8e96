#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/text_encoding.h"
#include "hotkeys/send_keys.h"

namespace zevo {
namespace {

std::string Utf8Of(std::uint32_t cp) {
  std::u16string units;
  if (cp < 0x10000) {
    units.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
  return Utf16ToUtf8(units);
}

std::string KeyWord(std::uint32_t code) {
  switch (code) {
    case 16:
      return "shift";
    case 17:
      return "ctrl";
    case 18:
      return "alt";
    default:
      return std::to_string(code);
  }
}

// A press directly followed by its release is one token: "{13}" for a key, the character itself
// for a character. A modifier's press and release show as "<shift" and ">shift".
std::string Render(const std::vector<KeyEvent>& events) {
  std::string out;
  auto add = [&](const std::string& token) {
    if (!out.empty()) out += ' ';
    out += token;
  };
  for (std::size_t i = 0; i < events.size(); ++i) {
    const KeyEvent& e = events[i];
    const bool tap = !e.up && i + 1 < events.size() && events[i + 1].up &&
                     events[i + 1].kind == e.kind && events[i + 1].code == e.code;
    if (tap) {
      add(e.kind == KeyEvent::Kind::Key ? "{" + KeyWord(e.code) + "}" : Utf8Of(e.code));
      ++i;
    } else {
      add((e.up ? ">" : "<") + std::string(e.kind == KeyEvent::Kind::Key ? "" : "'") +
          (e.kind == KeyEvent::Kind::Key ? KeyWord(e.code) : Utf8Of(e.code)));
    }
  }
  return out;
}

std::string Parsed(const std::string& text) {
  const auto events = ParseSendKeys(text);
  return events ? Render(*events) : "<invalid>";
}

struct Case {
  const char* text;
  const char* keys;
};

TEST(SendKeysTest, TextAndSymbolsBecomeTheirKeystrokes) {
  const Case cases[] = {
      {"abc", "a b c"},
      {"Hello 你好", "H e l l o   你 好"},
      {"a~b", "a {13} b"},
      {"+a", "<shift {65} >shift"},
      {"^c", "<ctrl {67} >ctrl"},
      {"%f", "<alt {70} >alt"},
      {"^%{DEL}", "<ctrl <alt {46} >alt >ctrl"},
      {"+ab", "<shift {65} >shift b"},
      {"+(ab)c", "<shift {65} {66} >shift c"},
      {"^(+(x))", "<ctrl <shift {88} >shift >ctrl"},
      {"(ab)", "a b"},
      {"^1", "<ctrl {49} >ctrl"},
      {"^;", "<ctrl ; >ctrl"},
      {"{+}{^}{%}{~}{(}{)}", "+ ^ % ~ ( )"},
      {"{{}x{}}", "{ x }"},
      {"[a]", "[ a ]"},
      {"{[}{]}", "[ ]"},
      {"{ENTER}{tab}{Esc}{BS}{F1}{f12}{F16}", "{13} {9} {27} {8} {112} {123} {127}"},
      {"{LEFT 3}", "{37} {37} {37}"},
      {"{x 2}{好 2}", "x x 好 好"},
      {"{a 0}b", "b"},
      {"{ }", " "},
      {"a\r\nb\tc", "a {13} b {9} c"},
      {"😀", "😀"},
      {"", ""},
      // Bytes that are no character are typed as U+FFFD, one per byte, never as a surrogate,
      // an overlong form or a value beyond U+10FFFF.
      {"a\xED\xA0\x80", "a \uFFFD \uFFFD \uFFFD"},
      {"\xC0\xAF", "\uFFFD \uFFFD"},
      {"\xF4\x90\x80\x80", "\uFFFD \uFFFD \uFFFD \uFFFD"},
      {"\xE6\xA1", "\uFFFD \uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parsed(c.text), c.keys) << "text: " << c.text;
  // The rendering above cannot show a lone surrogate; the event itself must not carry one.
  const auto surrogate = ParseSendKeys("\xED\xA0\x80");
  ASSERT_TRUE(surrogate.has_value());
  ASSERT_FALSE(surrogate->empty());
  EXPECT_EQ(surrogate->front().code, 0xFFFDu);
}

TEST(SendKeysTest, AModifierWithoutAKeyIsPressedAndReleased) {
  EXPECT_EQ(Parsed("a+"), "a {shift}");
  EXPECT_EQ(Parsed("+()b"), "{shift} b");
}

TEST(SendKeysTest, TextsThatBreakTheNotationTypeNothing) {
  for (const char* text : {"{",
                           "a{b",
                           "}",
                           "a}b",
                           "{}",
                           "{}x",
                           "(",
                           "a(b",
                           ")",
                           "ab)",
                           "((a)",
                           "{NOSUCHKEY}",
                           "{F0}",
                           "{F17}",
                           "{LEFT x}",
                           "{LEFT -1}",
                           "{LEFT 99999999}",
                           "++a",
                           "^(^a)",
                           "{ab 2 3}"}) {
    EXPECT_EQ(Parsed(text), "<invalid>") << "text: " << text;
  }
}

TEST(SendKeysTest, EveryPressIsReleasedSoNoKeyStaysDown) {
  for (const char* text : {"+(abc)^x%(+y)", "{LEFT 5}^+%{F4}", "a+", "%(^(+(k)))z"}) {
    const auto events = ParseSendKeys(text);
    ASSERT_TRUE(events) << text;
    std::map<std::pair<int, std::uint32_t>, int> down;
    for (const auto& e : *events) {
      auto& n = down[{static_cast<int>(e.kind), e.code}];
      n += e.up ? -1 : 1;
      EXPECT_GE(n, 0) << text << ": released before pressed";
    }
    for (const auto& [key, n] : down) EXPECT_EQ(n, 0) << text << ": code " << key.second;
  }
}

}  // namespace
}  // namespace zevo
