#include "core/text_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#if __has_include(<iconv.h>) && !defined(_WIN32)
#include <iconv.h>
#define ZEVO_HAVE_ICONV 1
#endif

namespace zevo {
namespace {

std::string Utf8Of(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::string Hex(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 15];
  }
  return out;
}

const std::string kReplacementUtf8 = "\xEF\xBF\xBD";

// Every two-byte code: lead 0x81..0xFE, trail 0x40..0x7E and 0x80..0xFE.
std::vector<std::string> AllTwoByteCodes() {
  std::vector<std::string> codes;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail == 0x7F) continue;
      codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  return codes;
}

TEST(TextEncoding, KnownTextsEncodeToTheirBytesAndBack) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"empty", "", ""},
      {"ascii", "C:\\Tools\\app.exe /q", "C:\\Tools\\app.exe /q"},
      {"gbk chinese", "桌面图标", "\xD7\xC0\xC3\xE6\xCD\xBC\xB1\xEA"},
      {"mixed path", "D:\\游戏\\a.lnk", "D:\\\xD3\xCE\xCF\xB7\\a.lnk"},
      // Code page 936 writes the euro sign as one byte; so do we.
      {"euro", "\xE2\x82\xAC", "\x80"},
      {"outside gbk, bmp", "\xE1\xB8\xBF\xC2\x80", "\xA8\xBC\x81\x30\x81\x30"},  // U+1E3F U+0080
      {"emoji", "😀", "\x94\x39\xFC\x36"},
      {"first supplementary", "\xF0\x90\x80\x80", "\x90\x30\x81\x30"},
      {"last scalar", "\xF4\x8F\xBF\xBF", "\xE3\x32\x9A\x35"},
      {"last bmp", "\xEF\xBF\xBF", "\x84\x31\xA4\x39"},
      {"private use, first edition", "\xEE\x80\x80", "\xAA\xA1"},  // U+E000
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(Utf8ToAnsi(c.utf8)), Hex(c.ansi));
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
  }
}

TEST(TextEncoding, GbkTextSurvivesDecodeAndEncodeByteForByte) {
  // The settings file is written by code page 936 programs too; reading a value and writing it
  // back must not change a single byte of any GBK character.
  std::string all;
  for (const auto& code : AllTwoByteCodes()) {
    const std::string utf8 = AnsiToUtf8(code);
    ASSERT_NE(utf8, kReplacementUtf8) << Hex(code);
    ASSERT_EQ(Hex(Utf8ToAnsi(utf8)), Hex(code));
    all += code;
    all += 'a';
  }
  all += "\x80 tail";
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
  EXPECT_EQ(AnsiToUtf8("\x80"), "\xE2\x82\xAC");
}

TEST(TextEncoding, TwoByteCodesAreOneToOne) {
  std::set<std::string> seen;
  for (const auto& code : AllTwoByteCodes()) {
    EXPECT_TRUE(seen.insert(AnsiToUtf8(code)).second) << Hex(code) << " shares a code point";
  }
}

TEST(TextEncoding, EveryScalarValueRoundTrips) {
  for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
    if (cp >= 0xD800 && cp <= 0xDFFF) continue;
    const std::string utf8 = Utf8Of(cp);
    const std::string ansi = Utf8ToAnsi(utf8);
    ASSERT_TRUE(ansi.size() == 1 || ansi.size() == 2 || ansi.size() == 4);
    ASSERT_EQ(AnsiCharLength(ansi, 0), ansi.size()) << Hex(ansi);
    ASSERT_EQ(AnsiToUtf8(ansi), utf8) << std::hex << "U+" << static_cast<std::uint32_t>(cp);
  }
}

