#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "settings_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace options;

constexpr const char* kEveryOption =
    "wi=-1\r\n3D=1\r\nSZ=1\r\nwindows=4\r\nBJ=1\r\nIM=C:\\图片\\海.jpg\r\nBAK=1\r\nyj=0\r\n"
    "so=1\r\nP=1\r\nrun=1\r\ncolor1=1\r\ncolor=4\r\nPATH=1\r\nw1=1\r\nS=1\r\n";

TEST(OptionsLoadTest, EveryStoredOptionWritesItselfAgainAndRepeatsItsEffectInOrder) {
  SettingsRig rig;
  rig.SettingsFile(kEveryOption);
  rig.panel.Load();
  EXPECT_THAT(
      rig.journal,
      ElementsAre("write wi=-1", "write 3D=1", "StartMaximiseWebWindows", "write SZ=1",
                  "RemoveTrayIcon", "write windows=4", "write BJ=1",
                  "LoadBackgroundPicture C:\\图片\\海.jpg", "StretchBackground", "write BAK=1",
                  "ScaleControls", "HotkeysDisabledChanged ticked", "write so=1", "write P=1",
                  "write run=1", "LetMessagesRun", "write color=4", "SetMainBackColour 136,205,235",
                  "write PATH=1", "ShowStatusLine shown", "write w1=1", "RefreshGroupButtons",
                  "LetMessagesRun"));
  for (int id : {kTopmost, kMaximiseWeb, kNaturalIconSize, kRunDock, kBackgroundPicture,
                 kProportional, kDisableHotkeys, kClickSound, kHoverSelectsGroup, kSingleInstance,
                 kPresetBlue, kStatusLine, kLocateWithTree}) {
    EXPECT_TRUE(rig.Checked(id)) << id;
  }
  EXPECT_FALSE(rig.Checked(kCustomRgb));
  EXPECT_FALSE(rig.Checked(kStartHidden)) << "only the tray mode shows and ticks it";
  EXPECT_EQ(rig.Text(kColourModeButton), "自动背景");
  EXPECT_TRUE(rig.Enabled(kPresetBlue));
  EXPECT_TRUE(rig.main_timers.IsPending(static_cast<int>(DeferredCall::ApplyColours)));
  EXPECT_EQ(rig.dialog_timers.pending[static_cast<int>(DeferredCall::FocusHotkeyBox)].milliseconds,
            300);
  rig.dialog_timers.FireAll();
  EXPECT_EQ(rig.journal.back(), "FocusHotkeyBox");
}

TEST(OptionsLoadTest, AnEmptyFileWritesNothingAndShowsNoModeNorPreset) {
  SettingsRig rig;
  rig.panel.Load();
  EXPECT_THAT(rig.Writes(), IsEmpty());
  EXPECT_THAT(rig.journal, ElementsAre("LetMessagesRun", "RefreshGroupButtons", "LetMessagesRun"));
  for (const ControlSpec& spec : kOptionsControls) {
    EXPECT_FALSE(rig.Checked(spec.id)) << spec.caption;
  }
  EXPECT_EQ(rig.Text(kColourModeButton), "自选背景");
  EXPECT_FALSE(rig.Enabled(kPresetCyan));
  EXPECT_FALSE(rig.Visible(kRgbEditor));
  EXPECT_EQ(rig.Text(kRedBox), "0");
}

TEST(OptionsLoadTest, TrayModeLeavesOneTrayIconAndShowsStartHiddenAsStored) {
  for (const char* stored : {"1", "0", ""}) {
    SettingsRig rig;
    rig.SettingsFile(std::string("windows=3\r\nS=") + stored + "\r\n");
    rig.panel.Load();
    EXPECT_TRUE(rig.Checked(kRunTray));
    EXPECT_TRUE(rig.Visible(kStartHidden)) << stored;
    EXPECT_EQ(rig.Checked(kStartHidden), std::string(stored) == "1") << stored;
    rig.main_timers.FireAll();
    EXPECT_EQ(rig.Entries("AddTrayIcon").size(), 1u);
    EXPECT_EQ(rig.Entries("RemoveTrayIcon").size(), 1u);
    EXPECT_EQ(rig.journal.back(), "AddTrayIcon") << "the icon comes back after it was removed";
  }
}

