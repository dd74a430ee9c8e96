#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "core/units.h"
#include "fakes/settings_file_rig.h"
#include "shell/settings_keys.h"

namespace zevo::testing {
namespace {

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (auto& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

TEST(SettingsKeysTest, CatalogueIsConsistent) {
  std::set<std::string> seen;
  for (std::size_t i = 0; i < kSettingsKeys.size(); ++i) {
    const auto& info = kSettingsKeys[i];
    EXPECT_EQ(static_cast<std::size_t>(info.key), i) << info.name;
    EXPECT_EQ(Folded(info.name), Folded(info.read_name)) << "one key in two spellings";
    EXPECT_TRUE(seen.insert(Folded(info.name)).second) << "duplicate key " << info.name;
  }
  EXPECT_EQ(NameOf(SettingsKey::StatusLine), "path");
  EXPECT_EQ(NameOf(SettingsKey::Proportional), "BAK");
  EXPECT_EQ(NameOf(SettingsKey::VisitDay3), "ZEVO2");
}

// A group takes its section's name; these are the names no group may take.
TEST(SettingsKeysTest, ProgramSectionsMatchAsTheFileMatchesSectionNames) {
  for (const char* name : {"TAVO", "tavo", " Tavo ", "统计", "组名 ", "HOT", "hot", "jh", "JH\t"}) {
    EXPECT_TRUE(IsProgramSection(name)) << name;
  }
  // "check" is a section of the marker file, not of the settings file.
  for (const char* name : {"HOTS", "H OT", "热键", "check", ""}) {
    EXPECT_FALSE(IsProgramSection(name)) << name;
  }
}

TEST(SettingsKeysTest, KeysWrittenInOneCaseAreReadInTheOther) {
  SettingsFileRig rig;
  rig.Put("[tavo]\r\npath=0\r\nBAK=1\r\nr=10\r\n");
  EXPECT_FALSE(rig.settings.NumericTestPasses(SettingsKey::StatusLine, 1));
  EXPECT_EQ(rig.profile.Read("TAVO", "PATH"), "0");
  EXPECT_TRUE(rig.settings.TextIs(SettingsKey::Proportional, "1"));
  EXPECT_EQ(rig.profile.Read("TAVO", "bak"), "1");
  EXPECT_EQ(rig.settings.Whole(SettingsKey::CustomRed), 10);
}

TEST(SettingsKeysTest, AbsentEmptyAndTextValuesPassNumericTestsAndFailTextTests) {
  SettingsFileRig rig;
  rig.Put("[TAVO]\r\nSZ=\r\nTS=on\r\nS=0\r\n");
  for (const auto key :
       {SettingsKey::StatusLine, SettingsKey::NaturalIconSize, SettingsKey::Translucent}) {
    EXPECT_TRUE(rig.settings.NumericTestPasses(key, 1)) << NameOf(key);
    EXPECT_FALSE(rig.settings.TextIs(key, "1")) << NameOf(key);
  }
  EXPECT_FALSE(rig.settings.NumericTestPasses(SettingsKey::StartHidden, 1));
  EXPECT_EQ(rig.settings.WholeOr(SettingsKey::Topmost, 0), 0);
  EXPECT_EQ(rig.fs.writes, 0) << "reading never writes defaults";
}

TEST(UnitsTest, TwipsToPixelsAtCommonDpis) {
  struct Case {
    double twips;
    int dpi;
    int pixels;
  };
  for (const Case& c : {Case{1440, 96, 96}, Case{1440, 144, 144}, Case{1440, 192, 192},
                        Case{9165, 96, 611}, Case{5850, 96, 390}, Case{3615, 96, 241},
                        Case{3615, 144, 362}, Case{7, 96, 0}, Case{8, 96, 1}, Case{-8, 96, -1},
                        Case{25, 192, 3}, Case{1e300, 96, 1 << 24}, Case{-1e300, 96, -(1 << 24)}}) {
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels) << c.twips << " at " << c.dpi;
  }
  EXPECT_EQ(TwipsToPixels(std::nan(""), 96), 0);
}

TEST(UnitsTest, PixelsBackToTwips) {
  EXPECT_DOUBLE_EQ(PixelsToTwips(611, 96), 9165);
  EXPECT_DOUBLE_EQ(PixelsToTwips(390, 144), 3900);
  for (const int dpi : {96, 120, 144, 192}) {
    for (const int pixels : {-300, 0, 1, 611}) {
      EXPECT_EQ(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels) << dpi;
    }
  }
}

}  // namespace
}  // namespace zevo::testing
