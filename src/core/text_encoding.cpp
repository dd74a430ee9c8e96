#include "core/text_encoding.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

namespace zevo {
namespace {

struct GbFourByteRun {
  std::uint16_t linear;
  std::uint16_t code_point;
};

struct GbMovedCodePoint {
  std::uint16_t now;
  std::uint16_t before;
};

#include "core/gb18030_table.inc"

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kEuro = 0x20AC;
// Code page 936 reads the byte 0xFF as this private-use code point and writes it back as 0xFF.
constexpr char32_t kCodePage936Ff = 0xF8F5;
constexpr char32_t kInvalid = 0xFFFFFFFF;

constexpr bool InRange(unsigned char b, unsigned char low, unsigned char high) {
  return b >= low && b <= high;
}
constexpr bool IsLead(unsigned char b) { return InRange(b, 0x81, 0xFE); }
constexpr bool IsTwoByteTrail(unsigned char b) {
  return InRange(b, 0x40, 0x7E) || InRange(b, 0x80, 0xFE);
}
constexpr bool IsDigitByte(unsigned char b) { return InRange(b, 0x30, 0x39); }

unsigned char ByteAt(std::string_view s, std::size_t pos) {
  return static_cast<unsigned char>(s[pos]);
}

constexpr std::uint32_t kBmpFourByteCount = 39420;           // 0x81308130 .. 0x8431A439
constexpr std::uint32_t kSupplementaryFirstLinear = 189000;  // 0x90308130 is U+10000
constexpr std::uint32_t kSupplementaryLastLinear = kSupplementaryFirstLinear + 0x10FFFF - 0x10000;

// The position of a four-byte code among all of them; the bytes must be well-formed.
std::uint32_t FourByteLinear(std::string_view s, std::size_t pos) {
  const std::uint32_t high = (ByteAt(s, pos) - 0x81u) * 10u + (ByteAt(s, pos + 1) - 0x30u);
  const std::uint32_t low = (ByteAt(s, pos + 2) - 0x81u) * 10u + (ByteAt(s, pos + 3) - 0x30u);
  return high * 1260u + low;
}

bool IsAssignedFourByteLinear(std::uint32_t linear) {
  return linear < kBmpFourByteCount ||
         (linear >= kSupplementaryFirstLinear && linear <= kSupplementaryLastLinear);
}

// Bytes that form one unit. Code page 936 reads a lead byte and whatever byte follows it as one
// unit, a character or "?"; the four-byte codes it does not know are ours only where they name
// a code point, and otherwise read as its two "?" pairs would.
std::size_t GbUnitLength(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 1;
  const unsigned char lead = ByteAt(s, pos);
  if (!IsLead(lead) || pos + 1 >= s.size()) return 1;
  if (IsDigitByte(ByteAt(s, pos + 1)) && pos + 3 < s.size() && IsLead(ByteAt(s, pos + 2)) &&
      IsDigitByte(ByteAt(s, pos + 3)) && IsAssignedFourByteLinear(FourByteLinear(s, pos))) {
    return 4;
  }
  return 2;
}

const GbMovedCodePoint* FindMovedByNow(char32_t cp) {
  for (const auto& moved : kGbMovedCodePoints) {
    if (moved.now == cp) return &moved;
  }
  return nullptr;
}

const GbMovedCodePoint* FindMovedByBefore(char32_t cp) {
  for (const auto& moved : kGbMovedCodePoints) {
    if (moved.before == cp) return &moved;
  }
  return nullptr;
}

char32_t BmpOfFourByteLinear(std::uint32_t linear) {
  const auto* run = std::upper_bound(
      std::begin(kGbFourByteRanges), std::end(kGbFourByteRanges), linear,
      [](std::uint32_t value, const GbFourByteRun& r) { return value < r.linear; });
  --run;  // the first run starts at 0, so there is always one at or below `linear`
  const char32_t cp = run->code_point + (linear - run->linear);
  // The code point that moved to a two-byte code left its four-byte code to its old one.
  if (const auto* moved = FindMovedByNow(cp)) return moved->before;
  return cp;
}

// Only for BMP code points that have no two-byte code.
std::uint32_t FourByteLinearOfBmp(char32_t cp) {
  if (const auto* moved = FindMovedByBefore(cp)) cp = moved->now;
  const auto* run =
      std::upper_bound(std::begin(kGbFourByteRanges), std::end(kGbFourByteRanges), cp,
                       [](char32_t value, const GbFourByteRun& r) { return value < r.code_point; });
  --run;
  return run->linear + (cp - run->code_point);
}

// BMP code point -> two-byte code, 0 where there is none.
const std::array<std::uint16_t, 0x10000>& TwoByteCodes() {
  static const auto table = [] {
    auto codes = std::make_unique<std::array<std::uint16_t, 0x10000>>();
    codes->fill(0);
    std::size_t index = 0;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
      for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
        if (trail == 0x7F) continue;
        (*codes)[kGbTwoByte[index++]] = static_cast<std::uint16_t>((lead << 8) | trail);
      }
    }
    return codes;
  }();
  return *table;
}

// The writers below store through a cursor into a buffer sized for the worst case up front:
// a per-byte append with its capacity check was most of the cost of converting a value.

void PutFourByte(std::uint32_t linear, char*& out) {
  out[3] = static_cast<char>(0x30 + linear % 10);
  linear /= 10;
  out[2] = static_cast<char>(0x81 + linear % 126);
  linear /= 126;
  out[1] = static_cast<char>(0x30 + linear % 10);
  out[0] = static_cast<char>(0x81 + linear / 10);
  out += 4;
}

