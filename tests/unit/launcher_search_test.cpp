// Type-to-find: the pinyin table, how one caption matches, and the order of the results.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "launcher/icon_search.h"
#include "launcher/pinyin.h"

namespace zevo {
namespace {

std::vector<std::string> Readings(char32_t c) {
  std::vector<std::string> out;
  for (auto r : PinyinReadingsOf(c)) out.emplace_back(PinyinSyllable(r));
  return out;
}

TEST(PinyinTable, GivesEveryReadingOfACharacterAndNoneToOthers) {
  EXPECT_EQ(Readings(U'记'), std::vector<std::string>{"ji"});
  EXPECT_EQ(Readings(U'行'), (std::vector<std::string>{"xing", "hang"}));
  const auto zhang = Readings(U'长');
  EXPECT_NE(std::find(zhang.begin(), zhang.end(), "chang"), zhang.end());
  EXPECT_NE(std::find(zhang.begin(), zhang.end(), "zhang"), zhang.end());
  EXPECT_EQ(Readings(U'绿'), std::vector<std::string>{"lv"});
  EXPECT_EQ(Readings(U'〇'), std::vector<std::string>{"ling"});
  // Traditional forms are in the two-byte range as well.
  EXPECT_EQ(Readings(U'記'), std::vector<std::string>{"ji"});
  EXPECT_TRUE(Readings(U'a').empty());
  EXPECT_TRUE(Readings(U'7').empty());
  EXPECT_TRUE(Readings(U'，').empty());
  EXPECT_TRUE(Readings(0x20000).empty());  // beyond the two-byte codes
  EXPECT_TRUE(Readings(0xFFFF).empty());
  EXPECT_GT(PinyinCharacterCount(), 20000u);
}

struct MatchCase {
  const char* query;
  const char* caption;
  const char* target;
  std::optional<SearchRank> rank;
};

TEST(IconSearchMatch, TableOfCases) {
  using R = SearchRank;
  const char* np = "C:\\Windows\\notepad.exe";
  const MatchCase cases[] = {
      // Chinese text
      {"记事本", "记事本", np, R::ExactCaption},
      {"记事", "记事本", np, R::CaptionPrefix},
      {"事本", "记事本", np, R::Substring},
      {"本记", "记事本", np, std::nullopt},
      // initials, either case, and fewer than the caption's characters
      {"jsb", "记事本", np, R::InitialsPrefix},
      {"JSB", "记事本", np, R::InitialsPrefix},
      {"js", "记事本", np, R::InitialsPrefix},
      {"sb", "记事本", np, std::nullopt},  // pinyin matches from the caption's start only
      {"jsbx", "记事本", np, std::nullopt},
      // full pinyin, with and without blanks, whole or begun syllables
      {"jishiben", "记事本", np, R::PinyinPrefix},
      {"ji shi ben", "记事本", np, R::PinyinPrefix},
      {"JiShiBen", "记事本", np, R::PinyinPrefix},
      {"jishib", "记事本", np, R::PinyinPrefix},
      {"jishi", "记事本", np, R::PinyinPrefix},
      {"jshiben", "记事本", np, R::PinyinPrefix},
      {"jishibenx", "记事本", np, std::nullopt},
      {"jishiban", "记事本", np, std::nullopt},
      // a syllable that splits two ways: 西安 is "xi" + "an", typed as one run
      {"xian", "西安", "", R::PinyinPrefix},
      {"xa", "西安", "", R::InitialsPrefix},
      // mixtures of characters and pinyin
      {"记shiben", "记事本", np, R::PinyinPrefix},
      {"ji事ben", "记事本", np, R::PinyinPrefix},
      {"j事b", "记事本", np, R::InitialsPrefix},
      {"记shi本", "记事本", np, R::PinyinPrefix},
      // polyphones match by every reading
      {"yinhang", "银行", "", R::PinyinPrefix},
      {"yinxing", "银行", "", R::PinyinPrefix},
      {"xingli", "行李", "", R::PinyinPrefix},
      {"hangli", "行李", "", R::PinyinPrefix},
      {"yh", "银行", "", R::InitialsPrefix},
      {"yx", "银行", "", R::InitialsPrefix},
      {"yq", "银行", "", std::nullopt},
      // u-umlaut typed as v
      {"lvse", "绿色", "", R::PinyinPrefix},
      // Latin captions: case-insensitive text, never pinyin
      {"QQ", "qq", "", R::ExactCaption},
      {"qq音乐", "QQ音乐", "", R::ExactCaption},
      {"qqyy", "QQ音乐", "", R::InitialsPrefix},
      {"qqyinyue", "QQ音乐", "", R::PinyinPrefix},
      {"studio", "Visual Studio Code", "", R::Substring},
      {"visual studio", "Visual Studio Code", "", R::CaptionPrefix},
      {"visualstudio", "Visual Studio Code", "", R::InitialsPrefix},  // a letter a character
      {"vsc", "Visual Studio Code", "", std::nullopt},  // initials are for Chinese characters
      // digits
      {"2", "工具2", "", R::Substring},
      {"gj2", "工具2", "", R::InitialsPrefix},
      {"gongju2", "工具2", "", R::PinyinPrefix},
      {"7", "7-Zip", "", R::CaptionPrefix},
      {"3", "工具2", "", std::nullopt},
      // the target's file name, when the caption does not match
      {"notepad", "记事本", np, R::FileName},
      {"NOTEPAD.EXE", "记事本", np, R::FileName},
      {"windows", "记事本", np, std::nullopt},  // the folders on the way are no name
      {"tools", "我的工具", "D:\\Tools\\", R::FileName},
      {"note", "notes", np, R::CaptionPrefix},  // the better rank wins
      // what is no query
      {"", "记事本", np, std::nullopt},
      {"   ", "a b", "", std::nullopt},
      {"x", "", "", std::nullopt},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(MatchIcon(c.query, c.caption, c.target), c.rank)
        << "query \"" << c.query << "\" caption \"" << c.caption << "\"";
  }
}

TEST(IconSearchMatch, RanksAreOrderedBestFirst) {
  EXPECT_LT(SearchRank::ExactCaption, SearchRank::CaptionPrefix);
  EXPECT_LT(SearchRank::CaptionPrefix, SearchRank::InitialsPrefix);
  EXPECT_LT(SearchRank::InitialsPrefix, SearchRank::PinyinPrefix);
  EXPECT_LT(SearchRank::PinyinPrefix, SearchRank::Substring);
  EXPECT_LT(SearchRank::Substring, SearchRank::FileName);
}

TEST(IconSearchQuery, DropsControlsAndBrokenBytesAndKeeps64Characters) {
  EXPECT_EQ(SearchQueryText("j\ts\x01"
                            "b\x7f"),
            "jsb");
  EXPECT_EQ(SearchQueryText("\xC2\x85记"), "记");  // a C1 control
  EXPECT_EQ(SearchQueryText("a\xFF\xC0z"), "az");
  EXPECT_EQ(SearchQueryText("\xED\xA0\x80x"), "x");  // a surrogate written as UTF-8
  EXPECT_EQ(SearchQueryText("😀记"), "😀记");          // four bytes kept whole
  std::string long_query;
  for (int i = 0; i < 1000; ++i) long_query += "记";
  const std::string kept = SearchQueryText(long_query);
  EXPECT_EQ(kept.size(), 64u * 3u);
  std::string emoji;
  for (int i = 0; i < 100; ++i) emoji += "😀";
  EXPECT_EQ(SearchQueryText(emoji).size(), 64u * 4u);
  // A long query is matched as its first 64 characters.
  std::string caption;
  for (int i = 0; i < 64; ++i) caption += "a";
  EXPECT_EQ(MatchIcon(std::string(1000, 'a'), caption, ""), SearchRank::ExactCaption);
  EXPECT_EQ(MatchIcon(std::string(1000, 'j'), std::string(200, 'j'), ""),
            SearchRank::CaptionPrefix);
}

TEST(IconSearchQuery, StrangeTextInQueryOrCaptionMatchesWithoutHarm) {
  EXPECT_EQ(MatchIcon("😀", "😀表情", ""), SearchRank::CaptionPrefix);
  EXPECT_EQ(MatchIcon("😀bq", "😀表情", ""), SearchRank::InitialsPrefix);
  EXPECT_EQ(MatchIcon("jsb\x01", "记事本", ""), SearchRank::InitialsPrefix);
  EXPECT_EQ(MatchIcon("\xED\xA0\x80", "记事本", ""), std::nullopt);
  EXPECT_EQ(MatchIcon("bq", "\xFF表情", ""), std::nullopt);  // broken byte is a character
  std::string many_chinese;
  for (int i = 0; i < 300; ++i) many_chinese += "行";
  std::string typed;
  for (int i = 0; i < 30; ++i) typed += "xh";
  EXPECT_EQ(MatchIcon(typed, many_chinese, ""), SearchRank::InitialsPrefix);
  EXPECT_EQ(MatchIcon(typed + "q", many_chinese, ""), std::nullopt);
}

TEST(IconSearchIndex, OrdersByRankThenCurrentGroupThenGroupThenRecord) {
  const std::vector<SearchRecord> records = {
      {1, 5, "记事本", "C:\\Windows\\notepad.exe"},
      {1, 2, "我的记事本", ""},
      {2, 1, "记事本", ""},
      {2, 9, "记事本2", ""},
      {3, 4, "计算器", ""},
      {3, 1, "记事本", ""},
      {4, 1, "画图", "C:\\Windows\\mspaint.exe"},
      {4, 2, "编辑器", "C:\\Tools\\jsbeautify.exe"},
  };
  const IconSearchIndex index(records);
  EXPECT_EQ(index.size(), records.size());
  using R = SearchRank;
  EXPECT_EQ(index.Find("记事本", 3), (std::vector<SearchMatch>{{3, 1, R::ExactCaption},
                                                               {1, 5, R::ExactCaption},
                                                               {2, 1, R::ExactCaption},
                                                               {2, 9, R::CaptionPrefix},
                                                               {1, 2, R::Substring}}));
  EXPECT_EQ(index.Find("jsb", 2), (std::vector<SearchMatch>{{2, 1, R::InitialsPrefix},
                                                            {2, 9, R::InitialsPrefix},
                                                            {1, 5, R::InitialsPrefix},
                                                            {3, 1, R::InitialsPrefix},
                                                            {4, 2, R::FileName}}));
  // 计算器 (ji suan qi) and 记事本 (ji shi ben) share the first syllable.
  EXPECT_EQ(index.Find("jis", 1), (std::vector<SearchMatch>{{1, 5, R::PinyinPrefix},
                                                            {2, 1, R::PinyinPrefix},
                                                            {2, 9, R::PinyinPrefix},
                                                            {3, 1, R::PinyinPrefix},
                                                            {3, 4, R::PinyinPrefix}}));
  EXPECT_EQ(index.Find("mspaint", 1), (std::vector<SearchMatch>{{4, 1, R::FileName}}));
  EXPECT_TRUE(index.Find("没有这个", 1).empty());
  EXPECT_TRUE(index.Find("", 1).empty());
  EXPECT_TRUE(IconSearchIndex().Find("jsb", 1).empty());
}

}  // namespace
}  // namespace zevo
