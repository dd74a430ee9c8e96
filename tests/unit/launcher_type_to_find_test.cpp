// Type-to-find in the main window: a search from its first keystroke to its end, its pages of
// results, Enter and the icon menu on a result, and the settings file changing under it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/fake_icon_editing_host.h"
#include "fakes/fake_key_focus_view.h"
#include "launcher/icon_editing.h"
#include "launcher/launcher_keyboard.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

class TypeToFind : public LauncherRig {
 protected:
  TypeToFind() { editing.Attach(model.Commands()); }

  // Each character as its own keystroke.
  void Type(const std::string& text) {
    for (char32_t c : Utf8ToCodePoints(text)) model.OnSearchText(CodePointsToUtf8({&c, 1}));
  }
  std::vector<std::string> Captions(int count) {
    return std::vector<std::string>(view.captions.begin(), view.captions.begin() + count);
  }
  std::string StripQuery() { return view.strip ? view.strip->query : "(no strip)"; }
  std::string StripResult() { return view.strip ? view.strip->result : "(no strip)"; }
  std::string StripGroup() { return view.strip ? view.strip->group : "(no strip)"; }

  IconStore store{profile};
  FakeIconEditingHost editing_host;
  IconEditing editing{
      model,
      LauncherPorts{profile, shell, windows, prompts, memory, icons, listing, shortcuts, sound},
      host, editing_host};
};

// G: 40 icons "图标1".. (tu biao: no "j"); H: 记事本 at 5, 计算器 at 7.
const std::string kTwoGroups =
    "[TAVO]\nso=0\nwindows=1\n[G]\n" + Records(1, 40) +
    "count=40\n[H]\n5=C:\\Windows\\notepad.exe\n5m=记事本\n7=C:\\calc.exe\n7m=计算器\ncount=2\n";

TEST_F(TypeToFind, ASearchFromItsFirstKeyToItsEndGivesBackThePageShownBefore) {
  StartWith(kTwoGroups);
  model.OpenPage(1);
  ASSERT_EQ(view.captions[0], "图标33");
  EXPECT_EQ(model.Search().IndexBuilds(), 0) << "nothing is indexed before the first key";

  Type("j");
  EXPECT_TRUE(model.Searching());
  EXPECT_EQ(Captions(3), (std::vector<std::string>{"记事本", "计算器", ""}));
  EXPECT_EQ(view.pictures[2], nullptr);
  EXPECT_EQ(StripQuery(), "j");
  EXPECT_EQ(StripResult(), "找到 2 个");
  EXPECT_EQ(StripGroup(), "H") << "the group of the match Enter starts";
  EXPECT_TRUE(view.VisibleTabs().empty()) << "one page of results";
  EXPECT_EQ(view.title, "G/1") << "the window still names what a search ends at";

  Type("sb");
  EXPECT_EQ(Captions(2), (std::vector<std::string>{"记事本", ""}));
  EXPECT_EQ(StripResult(), "找到 1 个");
  model.OnSearchBackspace();
  EXPECT_EQ(StripQuery(), "js");
  EXPECT_EQ(Captions(2), (std::vector<std::string>{"记事本", "计算器"}));
  EXPECT_EQ(model.Search().IndexBuilds(), 1) << "one index for the whole search";

  model.EndSearch();
  EXPECT_FALSE(model.Searching());
  EXPECT_FALSE(view.strip.has_value()) << "the status line is back";
  EXPECT_EQ(view.captions[0], "图标33");
  EXPECT_EQ(view.title, "G/1");
  EXPECT_EQ(view.VisibleTabs(), std::vector<int>{1});
  EXPECT_TRUE(view.tab_border[0]);
  EXPECT_EQ(model.CurrentPage(), 1);

  // Taking the last character off ends a search as Esc does.
  Type("j");
  model.OnSearchBackspace();
  EXPECT_FALSE(model.Searching());
  EXPECT_FALSE(view.strip.has_value());
  EXPECT_EQ(view.captions[0], "图标33");
  EXPECT_EQ(model.CurrentGroup(), "G");
}

TEST_F(TypeToFind, LettersDigitsAndChineseBeginASearchOtherKeysJoinOne) {
  StartWith(kTwoGroups);
  struct Case {
    const char* typed;
    bool begins;
  } cases[] = {{"j", true},     {"J", true},     {"7", true},   {"记", true},  {"，", true},
               {" ", false},    {".", false},    {"\t", false}, {"\r", false}, {"\x1b", false},
               {"\x08", false}, {"\x7f", false}, {"　", false}};
  for (const Case& c : cases) {
    model.OnSearchText(c.typed);
    EXPECT_EQ(model.Searching(), c.begins) << c.typed;
    model.EndSearch();
  }
  Type("j");
  Type(" .\x01");
  EXPECT_EQ(StripQuery(), "j .") << "a control character is no part of the query";
}

