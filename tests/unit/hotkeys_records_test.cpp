#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fakes/settings_file_rig.h"
#include "hotkeys/hotkey_records.h"

namespace zevo {
namespace {

using testing::SettingsFileRig;

TEST(HotkeyRecordsTest, KeysAreTheNumberFollowedByTheFieldLetter) {
  EXPECT_EQ(HotkeyKey(12, HotkeyField::ModifierName), "12m");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::KeyCode), "3c");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::Target), "3p");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::Title), "3v");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::WebFlag), "3e");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::DisplayText), "3n");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::EndProcessFlag), "3b");
  EXPECT_EQ(HotkeyKey(3, HotkeyField::PasteTextFlag), "3a");
}

TEST(HotkeyRecordsTest, FieldsAndCountAreReadWhateverTheLetterCase) {
  SettingsFileRig rig;
  rig.Put("[hot]\nAll=2\n12M=Ctrl\nm12=wrong\n");
  EXPECT_EQ(HotkeyCount(rig.profile), 2);
  EXPECT_EQ(ReadHotkeyField(rig.profile, 12, HotkeyField::ModifierName), "Ctrl");
}

TEST(HotkeyRecordsTest, CountIsAWholeNumberWithinWhatCanBeRegistered) {
  struct Case {
    const char* value;
    int count;
  };
  const Case cases[] = {{"", 0},
                        {"abc", 0},
                        {"3", 3},
                        {" 4 ", 4},
                        {"-2", 0},
                        {"2.6", 3},
                        {"1e9", kHighestHotkeyNumber},
                        {"49151", 49151},
                        {"49152", 49151},
                        {"99999999999", 0}};
  for (const auto& c : cases) {
    SettingsFileRig rig;
    rig.Put(std::string("[HOT]\nALL=") + c.value + "\n");
    EXPECT_EQ(HotkeyCount(rig.profile), c.count) << "ALL=" << c.value;
  }
  SettingsFileRig none;
  EXPECT_EQ(HotkeyCount(none.profile), 0);
}

TEST(HotkeyRecordsTest, KindIsDecidedInTheFixedOrder) {
  struct Case {
    HotkeyRecordFlags record;
    HotkeyKind kind;
  };
  const Case cases[] = {
      {{"notepad.exe", "1", "1", "1"}, HotkeyKind::WebAddress},
      {{">", "", "1", "1"}, HotkeyKind::EarlyFunction},  // a paste text ">" raises the volume
      {{")", "", "", "1"}, HotkeyKind::EarlyFunction},
      {{"?", "", "1", ""}, HotkeyKind::EndProcess},  // "?" is tested after the flags
      {{"notepad", "", "1", "1"}, HotkeyKind::EndProcess},
      {{"notepad", "", "yes", ""}, HotkeyKind::Program},  // only "1" ends a process
      {{"#", "", "", "x"}, HotkeyKind::PasteText},        // any non-empty paste flag
      {{"#", "", "", ""}, HotkeyKind::LateFunction},
      {{"((", "", "", ""}, HotkeyKind::LateFunction},
      {{"(((", "", "", ""}, HotkeyKind::Program},
      {{"JY", "", "", ""}, HotkeyKind::Program},  // codes compare exactly
      {{"", "", "", ""}, HotkeyKind::Program},
      {{"C:\\Tools\\app.exe", "", "", ""}, HotkeyKind::Program},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ClassifyHotkey(c.record), c.kind) << "target " << c.record.target;
  }
}

TEST(HotkeyRecordsTest, TheTwentyFourFunctionsHaveTheirCodesAndGroups) {
  std::set<std::string_view> before, after;
  for (std::size_t i = 0; i < kSystemFunctions.size(); ++i) {
    const auto& entry = kSystemFunctions[i];
    EXPECT_EQ(static_cast<std::size_t>(entry.function), i);
    if (entry.code.empty()) continue;
    (entry.before_flags ? before : after).insert(entry.code);
    EXPECT_EQ(FunctionForCode(entry.code, entry.before_flags), entry.function);
    EXPECT_FALSE(FunctionForCode(entry.code, !entry.before_flags));
  }
  EXPECT_EQ(before,
            (std::set<std::string_view>{">", "<", "jy", ")", "[", "]", "\\", "/", ",", "."}));
  EXPECT_EQ(after, (std::set<std::string_view>{"#", "%", "(", "?", "!", "~", "$", "^", "*", "@",
                                               "((", "&"}));
  EXPECT_TRUE(SystemFunctionAt(SystemFunction::EndProcess).code.empty());
  EXPECT_TRUE(SystemFunctionAt(SystemFunction::PasteText).code.empty());
}

TEST(HotkeyRecordsTest, ListEntriesAndTitlesKeepTheirTwoDifferences) {
  for (const auto& entry : kSystemFunctions) {
    if (entry.function == SystemFunction::Mute) {
      EXPECT_EQ(entry.list_entry, "静音*");
      EXPECT_EQ(entry.title, "静音");
    } else if (entry.function == SystemFunction::TopmostForeground) {
      EXPECT_EQ(entry.list_entry, "禁/启当前窗口最顶");
      EXPECT_EQ(entry.title, "禁/启 当前窗口最顶");
    } else {
      EXPECT_EQ(entry.list_entry, entry.title);
    }
  }
  EXPECT_EQ(SystemFunctionAt(SystemFunction::VolumeUp).list_entry, "音量+");
  EXPECT_EQ(SystemFunctionAt(SystemFunction::OpenClipboard).list_entry, "以网页打开剪贴板信息");
  EXPECT_EQ(SystemFunctionAt(SystemFunction::SuspendHotkeys).list_entry, "禁用/启用热键");
}

}  // namespace
}  // namespace zevo