TEST(TextEncoding, PrivateUseCodePointsKeepCodePage936Meaning) {
  struct Case {
    std::string ansi;
    char32_t cp;
  };
  const Case cases[] = {
      // The standard's euro sign; code page 936 reads it as private use and has the euro sign
      // at 0x80.
      {"\xA2\xE3", 0xE76C},
      // Codes code page 936 reads as private use and the current standard keeps there.
      {"\xFE\x51", 0xE816},
      {"\xFE\x91", 0xE855},
      // Codes that moved to real characters; their old private-use code points take the
      // four-byte codes those characters had.
      {"\xA6\xD9", 0xFE10},
      {"\x84\x31\x82\x36", 0xE78D},
      {"\xFE\x59", 0x9FB4},
      {"\x82\x35\x90\x37", 0xE81E},
      {"\xA8\xBC", 0x1E3F},
      {"\x81\x35\xF4\x37", 0xE7C7},
      // Code page 936 reads the byte FF as private use.
      {"\xFF", 0xF8F5},
      // The supplementary ideograph some converters put at FE51 has its own four-byte code.
      {"\x95\x32\x90\x31", 0x20087},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Hex(c.ansi));
    EXPECT_EQ(AnsiToUtf8(c.ansi), Utf8Of(c.cp));
    EXPECT_EQ(Hex(Utf8ToAnsi(Utf8Of(c.cp))), Hex(c.ansi));
  }
  // The standard's own four-byte code for U+E76C still reads as that character.
  EXPECT_EQ(AnsiToUtf8("\x83\x36\xC7\x39"), Utf8Of(0xE76C));
}

TEST(TextEncoding, InvalidAnsiReadsAsCodePage936ReadsIt) {
  // What the platform's profile functions return for these values (measured under Wine): a lead
  // byte takes the byte after it, whatever it is, and an undefined pair is one "?".
  struct Case {
    const char* name;
    std::string ansi;
    std::string utf8;
  };
  const Case cases[] = {
      {"byte FF is code page 936's private use",
       "a\xFF"
       "b",
       "a\xEF\xA3\xB5"
       "b"},
      {"lead at end", "ab\x81", "ab?"},
      {"lead takes the ascii after it", "\x81 x", "?x"},
      {"lead before 7F", "\x81\x7F", "?"},
      {"lead before FF", "\xB0\xFF", "?"},
      {"truncated four-byte", "\x81\x30\x81", "??"},
      {"four-byte with bad fourth byte", "\x81\x30\x81\x41", "?\xE4\xB8\x84"},  // 8141 is 丄
      {"unassigned four-byte between planes",
       "\x84\x31\xA5\x30"
       "x",
       "??x"},
      {"beyond U+10FFFF", "\xE3\x32\x9A\x36", "??"},
      {"largest four-byte", "\xFE\x39\xFE\x39", "??"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AnsiToUtf8(c.ansi), c.utf8);
  }
  // The byte FF is written back as it was read.
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8("a\xFF")), "a\xFF");
}

TEST(TextEncoding, InvalidUtf8BecomesQuestionMarks) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"stray continuation",
       "a\x80"
       "b",
       "a?b"},
      {"byte FF", "\xFF", "?"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"overlong three-byte", "\xE0\x80\xAF", "???"},
      {"truncated at end", "x\xE6\xA1", "x?"},
      {"truncated before ascii",
       "\xE6\xA1"
       "A",
       "?A"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"valid after invalid", "\xFE桌", "?\xD7\xC0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf8ToAnsi(c.utf8), c.ansi);
  }
}

TEST(TextEncoding, AnsiCharLengthStepsOverMultiByteCharacters) {
  // a, 桌, U+0080 (four bytes), 丂 with an ASCII-letter trail, a lead with a blank (one "?"),
  // a lone 0x80, FF, and a truncated two-byte character at the end.
  const std::string text =
      "a"
      "\xD7\xC0"
      "\x81\x30\x81\x30"
      "\x81\x41"
      "\x81 "
      "\x80"
      "\xFF"
      "\xB0";
  std::vector<std::size_t> lengths;
  for (std::size_t pos = 0; pos < text.size(); pos += lengths.back()) {
    lengths.push_back(AnsiCharLength(text, pos));
  }
  EXPECT_EQ(lengths, (std::vector<std::size_t>{1, 2, 4, 2, 2, 1, 1, 1}));
  EXPECT_EQ(AnsiCharLength(text, text.size()), 1u);
  EXPECT_EQ(AnsiCharLength("", 0), 1u);
  // A four-byte code cut short, or naming no code point, is two pairs.
  EXPECT_EQ(AnsiCharLength("\x81\x30\x81", 0), 2u);
  EXPECT_EQ(AnsiCharLength("\xFE\x39\xFE\x39", 0), 2u);
  EXPECT_EQ(AnsiCharLength("\x81\x30\x81\x30", 1), 1u);
}