TEST(OptionsLoadTest, UntickedOptionsAndUnknownValuesAreLeftAlone) {
  SettingsRig rig;
  // Text tests: "1.0", " 1" and other spellings of on are not on; "yj" = "1" means hotkeys on.
  rig.SettingsFile("wi=-2\r\n3D=1.0\r\nwindows=5\r\nyj=1\r\ncolor1=3\r\nrun=on\r\n");
  rig.panel.Load();
  EXPECT_THAT(rig.Writes(), IsEmpty());
  for (const RunStateSpec& run : kRunStateSpecs) EXPECT_FALSE(rig.Checked(run.id));
  EXPECT_THAT(rig.Entries("Hotkeys"), IsEmpty());
}

TEST(OptionsRunStateTest, EachOptionRemovesTheTrayIconThenStoresItsMode) {
  for (const RunStateSpec& run : kRunStateSpecs) {
    SettingsRig rig;
    rig.SettingsFile("S=1\r\n");
    rig.panel.Choose(run.id);
    const std::string mode = std::to_string(run.mode);
    EXPECT_EQ(rig.journal[0], "RemoveTrayIcon");
    EXPECT_EQ(rig.journal[1], "write windows=" + mode);
    EXPECT_EQ(rig.Tavo("windows"), mode);
    EXPECT_EQ(rig.Visible(kStartHidden), run.mode == 3) << mode;
    EXPECT_EQ(rig.main_timers.IsPending(static_cast<int>(DeferredCall::AddTrayIcon)),
              run.mode == 3);
    for (const RunStateSpec& other : kRunStateSpecs) {
      EXPECT_EQ(rig.Checked(other.id), other.id == run.id);
    }
  }
}

TEST(OptionsRunStateTest, APresetClickInTrayModeLeavesTheTrayAlone) {
  SettingsRig rig;
  rig.SettingsFile("windows=3\r\nS=1\r\ncolor1=1\r\ncolor=1\r\n");
  rig.panel.Load();
  rig.main_timers.FireAll();
  rig.ClearJournal();
  rig.panel.Choose(kPresetRed);
  EXPECT_THAT(rig.journal, ElementsAre("write color=2", "SetMainBackColour 236,169,184"));
  EXPECT_TRUE(rig.Visible(kStartHidden));
  EXPECT_TRUE(rig.Checked(kStartHidden));
  EXPECT_FALSE(rig.Checked(kPresetCyan));
  EXPECT_FALSE(rig.main_timers.IsPending(static_cast<int>(DeferredCall::AddTrayIcon)));
}

TEST(OptionsColourTest, TheModeButtonSwitchesBetweenWeekdayAndPresets) {
  SettingsRig rig;
  rig.SettingsFile("color1=0\r\ncolor=2\r\n");
  rig.panel.Load();
  EXPECT_EQ(rig.Text(kColourModeButton), "自选背景");
  EXPECT_FALSE(rig.Enabled(kPresetRed));
  EXPECT_FALSE(rig.Checked(kPresetRed));

  rig.ClearJournal();
  rig.Fire(kColourModeButton, ControlEvent::Click);
  EXPECT_THAT(rig.journal,
              ElementsAre("write color1=1", "write color=2", "SetMainBackColour 236,169,184"));
  EXPECT_TRUE(rig.Checked(kPresetRed));
  EXPECT_TRUE(rig.Enabled(kPresetRed));
  EXPECT_EQ(rig.Text(kColourModeButton), "自动背景");

  rig.ClearJournal();
  rig.Fire(kColourModeButton, ControlEvent::Click);
  EXPECT_THAT(rig.journal, ElementsAre("write color1=0"));
  EXPECT_FALSE(rig.Enabled(kPresetRed));
  EXPECT_EQ(rig.Text(kColourModeButton), "自选背景");
  // Asked for twice, the colours are applied once.
  EXPECT_EQ(rig.main_timers.requests[static_cast<int>(DeferredCall::ApplyColours)], 3);
  rig.main_timers.FireAll();
  EXPECT_EQ(rig.Entries("ApplyColours").size(), 1u);
}

