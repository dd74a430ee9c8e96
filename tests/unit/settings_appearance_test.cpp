#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "settings_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Colour kDesignGreen{0, 192, 0};
constexpr int kSunday = 1, kWednesday = 4, kSaturday = 7;

TEST(AppearanceColoursTest, ModesPresetsAndCustomColoursAsTheNumericTestsDecide) {
  struct Case {
    const char* file;
    int weekday;
    Colour expected;
  };
  const Case cases[] = {
      {"color1=1\r\ncolor=4\r\n", kSunday, {136, 205, 235}},
      {"color1=1\r\n", kSunday, {238, 230, 133}},  // every preset runs: 黄 wins
      {"color1=1\r\ncolor=abc\r\n", kSunday, {238, 230, 133}},
      {"color1=1\r\ncolor=7\r\n", kSunday, kDesignGreen},  // no preset of that number
      {"color1=2\r\nr=10\r\ng=20\r\nb=30\r\n", kSunday, {10, 20, 30}},
      {"color1=2\r\nr=10\r\ng=20\r\nb=\r\n", kSunday, kDesignGreen},
      {"color1=2\r\nr=1.5\r\ng=999\r\nb=0\r\n", kSunday, {2, 255, 0}},
      {"color1=2\r\nr=-5\r\ng=1\r\nb=1\r\n", kSunday, kDesignGreen},
      {"color1=0\r\ncolor=2\r\n", kSunday, {238, 230, 133}},
      {"color1=0\r\n", kWednesday, {102, 205, 170}},
      {"color1=0\r\n", kSaturday, {102, 205, 170}},  // Saturday = Wednesday
      {"", kSaturday, {102, 205, 170}},              // every branch: the weekday wins
      {"color1=abc\r\ncolor=2\r\nr=1\r\ng=2\r\nb=3\r\n", 2, {60, 179, 113}},
      {"color1=3\r\ncolor=2\r\n", kSunday, kDesignGreen},
  };
  for (const Case& c : cases) {
    AppearanceRig rig;
    rig.SettingsFile(c.file);
    rig.clock.now.weekday = c.weekday;
    rig.appearance.ApplyColours();
    EXPECT_EQ(rig.look.back, c.expected) << c.file << " weekday " << c.weekday;
    EXPECT_EQ(rig.look.controls, c.expected) << "the controls take the window's colour";
    EXPECT_EQ(rig.look.calls.front(), "let messages run");
  }
}

TEST(AppearanceColoursTest, EveryWeekdayHasItsColour) {
  const Colour expected[] = {{238, 230, 133}, {60, 179, 113}, {236, 169, 184}, {102, 205, 170},
                             {136, 205, 235}, {226, 170, 56}, {102, 205, 170}};
  for (int weekday = 1; weekday <= 7; ++weekday) {
    EXPECT_EQ(WeekdayColour(weekday), expected[weekday - 1]) << weekday;
  }
  EXPECT_EQ(WeekdayColour(0), std::nullopt);
  EXPECT_EQ(PresetColour(0), std::nullopt);
  EXPECT_EQ(PresetColour(7), std::nullopt);
}

TEST(AppearanceTransparencyTest, NothingChangesUntilAWholeOpacityWasStored) {
  struct Case {
    const char* tm;
    int value;
    bool applied;
  };
  for (const Case& c : {Case{nullptr, 128, false}, Case{"abc", 128, false}, Case{"", 128, false},
                        Case{"200", 128, true}, Case{"200", 255, true}, Case{"200", 300, false},
                        Case{"200", -1, false}}) {
    AppearanceRig rig;
    if (c.tm) rig.SettingsFile(std::string("TM=") + c.tm + "\r\n");
    rig.appearance.ApplyTransparency(c.value);
    if (c.applied) {
      EXPECT_THAT(rig.look.calls, ElementsAre("opacity " + std::to_string(c.value)));
    } else {
      EXPECT_THAT(rig.look.calls, IsEmpty()) << (c.tm ? c.tm : "absent") << " " << c.value;
    }
  }
}

