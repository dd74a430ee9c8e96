// The icon menu's editing commands and the group menu's rename, on a small group.
#include <gtest/gtest.h>

#include "fakes/fake_icon_editing_host.h"
#include "launcher/icon_editing.h"
#include "launcher_rig.h"

namespace zevo::testing {
namespace {

class Editing : public LauncherRig {
 protected:
  Editing() { editing.Attach(model.Commands()); }

  // A right press on a slot (which opens the icon menu) and then the menu's command.
  void Menu(int slot, LauncherCommand command) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Right, false);
    model.RunCommand(command);
  }
  // A left click on a slot: the press runs a waiting edit, the click that follows clears it.
  void Click(int slot) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Left, false);
    model.OnSlotRelease(slot, PointerButton::Left);
    model.LaunchSlot();
  }
  IconRecord Record(const std::string& group, int n) { return store.ReadRecord(group, n); }
  bool HasKey(const std::string& section, const std::string& key) {
    for (const auto& [name, value] : profile.Entries(section)) {
      if (name == key) return true;
    }
    return false;
  }

  IconStore store{profile};
  FakeIconEditingHost editing_host;
  IconEditing editing{
      model,
      LauncherPorts{profile, shell, windows, prompts, memory, icons, listing, shortcuts, sound},
      host, editing_host};
};

constexpr const char* kTwoRecords =
    "[G]\n3=C:\\a.exe\n3m=甲\n3g=C:\\a.ico\n3e=1\n7=C:\\b.exe\n7m=乙\ncount=2\n";

TEST_F(Editing, CopyWritesAllFourKeysAndLeavesTheSource) {
  AddFile("C:\\a.exe");
  AddFile("C:\\a.ico");
  StartWith(kTwoRecords);
  Menu(3, LauncherCommand::CopyIcon);
  EXPECT_EQ(model.Pending(), PendingEdit::Copy);
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CopyIcon), "粘贴图标");
  EXPECT_TRUE(model.MenuChecked(LauncherCommand::CopyIcon));
  EXPECT_TRUE(model.CommandEnabled(LauncherCommand::EditIcon));
  EXPECT_EQ(File().find("5="), std::string::npos);  // nothing written at the start

  Click(5);
  EXPECT_EQ(Record("G", 5), (IconRecord{"C:\\a.exe", "甲", "C:\\a.ico", "1"}));
  EXPECT_EQ(Record("G", 3), (IconRecord{"C:\\a.exe", "甲", "C:\\a.ico", "1"}));
  EXPECT_EQ(store.RecordCount("G"), 3);
  EXPECT_EQ(view.captions[4], "甲");
  EXPECT_EQ(SlotIcon(5), "C:\\a.ico");
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CopyIcon), "复制图标");
  EXPECT_FALSE(model.MenuChecked(LauncherCommand::CopyIcon));
  // The press completed the paste; the click after it starts nothing and ends the edit.
  EXPECT_TRUE(shell.opened.empty());
  EXPECT_EQ(model.Pending(), PendingEdit::None);
  EXPECT_EQ(windows.calls, std::vector<std::string>{"zorder 4660 -2"});
  EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"});
}

TEST_F(Editing, CopyOntoAnIconOverwritesItsKeysWithoutAsking) {
  StartWith(kTwoRecords + std::string("[H]\n1=C:\\h.exe\n1m=h\n"));
  Menu(7, LauncherCommand::CopyIcon);  // 7 has neither custom icon nor mark
  Click(3);
  EXPECT_EQ(Record("G", 3), (IconRecord{"C:\\b.exe", "乙", "", ""}));
  EXPECT_FALSE(HasKey("G", "3g"));
  EXPECT_FALSE(HasKey("G", "3e"));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(Record("H", 1).target, "C:\\h.exe");
}

