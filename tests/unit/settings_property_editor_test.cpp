// The icon property editor: filling, the two boxes that write at once, 更换图标, 保存 and Esc.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fakes/fake_panel_view.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_property_editor_host.h"
#include "fakes/fake_shell_icon.h"
#include "fakes/fake_shortcut.h"
#include "fakes/settings_file_rig.h"
#include "settings/property_editor.h"
#include "shell/write_failure_notifier.h"

namespace zevo::testing {
namespace {

using namespace property_editor_id;

class Editor : public ::testing::Test, protected SettingsFileRig {
 protected:
  Editor() {
    editor.SetCloseHandler([this] { host.calls.push_back("close"); });
  }
  // The editor opened on record `n` of group G, shown in slot `slot`.
  void OpenOn(int n, int slot) {
    const IconRecord record = store.ReadRecord("G", n);
    IconSelection icon{"G",
                       n,
                       slot,
                       slot,
                       record.target,
                       record.caption,
                       record.icon,
                       record.mark,
                       shell_icons.Load(record.target)};
    editor.Fill(icon);
  }
  // An event of a control, routed as the dialog routes it: through the editor's event rows.
  void Fire(int id, ControlEvent event) {
    ASSERT_TRUE(DispatchEvent(PropertyEditorEvents(), editor, view, id, event)) << id;
  }
  void Tick(int id, bool ticked) {
    view.SetChecked(id, ticked);
    Fire(id, ControlEvent::Click);
  }
  bool HasKey(const std::string& key) {
    for (const auto& [name, value] : profile.Entries("G")) {
      if (name == key) return true;
    }
    return false;
  }

