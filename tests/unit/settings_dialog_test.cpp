#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "control_table_checks.h"
#include "settings_rig.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;
using namespace options;

constexpr WindowId kMainWindow = 4242;

struct DialogRig : SettingsRig {
  FakeWindows windows;
  FakeSettingsDialogWindow window{journal};
  SettingsDialog dialog{{settings, windows, kMainWindow, host, main_timers, window, panel}};
};

TEST(SettingsDialogTest, OpeningTheOptionsLoadsThenTicksTransparencyWhenTsIsNoNumberOrOne) {
  struct Case {
    const char* ts;
    bool ticked;
  };
  for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"abc", true}, Case{"0", false},
                        Case{"2", false}}) {
    DialogRig rig;
    if (c.ts) rig.SettingsFile(std::string("ts=") + c.ts + "\r\n");
    rig.dialog.OpenSettingsDialog(SettingsPanel::Options);
    EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2"));
    std::vector<std::string> expected = {"dialog CopyMainWindowIcon", "LetMessagesRun",
                                         "RefreshGroupButtons", "LetMessagesRun"};
    if (c.ticked) expected.push_back(c.ts ? std::string("write ts=1") : "write TS=1");
    for (const char* step : {"dialog ShowPanel 0", "dialog title 后台设置", "dialog ShowModal"}) {
      expected.push_back(step);
    }
    EXPECT_EQ(rig.journal, expected) << (c.ts ? c.ts : "absent");
    EXPECT_EQ(rig.Checked(kTranslucent), c.ticked);
    EXPECT_EQ(rig.view.controls[kSlider].value, 7);
    EXPECT_THAT(rig.Entries("ApplyTransparency"), ::testing::IsEmpty())
        << "the opacity changes only when the slider moves";
  }
}

TEST(SettingsDialogTest, TheLoadRewritesEveryOptionInOneWriteOfTheFile) {
  DialogRig rig;
  rig.SettingsFile(
      "wi=-1\r\n3D=1\r\nSZ=1\r\nwindows=1\r\nBJ=1\r\nBAK=1\r\nso=1\r\nP=1\r\nrun=1\r\n"
      "color1=1\r\ncolor=4\r\npath=1\r\nw1=1\r\nts=1\r\n");
  const int before = rig.fs.writes;
  rig.dialog.OpenSettingsDialog(SettingsPanel::Options);
  EXPECT_EQ(rig.fs.writes - before, 1) << "a dozen keys written again, one atomic write";
  EXPECT_EQ(rig.settings.Text(SettingsKey::Topmost), "-1");
  EXPECT_EQ(rig.settings.Text(SettingsKey::PresetColour), "4");
}

TEST(SettingsDialogTest, OtherPanelsLoadTheSameWayWithTheirOwnTitles) {
  struct Case {
    SettingsPanel panel;
    const char* title;
  };
  for (const Case& c :
       {Case{SettingsPanel::Groups, "组 3 / 图标 17"},
        Case{SettingsPanel::PropertyEditor, "修改值"}, Case{SettingsPanel::Hotkeys, "热键设置"},
        Case{SettingsPanel::Advanced, "高级设置"}}) {
    DialogRig rig;
    rig.SettingsFile("so=1\r\n");
    rig.dialog.OpenSettingsDialog(c.panel, "组 3 / 图标 17");
    EXPECT_EQ(rig.window.title, c.title);
    EXPECT_THAT(rig.windows.calls, ElementsAre("zorder 4242 -2"));
    EXPECT_THAT(rig.Writes(), ElementsAre("write so=1")) << "the load runs, 透明设置 stays";
    EXPECT_FALSE(rig.Checked(kTranslucent));
  }
}