TEST_F(Editing, CutFromPageOneToHomeMovesTheRecord) {
  StartWith("[G]\n33=C:\\p1.exe\n33m=页一\n1=C:\\x.exe\ncount=2\n");
  model.OpenPage(1);
  Menu(1, LauncherCommand::CutIcon);
  EXPECT_EQ(view.captions[0], "");  // looks removed while the cut waits
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CutIcon), "粘贴图标");
  EXPECT_EQ(Record("G", 33).target, "C:\\p1.exe");

  model.SelectGroupByButton(1);  // home page
  Click(5);
  EXPECT_EQ(Record("G", 5), (IconRecord{"C:\\p1.exe", "页一", "", ""}));
  EXPECT_EQ(Record("G", 33), IconRecord{});
  EXPECT_FALSE(HasKey("G", "33m"));
  EXPECT_EQ(store.RecordCount("G"), 2);
  EXPECT_EQ(view.captions[4], "页一");
  EXPECT_EQ(model.RightClickRecord(), 0);
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CutIcon), "剪贴图标");
}

TEST_F(Editing, CutPastedOnItsOwnSlotStaysInPlace) {
  StartWith(kTwoRecords);
  Menu(3, LauncherCommand::CutIcon);
  EXPECT_EQ(view.captions[2], "");
  Click(3);
  EXPECT_EQ(Record("G", 3), (IconRecord{"C:\\a.exe", "甲", "C:\\a.ico", "1"}));
  EXPECT_EQ(view.captions[2], "甲");
  EXPECT_EQ(store.RecordCount("G"), 2);
}

TEST_F(Editing, SwapExchangesEverythingAndOnlyOneCustomIconTravels) {
  AddFile("C:\\a.exe");
  AddFile("C:\\b.exe");
  StartWith(kTwoRecords);
  Menu(3, LauncherCommand::SwapIcon);
  EXPECT_EQ(model.MenuCaption(LauncherCommand::SwapIcon), "到此图标");
  const std::string before = File();
  model.OnSlotMouseMove(7);
  EXPECT_TRUE(view.pending_cursor);
  EXPECT_EQ(File(), before);  // the start writes nothing

  Click(7);
  EXPECT_EQ(Record("G", 7), (IconRecord{"C:\\a.exe", "甲", "C:\\a.ico", "1"}));
  EXPECT_EQ(Record("G", 3), (IconRecord{"C:\\b.exe", "乙", "", ""}));
  EXPECT_TRUE(HasKey("G", "3g"));  // written empty, as B's custom icon was
  EXPECT_EQ(view.captions[2], "乙");
  EXPECT_EQ(view.captions[6], "甲");
  EXPECT_EQ(SlotIcon(3), "C:\\b.exe");
  EXPECT_EQ(model.MenuCaption(LauncherCommand::SwapIcon), "交换图标");
  EXPECT_TRUE(windows.calls.empty());  // no dialog, no z-order change
}

TEST_F(Editing, SwapBackDeletesTheKeysTheSavedRecordDidNotHave) {
  StartWith(kTwoRecords);
  Menu(7, LauncherCommand::SwapIcon);
  Click(3);
  EXPECT_EQ(Record("G", 3), (IconRecord{"C:\\b.exe", "乙", "", ""}));
  EXPECT_FALSE(HasKey("G", "3g"));
  EXPECT_FALSE(HasKey("G", "3e"));
  EXPECT_EQ(Record("G", 7), (IconRecord{"C:\\a.exe", "甲", "C:\\a.ico", "1"}));
}

TEST_F(Editing, StartingOneEditResetsTheOtherItems) {
  StartWith(kTwoRecords);
  model.SetMenuItem(LauncherCommand::SwapIcon, "到此图标", true);
  model.SetMenuItem(LauncherCommand::CutIcon, "粘贴图标", true);
  Menu(3, LauncherCommand::CopyIcon);
  EXPECT_EQ(model.MenuCaption(LauncherCommand::SwapIcon), "交换图标");
  EXPECT_FALSE(model.MenuChecked(LauncherCommand::SwapIcon));
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CutIcon), "剪贴图标");
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CopyIcon), "粘贴图标");
}