  IconStore store{profile};
  FakePanelView view;
  FakePropertyEditorHost host;
  FakePrompts prompts;
  FakeShellIcon shell_icons;
  ShellIconCache icons{shell_icons};
  FakeMemory memory;
  FakeShortcuts shortcuts;
  PropertyEditor editor{
      PropertyEditorPorts{profile, view, host, prompts, icons, memory, shortcuts}};
};

TEST_F(Editor, FillsTheBoxesAndShowsOnlyTheBoxesTheRecordNeeds) {
  shell_icons.AddFile("C:\\a.exe");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n3e=1\n4=C:\\b.exe\n");
  OpenOn(3, 3);
  EXPECT_EQ(view.controls[kPathBox].text, "C:\\a.exe");
  EXPECT_EQ(view.controls[kNameBox].text, "甲");
  EXPECT_EQ(host.editor_picture, "C:\\a.exe");
  EXPECT_TRUE(view.controls[kWebMark].checked);
  EXPECT_TRUE(view.controls[kWebMark].visible);
  EXPECT_FALSE(view.controls[kCustomIcon].checked);
  EXPECT_EQ(profile.Read("G", "3e"), "1");
}

TEST_F(Editor, ARecordWithoutMarkOrCustomIconLeavesBothBoxesHidden) {
  Seed("[G]\n4=C:\\b.exe\n");
  for (int id : {kWebMark, kCustomIcon})
    view.controls[id].visible = FindControl(kPropertyEditorControls, id)->visible;
  OpenOn(4, 4);
  EXPECT_FALSE(view.controls[kWebMark].visible);
  EXPECT_FALSE(view.controls[kCustomIcon].visible);
  EXPECT_EQ(File(), "[G]\n4=C:\\b.exe\n");
}

TEST_F(Editor, FillingTicksTheMarkWhichWritesItAgain) {
  Seed("[G]\n3=C:\\a.exe\n3e=yes\n");
  OpenOn(3, 3);
  EXPECT_EQ(profile.Read("G", "3e"), "1");
}

TEST_F(Editor, UntickingTheMarkRemovesItAtOnceAndEscKeepsThat) {
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n3e=1\n");
  OpenOn(3, 3);
  Tick(kWebMark, false);
  EXPECT_FALSE(HasKey("3e"));
  view.SetText(kNameBox, "改了");
  editor.OnEscape();
  EXPECT_FALSE(HasKey("3e"));
  EXPECT_EQ(profile.Read("G", "3m"), "甲");
  EXPECT_EQ(host.calls, std::vector<std::string>{"close"});
  Tick(kWebMark, true);
  EXPECT_EQ(profile.Read("G", "3e"), "1");
}

TEST_F(Editor, UntickingTheCustomIconAsksFirst) {
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n3g=C:\\a.ico\n");
  OpenOn(3, 3);
  EXPECT_TRUE(view.controls[kCustomIcon].checked);
  EXPECT_TRUE(view.controls[kCustomIcon].visible);
  view.SetText(kNameBox, "新名");
  prompts.answers = {PromptAnswer::No};
  Tick(kCustomIcon, false);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "是否删除 新名 外挂图标");
  EXPECT_EQ(prompts.messages[0].title, "提示 ");
  EXPECT_TRUE(view.controls[kCustomIcon].checked);  // ticked again, and that does nothing
  EXPECT_EQ(profile.Read("G", "3g"), "C:\\a.ico");
  EXPECT_EQ(prompts.messages.size(), 1u);
  prompts.answers = {PromptAnswer::Yes};
  Tick(kCustomIcon, false);
  EXPECT_FALSE(HasKey("3g"));
}

TEST_F(Editor, ChangeIconWritesNothingUntilSave) {
  shell_icons.AddFile("C:\\a.exe");
  shell_icons.AddFile("C:\\Ico\\new.ico");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\ncount=1\n");
  OpenOn(3, 3);
  const std::string before = File();
  prompts.files = {std::string("C:\\Ico\\new.ico")};
  Fire(kPicture, ControlEvent::Click);
  ASSERT_EQ(prompts.file_requests.size(), 1u);
  EXPECT_EQ(prompts.file_requests[0].title, "更换图标");
  EXPECT_EQ(prompts.file_requests[0].initial_folder, "Ico");
  EXPECT_EQ(host.editor_picture, "C:\\Ico\\new.ico");
  EXPECT_EQ(host.calls, std::vector<std::string>{"leave topmost"});
  EXPECT_EQ(File(), before);
  editor.OnEscape();
  EXPECT_EQ(File(), before);
}

TEST_F(Editor, SaveWritesTheRecordRefreshesTheSlotAndCloses) {
  shell_icons.AddFile("C:\\a.exe");
  shell_icons.AddFile("C:\\Ico\\new.ico");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n5=C:\\e.exe\ncount=9\n");
  OpenOn(3, 3);
  prompts.files = {std::string("C:\\Ico\\new.ico")};
  Fire(kPicture, ControlEvent::Click);
  view.SetText(kNameBox, "新 名 ");
  const int writes = fs.writes;
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(fs.writes, writes + 1);
  EXPECT_NE(File().find("3m=新 名 \n"), std::string::npos);  // as typed
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{"C:\\a.exe", "新 名", "C:\\Ico\\new.ico", ""}));
  EXPECT_EQ(profile.Read("G", "count"), "2");
  EXPECT_EQ(host.slot_pictures[3], "C:\\Ico\\new.ico");
  EXPECT_EQ(host.slot_captions[3], "新 名 ");
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"leave topmost", "hide", "forget hovered group", "close"}));
  EXPECT_EQ(editor.NewIconPath(), "");
  EXPECT_GT(memory.trims, 0);
}