TEST(OptionsColourTest, TickingCustomRgbWithNoStoredColourStoresZerosAndTurnsTheWindowBlack) {
  SettingsRig rig;
  rig.SettingsFile("color1=1\r\ncolor=3\r\n");
  rig.panel.Load();
  rig.Fire(kBlueBox, ControlEvent::Click);
  rig.ClearJournal();
  rig.Click(kCustomRgb);
  EXPECT_THAT(rig.journal,
              ElementsAre("write color1=2", "LetMessagesRun", "LetMessagesRun", "write R=0",
                          "write G=0", "write B=0", "SetMainBackColour 0,0,0"));
  for (int box : {kRedBox, kGreenBox, kBlueBox}) EXPECT_EQ(rig.Text(box), "0");
  EXPECT_TRUE(rig.Visible(kRgbEditor));
  EXPECT_FALSE(rig.Visible(kPresetGroup));
  EXPECT_EQ(rig.panel.ActiveChannel(), Channel::Red);
}

TEST(OptionsColourTest, UntickingCustomRgbAlwaysLandsInPresetMode) {
  SettingsRig rig;
  rig.SettingsFile("color1=2\r\ncolor=5\r\nR=10\r\nG=20\r\nB=30\r\n");
  rig.panel.Load();
  EXPECT_TRUE(rig.Checked(kCustomRgb));
  EXPECT_EQ(rig.Text(kGreenBox), "20");
  EXPECT_EQ(rig.view.controls[kPreviewArea].back, (Colour{10, 20, 30}));
  EXPECT_EQ(rig.Text(kColourModeButton), "自选背景");

  // The button offers the weekday colours, yet leaving the custom colour ends with the presets.
  rig.ClearJournal();
  rig.Fire(kColourModeButton, ControlEvent::Click);
  EXPECT_THAT(rig.Writes(), ElementsAre("write color1=1", "write color1=1", "write color=5"));
  EXPECT_FALSE(rig.Checked(kCustomRgb));
  EXPECT_TRUE(rig.Checked(kPresetOrange));
  EXPECT_TRUE(rig.Visible(kPresetGroup));
  EXPECT_TRUE(rig.Enabled(kPresetOrange));
  EXPECT_FALSE(rig.Visible(kRgbEditor));
  EXPECT_EQ(rig.view.controls[kPreviewArea].back, kDialogGreen);
  EXPECT_EQ(rig.Text(kColourModeButton), "自动背景");
  EXPECT_EQ(rig.Tavo("color1"), "1");
}

TEST(OptionsRgbTest, TypedTextsAreKeptOrReplacedAndPreviewed) {
  struct Case {
    const char* typed;
    const char* shown;
    std::uint8_t red;
  };
  for (const Case& c :
       {Case{"", "0", 0}, Case{"abc", "0", 0}, Case{"-5", "255", 255}, Case{"-4", "255", 255},
        Case{"1.5", "1.5", 2}, Case{"999", "0", 0}, Case{"300", "0", 0}, Case{"256", "0", 0},
        Case{"255", "255", 255}, Case{"17", "17", 17}}) {
    SettingsRig rig;
    rig.SettingsFile("color1=2\r\nG=7\r\nB=9\r\n");
    rig.panel.Load();
    rig.Type(Channel::Red, c.typed);
    EXPECT_EQ(rig.Text(kRedBox), c.shown) << c.typed;
    EXPECT_EQ(rig.view.controls[kPreviewArea].back, (Colour{c.red, 7, 9})) << c.typed;

    rig.ClearJournal();
    rig.Fire(kRgbApply, ControlEvent::Click);
    EXPECT_THAT(rig.Writes(),
                ElementsAre(std::string("write R=") + c.shown, "write G=7", "write B=9"))
        << "stored as shown";
    EXPECT_EQ(rig.Entries("SetMainBackColour").back(),
              "SetMainBackColour " + std::to_string(c.red) + ",7,9");
  }
}

