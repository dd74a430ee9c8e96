// The group panel 组管理: the list, the counts title and every operation's writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fakes/fake_group_panel_host.h"
#include "fakes/fake_panel_view.h"
#include "fakes/fake_ports.h"
#include "fakes/settings_file_rig.h"
#include "launcher/group_names.h"
#include "settings/group_panel.h"

namespace zevo::testing {
namespace {

class Groups : public ::testing::Test, protected SettingsFileRig {
 protected:
  void Open(const std::string& utf8) {
    Seed(utf8);
    panel.Open();
  }
  // An event of a control, routed as the dialog routes it: through the panel's event rows.
  void Fire(int id, ControlEvent event) {
    ASSERT_TRUE(DispatchEvent(GroupPanelEvents(), panel, view, id, event)) << id;
  }
  void Click(int index) {
    view.SelectItem(groups::kList, index);
    Fire(groups::kList, ControlEvent::Select);
  }
  // Types `name` into 添加组's or 重命名's input box.
  void Name(const std::string& name, bool rename) {
    prompts.inputs = {name};
    Fire(rename ? groups::kRename : groups::kAdd, ControlEvent::Click);
  }
  std::vector<std::pair<std::string, std::string>> Keys(const std::string& section) {
    return profile.Entries(section);
  }