TEST_F(Editing, RightPressCompletesAndTheNextPressStartsAgain) {
  StartWith(kTwoRecords);
  Menu(3, LauncherCommand::CopyIcon);
  model.OnSlotMouseMove(9);
  model.OnSlotPress(9, PointerButton::Right, false);  // completes; no click follows
  EXPECT_EQ(Record("G", 9).target, "C:\\a.exe");
  EXPECT_EQ(view.icon_menus, 1);  // the completing press opened no menu
  EXPECT_EQ(model.Pending(), PendingEdit::Copy);
  model.OnSlotMouseMove(7);
  model.OnSlotPress(7, PointerButton::Left, false);  // starts a new copy of slot 7
  EXPECT_EQ(model.MenuCaption(LauncherCommand::CopyIcon), "粘贴图标");
  Click(10);
  EXPECT_EQ(Record("G", 10).target, "C:\\b.exe");
}

TEST_F(Editing, DeleteAsksAndNoChangesNothing) {
  StartWith(kTwoRecords);
  const std::string before = File();
  prompts.answers = {PromptAnswer::No};
  Menu(3, LauncherCommand::DeleteIcon);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 甲 图标");
  EXPECT_EQ(prompts.messages[0].title, "提示 ");
  EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Question);
  EXPECT_EQ(prompts.messages[0].buttons, PromptButtons::YesNo);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"});

  prompts.answers = {PromptAnswer::Yes};
  Menu(3, LauncherCommand::DeleteIcon);
  for (const char* key : {"3", "3m", "3g", "3e"}) EXPECT_FALSE(HasKey("G", key)) << key;
  EXPECT_EQ(store.RecordCount("G"), 1);
  EXPECT_EQ(view.captions[2], "");
  EXPECT_FALSE(view.frame_visible);
  EXPECT_EQ(model.HoverPath(), "");
  EXPECT_EQ(host.calls.size(), 2u);
}

// A group named like the hotkeys' section (made by hand, or by an older version) shares their
// keys: hotkey 1's modifiers are its icon 1's caption. No edit may write there, and none may lose
// the other side's record.
TEST_F(Editing, AGroupNamedLikeAProgramSectionKeepsTheOwnersKeysThroughEveryEdit) {
  Seed(std::string("[统计]\nb=2\n[组名]\n1=G\n2=hot\n") + kTwoRecords +
       "[HOT]\nALL=3\n1=C:\\h.exe\n1m=Ctrl\n3m=Ctrl+Alt\n3c=65\n3p=notepad.exe\n3e=1\n");
  model.ShowGroupButtons();
  model.LoadGroupList();
  const auto hot = profile.Entries("HOT");
  const IconRecord g7 = Record("G", 7);

  Menu(3, LauncherCommand::CopyIcon);  // from G into hot
  model.SelectGroupByButton(2);
  Click(3);
  EXPECT_EQ(profile.Entries("HOT"), hot);

  Menu(1, LauncherCommand::SwapIcon);  // hot's record 1 with G's record 7
  model.SelectGroupByButton(1);
  Click(7);
  EXPECT_EQ(profile.Entries("HOT"), hot);
  EXPECT_EQ(Record("G", 7), g7);

  model.SelectGroupByButton(2);
  prompts.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
  Menu(1, LauncherCommand::DeleteIcon);
  Menu(1, LauncherCommand::WebMark);
  EXPECT_EQ(profile.Entries("HOT"), hot);

  Menu(1, LauncherCommand::CutIcon);  // out of it: a copy, the owner's keys stay
  model.SelectGroupByButton(1);
  Click(9);
  EXPECT_EQ(Record("G", 9).target, "C:\\h.exe");
  EXPECT_EQ(profile.Entries("HOT"), hot);
}

TEST_F(Editing, WebMarkAsksWithTheHoveredCaption) {
  StartWith(kTwoRecords);
  prompts.answers = {PromptAnswer::Yes};
  Menu(7, LauncherCommand::WebMark);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否设 乙 网址标记");
  EXPECT_EQ(Record("G", 7).mark, "1");
  EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"});
}