TEST(AppearanceBackgroundTest, TheStoredPictureWhenBackgroundIsOn) {
  AppearanceRig rig;
  rig.SettingsFile("BJ=1\r\nIM=C:\\图片\\山.bmp\r\n");
  rig.appearance.ApplyBackground();
  EXPECT_EQ(rig.look.picture, "C:\\图片\\山.bmp");

  AppearanceRig off;
  off.SettingsFile("BJ=0\r\nIM=C:\\图片\\山.bmp\r\n");
  off.appearance.ApplyBackground();
  EXPECT_THAT(off.look.calls, IsEmpty());

  AppearanceRig broken;
  broken.SettingsFile("BJ=1\r\nIM=C:\\gone.jpg\r\n");
  broken.look.picture = "C:\\old.jpg";
  broken.look.unloadable.insert("C:\\gone.jpg");
  broken.appearance.ApplyBackground();
  EXPECT_EQ(broken.look.picture, "") << "a picture that cannot be loaded leaves none";
}

struct ChooseCase {
  const char* file;
  std::optional<std::string> chosen;
  PromptAnswer answer;
};

AppearanceRig& Choose(AppearanceRig& rig, const ChooseCase& c) {
  rig.SettingsFile(c.file);
  rig.look.picture = "C:\\old.jpg";
  rig.prompts.files.push_back(c.chosen);
  rig.prompts.answers.push_back(c.answer);
  rig.appearance.ChooseBackground();
  return rig;
}

TEST(AppearanceBackgroundTest, ChoosingAsksBeforeStoringAndYesStores) {
  AppearanceRig rig;
  Choose(rig, {"bak=1\r\nwi=-1\r\nwindows=2\r\n", "D:\\新.gif", PromptAnswer::Yes});
  ASSERT_EQ(rig.prompts.file_requests.size(), 1u);
  EXPECT_EQ(rig.prompts.file_requests[0].filter, "图片文件  (*.jpg;*.bmp;*.gif)|*.jpg;*.bmp;*.gif");
  EXPECT_EQ(rig.prompts.file_requests[0].title, "背景图片");
  EXPECT_EQ(rig.prompts.file_requests[0].initial_folder, "IMAG");
  EXPECT_THAT(rig.look.calls, ElementsAre("load D:\\新.gif", "stretch"));
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "是否应用背景图 ");
  EXPECT_EQ(rig.prompts.messages[0].title, "背景图片");
  EXPECT_EQ(rig.prompts.messages[0].buttons, PromptButtons::YesNo);
  EXPECT_THAT(rig.journal, ElementsAre("write IM=D:\\新.gif", "write BJ=1"));
  // Out of the topmost band for the question, back to "wi" afterwards.
  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2", "zorder 4242 -1"));
}

TEST(AppearanceBackgroundTest, NoPutsBackWhatWasThere) {
  AppearanceRig with;
  Choose(with, {"BJ=1\r\nIM=C:\\old.jpg\r\nbak=1\r\n", "D:\\新.gif", PromptAnswer::No});
  EXPECT_EQ(with.look.picture, "C:\\old.jpg");
  EXPECT_THAT(with.look.calls,
              ElementsAre("load D:\\新.gif", "stretch", "load C:\\old.jpg", "stretch"));
  EXPECT_THAT(with.journal, IsEmpty());

  AppearanceRig without;
  Choose(without, {"IM=C:\\old.jpg\r\n", "D:\\新.gif", PromptAnswer::No});
  EXPECT_EQ(without.look.picture, "");
  EXPECT_THAT(without.journal, IsEmpty());
}

TEST(AppearanceBackgroundTest, CancellingTheChooserAsksNothingAndKeepsTheStoredPicture) {
  AppearanceRig rig;
  Choose(rig, {"BJ=1\r\nIM=C:\\old.jpg\r\nwindows=2\r\n", std::nullopt, PromptAnswer::Yes});
  EXPECT_THAT(rig.prompts.messages, IsEmpty());
  EXPECT_THAT(rig.journal, IsEmpty());
  EXPECT_EQ(rig.Tavo("IM"), "C:\\old.jpg");
  EXPECT_EQ(rig.look.picture, "C:\\old.jpg");
  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 0")) << "ApplyTopmost in every case";
}

