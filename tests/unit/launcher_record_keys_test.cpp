// A record with every key of the record table, through every command that copies, moves or
// removes records: whatever keys a record has, they travel together and go together. The
// records are built from the table, so a key added to it is checked here without a new test.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/text.h"
#include "fakes/fake_group_panel_host.h"
#include "fakes/fake_icon_editing_host.h"
#include "fakes/fake_panel_view.h"
#include "launcher/icon_drag.h"
#include "launcher/icon_editing.h"
#include "launcher_rig.h"
#include "settings/group_panel.h"

namespace zevo::testing {
namespace {

// Record n with a value in every key, each value naming its key and `tag`.
IconRecord Full(const std::string& tag) {
  IconRecord record;
  for (const RecordKeyInfo& key : kRecordKeys) {
    record.*key.value = "C:\\" + tag + "\\" + std::string(key.suffix) + ".exe";
  }
  record.mark = "1";  // a swap writes any mark as "1"
  return record;
}

std::string Lines(int n, const IconRecord& record) {
  std::string out;
  for (const RecordKeyInfo& key : kRecordKeys) {
    out += RecordKey(n, key.field) + "=" + record.*key.value + "\n";
  }
  return out;
}

class RecordKeys : public LauncherRig {
 protected:
  RecordKeys() {
    editing.Attach(model.Commands());
    drag.Attach([] {});
  }

  // Groups "G" and "H"; G holds record 3 (and `more`), the target of record 3 exists.
  void Start(const std::string& more = "") {
    AddFile(a.target);
    StartWith("[G]\n" + Lines(3, a) + more + "count=1\n");
  }
  void Menu(int slot, LauncherCommand command) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Right, false);
    model.RunCommand(command);
  }
  void Click(int slot) {
    model.OnSlotMouseMove(slot);
    model.OnSlotPress(slot, PointerButton::Left, false);
    model.OnSlotRelease(slot, PointerButton::Left);
    model.LaunchSlot();
  }
  // The keys of record n left in a section, of any field.
  std::vector<std::string> KeysOf(const std::string& section, int n) {
    std::vector<std::string> found;
    for (const auto& [name, value] : profile.Entries(section)) {
      for (const RecordKeyInfo& key : kRecordKeys) {
        if (EqualsNoCase(name, RecordKey(n, key.field))) found.push_back(name);
      }
    }
    return found;
  }
  IconRecord Record(const std::string& group, int n) { return store.ReadRecord(group, n); }

  const IconRecord a = Full("a");
  const IconRecord b = Full("b");
  IconStore store{profile};
  FakeIconEditingHost editing_host;
  IconEditing editing{
      model,
      LauncherPorts{profile, shell, windows, prompts, memory, icons, listing, shortcuts, sound},
      host, editing_host};
  IconDrag drag{model, profile};
};

TEST_F(RecordKeys, EveryFieldOfTheTableIsInTheRecord) {
  // The nine keys of a record, none of them another's in other letter case.
  ASSERT_EQ(kRecordKeys.size(), 9u);
  Start();
  EXPECT_EQ(Record("G", 3), a);
  EXPECT_EQ(KeysOf("G", 3).size(), kRecordKeys.size());
}

TEST_F(RecordKeys, CopyAndCutCarryEveryKey) {
  Start();
  Menu(3, LauncherCommand::CopyIcon);
  Click(5);
  EXPECT_EQ(Record("G", 5), a);
  EXPECT_EQ(Record("G", 3), a);

  Menu(3, LauncherCommand::CutIcon);
  model.SelectGroupByButton(2);
  Click(9);
  EXPECT_EQ(Record("H", 9), a);
  EXPECT_TRUE(KeysOf("G", 3).empty());
}

TEST_F(RecordKeys, ACopyOverAFullRecordLeavesNoneOfItsKeys) {
  IconRecord plain;
  plain.target = "C:\\plain.exe";
  plain.caption = "plain";
  StartWith("[G]\n" + Lines(5, b) + "3=C:\\plain.exe\n3m=plain\n");
  Menu(3, LauncherCommand::CopyIcon);
  Click(5);
  EXPECT_EQ(Record("G", 5), plain);
  EXPECT_EQ(KeysOf("G", 5), (std::vector<std::string>{"5", "5m"}));
}