TEST_F(Editing, ModifyOpensTheEditorOnACopyOfThePressedIcon) {
  AddFile("C:\\a.ico");
  StartWith(kTwoRecords);
  Menu(3, LauncherCommand::ModifyIcon);
  ASSERT_EQ(editing_host.editors.size(), 1u);
  const IconSelection& icon = editing_host.editors[0];
  EXPECT_EQ(icon.group, "G");
  EXPECT_EQ(icon.record, 3);
  EXPECT_EQ(icon.slot, 3);
  EXPECT_EQ(icon.hover_slot, 3);
  EXPECT_EQ(icon.target, "C:\\a.exe");
  EXPECT_EQ(icon.caption, "甲");
  EXPECT_EQ(icon.icon, "C:\\a.ico");
  EXPECT_EQ(icon.mark, "1");
  EXPECT_EQ(IconPath(icon.picture), "C:\\a.ico");
  EXPECT_EQ(windows.calls, std::vector<std::string>{"zorder 4660 -2"});
}

TEST_F(Editing, LocateOpensExplorerOrTheBrowserByMarkAndSetting) {
  struct Case {
    const char* mark;
    const char* w1;
    const char* command;  // "" when the browser opens
  } cases[] = {
      {"1", "", ""},
      {"", "", "explorer /n,/e,/select,C:\\Tools\\a.exe show 1"},
      {"", "0", "explorer /n,/e,/select,C:\\Tools\\a.exe show 1"},
      {"", "x", "explorer /n,/e,/select,C:\\Tools\\a.exe show 1"},
      {"", "1", "explorer /n,/select,C:\\Tools\\a.exe show 1"},
      {"2", "0", "explorer /n,/select,C:\\Tools\\a.exe show 1"},
  };
  for (const auto& c : cases) {
    shell.commands.clear();
    shell.opened.clear();
    StartWith(std::string("[TAVO]\nw1=") + c.w1 + "\n[G]\n1=C:\\Tools\\a.exe\n1e=" + c.mark + "\n");
    Menu(1, LauncherCommand::Locate);
    if (*c.command) {
      EXPECT_EQ(shell.commands, std::vector<std::string>{c.command}) << c.mark << "/" << c.w1;
      EXPECT_TRUE(shell.opened.empty());
    } else {
      ASSERT_EQ(shell.opened.size(), 1u);
      EXPECT_EQ(shell.opened[0].file, "Iexplore.exe");
      EXPECT_EQ(shell.opened[0].parameters, "C:\\Tools\\a.exe");
      EXPECT_TRUE(shell.commands.empty());
    }
  }
}

TEST_F(Editing, SendToDesktopWritesTheShortcutStartingInTheTargetsFolder) {
  listing.AddFile("C:\\git\\bin\\git.exe", "git.exe");
  StartWith("[G]\n1=C:\\git\\bin\\git.exe\n1m=git\n2=http://example.com/\n2m=例子\n2e=1\n");
  Menu(1, LauncherCommand::SendToDesktop);
  Menu(2, LauncherCommand::SendToDesktop);
  ASSERT_EQ(shortcuts.written.size(), 2u);
  // The folder, not the target with "git.exe"'s name cut out wherever it occurs.
  EXPECT_EQ(shortcuts.written[0],
            (DesktopShortcut{"git", "C:\\git\\bin\\git.exe", "桌面图标Lumo1.7", "C:\\git\\bin\\",
                             "C:\\git\\bin\\git.exe"}));
  EXPECT_EQ(shortcuts.written[1].icon_location, "C:\\WINDOWS\\system32\\url.dll");
  EXPECT_EQ(shortcuts.written[1].target, "http://example.com/");
}

TEST_F(Editing, SendToDesktopWritesNothingForACaptionThatNamesAnotherFolder) {
  StartWith("[G]\n1=C:\\a.exe\n1m=..\\..\\Startup\\a\n2=C:\\b.exe\n2m=b:c\n");
  Menu(1, LauncherCommand::SendToDesktop);
  Menu(2, LauncherCommand::SendToDesktop);
  EXPECT_TRUE(shortcuts.written.empty());
}

class Rename : public Editing {
 protected:
  void RenameGroup(int k, const std::string& answer) {
    prompts.inputs = {answer};
    model.OnGroupButtonRightPress(k);
    model.RunCommand(LauncherCommand::RenameGroup);
  }
};