TEST(OptionsRgbTest, StoredGarbageIsReplacedWhenLoaded) {
  SettingsRig rig;
  rig.SettingsFile("color1=2\r\nR=abc\r\nG=-5\r\nB=999\r\n");
  rig.panel.Load();
  EXPECT_EQ(rig.Text(kRedBox), "0");
  EXPECT_EQ(rig.Text(kGreenBox), "255");
  EXPECT_EQ(rig.Text(kBlueBox), "0");
  EXPECT_EQ(rig.Entries("SetMainBackColour").back(), "SetMainBackColour 0,255,0");
}

TEST(OptionsRgbTest, HoldingPlusOrMinusStepsTheActiveBoxAndWraps) {
  SettingsRig rig;
  rig.SettingsFile("color1=2\r\nR=5\r\nG=255\r\nB=0\r\n");
  rig.panel.Load();
  const int tick = static_cast<int>(DeferredCall::StepTick);

  rig.Fire(kGreenBox, ControlEvent::Click);
  rig.Fire(kStepUp, ControlEvent::Press);
  EXPECT_EQ(rig.dialog_timers.pending[tick].milliseconds, 40);
  EXPECT_EQ(rig.Text(kGreenBox), "255") << "nothing before the first tick";
  rig.dialog_timers.Fire(tick);
  EXPECT_EQ(rig.Text(kGreenBox), "0");
  rig.dialog_timers.Fire(tick);
  EXPECT_EQ(rig.Text(kGreenBox), "1");
  rig.Fire(kStepUp, ControlEvent::Release);
  EXPECT_FALSE(rig.dialog_timers.IsPending(tick));

  rig.Fire(kBlueBox, ControlEvent::Click);
  rig.view.controls[kRedBox].text = "";  // cleared while the box had no chance to refill
  rig.Fire(kStepDown, ControlEvent::Press);
  rig.dialog_timers.Fire(tick);
  EXPECT_EQ(rig.Text(kBlueBox), "255");
  EXPECT_EQ(rig.Text(kRedBox), "0");
  EXPECT_EQ(rig.view.controls[kPreviewArea].back, (Colour{0, 1, 255}));
  EXPECT_EQ(rig.Tavo("B"), "0") << "stepping previews; only 应用 stores";
}

TEST(OptionsRgbTest, ApplyOutsideCustomModeDoesNothing) {
  SettingsRig rig;
  rig.SettingsFile("color1=1\r\n");
  rig.Fire(kRgbApply, ControlEvent::Click);
  EXPECT_THAT(rig.journal, IsEmpty());
}

TEST(OptionsTransparencyTest, TheSliderPreviewsAndApplyStoresWithAMessage) {
  SettingsRig rig;
  rig.Click(kTranslucent);
  EXPECT_THAT(rig.journal, ElementsAre("write TS=1"));
  EXPECT_TRUE(rig.Visible(kSlider));
  EXPECT_TRUE(rig.Visible(kSliderApply));
  EXPECT_EQ(rig.view.controls[kSlider].value, 7);
  EXPECT_EQ(rig.Text(kSliderApply), "应用");

  rig.view.controls[kSlider].value = 128;
  rig.Fire(kSlider, ControlEvent::Change);
  EXPECT_EQ(rig.Text(kSliderApply), "128应用");
  EXPECT_EQ(rig.journal.back(), "ApplyTransparency 128");
  rig.Fire(kSliderApply, ControlEvent::Click);
  EXPECT_EQ(rig.Tavo("TM"), "128");
  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "应用成功");
  EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Information);

  rig.ClearJournal();
  rig.Click(kTranslucent);
  EXPECT_THAT(rig.journal, ElementsAre("write TS=0", "ApplyTransparency 255"));
  EXPECT_FALSE(rig.Visible(kSlider));
  EXPECT_FALSE(rig.Visible(kSliderApply));
}