TEST_F(Editor, ValuesTheFileWouldCutAreRefusedAndNothingIsWritten) {
  shell_icons.AddFile("C:\\a.exe");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\ncount=1\n");
  OpenOn(3, 3);
  const std::string before = File();
  std::string folder;  // 122 Chinese characters: 244 bytes in the file, 366 in UTF-8
  for (int i = 0; i < 122; ++i) folder += "汉";
  const std::string longest = "C:\\" + folder + "\\a.exe";  // 253 bytes
  const std::string too_long = "C:\\" + folder + "汉\\a.exe";

  // An icon file chosen: refused at once, the picture stays.
  prompts.files = {too_long};
  Fire(kPicture, ControlEvent::Click);
  EXPECT_EQ(editor.NewIconPath(), "");
  EXPECT_EQ(host.editor_picture, "C:\\a.exe");

  // 保存 with a path or a caption that would come back cut: the dialog stays, the box has the
  // focus, and nothing of the record is written.
  view.SetText(kPathBox, too_long);
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(view.focused, kPathBox);
  view.SetText(kPathBox, longest);
  view.SetText(kNameBox, std::string(255, 'n'));
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(view.focused, kNameBox);
  EXPECT_EQ(File(), before);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"leave topmost"}));
  ASSERT_EQ(prompts.messages.size(), 3u);
  EXPECT_EQ(prompts.messages[0].text, ValueTooLongMessage("图标路径"));
  EXPECT_EQ(prompts.messages[1].text, ValueTooLongMessage("路径"));
  EXPECT_EQ(prompts.messages[2].text, ValueTooLongMessage("名称"));
  for (const auto& shown : prompts.messages) {
    EXPECT_EQ(shown.title, "提示 ");
    EXPECT_EQ(shown.icon, PromptIcon::Warning);
  }

  // What fits in the file's bytes is saved whole.
  view.SetText(kNameBox, std::string(254, 'n'));
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{longest, std::string(254, 'n'), "", ""}));
  EXPECT_EQ(host.calls.back(), "close");
}

TEST_F(Editor, ASaveThatIsNotWrittenLeavesTheSlotShowingWhatTheFileHolds) {
  shell_icons.AddFile("C:\\a.exe");
  const std::string file = "[G]\n3=C:\\a.exe\n3m=甲\ncount=1\n";
  Seed(file);
  WriteFailureNotifier notifier(prompts);
  profile.OnWriteFailure([&](const WriteFailure& f) { notifier.Notify(f); });
  FailWrites("Access is denied.");
  // The first failure is told in a box, the next one is not: neither save may show its caption.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE("save " + std::to_string(attempt));
    OpenOn(3, 3);
    view.SetText(kNameBox, "新名");
    Fire(kSave, ControlEvent::Click);
    EXPECT_EQ(host.slot_captions[3], "甲");
    EXPECT_EQ(host.slot_pictures[3], "C:\\a.exe");
    EXPECT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(host.calls.back(), "close");
  }
  EXPECT_EQ(File(), file);
}

TEST_F(Editor, ChangeIconWithAnEmptyPathDoesNothing) {
  Seed("[G]\n3=C:\\a.exe\n");
  OpenOn(3, 3);
  view.SetText(kPathBox, "");
  prompts.files = {std::string("C:\\x.ico")};
  Fire(kPicture, ControlEvent::Click);
  EXPECT_TRUE(prompts.file_requests.empty());
  EXPECT_EQ(editor.NewIconPath(), "");
}

TEST_F(Editor, ACustomIconDeletedBeforeTheRefreshShowsTheTargetsIcon) {
  shell_icons.AddFile("C:\\a.exe");
  shell_icons.AddFile("C:\\Ico\\new.ico");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n");
  OpenOn(3, 3);
  prompts.files = {std::string("C:\\Ico\\new.ico")};
  Fire(kPicture, ControlEvent::Click);
  shell_icons.Remove("C:\\Ico\\new.ico");
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(profile.Read("G", "3g"), "C:\\Ico\\new.ico");  // written all the same
  EXPECT_EQ(host.slot_pictures[3], "C:\\a.exe");
}

TEST_F(Editor, SavingAnEmptyPathEmptiesTheRecordButKeepsTheCaption) {
  shell_icons.AddFile("C:\\a.exe");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n4=C:\\d.exe\ncount=2\n");
  OpenOn(3, 3);
  view.SetText(kPathBox, "");
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{"", "甲", "", ""}));
  EXPECT_EQ(profile.Read("G", "count"), "1");
  EXPECT_EQ(host.slot_pictures[3], "");
  EXPECT_EQ(host.slot_captions[3], "甲");
}