  IconStore store{profile};
  FakePanelView view;
  FakeGroupPanelHost host;
  FakePrompts prompts;
  FakeEnvironment files;
  FakeMemory memory;
  GroupPanel panel{GroupPanelPorts{profile, view, host, prompts, files, memory}};
};

using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr const char* kThree =
    "[统计]\nb=3\n[组名]\n1=工具\n2=游戏\n3=文档\n"
    "[工具]\n1=C:\\a.exe\n1m=a\n5=C:\\e.exe\n9=C:\\i.exe\n9g=C:\\i.ico\ncount=3\n"
    "[游戏]\n1=C:\\g.exe\ncount=1\n"
    "[文档]\n2=D:\\doc\ncount=1\n";

TEST_F(Groups, OpenListsTheGroupsAndTitlesTheFirst) {
  Open(kThree);
  EXPECT_EQ(view.controls[groups::kList].items, (std::vector<std::string>{"工具", "游戏", "文档"}));
  EXPECT_EQ(view.controls[groups::kList].selected, 0);
  EXPECT_EQ(panel.SelectedPosition(), 1);
  EXPECT_EQ(panel.SelectedGroupName(), "工具");
  EXPECT_EQ(host.title, "共有组 3个  工具 组共有 3 个记录");
  Click(2);
  EXPECT_EQ(host.title, "共有组 3个  文档 组共有 1 个记录");
  for (int id : {groups::kDelete, groups::kRename, groups::kMoveUp, groups::kMoveDown,
                 groups::kDeleteErrors, groups::kDeleteRecords}) {
    EXPECT_TRUE(view.controls[id].enabled) << id;
  }
}

TEST_F(Groups, WithoutGroupsOnlyAddingIsPossible) {
  for (const char* file : {"", "[统计]\nb=0\n", "[统计]\nb=x\n"}) {
    view = FakePanelView();
    Open(file);
    for (int id : {groups::kDelete, groups::kRename, groups::kMoveUp, groups::kMoveDown,
                   groups::kDeleteErrors, groups::kDeleteRecords}) {
      EXPECT_FALSE(view.controls[id].enabled) << file << id;
    }
    EXPECT_TRUE(view.controls[groups::kAdd].enabled) << file;
    EXPECT_TRUE(view.controls[groups::kList].items.empty()) << file;
    // Nothing to act on: the buttons' handlers do nothing either.
    const std::string before = File();
    Fire(groups::kDelete, ControlEvent::Click);
    Fire(groups::kDeleteRecords, ControlEvent::Click);
    Fire(groups::kDeleteErrors, ControlEvent::Click);
    Fire(groups::kRename, ControlEvent::Click);
    Fire(groups::kMoveUp, ControlEvent::Click);
    Fire(groups::kMoveDown, ControlEvent::Click);
    EXPECT_EQ(File(), before) << file;
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST_F(Groups, AddToAnEmptyFileWritesCountAndName) {
  Open("");
  prompts.inputs = {"  工具"};
  Fire(groups::kAdd, ControlEvent::Click);
  ASSERT_EQ(prompts.input_requests.size(), 1u);
  EXPECT_EQ(prompts.input_requests[0].prompt, "添加组名");
  EXPECT_EQ(prompts.input_requests[0].title, "添加组");
  EXPECT_EQ(File(), "[统计]\r\nb=1\r\n[组名]\r\n1=  工具\r\n");
  EXPECT_EQ(view.controls[groups::kList].items, std::vector<std::string>{"工具"});
  EXPECT_EQ(panel.SelectedGroupName(), "工具");
  EXPECT_EQ(host.title, "共有组 1个  工具 组共有 0 个记录");
  EXPECT_TRUE(view.controls[groups::kDelete].enabled);
  EXPECT_EQ(fs.writes, 1);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "group list later"), host.calls.end());
}

TEST_F(Groups, AddRefusesNamesThatWouldShareASection) {
  const std::string long_name(300, 'x');
  Open("[统计]\nb=2\n[组名]\n1=Tools\n2=" + long_name.substr(0, 254) + "\n");
  struct Case {
    std::string answer;
    bool refused_with_message;
  } cases[] = {
      {"", false},       {"    ", false},   {"\t", false},
      {"Tools", true},   {"tools", true},   {"TOOLS  ", true},
      {"'Tools'", true}, {long_name, true}, {long_name.substr(0, 254) + "yy", true},
  };
  for (const auto& c : cases) {
    prompts.messages.clear();
    const std::string before = File();
    prompts.inputs = {c.answer};
    Fire(groups::kAdd, ControlEvent::Click);
    EXPECT_EQ(File(), before) << c.answer;
    ASSERT_EQ(prompts.messages.size(), c.refused_with_message ? 1u : 0u) << c.answer;
    if (c.refused_with_message) {
      EXPECT_EQ(prompts.messages[0].text, "该组已有一个" + c.answer + "组");
      EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
    }
  }
}

TEST_F(Groups, OddNamesAreStoredAndFoundAgain) {
  Open("");
  // Brackets, "=", and text outside GBK (stored in GB18030).
  for (const std::string name : {"[a]b]", "x=y", "表情😀", "Ω≠ß"}) {
    prompts.inputs = {name};
    Fire(groups::kAdd, ControlEvent::Click);
    EXPECT_EQ(panel.SelectedGroupName(), name);
    store.WriteRecordTarget(panel.SelectedGroupName(), 1, "C:\\" + name);
  }
  EXPECT_EQ(store.GroupCount(), 4);
  for (int k = 1; k <= 4; ++k) {
    Click(k - 1);
    EXPECT_TRUE(host.title.ends_with(" 组共有 1 个记录")) << host.title;
  }
  EXPECT_EQ(store.ReadTarget("[a]b]", 1), "C:\\[a]b]");
}

TEST_F(Groups, GroupNamesCompareAsTheFileGivesThemBack) {
  const std::string long_name = std::string(253, 'a') + "工";  // the character would cross byte 254
  for (const std::string& typed : {std::string("  a b  "), std::string("\"q\""), std::string("'q"),
                                   std::string("l1\nl2"), long_name, std::string(300, 'z')}) {
    Seed("");
    profile.Write("组名", "1", typed);
    EXPECT_EQ(GroupNameAsStored(typed), profile.Read("组名", "1")) << typed;
  }
}

TEST_F(Groups, RenameMovesExactlyTheFilledRecordsInOneWrite) {
  Open(kThree);
  const int writes = fs.writes;
  prompts.inputs = {"软件"};
  Fire(groups::kRename, ControlEvent::Click);
  ASSERT_EQ(prompts.input_requests.size(), 1u);
  EXPECT_EQ(prompts.input_requests[0].default_text, "工具");
  EXPECT_EQ(prompts.input_requests[0].title, "重命名");
  EXPECT_EQ(fs.writes, writes + 1);
  EXPECT_EQ(Keys("软件"), (Entries{{"1", "C:\\a.exe"},
                                   {"1m", "a"},
                                   {"5", "C:\\e.exe"},
                                   {"5m", ""},
                                   {"9", "C:\\i.exe"},
                                   {"9m", ""},
                                   {"9g", "C:\\i.ico"},
                                   {"count", "3"}}));
  EXPECT_TRUE(Keys("工具").empty());
  EXPECT_EQ(Read("组名", "1"), "软件");
  EXPECT_EQ(panel.SelectedGroupName(), "软件");
  EXPECT_EQ(view.controls[groups::kList].items[0], "软件");
  EXPECT_EQ(host.title, "共有组 3个  软件 组共有 3 个记录");
}

TEST_F(Groups, RenameThatChangesNothing) {
  struct Case {
    const char* answer;
    bool message;
  } cases[] = {{"", false}, {"工具", false}, {"   ", false}, {"游戏", true}, {" 游戏", true}};
  for (const auto& c : cases) {
    prompts.messages.clear();
    Open(kThree);
    const std::string before = File();
    prompts.inputs = {c.answer};
    Fire(groups::kRename, ControlEvent::Click);
    EXPECT_EQ(File(), before) << c.answer;
    EXPECT_EQ(prompts.messages.size(), c.message ? 1u : 0u) << c.answer;
  }
}

TEST_F(Groups, RenameToACaseVariantOfItsOwnNameKeepsItsRecords) {
  Open(
      "[统计]\nb=2\n[组名]\n1=Tools\n2=Games\n[Tools]\n1=C:\\a.exe\ncount=1\n[Games]\n1=C:\\g."
      "exe\n");
  prompts.inputs = {"TOOLS"};
  Fire(groups::kRename, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "1"), "TOOLS");
  EXPECT_EQ(Read("TOOLS", "1"), "C:\\a.exe");
  EXPECT_EQ(Read("Games", "1"), "C:\\g.exe");
  // Renaming to the other group's name in any case is refused.
  prompts.inputs = {"games"};
  Fire(groups::kRename, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "1"), "TOOLS");
  EXPECT_EQ(prompts.messages.size(), 1u);
}