TEST(SettingsDialogTest, ClosingRunsItsStepsInOrderAndPutsTheZOrderBackAfterwards) {
  struct Case {
    const char* windows;
    const char* docking;
  };
  for (const Case& c : {Case{"4", "StartEdgeDocking"}, Case{"3", "StopEdgeDocking"},
                        Case{"4.0", "StopEdgeDocking"}, Case{nullptr, "StopEdgeDocking"}}) {
    DialogRig rig;
    if (c.windows) rig.SettingsFile(std::string("windows=") + c.windows + "\r\n");
    rig.dialog.OpenSettingsDialog(SettingsPanel::Options);
    rig.main_timers.FireAll();
    rig.ClearJournal();

    rig.panel.OnClose();               // the close control
    rig.dialog.CloseSettingsDialog();  // and the window's own close arriving after it
    EXPECT_THAT(rig.journal, ElementsAre("ClearLastHoveredGroupName", c.docking,
                                         "EndEditingExisting", "dialog Unload"));
    const int topmost = static_cast<int>(DeferredCall::ApplyTopmost);
    EXPECT_EQ(rig.main_timers.pending[topmost].milliseconds, 100);
    rig.main_timers.Fire(topmost);
    EXPECT_EQ(rig.journal.back(), "ApplyTopmost");
  }
}

// The table the Win32 side builds the panel from.
TEST(OptionsControlTableTest, IdsAreUniqueAndEveryIdHasItsRow) {
  std::set<int> ids;
  for (const ControlSpec& spec : kOptionsControls) {
    EXPECT_TRUE(ids.insert(spec.id).second) << "duplicate id " << spec.id;
  }
  for (int id = kFrame; id <= kMaximiseWeb; ++id) EXPECT_EQ(ids.count(id), 1u) << id;
  for (const OptionSpec& option : kOptionSpecs) {
    ASSERT_NE(FindControl(kOptionsControls, option.id), nullptr);
    EXPECT_EQ(FindControl(kOptionsControls, option.id)->kind, ControlKind::CheckBox);
  }
  for (const PresetSpec& preset : kPresetSpecs) {
    EXPECT_EQ(FindControl(kOptionsControls, preset.id)->kind, ControlKind::GraphicalOption);
  }
  for (const RunStateSpec& run : kRunStateSpecs) {
    EXPECT_EQ(FindControl(kOptionsControls, run.id)->container, kRunStateFrame);
  }
  const ControlSpec* slider = FindControl(kOptionsControls, kSlider);
  EXPECT_EQ(slider->minimum, 7);
  EXPECT_EQ(slider->maximum, 255);
}

TEST(OptionsControlTableTest, EveryControlSitsInsideItsContainer) {
  ExpectEveryControlInsideItsContainer(
      kOptionsControls, {0, 0, kSettingsDialogWidthTwips, kSettingsDialogHeightTwips});
}

TEST(OptionsControlTableTest, NoTwoControlsOfOneContainerOverlap) {
  // The presets and the RGB editor share their place; one of the two is hidden at any time.
  ExpectNoTwoControlsOfOneContainerOverlap(kOptionsControls, [](int a, int b) {
    return (a == kPresetGroup && b == kRgbEditor) || (a == kRgbEditor && b == kPresetGroup);
  });
}

// 宋体 9 pt at 96 dpi: 12 pixels a Chinese character, 6 a Latin one, and the box with its gap.
int EstimatedCaptionTwips(std::string_view caption) {
  int pixels = 17;
  for (std::size_t i = 0; i < caption.size();) {
    const auto lead = static_cast<unsigned char>(caption[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    pixels += length == 1 ? 6 : 12;
    i += length;
  }
  return pixels * 15;
}

TEST(OptionsControlTableTest, CaptionsOfBoxesAndOptionsFitTheirWidth) {
  for (const ControlSpec& spec : kOptionsControls) {
    if (spec.kind != ControlKind::CheckBox && spec.kind != ControlKind::OptionButton) continue;
    EXPECT_LE(EstimatedCaptionTwips(spec.caption), spec.place.width) << spec.caption;
    EXPECT_GE(spec.place.height, 240) << spec.caption;
    EXPECT_EQ(spec.back, kDialogGreen) << spec.caption;
  }
}

}  // namespace
}  // namespace zevo::testing