TEST_F(Editor, SavingWithoutCaptionOrCustomIconClearsTheSlotsPicture) {
  shell_icons.AddFile("C:\\a.exe");
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n");
  OpenOn(3, 3);
  view.SetText(kNameBox, "");
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(host.slot_pictures[3], "");
  EXPECT_EQ(host.slot_captions[3], "");
}

TEST_F(Editor, WithoutAGroupNothingIsWritten) {
  Seed("[TAVO]\nwi=-2\n");
  editor.Fill(IconSelection{"", 3, 3, 3, "C:\\a.exe", "a", "", "1", nullptr});
  view.SetText(kNameBox, "b");
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(File(), "[TAVO]\nwi=-2\n");
  EXPECT_EQ(host.calls.back(), "close");
}

// ---- the second row: how the target starts ----------------------------------------------------

TEST_F(Editor, TheSecondRowShowsTheRecordsLaunchProperties) {
  Seed(
      "[G]\n3=C:\\a.exe\n3a=\"\"D:\\文档 一.txt\"\"\n3d=D:\\工作\n3w=2\n3r=1\n3x=1\n"
      "4=C:\\b.exe\n4w=abc\n4r=yes\n4x=0\n5=C:\\c.exe\n5w=1\n");
  OpenOn(3, 3);
  EXPECT_EQ(view.controls[kArgumentsBox].text, "\"D:\\文档 一.txt\"");
  EXPECT_EQ(view.controls[kStartFolderBox].text, "D:\\工作");
  EXPECT_EQ(view.controls[kWindowState].items,
            (std::vector<std::string>{"常规窗口", "最小化", "最大化"}));
  EXPECT_EQ(view.controls[kWindowState].selected, 2);
  EXPECT_TRUE(view.controls[kRunAsAdmin].checked);
  EXPECT_TRUE(view.controls[kSwitchToRunning].checked);

  // Values that ask for nothing show as nothing.
  OpenOn(4, 4);
  EXPECT_EQ(view.controls[kArgumentsBox].text, "");
  EXPECT_EQ(view.controls[kStartFolderBox].text, "");
  EXPECT_EQ(view.controls[kWindowState].selected, 0);
  EXPECT_FALSE(view.controls[kRunAsAdmin].checked);
  EXPECT_FALSE(view.controls[kSwitchToRunning].checked);
  OpenOn(5, 5);
  EXPECT_EQ(view.controls[kWindowState].selected, 1);
}

TEST_F(Editor, SaveWritesTheLaunchPropertiesInTheSameWriteAndOnlyThoseThatAskForSomething) {
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n3w=abc\n3r=yes\ncount=1\n");
  OpenOn(3, 3);
  view.SetText(kArgumentsBox, "\"C:\\my file.txt\"");
  view.SetText(kStartFolderBox, "D:\\工作");
  view.SelectItem(kWindowState, 2);
  view.SetChecked(kRunAsAdmin, true);
  EXPECT_FALSE(
      DispatchEvent(PropertyEditorEvents(), editor, view, kRunAsAdmin, ControlEvent::Click))
      << "ticking runs nothing: the box is saved with the rest";
  view.SetChecked(kSwitchToRunning, true);
  const int writes = fs.writes;
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(fs.writes, writes + 1) << "one write for the record and its launch properties";
  IconRecord expected{"C:\\a.exe", "甲", "", ""};
  expected.arguments = "\"C:\\my file.txt\"";
  expected.start_folder = "D:\\工作";
  expected.window_state = "2";
  expected.run_as_admin = "1";
  expected.switch_to_running = "1";
  EXPECT_EQ(store.ReadRecord("G", 3), expected);

  // Emptied and back to 常规窗口: the keys go, none is left empty.
  OpenOn(3, 3);
  view.SetText(kArgumentsBox, "");
  view.SetText(kStartFolderBox, "");
  view.SelectItem(kWindowState, 0);
  view.SetChecked(kRunAsAdmin, false);
  view.SetChecked(kSwitchToRunning, false);
  Fire(kSave, ControlEvent::Click);
  for (const char* key : {"3a", "3d", "3w", "3r", "3x"}) EXPECT_FALSE(HasKey(key)) << key;
  EXPECT_EQ(store.ReadRecord("G", 3), (IconRecord{"C:\\a.exe", "甲", "", ""}));
}