TEST_F(Groups, MoveUpAndDownSwapNamesOnly) {
  Open(kThree);
  Fire(groups::kMoveUp, ControlEvent::Click);  // the first group: nothing
  Click(2);
  Fire(groups::kMoveDown, ControlEvent::Click);  // the last group: nothing
  EXPECT_EQ(Read("组名", "3"), "文档");
  Fire(groups::kMoveUp, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "2"), "文档");
  EXPECT_EQ(Read("组名", "3"), "游戏");
  EXPECT_EQ(panel.SelectedPosition(), 2);
  EXPECT_EQ(panel.SelectedGroupName(), "文档");
  Fire(groups::kMoveUp, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "1"), "文档");
  EXPECT_EQ(Read("组名", "2"), "工具");
  EXPECT_EQ(panel.SelectedPosition(), 1);
  Fire(groups::kMoveDown, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "1"), "工具");
  EXPECT_EQ(Read("组名", "2"), "文档");
  EXPECT_EQ(Read("文档", "2"), "D:\\doc");  // sections untouched
  EXPECT_EQ(Read("统计", "b"), "3");
}

TEST_F(Groups, DeleteTheSecondOfThree) {
  Open(kThree);
  Click(1);
  const int writes = fs.writes;
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDelete, ControlEvent::Click);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 游戏");
  EXPECT_EQ(prompts.messages[0].title, "组删除");
  EXPECT_EQ(fs.writes, writes + 2);  // the backup copy, then the file once
  EXPECT_EQ(Keys("组名"), (Entries{{"1", "工具"}, {"2", "文档"}}));
  EXPECT_EQ(Read("统计", "b"), "2");
  EXPECT_TRUE(Keys("游戏").empty());
  EXPECT_NE(File().find("[游戏]"), std::string::npos);  // the heading stays
  EXPECT_EQ(Keys("工具").size(), 6u);
  EXPECT_EQ(Read("文档", "2"), "D:\\doc");
  EXPECT_EQ(panel.SelectedGroupName(), "工具");
  EXPECT_EQ(host.calls.front(), "buttons later");
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "buttons now"), host.calls.end());
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "group list later"), host.calls.end());
}

TEST_F(Groups, DeleteAnsweredNoAndDeleteOfTheLastGroup) {
  Open("[统计]\nb=1\n[组名]\n1=G\n[G]\n1=C:\\a.exe\ncount=1\n");
  const std::string before = File();
  prompts.answers = {PromptAnswer::No};
  Fire(groups::kDelete, ControlEvent::Click);
  EXPECT_EQ(File(), before);
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDelete, ControlEvent::Click);
  EXPECT_EQ(Read("统计", "b"), "0");
  EXPECT_TRUE(Keys("组名").empty());
  EXPECT_TRUE(Keys("G").empty());
  EXPECT_TRUE(view.controls[groups::kList].items.empty());
  EXPECT_FALSE(view.controls[groups::kDelete].enabled);
  EXPECT_TRUE(view.controls[groups::kAdd].enabled);
}

