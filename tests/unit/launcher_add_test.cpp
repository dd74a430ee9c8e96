// Adding icons: dropped files, shortcuts, web addresses and the file dialog.
#include <gtest/gtest.h>

#include "launcher_rig.h"

namespace zevo::testing {
namespace {

class Add : public LauncherRig {
 protected:
  void SetUp() override { AddFile("C:\\Windows\\notepad.exe"); }
};

TEST_F(Add, DropOnBackgroundFillsFirstFreeSlotAndRecord) {
  StartWith("[G]\n1=C:\\a.exe\n1m=a\n3=C:\\c.exe\n3m=c\ncount=2\n");
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("  C:\\Windows\\notepad.exe ");
  EXPECT_EQ(model.Store().ReadRecord("G", 2),
            (IconRecord{"C:\\Windows\\notepad.exe", "notepad", "", ""}));
  EXPECT_EQ(profile.Read("G", "count"), "3");
  EXPECT_EQ(view.captions[1], "notepad");
  EXPECT_EQ(SlotIcon(2), "C:\\Windows\\notepad.exe");
}

TEST_F(Add, ShortcutAddsItsTargetUnderTheShortcutsName) {
  shortcuts.targets["C:\\Users\\me\\Desktop\\Editor.lnk"] = "C:\\Windows\\notepad.exe";
  StartWith("[G]\n");
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\Users\\me\\Desktop\\Editor.lnk"});
  EXPECT_EQ(model.Store().ReadRecord("G", 1),
            (IconRecord{"C:\\Windows\\notepad.exe", "Editor", "", ""}));
  // The shortcut's name does not stick to the next add.
  model.OnFilesDropped({"C:\\Windows\\notepad.exe"});
  EXPECT_EQ(profile.Read("G", "2m"), "notepad");
}

TEST_F(Add, ShortcutWithoutTargetAndShortcutRingsAddNothing) {
  shortcuts.targets["C:\\a.lnk"] = "C:\\b.lnk";
  shortcuts.targets["C:\\b.lnk"] = "C:\\a.lnk";
  StartWith("[G]\n1=C:\\x.exe\ncount=1\n");
  const std::string before = File();
  const auto captions = view.captions;
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\empty.lnk", "C:\\a.lnk", "C:\\no-address.url"});
  EXPECT_EQ(File(), before);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(Add, InternetShortcutBecomesWebRecordWithFileName) {
  shortcuts.targets["C:\\新闻.url"] = "http://news.example/";
  icons_shell.AddFile("ico\\1.ico");
  StartWith("[G]\n1=C:\\x.exe\n1m=x\n");
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\新闻.url"});
  EXPECT_EQ(model.Store().ReadRecord("G", 2),
            (IconRecord{"http://news.example/", "新闻", "ico\\1.ico", "1"}));
  EXPECT_EQ(SlotIcon(2), "ico\\1.ico");
  EXPECT_EQ(view.captions[1], "新闻");
}

TEST_F(Add, UrlWithoutAddressDoesNotMarkAnEarlierRecord) {
  StartWith("[G]\n");
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\Windows\\notepad.exe", "C:\\bad.url"});
  EXPECT_EQ(model.Store().ReadRecord("G", 1),
            (IconRecord{"C:\\Windows\\notepad.exe", "notepad", "", ""}));
}

TEST_F(Add, HoveredSlotAsksBeforeReplacing) {
  StartWith("[G]\n5=C:\\old.exe\n5m=旧的\n5g=my.ico\n5e=1\n");
  model.OnSlotMouseMove(5);
  prompts.answers = {PromptAnswer::No};
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否替换 旧的 图标");
  EXPECT_EQ(prompts.messages[0].title, "提示 ");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Question);
  EXPECT_EQ(prompts.messages[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(model.Store().ReadRecord("G", 5), (IconRecord{"C:\\old.exe", "旧的", "my.ico", "1"}));
  EXPECT_EQ(view.captions[4], "旧的");
  EXPECT_EQ(windows.calls, std::vector<std::string>{"zorder 4660 -2"});
  EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"});

  prompts.answers = {PromptAnswer::Yes};
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  EXPECT_EQ(model.Store().ReadRecord("G", 5),
            (IconRecord{"C:\\Windows\\notepad.exe", "notepad", "", ""}));
  EXPECT_EQ(view.captions[4], "notepad");
  EXPECT_EQ(profile.Read("G", "count"), "1");
}

TEST_F(Add, EmptyHoveredSlotTakesSeveralFilesLastOneWins) {
  AddFile("C:\\b.exe");
  StartWith("[G]\n");
  model.OnSlotMouseMove(7);
  model.OnFilesDropped({"C:\\Windows\\notepad.exe", "C:\\b.exe"});
  EXPECT_TRUE(prompts.messages.empty());  // the slot was empty when the mouse passed it
  EXPECT_EQ(model.Store().ReadRecord("G", 7), (IconRecord{"C:\\b.exe", "b", "", ""}));
  EXPECT_EQ(profile.Read("G", "count"), "1");
}

TEST_F(Add, ThreeFilesIntoThreeFreeSlots) {
  AddFile("C:\\b.exe");
  AddFile("C:\\c.exe");
  StartWith("[G]\n2=C:\\x.exe\n2m=x\n");
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\Windows\\notepad.exe", "C:\\b.exe", "C:\\c.exe"});
  EXPECT_EQ(profile.Read("G", "1"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(profile.Read("G", "3"), "C:\\b.exe");
  EXPECT_EQ(profile.Read("G", "4"), "C:\\c.exe");
  EXPECT_EQ(view.captions[3], "c");
}

TEST_F(Add, NoDropModeAddsNothing) {
  StartWith("[G]\n");
  model.SelectGroupByButton(1);
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  EXPECT_EQ(profile.Read("G", "1"), "");
}

TEST_F(Add, MissingPathStillBecomesARecordWithoutCaption) {
  StartWith("[G]\n");
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\not\\there.exe");
  EXPECT_EQ(model.Store().ReadRecord("G", 1), (IconRecord{"C:\\not\\there.exe", "", "", ""}));
}

TEST_F(Add, The33rdRecordOpensPageOneAndThe289thPageNine) {
  StartWith("[G]\n" + Records(1, 32) + "count=32\n");
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  EXPECT_EQ(profile.Read("G", "33"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(model.CurrentPage(), 1);
  EXPECT_EQ(view.title, "G/1");
  EXPECT_EQ(view.captions[0], "notepad");
  EXPECT_TRUE(view.tab_visible[0]);

  StartWith("[G]\n" + Records(1, 288) + "count=288\n");
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  EXPECT_EQ(model.CurrentPage(), 9);
  EXPECT_EQ(view.title, "G/9");
}

TEST_F(Add, FullGroupTakesNothingAndSaysSo) {
  StartWith("[G]\n" + Records(1, 352) + "count=352\n");
  const std::string before = File();
  const auto captions = view.captions;
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  model.OnTextDropped("http://a.example/");
  EXPECT_EQ(File(), before);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].title, "提示 ");
  EXPECT_NE(prompts.messages[0].text.find("352"), std::string::npos);
  EXPECT_EQ(view.captions[0], "图标1");
}

TEST_F(Add, DroppedTextBecomesWebRecordNamedByItsNumber) {
  StartWith("[G]\n1=C:\\a.exe\n1m=a\n");
  model.OnTextDropped("");
  model.OnTextDropped("http://www.example.com/");
  EXPECT_EQ(model.Store().ReadRecord("G", 2),
            (IconRecord{"http://www.example.com/", "2", "ico\\1.ico", "1"}));
  EXPECT_EQ(view.captions[1], "2");
  EXPECT_EQ(profile.Read("G", "count"), "2");
}

TEST_F(Add, DialogAddsChosenFileWhereTheMouseWas) {
  StartWith("[G]\n");
  model.OnBackgroundMouseMove();
  prompts.files = {std::optional<std::string>("C:\\Windows\\notepad.exe"), std::nullopt};
  model.RunCommand(LauncherCommand::AddIcon);
  model.RunCommand(LauncherCommand::AddIcon);  // cancelled
  EXPECT_EQ(profile.Read("G", "1"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(profile.Read("G", "2"), "");
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"zorder 4660 -2", "zorder 4660 -2"}));
  EXPECT_EQ(host.calls, (std::vector<std::string>{"topmost", "topmost"}));
}

TEST_F(Add, NothingIsAddedWithoutAGroup) {
  Seed("[TAVO]\nwi=-1\n");
  model.LoadGroupList();
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  model.OnTextDropped("http://a/");
  EXPECT_EQ(File(), "[TAVO]\nwi=-1\n");
}

// Its icon 1's caption would be hotkey 1's modifiers: the group takes no icons, and shows none.
TEST_F(Add, AGroupNamedLikeAProgramSectionTakesNothing) {
  Seed("[统计]\nb=1\n[组名]\n1=Hot\n[HOT]\nALL=1\n1m=Ctrl+Alt\n1c=65\n1p=notepad.exe\n");
  model.ShowGroupButtons();
  model.LoadGroupList();
  ASSERT_EQ(model.CurrentGroup(), "Hot");
  const std::string before = File();
  const auto captions = view.captions;
  model.OnBackgroundMouseMove();
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  model.OnTextDropped("http://a/");
  model.OnSlotMouseMove(1);
  model.OnDropHookFile("C:\\Windows\\notepad.exe");
  EXPECT_EQ(File(), before);
  EXPECT_EQ(view.captions, captions);
}

TEST_F(Add, OddGroupNamesAndCaptionsStayInTheirSection) {
  Seed("[统计]\nb=1\n[组名]\n1= a [b] c\n[ a [b] c]\n[TAVO]\nx=1\n");
  model.ShowGroupButtons();
  model.LoadGroupList();
  model.OnBackgroundMouseMove();
  model.OnTextDropped("http://a/\r\n[TAVO]\r\nx=2");
  EXPECT_EQ(profile.Read("TAVO", "x"), "1");
  EXPECT_NE(profile.Read(model.CurrentGroup(), "1"), "");
}

// A path under a folder of `chinese` Chinese characters: 9 + 2 x `chinese` bytes in the file,
// half as many again in UTF-8.
std::string ChinesePath(int chinese) {
  std::string folder;
  for (int i = 0; i < chinese; ++i) folder += "汉";
  return "C:\\" + folder + "\\a.exe";
}

TEST_F(Add, ValuesTheFileWouldCutAreRefusedBeforeAnythingIsShownOrWritten) {
  const std::string too_long = ChinesePath(123);  // 255 bytes
  const std::string longest = ChinesePath(122);   // 253 bytes, 375 in UTF-8
  std::string long_name;
  for (int i = 0; i < 128; ++i) long_name += "名";
  shortcuts.targets["C:\\" + long_name + ".lnk"] = "C:\\Windows\\notepad.exe";
  StartWith("[G]\n");
  const std::string before = File();
  model.OnBackgroundMouseMove();
  prompts.files = {too_long};

  model.OnDropHookFile(too_long);
  model.OnFilesDropped({"C:\\" + long_name + ".lnk"});
  model.RunCommand(LauncherCommand::AddIcon);
  model.OnTextDropped("http://a.example/" + std::string(238, 'q'));  // 255 bytes
  EXPECT_EQ(File(), before);
  EXPECT_EQ(view.captions[0], "");
  EXPECT_FALSE(view.pictures[0]);
  std::vector<std::string> texts;
  for (const auto& shown : prompts.messages) {
    EXPECT_EQ(shown.title, "提示 ");
    EXPECT_EQ(shown.icon, PromptIcon::Warning);
    texts.push_back(shown.text);
  }
  EXPECT_EQ(
      texts,
      (std::vector<std::string>{
          "路径太长：设置文件每项最多保存 254 个字节（约 127 个汉字），请换一个较短的路径。",
          ValueTooLongMessage("名称"), ValueTooLongMessage("路径"), ValueTooLongMessage("网址")}));

  // The count is the file's: a path that fits there is added, one among others refused alone.
  prompts.messages.clear();
  model.OnFilesDropped({too_long, longest, "C:\\Windows\\notepad.exe"});
  EXPECT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(profile.Read("G", "1"), longest);
  EXPECT_EQ(profile.Read("G", "2"), "C:\\Windows\\notepad.exe");
  EXPECT_EQ(profile.Read("G", "3"), "");
}

TEST_F(Add, HoveredSlotRefusesATooLongPathBeforeAskingToReplace) {
  StartWith("[G]\n5=C:\\old.exe\n5m=旧的\n5g=my.ico\n5e=1\n");
  const std::string before = File();
  model.OnSlotMouseMove(5);
  prompts.answers = {PromptAnswer::Yes};
  model.OnDropHookFile(ChinesePath(123));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, ValueTooLongMessage("路径"));
  EXPECT_EQ(File(), before);
  EXPECT_EQ(view.captions[4], "旧的");
}

// A shortcut's arguments, start folder and window state go with its target, so the icon starts
// it as the shortcut did; whatever else is added over a record leaves none of the old ones.
TEST_F(Add, AShortcutGivesTheRecordItsLaunchPropertiesAndOtherAddsClearThem) {
  shortcuts.links["C:\\Desktop\\编辑.lnk"] = {"C:\\Windows\\notepad.exe", "\"D:\\文档 一.txt\"",
                                              "D:\\工作", ShowMode::Maximised};
  shortcuts.links["C:\\Desktop\\小.lnk"] = {"C:\\Windows\\notepad.exe", "", "",
                                            ShowMode::Minimised};
  shortcuts.links["C:\\Desktop\\平.lnk"] = {"C:\\Windows\\notepad.exe", "", "", ShowMode::Normal};
  StartWith("[G]\n2=\n2a=stale\n2x=1\n5=C:\\old.exe\n5m=旧\n5a=-old\n5d=C:\\\n5r=1\n");
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\Desktop\\编辑.lnk", "C:\\Desktop\\小.lnk", "C:\\Desktop\\平.lnk",
                        "C:\\Windows\\notepad.exe"});
  IconRecord expected{"C:\\Windows\\notepad.exe", "编辑", "", ""};
  expected.arguments = "\"D:\\文档 一.txt\"";
  expected.start_folder = "D:\\工作";
  expected.window_state = "2";
  EXPECT_EQ(model.Store().ReadRecord("G", 1), expected);
  IconRecord minimised{"C:\\Windows\\notepad.exe", "小", "", ""};
  minimised.window_state = "1";
  EXPECT_EQ(model.Store().ReadRecord("G", 2), minimised) << "the free record's old keys go";
  EXPECT_EQ(model.Store().ReadRecord("G", 3),
            (IconRecord{"C:\\Windows\\notepad.exe", "平", "", ""}));
  EXPECT_EQ(model.Store().ReadRecord("G", 4),
            (IconRecord{"C:\\Windows\\notepad.exe", "notepad", "", ""}));

  // Replacing an icon replaces its launch properties too.
  model.OnSlotMouseMove(5);
  prompts.answers = {PromptAnswer::Yes};
  model.OnFilesDropped({"C:\\Windows\\notepad.exe"});
  EXPECT_EQ(model.Store().ReadRecord("G", 5),
            (IconRecord{"C:\\Windows\\notepad.exe", "notepad", "", ""}));
}

TEST_F(Add, AShortcutWhoseArgumentsTheFileCannotHoldIsRefusedWithAMessage) {
  shortcuts.links["C:\\长.lnk"] = {"C:\\Windows\\notepad.exe", std::string(2000, 'x'), "",
                                   ShowMode::Normal};
  shortcuts.links["C:\\远.lnk"] = {"C:\\Windows\\notepad.exe", "", ChinesePath(130),
                                   ShowMode::Normal};
  StartWith("[G]\n");
  const std::string before = File();
  model.OnBackgroundMouseMove();
  model.OnFilesDropped({"C:\\长.lnk", "C:\\远.lnk"});
  EXPECT_EQ(File(), before);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, ValueTooLongMessage("参数"));
  EXPECT_EQ(prompts.messages[1].text, ValueTooLongMessage("起始位置"));
}

}  // namespace
}  // namespace zevo::testing