TEST_F(RecordKeys, SwapExchangesEveryKeyAndBack) {
  Start(Lines(7, b));
  Menu(3, LauncherCommand::SwapIcon);
  Click(7);
  EXPECT_EQ(Record("G", 7), a);
  EXPECT_EQ(Record("G", 3), b);

  // With a plain record: the launch properties go with the full one, none stay behind.
  StartWith("[G]\n" + Lines(3, a) + "7=C:\\plain.exe\n7m=plain\n");
  Menu(7, LauncherCommand::SwapIcon);
  Click(3);
  EXPECT_EQ(Record("G", 7), a);
  EXPECT_EQ(Record("G", 3).target, "C:\\plain.exe");
  for (const RecordKeyInfo& key : kRecordKeys) {
    if (key.launch_property) {
      EXPECT_EQ(Record("G", 3).*key.value, "") << key.suffix;
    }
  }
}

TEST_F(RecordKeys, CtrlDragMovesEveryKey) {
  Start();
  model.OnSlotMouseMove(3);
  model.OnSlotPress(3, PointerButton::Left, /*ctrl_only=*/true);
  drag.DragOverSlot(9);
  drag.DropOnSlot(9);
  EXPECT_EQ(Record("G", 9), a);
  EXPECT_TRUE(KeysOf("G", 3).empty());
}

TEST_F(RecordKeys, RenamingTheGroupFromItsButtonMovesEveryKey) {
  Start();
  model.OnGroupButtonRightPress(1);
  prompts.inputs = {"新组"};
  model.RunCommand(LauncherCommand::RenameGroup);
  EXPECT_EQ(Record("新组", 3), a);
  EXPECT_TRUE(KeysOf("G", 3).empty());
}

TEST_F(RecordKeys, DeleteRemovesEveryKey) {
  Start();
  prompts.answers = {PromptAnswer::Yes};
  Menu(3, LauncherCommand::DeleteIcon);
  EXPECT_TRUE(KeysOf("G", 3).empty());
}

// The group panel's operations on the same record.
class RecordKeysInGroupPanel : public RecordKeys {
 protected:
  void OpenPanel() {
    panel.Open();
    view.SelectItem(groups::kList, 0);
    ASSERT_TRUE(
        DispatchEvent(GroupPanelEvents(), panel, view, groups::kList, ControlEvent::Select));
  }
  void Fire(int id) {
    ASSERT_TRUE(DispatchEvent(GroupPanelEvents(), panel, view, id, ControlEvent::Click));
  }

  FakePanelView view;
  FakeGroupPanelHost panel_host;
  FakeEnvironment files;
  GroupPanel panel{GroupPanelPorts{profile, view, panel_host, prompts, files, memory}};
};

TEST_F(RecordKeysInGroupPanel, RenameMovesEveryKey) {
  Start();
  OpenPanel();
  prompts.inputs = {"改名"};
  Fire(groups::kRename);
  EXPECT_EQ(Record("改名", 3), a);
  EXPECT_TRUE(KeysOf("G", 3).empty());
}

TEST_F(RecordKeysInGroupPanel, DeleteErrorsKeepsAWholeRecordOrRemovesAWholeOne) {
  IconRecord broken = b;
  broken.mark.clear();      // a web address is no broken record
  Start(Lines(4, broken));  // record 4's target is no file
  files.file_sizes[a.target] = 1;
  OpenPanel();
  prompts.answers = {PromptAnswer::Yes};
  Fire(groups::kDeleteErrors);
  EXPECT_EQ(Record("G", 3), a);
  EXPECT_TRUE(KeysOf("G", 4).empty());
}

TEST_F(RecordKeysInGroupPanel, DeletingTheGroupOrItsRecordsRemovesEveryKey) {
  for (const int button : {groups::kDeleteRecords, groups::kDelete}) {
    Start();
    OpenPanel();
    prompts.answers = {PromptAnswer::Yes};
    Fire(button);
    EXPECT_TRUE(KeysOf("G", 3).empty()) << button;
  }
}

}  // namespace
}  // namespace zevo::testing