TEST_F(Groups, DeletingOneOfTwoCaseVariantsLeavesTheSharedRecords) {
  Open("[统计]\nb=2\n[组名]\n1=Tools\n2=tools\n[Tools]\n1=C:\\a.exe\ncount=1\n");
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDelete, ControlEvent::Click);
  EXPECT_EQ(Keys("组名"), (Entries{{"1", "tools"}}));
  EXPECT_EQ(Read("tools", "1"), "C:\\a.exe");
}

TEST_F(Groups, DeleteErrorsKeepsFilesFoldersAndWebAddresses) {
  files.file_sizes["C:\\a.exe"] = 1;
  files.folders.push_back("D:\\games");
  Open(
      "[统计]\nb=1\n[组名]\n1=G\n[G]\n1=C:\\a.exe\n2=C:\\gone.exe\n2m=gone\n2g=x.ico\n"
      "3=D:\\games\n4=http://example.com/\n5=www.example.com\n5e=1\n6=mailto:a@b.c\n"
      "7=C:\\gone2.exe\n7e=2\ncount=7\n");
  const int writes = fs.writes;
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDeleteErrors, ControlEvent::Click);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 G 组错误记录图标");
  EXPECT_EQ(prompts.messages[0].title, "提示 ");
  EXPECT_EQ(fs.writes, writes + 2);  // the backup copy, then the file once
  EXPECT_EQ(Keys("G"), (Entries{{"1", "C:\\a.exe"},
                                {"3", "D:\\games"},
                                {"4", "http://example.com/"},
                                {"5", "www.example.com"},
                                {"5e", "1"},
                                {"6", "mailto:a@b.c"},
                                {"count", "5"}}));
  EXPECT_EQ(host.title, "共有组 1个  G 组共有 5 个记录");
}

TEST_F(Groups, DeleteGroupRecordsEmptiesTheGroupButKeepsIt) {
  Open(kThree);
  prompts.answers = {PromptAnswer::No};
  const std::string before = File();
  Fire(groups::kDeleteRecords, ControlEvent::Click);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 工具 组所有记录图标");
  const int writes = fs.writes;
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDeleteRecords, ControlEvent::Click);
  EXPECT_EQ(fs.writes, writes + 2);  // the backup copy, then the file once
  EXPECT_TRUE(Keys("工具").empty());
  EXPECT_EQ(Read("组名", "1"), "工具");
  EXPECT_EQ(Read("游戏", "1"), "C:\\g.exe");
  EXPECT_EQ(host.title, "共有组 3个  工具 组共有 0 个记录");
  EXPECT_GT(memory.trims, 0);
}

// Each of these rewrites a whole group after one Yes: the file as it was before is kept as the
// newest backup copy, and a No keeps nothing.
TEST_F(Groups, EveryDeleteKeepsTheFileAsItWasBeforeTheYes) {
  const std::string backup = std::string(kSettingsFilePath) + ".1";
  const std::vector<std::pair<const char*, void (GroupPanel::*)()>> deletes = {
      {"删除组", &GroupPanel::OnDeleteGroup},
      {"删除组记录", &GroupPanel::OnDeleteGroupRecords},
      {"删除错误", &GroupPanel::OnDeleteErrorRecords},
  };
  for (const auto& [caption, operation] : deletes) {
    fs.files.erase(backup);
    Open(kThree);
    prompts.answers = {PromptAnswer::No};
    (panel.*operation)();
    EXPECT_EQ(fs.files.count(backup), 0u) << caption;
    const std::string before = Bytes();
    prompts.answers = {PromptAnswer::Yes};
    (panel.*operation)();
    ASSERT_NE(Bytes(), before) << caption;
    EXPECT_EQ(fs.Bytes(backup), before) << caption;
  }
}

