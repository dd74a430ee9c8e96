#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/process_actions.h"
#include "actions/process_picker_panel.h"
#include "fakes/fake_panel_view.h"
#include "fakes/fake_ports.h"

namespace zevo::testing {
namespace {

using ::testing::ElementsAre;

FakeProcesses System() {
  FakeProcesses p;
  p.running = {{0, "[System Process]"}, {4, "System"},           {100, "explorer.exe"},
               {201, "Notepad.exe"},    {202, "calculator.exe"}, {203, "calc.exe"},
               {204, " notepad.exe "},  {205, "NOTEPAD.EXE"}};
  return p;
}

TEST(ProcessActions, EndByNameMatchesAPrefixWithoutRegardToCaseOnePerCall) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> ended;  // after three calls
  };
  const std::vector<Case> cases = {
      {"notepad.exe", {201, 204, 205}},
      {"NOTE", {201, 204, 205}},
      {"calc", {202, 203}},  // whichever comes first, then the next
      {"notepad.exe.bak", {}},
      {"xyz", {}},
  };
  for (const Case& c : cases) {
    FakeProcesses p = System();
    for (int i = 0; i < 3; ++i) (void)EndProcessByName(p, c.name);
    EXPECT_EQ(p.terminated, c.ended) << c.name;
  }
}

TEST(ProcessActions, EndByNameStopsAtAFirstMatchThatCannotBeEndedAndEmptyEndsNothing) {
  struct Guarded : FakeProcesses {
    bool Terminate(std::uint32_t pid) override { return pid != 4 && FakeProcesses::Terminate(pid); }
  } guarded;
  guarded.running = System().running;
  // "System" cannot be ended: the call ends nothing else, though "sys" matches no other process.
  EXPECT_FALSE(EndProcessByName(guarded, "sys"));
  // An empty name would match whatever is listed first; it ends nothing, wherever it runs.
  guarded.running.erase(guarded.running.begin(), guarded.running.begin() + 2);
  EXPECT_FALSE(EndProcessByName(guarded, ""));
  EXPECT_TRUE(guarded.terminated.empty());
  EXPECT_TRUE(EndProcessByName(guarded, "explorer"));
  EXPECT_THAT(guarded.terminated, ElementsAre(100u));
}

TEST(ProcessActions, CountComparesWholeNamesWithoutRegardToCase) {
  FakeProcesses p = System();
  EXPECT_EQ(CountProcesses(p, "notepad.exe"), 2);  // Notepad.exe and NOTEPAD.EXE; the padded one
  EXPECT_EQ(CountProcesses(p, "notepad"), 0);
  EXPECT_EQ(CountProcesses(p, "CALC.EXE"), 1);
  EXPECT_EQ(CountProcesses(p, ""), 0);
}

TEST(ProcessActions, ListAndPickerKeepEveryProcessInOrderWithDuplicates) {
  FakeProcesses p;
  for (std::uint32_t pid = 1; pid <= 450; ++pid) {
    p.running.push_back({pid, pid % 2 ? "svchost.exe" : "app" + std::to_string(pid) + ".exe"});
  }
  const auto table = ListProcesses(p);
  ASSERT_EQ(table.size(), 450u);
  EXPECT_EQ(CountProcesses(p, "svchost.exe"), 225);

  ProcessPickerModel picker;
  picker.Fill(table);
  ASSERT_EQ(picker.Names().size(), 450u);
  EXPECT_EQ(picker.Names()[0], "svchost.exe");
  EXPECT_EQ(picker.Names()[449], "app450.exe");
  EXPECT_EQ(picker.Choose(1), "app2.exe");
  EXPECT_EQ(picker.Choose(450), std::nullopt);
  EXPECT_EQ(picker.Choose(-1), std::nullopt);
}

}  // namespace
}  // namespace zevo::testing

namespace zevo::testing {
namespace {

TEST(ProcessPickerPanelTest, ListsTheTableAndADoubleClickedNamePicksAndClosesOnce) {
  FakePanelView view;
  CreateControls(view, kProcessPickerControls);
  ProcessPickerPanel picker(view);
  int closed = 0;
  picker.SetCloseHandler([&closed] { ++closed; });
  picker.Open({{1, "a.exe"}, {2, "b.exe"}, {3, "a.exe"}});
  EXPECT_THAT(view.controls[process_picker::kList].items, ElementsAre("a.exe", "b.exe", "a.exe"));
  const auto double_click = [&](int row) {
    view.controls[process_picker::kList].selected = row;
    return DispatchEvent(ProcessPickerEvents(), picker, view, process_picker::kList,
                         ControlEvent::DoubleClick);
  };
  // A double-click on empty space leaves nothing selected, or a row past the end.
  for (const int empty : {-1, 3}) {
    ASSERT_TRUE(double_click(empty));
    EXPECT_EQ(picker.Chosen(), std::nullopt) << empty;
    EXPECT_EQ(closed, 0) << empty;
  }
  ASSERT_TRUE(double_click(1));
  EXPECT_EQ(picker.Chosen(), "b.exe");
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(DispatchEvent(ProcessPickerEvents(), picker, view, process_picker::kList,
                             ControlEvent::Select))
      << "choosing a row with the keys picks nothing";
}

}  // namespace
}  // namespace zevo::testing