TEST_F(Rename, MovesTheRecordsAndReloadsTheGroups) {
  StartWith("[G]\n1=C:\\a.exe\n1m=a\n5=C:\\e.exe\n5g=C:\\e.ico\ncount=2\n[H]\n1=C:\\h.exe\n");
  RenameGroup(1, "工具");
  ASSERT_EQ(prompts.input_requests.size(), 1u);
  EXPECT_EQ(prompts.input_requests[0].title, "重命名");
  EXPECT_EQ(prompts.input_requests[0].prompt, "");
  EXPECT_EQ(prompts.input_requests[0].default_text, "G");
  EXPECT_EQ(store.GroupName(1), "工具");
  EXPECT_EQ(Record("工具", 5), (IconRecord{"C:\\e.exe", "", "C:\\e.ico", ""}));
  EXPECT_FALSE(HasKey("工具", "1g"));
  EXPECT_EQ(Record("G", 1), IconRecord{});
  EXPECT_EQ(store.RecordCount("工具"), 2);
  EXPECT_EQ(model.CurrentGroup(), "工具");
  EXPECT_EQ(editing_host.button_refreshes, 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"});
}

TEST_F(Rename, RefusesOrSkipsAsTheAnswerSays) {
  struct Case {
    const char* answer;
    bool message;
    bool reloads;
  } cases[] = {
      {"", false, false},      // cancelled
      {"G", false, false},     // the same name
      {"   ", false, true},    // spaces only: nothing renamed, the groups shown again
      {"H", true, false},      // another group's name
      {"h", true, false},      // the same section in another letter case
      {" H ", true, false},    // reads back as "H"
      {"\"H\"", true, false},  // so does this
  };
  for (const auto& c : cases) {
    prompts.messages.clear();
    editing_host.button_refreshes = 0;
    host.calls.clear();
    StartWith("[G]\n1=C:\\a.exe\n[H]\n1=C:\\h.exe\n");
    const std::string before = File();
    RenameGroup(1, c.answer);
    EXPECT_EQ(File(), before) << c.answer;
    ASSERT_EQ(prompts.messages.size(), c.message ? 1u : 0u) << c.answer;
    if (c.message) {
      EXPECT_EQ(prompts.messages[0].text, std::string("该组已有一个") + c.answer + "组");
      EXPECT_EQ(prompts.messages[0].title, "ZEVO");
      EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
    }
    EXPECT_EQ(editing_host.button_refreshes, c.reloads ? 1 : 0) << c.answer;
    // Every way out puts the always-on-top setting back.
    EXPECT_EQ(host.calls, std::vector<std::string>{"topmost"}) << c.answer;
  }
}

TEST_F(Rename, RefusesTheNamesOfTheProgramsOwnSections) {
  for (const char* name : {"HOT", "hot", "Jh", "组名", "统计", "TAVO"}) {
    prompts.messages.clear();
    StartWith("[G]\n1=C:\\a.exe\n[H]\n1=C:\\h.exe\n");
    const std::string before = File();
    RenameGroup(1, name);
    EXPECT_EQ(File(), before) << name;
    ASSERT_EQ(prompts.messages.size(), 1u) << name;
    EXPECT_EQ(prompts.messages[0].text,
              std::string("组名 ") + name + " 是程序自用的名称，请换一个名称。");
    EXPECT_EQ(prompts.messages[0].icon, PromptIcon::Error);
  }
}

TEST_F(Rename, ToItsOwnNameInAnotherCaseKeepsTheRecords) {
  StartWith("[G]\n1=C:\\a.exe\n1m=a\ncount=1\n[H]\n1=C:\\h.exe\n");
  RenameGroup(1, "g");
  EXPECT_EQ(store.GroupName(1), "g");
  EXPECT_EQ(Record("g", 1), (IconRecord{"C:\\a.exe", "a", "", ""}));
  EXPECT_EQ(Record("H", 1).target, "C:\\h.exe");
}

TEST_F(Rename, WithoutAGroupButtonNothingIsAsked) {
  StartWith("[G]\n1=C:\\a.exe\n");
  prompts.inputs = {"X"};
  model.RunCommand(LauncherCommand::RenameGroup);  // no group button was ever pressed
  EXPECT_TRUE(prompts.input_requests.empty());
  EXPECT_EQ(store.GroupName(1), "G");
}

}  // namespace
}  // namespace zevo::testing