using TwoByteTable = std::array<std::uint16_t, 0x10000>;

// At most 4 bytes.
void PutGb(char32_t cp, const TwoByteTable& two_byte_codes, char*& out) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp == kEuro) {
    // Code page 936 stores the euro sign as the single byte 0x80, and so does every ANSI
    // program on a Chinese system. The standard's A2E3 stays code page 936's U+E76C (see the
    // table generator), so both bytes round-trip.
    *out++ = '\x80';
  } else if (cp == kCodePage936Ff) {
    *out++ = '\xFF';
  } else if (cp > 0xFFFF) {
    PutFourByte(kSupplementaryFirstLinear + (cp - 0x10000), out);
  } else if (const std::uint16_t code = two_byte_codes[cp]) {
    *out++ = static_cast<char>(code >> 8);
    *out++ = static_cast<char>(code & 0xFF);
  } else {
    PutFourByte(FourByteLinearOfBmp(cp), out);
  }
}

// Decodes the GB18030 unit at pos; advances pos past it. A unit that is no character reads as
// "?", as code page 936's profile and conversion functions read it.
char32_t DecodeGb(std::string_view s, std::size_t& pos) {
  const unsigned char lead = ByteAt(s, pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  if (lead == 0x80) {
    ++pos;
    return kEuro;
  }
  if (lead == 0xFF) {
    ++pos;
    return kCodePage936Ff;
  }
  const std::size_t length = GbUnitLength(s, pos);
  if (length == 2) {
    const unsigned char trail = ByteAt(s, pos + 1);
    pos += 2;
    if (!IsTwoByteTrail(trail)) return '?';
    const unsigned column = trail < 0x7F ? trail - 0x40u : trail - 0x41u;
    return kGbTwoByte[(lead - 0x81u) * 190u + column];
  }
  if (length == 1) {
    ++pos;
    return '?';
  }
  const std::uint32_t linear = FourByteLinear(s, pos);
  pos += 4;
  if (linear < kBmpFourByteCount) return BmpOfFourByteLinear(linear);
  return 0x10000 + (linear - kSupplementaryFirstLinear);
}

constexpr bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// Decodes the UTF-8 scalar value at pos and advances pos. An ill-formed sequence yields
// kInvalid once for its longest valid-looking prefix (at least one byte), as Unicode recommends.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos) {
  const unsigned char b0 = ByteAt(s, pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  std::size_t need = 0;
  char32_t cp = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (InRange(b0, 0xC2, 0xDF)) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (InRange(b0, 0xE0, 0xEF)) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) low = 0xA0;   // overlong
    if (b0 == 0xED) high = 0x9F;  // surrogates
  } else if (InRange(b0, 0xF0, 0xF4)) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) low = 0x90;   // overlong
    if (b0 == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    ++pos;
    return kInvalid;
  }
  ++pos;
  for (std::size_t i = 0; i < need; ++i) {
    if (pos >= s.size()) return kInvalid;
    const unsigned char b = ByteAt(s, pos);
    if (i == 0 ? !InRange(b, low, high) : !IsContinuation(b)) return kInvalid;
    cp = (cp << 6) | (b & 0x3F);
    ++pos;
  }
  return cp;
}

// At most 4 bytes.
void PutUtf8(char32_t cp, char*& out) {
  if (cp < 0x80) {
    *out++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *out++ = static_cast<char>(0xC0 | (cp >> 6));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (cp >> 12));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (cp >> 18));
    *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string Utf8ToAnsi(std::string_view utf8) {
  // Each UTF-8 unit of n bytes becomes at most 2n bytes (U+0080, two bytes, takes four).
  std::string out(utf8.size() * 2, '\0');
  char* cursor = out.data();
  const auto& two_byte_codes = TwoByteCodes();
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (ByteAt(utf8, pos) < 0x80) {
      *cursor++ = utf8[pos++];
      continue;
    }
    const char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalid) {
      *cursor++ = '?';
    } else {
      PutGb(cp, two_byte_codes, cursor);
    }
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

std::string AnsiToUtf8(std::string_view ansi) {
  // A single byte can become three (0x80 or 0xFF); longer units never grow more.
  std::string out(ansi.size() * 3, '\0');
  char* cursor = out.data();
  for (std::size_t pos = 0; pos < ansi.size();) PutUtf8(DecodeGb(ansi, pos), cursor);
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

std::size_t AnsiCharLength(std::string_view bytes, std::size_t pos) {
  return GbUnitLength(bytes, pos);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    char32_t cp = DecodeUtf8(utf8, pos);
    if (cp == kInvalid) cp = kReplacement;
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = DecodeUtf8(utf8, pos);
    out += cp == kInvalid ? kReplacement : cp;
  }
  return out;
}

std::string CodePointsToUtf8(std::u32string_view code_points) {
  std::string out(code_points.size() * 4, '\0');
  char* cursor = out.data();
  for (char32_t cp : code_points) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
    PutUtf8(cp, cursor);
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out(utf16.size() * 3, '\0');  // a surrogate pair (two units) takes four bytes
  char* cursor = out.data();
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    PutUtf8(cp, cursor);
  }
  out.resize(static_cast<std::size_t>(cursor - out.data()));
  return out;
}

}  // namespace zevo