TEST(TextEncoding, AnsiCharLengthCutsWhereTheDecoderDoes) {
  // The settings engine cuts values at character boundaries found by AnsiCharLength; a cut must
  // never change how the bytes before it read. Over arbitrary bytes, decoding the whole equals
  // decoding the units one by one. Bytes are drawn mostly from the ranges that build codes.
  std::uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return state >> 16;
  };
  const unsigned char kInteresting[] = {0x00, 0x30, 0x35, 0x39, 0x40, 0x41, 0x7E, 0x7F,
                                        0x80, 0x81, 0x84, 0x90, 0xA1, 0xE3, 0xFE, 0xFF};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const unsigned length = next() % 12;
    for (unsigned i = 0; i < length; ++i) {
      bytes += static_cast<char>(next() % 2 ? kInteresting[next() % 16] : next() % 256);
    }
    std::string by_units;
    for (std::size_t pos = 0; pos < bytes.size();) {
      const std::size_t unit = AnsiCharLength(bytes, pos);
      ASSERT_TRUE(unit == 1 || unit == 2 || unit == 4);
      ASSERT_LE(pos + unit, bytes.size()) << Hex(bytes);
      by_units += AnsiToUtf8(std::string_view(bytes).substr(pos, unit));
      pos += unit;
    }
    ASSERT_EQ(by_units, AnsiToUtf8(bytes)) << Hex(bytes);
  }
}

TEST(TextEncoding, Utf16RoundTripsAndReplacesUnpairedSurrogates) {
  EXPECT_EQ(Utf8ToUtf16("a桌😀"), u"a桌😀");
  EXPECT_EQ(Utf16ToUtf8(u"a桌😀"), "a桌😀");
  EXPECT_EQ(Utf8ToUtf16(""), u"");

  const std::string r = kReplacementUtf8;
  struct Case {
    const char* name;
    std::u16string utf16;
    std::string utf8;
  };
  const Case cases[] = {
      {"lone high", std::u16string{0xD83D, u'a'}, r + "a"},
      {"lone low", std::u16string{u'a', 0xDE00}, "a" + r},
      {"high at end", std::u16string{u'x', 0xD83D}, "x" + r},
      {"reversed pair", std::u16string{0xDE00, 0xD83D}, r + r},
      {"two highs then low", std::u16string{0xD83D, 0xD83D, 0xDE00}, r + "😀"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
  }
  EXPECT_EQ(Utf8ToUtf16("a\xFF"
                        "b\xE6\xA1"),
            (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD}));
}

#ifdef ZEVO_HAVE_ICONV

class Iconv {
 public:
  Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  std::optional<std::string> operator()(std::string_view in) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string input(in);
    char out[64];
    char* in_ptr = input.data();
    std::size_t in_left = input.size();
    char* out_ptr = out;
    std::size_t out_left = sizeof out;
    if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
        in_left != 0) {
      return std::nullopt;
    }
    return std::string(out, sizeof out - out_left);
  }

 private:
  iconv_t cd_;
};

// Where we knowingly part from glibc: the euro sign and U+F8F5 are written as code page 936
// writes them, and the private-use code points glibc cannot encode (or reads differently) follow
// code page 936 and the current edition of the standard. PrivateUseCodePointsKeepCodePage936Meaning
// pins them.
bool PartsFromGlibc(char32_t cp) {
  static const std::set<char32_t> kCodePoints = {
      0x20AC, 0xF8F5,  0xE76C,  0xE816,  0xE817,  0xE818,  0xE831,  0xE83B,
      0xE855, 0x20087, 0x20089, 0x200CC, 0x215D7, 0x2298F, 0x241FE,
  };
  return kCodePoints.count(cp) != 0 || (cp >= 0xE78D && cp <= 0xE796) || cp == 0xE81E ||
         cp == 0xE826 || cp == 0xE82B || cp == 0xE82C || cp == 0xE832 || cp == 0xE843 ||
         cp == 0xE854 || cp == 0xE864;
}