TEST(AppearanceBackgroundTest, APathTheFileWouldGiveBackCutIsRefusedAndNothingChanges) {
  AppearanceRig rig;
  std::string folder;  // 124 Chinese characters: 248 bytes in the file
  for (int i = 0; i < 124; ++i) folder += "图";
  Choose(rig, {"BJ=1\r\nIM=C:\\old.jpg\r\nwindows=2\r\n", "D:\\" + folder + "\\b.jpg",
               PromptAnswer::Yes});
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, ValueTooLongMessage("图片路径"));
  EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Warning);
  EXPECT_THAT(rig.journal, IsEmpty());
  EXPECT_EQ(rig.Tavo("IM"), "C:\\old.jpg");
  EXPECT_EQ(rig.look.picture, "C:\\old.jpg") << "the window keeps its picture";
  EXPECT_THAT(rig.look.calls, IsEmpty());
  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2", "zorder 4242 0"));
}

TEST(AppearanceResizeTest, MinimisingInTrayModeHidesToTheTrayWithOneIcon) {
  AppearanceRig rig;
  rig.SettingsFile("windows=3\r\nwi=-2\r\n");
  rig.appearance.OnResized(true);
  rig.appearance.OnResized(true);
  EXPECT_FALSE(rig.frame.visible);
  EXPECT_TRUE(rig.tray.HiddenInTray());
  EXPECT_TRUE(rig.tray_icon.present);
  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2", "zorder 4242 -2"));
  EXPECT_EQ(rig.tray.OnTrayMouse(TrayMouse::LeftButtonUp), TrayReaction::None);
  EXPECT_TRUE(rig.frame.visible);
}

TEST(AppearanceResizeTest, EveryResizeAppliesTopmostScalesWhenProportionalAndPlacesTheFoot) {
  AppearanceRig rig;
  rig.SettingsFile("windows=4\r\nwi=-2\r\nbak=1\r\n");
  rig.tray.SetHiddenInTray(true);
  rig.appearance.OnResized(false);
  EXPECT_FALSE(rig.tray.HiddenInTray());
  EXPECT_TRUE(rig.journal.empty()) << "no hiding outside tray mode";
  EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2", "zorder 4242 -1"))
      << "dock mode ends topmost whatever wi says";
  EXPECT_THAT(rig.look.calls, ElementsAre("let messages run", "scale", "stretch", "place 200 700"));
  EXPECT_EQ(rig.memory.trims, 1);

  AppearanceRig plain;
  plain.SettingsFile("windows=2\r\nBAK=0\r\n");
  plain.appearance.OnResized(true);
  EXPECT_THAT(plain.look.calls, ElementsAre("let messages run", "place 200 700"));
  EXPECT_FALSE(plain.tray_icon.present);
}

TEST(AppearanceMaximiserTest, ABrowserWindowInFrontIsMaximisedOnceUntilAnotherWas) {
  AppearanceRig rig;
  rig.windows.class_names = {{7, "IEFrame"}, {8, "IEFrame"}, {9, "Notepad"}};
  const auto tick_with = [&](WindowId front) {
    rig.windows.foreground = front;
    rig.appearance.MaximiseWebWindowsTick();
  };
  tick_with(7);
  tick_with(7);  // the user restored it meanwhile: it stays restored
  tick_with(9);
  tick_with(kNoWindow);
  tick_with(8);
  tick_with(7);
  EXPECT_THAT(rig.windows.calls, ElementsAre("maximise 7", "maximise 8", "maximise 7"));
  EXPECT_EQ(rig.appearance.LastMaximisedWindow(), 7u);
  EXPECT_EQ(rig.memory.trims, 6);
}

}  // namespace
}  // namespace zevo::testing