TEST_F(Editor, LaunchPropertiesTheFileWouldCutAreRefusedAndEscWritesNone) {
  Seed("[G]\n3=C:\\a.exe\n3m=甲\ncount=1\n");
  OpenOn(3, 3);
  const std::string before = File();
  view.SetText(kArgumentsBox, std::string(2000, 'x'));
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(view.focused, kArgumentsBox);
  view.SetText(kArgumentsBox, "-p");
  std::string folder = "D:\\";
  for (int i = 0; i < 130; ++i) folder += "汉";
  view.SetText(kStartFolderBox, folder);
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(view.focused, kStartFolderBox);
  ASSERT_EQ(prompts.messages.size(), 2u);
  EXPECT_EQ(prompts.messages[0].text, ValueTooLongMessage("参数"));
  EXPECT_EQ(prompts.messages[1].text, ValueTooLongMessage("起始位置"));
  EXPECT_EQ(File(), before);
  view.SetText(kStartFolderBox, "D:\\");
  editor.OnEscape();
  EXPECT_EQ(File(), before);
  EXPECT_EQ(host.calls.back(), "close");
}

TEST_F(Editor, TheFolderButtonPutsTheChosenFolderInTheBox) {
  Seed("[G]\n3=C:\\a.exe\n");
  OpenOn(3, 3);
  prompts.folders = {std::string("D:\\工作"), std::nullopt};
  Fire(kChooseStartFolder, ControlEvent::Click);
  EXPECT_EQ(view.controls[kStartFolderBox].text, "D:\\工作");
  EXPECT_EQ(host.calls, std::vector<std::string>{"leave topmost"});
  Fire(kChooseStartFolder, ControlEvent::Click);  // cancelled
  EXPECT_EQ(view.controls[kStartFolderBox].text, "D:\\工作");
  EXPECT_FALSE(HasKey("3d")) << "written by 保存 only";
}

TEST_F(Editor, AShortcutDroppedOnThePathBoxFillsTheTargetAndItsLaunchProperties) {
  Seed("[G]\n3=C:\\a.exe\n3m=甲\n3r=1\n");
  OpenOn(3, 3);
  shortcuts.links["C:\\Desktop\\编辑.LNK"] = {"C:\\Windows\\notepad.exe", "/a \"中文.txt\"",
                                              "D:\\工作", ShowMode::Minimised};
  editor.OnPathDropped("C:\\Desktop\\编辑.LNK");
  EXPECT_EQ(view.controls[kPathBox].text, "C:\\Windows\\notepad.exe");
  EXPECT_EQ(view.controls[kArgumentsBox].text, "/a \"中文.txt\"");
  EXPECT_EQ(view.controls[kStartFolderBox].text, "D:\\工作");
  EXPECT_EQ(view.controls[kWindowState].selected, 1);
  EXPECT_TRUE(view.controls[kRunAsAdmin].checked) << "a shortcut says nothing of these";
  EXPECT_EQ(view.controls[kNameBox].text, "甲");

  // A file: only the path. A shortcut to nothing: nothing.
  editor.OnPathDropped("D:\\文档.txt");
  EXPECT_EQ(view.controls[kPathBox].text, "D:\\文档.txt");
  EXPECT_EQ(view.controls[kArgumentsBox].text, "/a \"中文.txt\"");
  editor.OnPathDropped("C:\\printer.lnk");
  EXPECT_EQ(view.controls[kPathBox].text, "D:\\文档.txt");
  Fire(kSave, ControlEvent::Click);
  EXPECT_EQ(profile.Read("G", "3"), "D:\\文档.txt");
  EXPECT_EQ(profile.Read("G", "3w"), "1");
}

}  // namespace
}  // namespace zevo::testing