TEST(OptionsTransparencyTest, OnlyAStoredOpacityInRangeMovesTheSlider) {
  struct Case {
    const char* tm;
    int slider;
  };
  for (const Case& c : {Case{nullptr, 7}, Case{"abc", 7}, Case{"0", 7}, Case{"6", 7},
                        Case{"300", 7}, Case{"7", 7}, Case{"255", 255}, Case{"128", 128}}) {
    SettingsRig rig;
    rig.SettingsFile(std::string("TS=1\r\n") + (c.tm ? std::string("TM=") + c.tm + "\r\n" : ""));
    rig.panel.OnShownOrResized();
    EXPECT_TRUE(rig.Checked(kTranslucent));
    EXPECT_TRUE(rig.Visible(kSlider));
    EXPECT_EQ(rig.view.controls[kSlider].value, c.slider) << (c.tm ? c.tm : "absent");
    // Only a move of the slider previews the opacity.
    EXPECT_EQ(rig.Entries("ApplyTransparency").size(), c.slider == 7 ? 0u : 1u);
  }
}

TEST(OptionsTransparencyTest, ShowingAgainRunsNothingTheBoxAlreadyDid) {
  SettingsRig rig;
  rig.SettingsFile("TS=1\r\nTM=90\r\n");
  rig.panel.OnShownOrResized();
  rig.panel.OnShownOrResized();
  EXPECT_THAT(rig.journal, ElementsAre("ApplyTransparency 90", "write TS=1"));

  SettingsRig off;
  off.SettingsFile("TS=0\r\nTM=90\r\n");
  off.panel.OnShownOrResized();
  EXPECT_FALSE(off.Checked(kTranslucent));
  EXPECT_THAT(off.journal, IsEmpty());
}

TEST(OptionsCheckBoxTest, EachBoxWritesItsValuesAndHasItsEffect) {
  struct Case {
    int id;
    std::vector<std::string> ticked;
    std::vector<std::string> unticked;
  };
  const std::vector<Case> cases = {
      {kTopmost, {"write wi=-1"}, {"write wi=-2"}},
      {kSingleInstance, {"write run=1"}, {"write run=0"}},
      {kLocateWithTree, {"write w1=1"}, {"write w1=0"}},
      {kClickSound, {"write so=1"}, {"write so=0"}},
      {kNaturalIconSize, {"write SZ=1"}, {"write SZ=0"}},
      {kHoverSelectsGroup, {"write P=1"}, {"write P=0"}},
      {kStartHidden, {"write S=1"}, {"write S=0"}},
      {kStatusLine,
       {"write path=1", "ShowStatusLine shown"},
       {"write path=0", "ShowStatusLine hidden"}},
      {kProportional, {"write BAK=1", "ScaleControls"}, {"write BAK=0"}},
      {kMaximiseWeb,
       {"write 3D=1", "StartMaximiseWebWindows"},
       {"write 3D=0", "StopMaximiseWebWindows"}},
      {kDisableHotkeys, {"HotkeysDisabledChanged ticked"}, {"HotkeysDisabledChanged unticked"}},
      {kBackgroundPicture,
       {"write BJ=1", "LoadBackgroundPicture D:\\bg.gif"},
       {"write BJ=0", "RemoveBackgroundPicture"}},
  };
  for (const Case& c : cases) {
    SettingsRig rig;
    rig.SettingsFile("IM=D:\\bg.gif\r\n");
    rig.Click(c.id);
    EXPECT_EQ(rig.journal, c.ticked) << c.id;
    rig.ClearJournal();
    rig.Click(c.id);
    EXPECT_EQ(rig.journal, c.unticked) << c.id;
  }
}

TEST(OptionsCheckBoxTest, BackgroundIsStretchedOnlyWhenProportional) {
  SettingsRig rig;
  rig.SettingsFile("bak=1\r\n");
  rig.Click(kBackgroundPicture);
  // With no picture stored, the window's picture is cleared by the failed load.
  EXPECT_THAT(rig.journal,
              ElementsAre("write BJ=1", "LoadBackgroundPicture ", "StretchBackground"));
}

