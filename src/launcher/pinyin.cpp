#include "launcher/pinyin.h"

#include <algorithm>
#include <iterator>

namespace zevo {
namespace {
#include "launcher/pinyin_table.inc"
}  // namespace

PinyinReadingList PinyinReadingsOf(char32_t c) {
  if (c > 0xFFFF) return {};
  const auto* found = std::lower_bound(std::begin(kPinyinChars), std::end(kPinyinChars), c);
  if (found == std::end(kPinyinChars) || *found != c) return {};
  const auto i = static_cast<std::size_t>(found - std::begin(kPinyinChars));
  return PinyinReadingList(kPinyinReadings + kPinyinFirst[i],
                           kPinyinReadings + kPinyinFirst[i + 1]);
}

std::string_view PinyinSyllable(std::uint16_t index) { return kPinyinSyllables[index]; }

std::size_t PinyinCharacterCount() { return std::size(kPinyinChars); }

}  // namespace zevo