TEST_F(Groups, AFileChangedByAnotherProgramTurnsNoOperationOntoAnotherGroup) {
  const std::string changed =
      "[统计]\nb=2\n[组名]\n1=工具\n2=文档\n"
      "[工具]\n1=C:\\a.exe\ncount=1\n[游戏]\n1=C:\\g.exe\ncount=1\n[文档]\n2=D:\\doc\ncount=1\n";
  const std::function<void()> operations[] = {
      [&] { Fire(groups::kDelete, ControlEvent::Click); },
      [&] { Fire(groups::kRename, ControlEvent::Click); },
      [&] { Fire(groups::kMoveUp, ControlEvent::Click); },
      [&] { Fire(groups::kMoveDown, ControlEvent::Click); },
  };
  for (const auto& operation : operations) {
    Open(kThree);
    Click(1);       // 游戏 at place 2
    Seed(changed);  // meanwhile another program puts 文档 at place 2
    const std::string before = File();
    prompts.answers = {PromptAnswer::Yes};
    prompts.inputs = {"新名"};
    operation();
    EXPECT_EQ(File(), before);
    EXPECT_EQ(view.controls[groups::kList].items, (std::vector<std::string>{"工具", "文档"}));
  }
}

// The program's own sections: a group of such a name would share their keys (its icon 3's
// caption is hotkey 3's modifiers). Refused like a taken name, in any letter case.
TEST_F(Groups, AddAndRenameRefuseTheNamesOfTheProgramsOwnSections) {
  const std::string names[] = {"HOT",  "hot",  "Hot",  " jh ", "JH",
                               "组名", "统计", "TAVO", "tavo", "'Hot'"};
  for (const std::string& name : names) {
    for (const bool rename : {false, true}) {
      prompts.messages.clear();
      Open(kThree);
      const std::string before = File();
      Name(name, rename);
      EXPECT_EQ(File(), before) << name << rename;
      ASSERT_EQ(prompts.messages.size(), 1u) << name << rename;
      EXPECT_EQ(prompts.messages[0].text, "组名 " + name + " 是程序自用的名称，请换一个名称。");
      EXPECT_EQ(prompts.messages[0].title, "ZEVO");
      EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
    }
  }
  // A name that only contains one of them is free.
  Open(kThree);
  prompts.inputs = {"HOT 工具"};
  Fire(groups::kAdd, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "4"), "HOT 工具");
}

TEST_F(Groups, AddAndRenameRefuseANameTheFileWouldGiveBackCut) {
  std::string name;  // 128 Chinese characters: 256 bytes in the file
  for (int i = 0; i < 128; ++i) name += "组";
  for (const bool rename : {false, true}) {
    prompts.messages.clear();
    Open(kThree);
    const std::string before = File();
    Name(name, rename);
    EXPECT_EQ(File(), before) << rename;
    ASSERT_EQ(prompts.messages.size(), 1u) << rename;
    EXPECT_EQ(prompts.messages[0].text, ValueTooLongMessage("组名"));
  }
  // 127 of them fit, and the group reads back under the name it was given.
  Open(kThree);
  prompts.inputs = {name.substr(0, 127 * 3)};
  Fire(groups::kAdd, ControlEvent::Click);
  EXPECT_EQ(Read("组名", "4"), name.substr(0, 127 * 3));
}