TEST_F(TypeToFind, TheStripKeeps64CharactersOfAThousandAndCharactersStayWhole) {
  StartWith(kTwoGroups);
  for (int i = 0; i < 1000; ++i) model.OnSearchText(i % 2 ? "a" : "记");
  EXPECT_EQ(Utf8ToCodePoints(StripQuery()).size(), kMaxQueryChars);
  EXPECT_EQ(StripResult(), "没有找到");
  model.EndSearch();

  // A character beyond the two-byte range (one surrogate pair as the window receives it).
  Type("j𠀀");
  EXPECT_EQ(StripQuery(), "j𠀀");
  model.OnSearchBackspace();
  EXPECT_EQ(StripQuery(), "j") << "the whole character went";
}

TEST_F(TypeToFind, TheTabsPageThroughTheMatchesThirtyTwoToAPage) {
  StartWith("[G]\n" + Records(1, 80) + "count=80\n[H]\n" + Records(1, 300, "C:\\h") +
            "count=300\n");
  Type("图标");
  EXPECT_EQ(model.Search().MatchCount(), 380u);
  EXPECT_EQ(StripResult(), "找到 380 个");
  EXPECT_EQ(view.VisibleTabs(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
      << "the tabs reach ten pages";
  EXPECT_TRUE(view.tab_border[0]);
  // The group shown first among equals, then the others.
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(model.SlotRecord(32).group, "G");
  EXPECT_EQ(model.SlotRecord(32).record, 32);

  model.OpenPage(3);
  EXPECT_EQ(view.captions[0], "图标65");
  EXPECT_EQ(view.captions[15], "图标80");
  EXPECT_EQ(view.captions[16], "图标1");
  EXPECT_EQ(model.SlotRecord(17).group, "H");
  EXPECT_EQ(model.SlotRecord(17).record, 1);
  EXPECT_TRUE(view.tab_border[2]);
  EXPECT_FALSE(view.tab_border[0]);
  EXPECT_EQ(model.Search().Picked(), 1) << "a new page picks its first match";
  EXPECT_EQ(StripGroup(), "G");
  model.ReloadPage();  // icons at a new size after a DPI change
  EXPECT_EQ(view.captions[0], "图标65");
  EXPECT_EQ(view.captions[16], "图标1");

  model.EndSearch();
  Type("图标80");
  EXPECT_EQ(Captions(3), (std::vector<std::string>{"图标80", "图标80", ""}));
  EXPECT_TRUE(view.VisibleTabs().empty());
  model.OpenPage(2);  // no such page of results
  EXPECT_EQ(view.captions[0], "图标80");
}

TEST_F(TypeToFind, NoMatchShowsAnEmptyGridAndEscGivesThePageBack) {
  StartWith(kTwoGroups);
  Type("zzq");
  EXPECT_EQ(StripResult(), "没有找到");
  EXPECT_EQ(StripGroup(), "");
  EXPECT_EQ(Captions(32), std::vector<std::string>(32));
  for (const IconRef& picture : view.pictures) EXPECT_EQ(picture, nullptr);
  EXPECT_TRUE(view.VisibleTabs().empty());
  EXPECT_FALSE(model.FrameVisible());
  EXPECT_EQ(model.Search().Picked(), 0);
  model.LaunchPickedMatch();
  model.OpenPickedMatchMenu();
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(view.icon_menus, 0);

  model.EndSearch();
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_EQ(view.VisibleTabs(), std::vector<int>{1});
}

TEST_F(TypeToFind, EnterStartsThePickedMatchAsAClickWouldAndTheSearchEnds) {
  AddFile("C:\\Windows\\notepad.exe");
  AddFile("C:\\calc.exe");
  StartWith(kTwoGroups);
  Type("j");
  EXPECT_TRUE(model.FrameVisible()) << "the picked match is framed";
  EXPECT_EQ(model.Frame(), FrameAround(model.Places().Of(LauncherControl::Slot, 1), model.Frame()));
  model.MovePick(1);
  EXPECT_EQ(StripGroup(), "H");
  model.MovePick(5);  // only two matches
  EXPECT_EQ(model.Search().Picked(), 2);
  model.LaunchPickedMatch();
  EXPECT_EQ(shell.OpenLines(), std::vector<std::string>{"open C:\\calc.exe in C:\\ show 1"});
  EXPECT_EQ(host.calls, std::vector<std::string>{"minimise"}) << "the after-launch rule";
  EXPECT_FALSE(model.Searching()) << "the result was found";
  EXPECT_EQ(view.captions[0], "图标1");

  // The first match until the arrows move the pick; a click on a result starts it just the same.
  Type("j");
  model.LaunchPickedMatch();
  ASSERT_EQ(shell.opened.size(), 2u);
  EXPECT_EQ(shell.opened[1].file, "C:\\Windows\\notepad.exe");
  Type("j");
  model.OnSlotMouseMove(2);
  EXPECT_EQ(StripGroup(), "H");
  model.OnSlotPress(2, PointerButton::Left, false);
  model.OnSlotRelease(2, PointerButton::Left);
  model.LaunchSlot();
  ASSERT_EQ(shell.opened.size(), 3u);
  EXPECT_EQ(shell.opened[2].file, "C:\\calc.exe");
}

TEST_F(TypeToFind, TheIconMenuOfAResultActsOnTheMatchsOwnGroupAndRecord) {
  // G's record 5 lies where H's 记事本 is shown: the wrong group's record would be hit.
  StartWith(kTwoGroups);
  Type("jsb");
  model.OpenPickedMatchMenu();
  EXPECT_EQ(view.icon_menus, 1);
  EXPECT_EQ(model.RightClickGroup(), "H");
  EXPECT_EQ(model.RightClickRecord(), 5);

  model.RunCommand(LauncherCommand::ModifyIcon);
  ASSERT_EQ(editing_host.editors.size(), 1u);
  EXPECT_EQ(editing_host.editors[0].group, "H");
  EXPECT_EQ(editing_host.editors[0].record, 5);
  EXPECT_EQ(editing_host.editors[0].caption, "记事本");

  prompts.answers = {PromptAnswer::Yes};
  model.RunCommand(LauncherCommand::DeleteIcon);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 记事本 图标");
  EXPECT_EQ(store.ReadRecord("H", 5).target, "");
  EXPECT_EQ(store.RecordCount("H"), 1);
  EXPECT_EQ(store.ReadRecord("G", 5).caption, "图标5");
  EXPECT_EQ(store.RecordCount("G"), 40);
  EXPECT_EQ(StripResult(), "没有找到") << "the results follow the edit";

  // The mouse's right press on a result does the same.
  model.OnSearchBackspace();
  model.OnSearchBackspace();
  Type("sq");  // 计算器
  model.OnSlotMouseMove(1);
  model.OnSlotPress(1, PointerButton::Right, false);
  model.RunCommand(LauncherCommand::ModifyIcon);
  ASSERT_EQ(editing_host.editors.size(), 2u);
  EXPECT_EQ(editing_host.editors[1].group, "H");
  EXPECT_EQ(editing_host.editors[1].record, 7);
}

// While a search runs the grid's keys act on the results: the arrows move the pick, F2, Delete
// and Enter act on the picked match's own group and record, Backspace and Esc edit and end the
// query; the keyboard's own focus is left where it was.
TEST_F(TypeToFind, TheGridKeysActOnThePickedMatchWhileASearchRuns) {
  namespace k = launcher_keys;
  FakeKeyFocusView focus_view;
  LauncherKeyboard keyboard{model, focus_view, Colour{0, 120, 215}};
  StartWith(kTwoGroups);
  Type("j");
  ASSERT_EQ(model.Search().Picked(), 1);

  EXPECT_TRUE(keyboard.OnKeyDown(k::kRight, 0));
  EXPECT_EQ(model.Search().Picked(), 2);
  EXPECT_EQ(StripGroup(), "H");
  EXPECT_TRUE(keyboard.OnKeyDown(k::kEnd, 0));
  EXPECT_EQ(model.Search().Picked(), 2) << "the pick stops at the last match";
  EXPECT_TRUE(keyboard.OnKeyDown(k::kF2, 0));
  ASSERT_EQ(editing_host.editors.size(), 1u);
  EXPECT_EQ(editing_host.editors[0].group, "H");
  EXPECT_EQ(editing_host.editors[0].record, 7);
  EXPECT_FALSE(keyboard.Focus().has_value()) << "the grid's focus did not move";

  EXPECT_TRUE(keyboard.OnKeyDown(k::kHome, 0));
  prompts.answers = {PromptAnswer::No};
  EXPECT_TRUE(keyboard.OnKeyDown(k::kDelete, 0));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 记事本 图标");

  Type("s");
  EXPECT_TRUE(keyboard.OnKeyDown(k::kBackspace, 0));
  EXPECT_EQ(StripQuery(), "j");
  EXPECT_TRUE(keyboard.OnKeyDown(k::kEscape, 0));
  EXPECT_FALSE(model.Searching());
  EXPECT_EQ(view.captions[0], "图标1");
  EXPECT_FALSE(keyboard.OnKeyDown(k::kEscape, 0)) << "Esc without a search is not the grid's";

  Type("jsb");
  EXPECT_TRUE(keyboard.OnKeyDown(k::kEnter, 0));
  ASSERT_FALSE(shell.opened.empty());
  EXPECT_EQ(shell.opened.back().file, "C:\\Windows\\notepad.exe");
}

TEST_F(TypeToFind, AFileChangedBetweenKeystrokesIsSeenAtTheNextOne) {
  StartWith(kTwoGroups);
  Type("j");
  ASSERT_EQ(model.Search().MatchCount(), 2u);
  Type("i");
  EXPECT_EQ(model.Search().IndexBuilds(), 1);

  // Another program adds 剪贴板 (jian tie ban) to G and takes 计算器 out of H.
  Put(
      Utf8ToAnsi("[统计]\nb=2\n[组名]\n1=G\n2=H\n[G]\n1=C:\\clip.exe\n1m=剪贴板\ncount=1\n"
                 "[H]\n5=C:\\Windows\\notepad.exe\n5m=记事本\ncount=1\n"));
  Type("a");
  EXPECT_EQ(model.Search().IndexBuilds(), 2);
  EXPECT_EQ(Captions(2), (std::vector<std::string>{"剪贴板", ""}));
  model.OnSearchBackspace();
  EXPECT_EQ(Captions(3), (std::vector<std::string>{"剪贴板", "记事本", ""}));
  EXPECT_EQ(model.Search().IndexBuilds(), 2);
}

TEST_F(TypeToFind, ABrokenFileIsSearchedWithoutHarm) {
  // A broken count, a group listed twice, a program section as a group, a gap in the names,
  // records without caption or without target.
  Seed(
      "[统计]\nb=5\n[组名]\n1=G\n2=TAVO\n3=g\n5=\n[TAVO]\n1=C:\\tavo.exe\n"
      "[G]\ncount=abc\n1=C:\\x.exe\n1m=\n2m=孤\n300=C:\\jsb\\\n300m=\n");
  AddFile("C:\\x.exe");
  model.ShowGroupButtons();
  model.LoadGroupList();
  Type("x");
  EXPECT_EQ(StripResult(), "找到 1 个");
  EXPECT_EQ(view.captions[0], "");
  EXPECT_NE(view.pictures[0], nullptr) << "an icon without a caption still shows its picture";
  model.OnSearchBackspace();
  Type("jsb");
  EXPECT_EQ(StripResult(), "找到 1 个") << "past a broken count, in a group listed twice once";
  EXPECT_EQ(model.SlotRecord(1).record, 300);
  model.EndSearch();
  Type("gu");
  EXPECT_EQ(StripResult(), "没有找到") << "a caption without a target is no icon";
  model.EndSearch();
  Type("tavo");
  EXPECT_EQ(StripResult(), "没有找到");
}

TEST_F(TypeToFind, AGroupChosenDuringASearchEndsItThereHoveringTheButtonsDoesNot) {
  StartWith("[TAVO]\np=1\n" + kTwoGroups.substr(kTwoGroups.find("[G]")));
  Type("j");
  model.OnGroupButtonMouseMove(2);
  EXPECT_TRUE(model.Searching());
  model.OnSlotMouseMove(3);  // an empty slot of the results
  EXPECT_EQ(model.HoverPath(), "");
  model.OnBackgroundMouseMove();
  EXPECT_TRUE(model.FrameVisible()) << "the frame goes back to the picked match";

  model.SelectGroupByButton(2);
  EXPECT_FALSE(model.Searching());
  EXPECT_FALSE(view.strip.has_value());
  EXPECT_EQ(model.CurrentGroup(), "H");
  EXPECT_EQ(view.captions[4], "记事本");
  EXPECT_EQ(model.PressedRecord(), 0) << "nothing acts on a result any more";
}

TEST_F(TypeToFind, AnIconAddedDuringASearchGoesToTheGroupShownBeforeIt) {
  AddFile("C:\\new.exe");
  StartWith(kTwoGroups);
  Type("j");
  model.OnSlotMouseMove(1);  // over 记事本 of H
  model.AddPath("C:\\new.exe");
  EXPECT_FALSE(model.Searching());
  EXPECT_EQ(store.ReadRecord("G", 41).target, "C:\\new.exe");
  EXPECT_EQ(store.ReadRecord("H", 5).caption, "记事本");
}

}  // namespace
}  // namespace zevo::testing