TEST(OptionsReadOnlyTest, AFileThatCannotBeWrittenChangesNothingAndTheOptionsStillAct) {
  SettingsRig rig;
  rig.SettingsFile(kEveryOption);
  const std::string before = rig.Bytes();
  rig.FailWrites("拒绝访问。");
  int failures = 0;
  rig.profile.OnWriteFailure([&](const WriteFailure&) { ++failures; });

  rig.panel.Load();
  rig.panel.Choose(kPresetYellow);
  rig.Click(kCustomRgb);
  rig.Type(Channel::Red, "40");
  rig.Fire(kRgbApply, ControlEvent::Click);
  rig.Click(kTranslucent);
  rig.view.controls[kSlider].value = 100;
  rig.Fire(kSlider, ControlEvent::Change);
  rig.Fire(kSliderApply, ControlEvent::Click);

  EXPECT_EQ(rig.Bytes(), before);
  EXPECT_GT(failures, 0);
  EXPECT_TRUE(rig.Checked(kProportional));
  EXPECT_THAT(rig.Entries("ScaleControls"), ElementsAre("ScaleControls"));
  EXPECT_EQ(rig.Entries("SetMainBackColour")[1], "SetMainBackColour 238,230,133");
  EXPECT_EQ(rig.Entries("ApplyTransparency").back(), "ApplyTransparency 100");
  // The custom colour is no mode the file knows, so 应用 has nothing to store it in.
  EXPECT_EQ(rig.Text(kRedBox), "40");
  EXPECT_THAT(rig.prompts.messages, IsEmpty()) << "no 应用成功 for a value that was not stored";
}

}  // namespace
}  // namespace zevo::testing

namespace zevo::testing {
namespace {

TEST(OptionsEventsTest, EveryControlAUserActsOnHasOneRow) {
  const EventTable<OptionsPanel>& rows = OptionsEvents();
  EXPECT_THAT(RepeatedRows<OptionsPanel>(rows), IsEmpty());
  for (const ControlSpec& control : kOptionsControls) {
    const bool clickable =
        control.kind == ControlKind::CheckBox || control.kind == ControlKind::OptionButton ||
        control.kind == ControlKind::GraphicalOption || control.kind == ControlKind::StyledButton ||
        control.kind == ControlKind::PushButton || control.kind == ControlKind::Edit;
    if (!clickable) continue;
    // + and - act while held: a press and a release, no click.
    const ControlEvent acts_by = control.id == kStepUp || control.id == kStepDown
                                     ? ControlEvent::Press
                                     : ControlEvent::Click;
    const bool has_row = std::ranges::any_of(rows, [&](const EventRow<OptionsPanel>& row) {
      return row.id == control.id && row.event == acts_by;
    });
    EXPECT_TRUE(has_row) << control.caption << " (" << control.id << ")";
  }
}

TEST(OptionsEventsTest, RowsGiveTheirHandlersTheControlsPresetModeAndState) {
  SettingsRig rig;
  rig.Fire(kPresetOrange, ControlEvent::Click);
  EXPECT_EQ(rig.Tavo("color"), "5");
  rig.Fire(kRunTray, ControlEvent::Click);
  EXPECT_EQ(rig.Tavo("windows"), "3");
  rig.Click(kClickSound);
  EXPECT_EQ(rig.Tavo("so"), "1");
  rig.Click(kClickSound);
  EXPECT_EQ(rig.Tavo("so"), "0");
  rig.Fire(kBlueBox, ControlEvent::Click);
  EXPECT_EQ(rig.panel.ActiveChannel(), Channel::Blue);
  rig.Fire(kStepDown, ControlEvent::Press);
  EXPECT_EQ(rig.panel.Direction(), StepDirection::Down);
  rig.Fire(kStepDown, ControlEvent::Release);
  EXPECT_FALSE(rig.dialog_timers.IsPending(static_cast<int>(DeferredCall::StepTick)))
      << "releasing stops the stepping";
  EXPECT_FALSE(DispatchEvent(OptionsEvents(), rig.panel, rig.view, kFrame, ControlEvent::Click))
      << "a frame runs nothing";
}

}  // namespace
}  // namespace zevo::testing