// A file that already holds such a group: deleting it, clearing it or renaming it leaves the
// owner's keys as they are. "组名" as a group would otherwise lose every group's name, "HOT" its
// hotkeys' modifiers, "JH" its tasks' names.
TEST_F(Groups, AGroupNamedLikeAProgramSectionNeverTouchesTheOwnersKeys) {
  constexpr const char* kOwned =
      "[统计]\nb=2\n[组名]\n1=工具\n2=%s\n"
      "[HOT]\nALL=3\n1=C:\\by-hand.exe\n3m=Ctrl+Alt\n3c=65\n3p=notepad.exe\n3e=1\n"
      "[JH]\nALL=1\n1m=备份\n1p=C:\\b.bat\n1t=08:00\n"
      "[TAVO]\nwi=-1\n"
      "[工具]\n1=C:\\a.exe\ncount=1\n";
  const char* owners[] = {"TAVO", "HOT", "JH"};
  for (const std::string group : {"hot", "JH", "组名", "统计", "Tavo"}) {
    const std::string file = [&] {
      std::string f = kOwned;
      f.replace(f.find("%s"), 2, group);
      return f;
    }();
    struct Operation {
      const char* name;
      std::function<void()> run;
    } operations[] = {
        {"删除组记录", [&] { Fire(groups::kDeleteRecords, ControlEvent::Click); }},
        {"删除错误", [&] { Fire(groups::kDeleteErrors, ControlEvent::Click); }},
        {"删除组", [&] { Fire(groups::kDelete, ControlEvent::Click); }},
        {"重命名", [&] { Fire(groups::kRename, ControlEvent::Click); }},
    };
    for (const auto& operation : operations) {
      Open(file);
      Click(1);
      ASSERT_EQ(panel.SelectedGroupName(), group);
      std::vector<Entries> before;
      for (const char* owner : owners) before.push_back(Keys(owner));
      prompts.answers = {PromptAnswer::Yes};
      prompts.inputs = {"热键组"};
      operation.run();
      for (std::size_t i = 0; i < std::size(owners); ++i) {
        EXPECT_EQ(Keys(owners[i]), before[i]) << group << " " << operation.name << " " << owners[i];
      }
      EXPECT_EQ(Read("工具", "1"), "C:\\a.exe") << group << " " << operation.name;
      const std::string name_left = operation.name == std::string("删除组")   ? ""
                                    : operation.name == std::string("重命名") ? "热键组"
                                                                              : group;
      EXPECT_EQ(Read("组名", "2"), name_left) << group << " " << operation.name;
      EXPECT_EQ(Read("组名", "1"), "工具") << group << " " << operation.name;
      EXPECT_EQ(Keys("统计"), (Entries{{"b", name_left.empty() ? "1" : "2"}}))
          << group << " " << operation.name;
    }
  }
  // The rename takes the icons put there by hand along to the group's new section.
  std::string file = kOwned;
  file.replace(file.find("%s"), 2, "Hot");
  Open(file);
  Click(1);
  prompts.inputs = {"热键组"};
  Fire(groups::kRename, ControlEvent::Click);
  EXPECT_EQ(Read("热键组", "1"), "C:\\by-hand.exe");
  EXPECT_EQ(Read("HOT", "1"), "C:\\by-hand.exe");
}

// "b" counts more groups than "组名" names, or a name is blank: the entry reads back empty and
// is still a place in the list that can be deleted or given a name.
TEST_F(Groups, EntriesWhoseNameReadsBackEmptyCanBeDeletedAndRenamed) {
  struct Case {
    const char* file;
    int index;  // the empty entry
  } cases[] = {
      {"[统计]\nb=3\n[组名]\n1=工具\n2=游戏\n", 2},
      {"[统计]\nb=3\n[组名]\n1=工具\n2=\n3=游戏\n", 1},
      {"[统计]\nb=3\n[组名]\n1=工具\n2=  \n3=游戏\n", 1},
  };
  // Keys above the first section belong to no group and are never taken for its records.
  const std::string top = "1=C:\\top.exe\n2m=top\ncount=5\n";
  for (const auto& c : cases) {
    Open(top + c.file + "[工具]\n1=C:\\a.exe\n[游戏]\n1=C:\\g.exe\n");
    Click(c.index);
    ASSERT_EQ(panel.SelectedGroupName(), "") << c.file;
    EXPECT_TRUE(host.title.ends_with("  组共有 0 个记录")) << host.title;
    prompts.inputs = {"新组"};
    Fire(groups::kRename, ControlEvent::Click);
    EXPECT_EQ(Read("组名", std::to_string(c.index + 1)), "新组") << c.file;
    EXPECT_EQ(view.controls[groups::kList].items[c.index], "新组") << c.file;
    EXPECT_TRUE(Keys("新组").empty()) << c.file;
    EXPECT_EQ(Read("", "1"), "C:\\top.exe") << c.file;
    EXPECT_EQ(Read("统计", "b"), "3") << c.file;

    Open(top + c.file + "[工具]\n1=C:\\a.exe\n[游戏]\n1=C:\\g.exe\n");
    Click(c.index);
    prompts.answers = {PromptAnswer::Yes};
    Fire(groups::kDelete, ControlEvent::Click);
    EXPECT_EQ(Keys("组名"), (Entries{{"1", "工具"}, {"2", "游戏"}})) << c.file;
    EXPECT_EQ(Read("统计", "b"), "2") << c.file;
    EXPECT_EQ(view.controls[groups::kList].items, (std::vector<std::string>{"工具", "游戏"}));
    EXPECT_EQ(Read("", "1"), "C:\\top.exe") << c.file;
    EXPECT_EQ(Read("", "count"), "5") << c.file;
    EXPECT_EQ(Read("游戏", "1"), "C:\\g.exe") << c.file;
  }
}

}  // namespace
}  // namespace zevo::testing