TEST(TextEncodingOracle, EncodingAgreesWithGlibcForEveryBmpAndSampledSupplementaryValue) {
  Iconv to_gb("GB18030", "UTF-8");
  ASSERT_TRUE(to_gb.ok()) << "glibc has no GB18030 converter";
  std::vector<char32_t> code_points;
  for (char32_t cp = 0; cp <= 0xFFFF; ++cp) {
    if (cp < 0xD800 || cp > 0xDFFF) code_points.push_back(cp);
  }
  for (char32_t cp = 0x10000; cp <= 0x10FFFF; cp += 97) code_points.push_back(cp);
  for (char32_t cp : {0x1F600, 0x20000, 0x2A6DF, 0x10FFFF}) code_points.push_back(cp);

  int compared = 0;
  for (const char32_t cp : code_points) {
    if (PartsFromGlibc(cp)) continue;
    const std::string utf8 = Utf8Of(cp);
    const auto expected = to_gb(utf8);
    ASSERT_TRUE(expected) << "glibc cannot encode U+" << std::hex << static_cast<std::uint32_t>(cp);
    ASSERT_EQ(Hex(Utf8ToAnsi(utf8)), Hex(*expected))
        << "U+" << std::hex << static_cast<std::uint32_t>(cp);
    ++compared;
  }
  EXPECT_GT(compared, 63000);
}

TEST(TextEncodingOracle, DecodingAgreesWithGlibcForEveryTwoByteAndBmpFourByteCode) {
  Iconv from_gb("UTF-8", "GB18030");
  ASSERT_TRUE(from_gb.ok());
  for (const auto& code : AllTwoByteCodes()) {
    const std::string mine = AnsiToUtf8(code);
    const auto theirs = from_gb(code);
    ASSERT_TRUE(theirs) << Hex(code);
    if (mine != *theirs) {
      // Only the codes glibc reads as supplementary ideographs, and the euro cell, may differ.
      const std::set<std::string> kKeptPrivateUse = {"\xFE\x51", "\xFE\x52", "\xFE\x53", "\xFE\x6C",
                                                     "\xFE\x76", "\xFE\x91", "\xA2\xE3"};
      EXPECT_TRUE(kKeptPrivateUse.count(code))
          << Hex(code) << ": mine " << Hex(mine) << ", glibc " << Hex(*theirs);
      continue;
    }
    ASSERT_EQ(mine, *theirs) << Hex(code);
  }
  for (std::uint32_t linear = 0; linear < 39420; ++linear) {
    std::uint32_t rest = linear;
    std::string code(4, '\0');
    code[3] = static_cast<char>(0x30 + rest % 10);
    rest /= 10;
    code[2] = static_cast<char>(0x81 + rest % 126);
    rest /= 126;
    code[1] = static_cast<char>(0x30 + rest % 10);
    code[0] = static_cast<char>(0x81 + rest / 10);
    const std::string mine = AnsiToUtf8(code);
    const auto theirs = from_gb(code);
    if (!theirs) {
      // glibc left the four-byte codes of the moved characters unassigned; they belong to the
      // old private-use code points, which must be in the pinned set.
      ASSERT_EQ(mine.size(), 3u) << Hex(code);
      const char32_t cp = ((mine[0] & 0x0F) << 12) | ((mine[1] & 0x3F) << 6) | (mine[2] & 0x3F);
      EXPECT_TRUE(PartsFromGlibc(cp)) << Hex(code);
      continue;
    }
    ASSERT_EQ(mine, *theirs) << Hex(code);
  }
}

#endif  // ZEVO_HAVE_ICONV

}  // namespace
}  // namespace zevo
