#pragma once
// Toneless Mandarin readings of the Chinese characters a GB18030 file can hold, for finding
// captions by pinyin. The table is generated (tools/make_pinyin_table.py).
#include <cstdint>
#include <span>
#include <string_view>

namespace zevo {

// Indexes into PinyinSyllable; a character has one reading per index.
using PinyinReadingList = std::span<const std::uint16_t>;

// The readings of a character, the most frequent first (U+884C gives "xing", "hang"); empty for
// a character without one (Latin letters, digits, punctuation, characters outside the table).
PinyinReadingList PinyinReadingsOf(char32_t c);
// The lower-case syllable of a reading index ("v" stands for u-umlaut: "lv", "nve").
std::string_view PinyinSyllable(std::uint16_t index);
// How many characters the table covers.
std::size_t PinyinCharacterCount();

}  // namespace zevo
