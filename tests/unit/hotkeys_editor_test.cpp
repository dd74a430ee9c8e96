#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/fake_file_listing.h"
#include "fakes/fake_hotkey_editor_host.h"
#include "fakes/fake_panel_view.h"
#include "fakes/fake_recording_prompts.h"
#include "hotkeys/hotkey_editor.h"
#include "hotkeys_fixture.h"

namespace zevo {
namespace {

using namespace hotkey_editor;
using testing::FakeHotkeyEditorHost;
using testing::HotkeysFixture;
using testing::RecordingPrompts;
using Lines = std::vector<std::string>;

// The hotkey panel over the main window's hotkeys, on one in-memory settings file.
struct EditorRig : HotkeysFixture {
  FakePanelView view;
  FakeUiTimers timers;
  RecordingPrompts prompts;
  testing::FakeFileListing listing;
  FakeHotkeyEditorHost host;
  HotkeyEditor editor{profile,
                      service.Registration(),
                      HotkeyEditorPorts{prompts, listing, processes, environment},
                      view,
                      timers,
                      host};

  // The file is written as the program keeps it on disk, in the Chinese code page.
  explicit EditorRig(const std::string& ini = "[TAVO]\nyj=1\n") : HotkeysFixture(Utf8ToAnsi(ini)) {}

  std::string Hot(const std::string& key) { return profile.Read("HOT", key); }
  std::string Text(int id) { return view.controls[id].text; }

  // An event of a control, routed as the panel routes it: through the editor's event rows.
  void Fire(int id, ControlEvent event) {
    ASSERT_TRUE(DispatchEvent(HotkeyEditorEvents(), editor, view, id, event)) << id;
  }
  // A row of a list or drop-down chosen by the user.
  void Choose(int id, int index) {
    view.controls[id].selected = index;
    Fire(id, ControlEvent::Select);
  }

  // Keys as the key box sees them: "+17" Ctrl goes down, "-17" it comes up; the mask is the
  // modifiers held at that moment.
  void Keys(const Lines& steps) {
    int mask = 0;
    for (const auto& step : steps) {
      const int code = std::stoi(step.substr(1));
      const int bit = code == 16 ? kShiftMask : code == 17 ? kCtrlMask : code == 18 ? kAltMask : 0;
      if (step[0] == '+') {
        mask |= bit;
        editor.OnKeyDown(code, mask);
      } else {
        mask &= ~bit;
        editor.OnKeyUp(code, mask);
      }
    }
  }

  // A capture, a target and a name, ready for 确定.
  void Fill(const Lines& keys, const std::string& path, const std::string& name) {
    Keys(keys);
    view.SetText(kPathBox, path);
    view.SetText(kNameBox, name);
  }

  // The section "HOT" as it stands in the file, line by line.
  Lines HotLines() {
    Lines lines;
    bool in_hot = false;
    const std::string bytes = File();
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      if (end == std::string::npos) end = bytes.size();
      std::string line = bytes.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty() && line[0] == '[') {
        in_hot = line == "[HOT]";
      } else if (in_hot && !line.empty()) {
        lines.push_back(line);
      }
      start = end + 1;
    }
    return lines;
  }
};

const Lines kCtrlAltN{"+17", "+18", "+78", "-78", "-18", "-17"};

// ---- capture ------------------------------------------------------------------------------

TEST(HotkeyEditorCaptureTest, TheKeyBoxFollowsTheKeysAsTheyGoDownAndUp) {
  struct Case {
    const char* what;
    Lines steps;
    const char* box;
    const char* modifier_name;
    const char* key_code;
  };
  const Case cases[] = {
      {"Ctrl, then A, released", {"+17", "+65", "-65", "-17"}, "Ctrl + A", "Ctrl", "65"},
      {"Ctrl and Alt with N", kCtrlAltN, "Alt + Ctrl + N", "Ctrl+Alt", "78"},
      {"all three with F12",
       {"+16", "+17", "+18", "+123"},
       "Alt + Shift + Ctrl + F12",
       "Ctrl+Alt+Shift",
       "123"},
      {"F5 alone", {"+116", "-116"}, "F5", "", "116"},
      {"A, then Ctrl: ends on a key without a name",
       {"+65", "+17", "-65", "-17"},
       "",
       "Ctrl",
       "17"},
      {"Ctrl alone", {"+17", "-17"}, "", "Ctrl", "17"},
      {"Shift alone, still held", {"+16"}, "Shift + ", "Shift", "16"},
      {"Caps Lock", {"+20", "-20"}, "", "", "20"},
      {"Escape", {"+27", "-27"}, "", "", "27"},
      {"the Windows key alone, held", {"+91"}, "Win + ", "Win", "91"},
      {"the Windows key alone, released", {"+91", "-91"}, "", "Win", "91"},
      {"the right Windows key with A", {"+92", "+65", "-65", "-92"}, "Win + A", "Win", "65"},
      {"Win, Alt, F5",
       {"+91", "+18", "+116", "-116", "-18", "-91"},
       "Win + Alt + F5",
       "Alt+Win",
       "116"},
      {"Win with all three and the space bar",
       {"+91", "+16", "+17", "+18", "+32"},
       "Win + Alt + Shift + Ctrl + 空格",
       "Ctrl+Alt+Shift+Win",
       "32"},
      {"a second combination replaces the first",
       {"+17", "+65", "-65", "-17", "+118", "-118"},
       "F7",
       "",
       "118"},
  };
  for (const auto& c : cases) {
    EditorRig rig;
    rig.Keys(c.steps);
    EXPECT_EQ(rig.editor.KeyBoxText(), c.box) << c.what;
    EXPECT_EQ(rig.Text(kKeyBox), c.box) << c.what;
    EXPECT_EQ(rig.editor.CapturedModifierName(), c.modifier_name) << c.what;
    EXPECT_EQ(rig.editor.CapturedKeyCode(), c.key_code) << c.what;
  }
}

TEST(HotkeyEditorCaptureTest, TheWindowsKeyIsHeldUntilItComesUp) {
  EditorRig rig;
  rig.Keys({"+91", "+18", "+116"});
  EXPECT_TRUE(rig.editor.WinKeyHeld());
  rig.Keys({"-116", "-18"});
  EXPECT_TRUE(rig.editor.WinKeyHeld());
  rig.Keys({"-91"});
  EXPECT_FALSE(rig.editor.WinKeyHeld());
  // The next key on its own is no longer a Windows combination.
  rig.Keys({"+116", "-116"});
  EXPECT_EQ(rig.editor.KeyBoxText(), "F5");
  EXPECT_EQ(rig.editor.CapturedModifierName(), "");
}

// ---- 确定 ---------------------------------------------------------------------------------

TEST(HotkeyEditorSaveTest, IncompleteInputIsRefusedWithItsMessageAndNothingIsWritten) {
  struct Case {
    Lines keys;
    std::string path;
    std::string name;
    std::string message;
    int focus;
  };
  // Longer than the settings file gives back: 255 bytes in the file (fewer characters).
  const std::string long_path = "C:\\" + std::string(248, 'p') + ".exe";
  std::string long_name;
  for (int i = 0; i < 128; ++i) long_name += "记";
  const Case cases[] = {
      {{}, "notepad.exe", "记事本", "没有指定热键", kKeyBox},
      {{"+91"}, "notepad.exe", "记事本", "没有指定热键", kKeyBox},  // Win still held
      {{"+17", "-17"}, "notepad.exe", "记事本", "没有指定热键", kKeyBox},
      {{"+20", "-20"}, "notepad.exe", "记事本", "没有指定热键", kKeyBox},
      {kCtrlAltN, "", "记事本", "路径不能为空", 0},
      {kCtrlAltN, "notepad.exe", "", "名称不能为空", kNameBox},
      {kCtrlAltN, long_path, "记事本", ValueTooLongMessage("路径"), kPathBox},
      {kCtrlAltN, "notepad.exe", long_name, ValueTooLongMessage("名称"), kNameBox},
  };
  for (const auto& c : cases) {
    EditorRig rig;
    rig.Fill(c.keys, c.path, c.name);
    rig.view.focused = 0;
    rig.Fire(kSaveButton, ControlEvent::Click);
    ASSERT_EQ(rig.prompts.messages.size(), 1u) << c.message;
    EXPECT_EQ(rig.prompts.messages[0].text, c.message);
    EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Warning);
    EXPECT_EQ(rig.view.focused, c.focus) << c.message;
    EXPECT_TRUE(rig.HotLines().empty()) << c.message;
    EXPECT_TRUE(rig.host.calls.empty()) << c.message;
    EXPECT_FALSE(rig.service.Registration().TimerArmed()) << c.message;
  }
}

TEST(HotkeyEditorSaveTest, AddingWritesTheNextRecordInOrderAndItWorksAfterTheTimer) {
  EditorRig rig;
  rig.Fill(kCtrlAltN, "C:\\Windows\\notepad.exe", "记事本");
  rig.Fire(kSaveButton, ControlEvent::Click);

  EXPECT_EQ(rig.HotLines(), (Lines{"ALL=1", "1m=Ctrl+Alt", "1c=78", "1p=C:\\Windows\\notepad.exe",
                                   "1v=记事本", "1e=", "1n=Alt + Ctrl + N"}));
  EXPECT_EQ(rig.host.calls, (Lines{"hide", "close"}));
  EXPECT_TRUE(rig.prompts.messages.empty());
  ASSERT_TRUE(rig.service.Registration().TimerArmed());

  rig.service.Registration().Tick();
  rig.PressKeys(3, 78);
  EXPECT_EQ(rig.shell.OpenLines(), Lines{"open C:\\Windows\\notepad.exe show 1"});
}

TEST(HotkeyEditorSaveTest, TheKindFlagsFollowTheListPositionAtTheMomentOfSaving) {
  struct Case {
    const char* what;
    int position;  // -1: no function chosen
    bool then_program;
    Lines extra;  // the keys written besides m, c, p, v, e, n and the count
  };
  const Case cases[] = {
      {"a program", -1, false, {}},
      {"volume up", 0, false, {}},
      {"end process", 10, false, {"2b=1"}},
      {"paste text", 12, false, {"2a=1"}},
      {"switch hotkeys off and on", 23, false, {"HO=2"}},
      {"end process, then a program file", 10, true, {"2b=1"}},
  };
  for (const auto& c : cases) {
    EditorRig rig("[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n1p=a.exe\n1v=a\n1e=\n1n=Ctrl + A\n");
    rig.host.picked = "notepad.exe";
    rig.prompts.inputs = {"你好"};
    rig.prompts.files = {"C:\\Tools\\tool.exe"};
    rig.Choose(kFunctionList, c.position);
    if (c.then_program) rig.Fire(kProgramButton, ControlEvent::Click);
    rig.Keys({"+116", "-116"});
    if (rig.Text(kPathBox).empty()) rig.view.SetText(kPathBox, "b.exe");
    if (rig.Text(kNameBox).empty()) rig.view.SetText(kNameBox, "x");
    rig.Fire(kSaveButton, ControlEvent::Click);

    Lines hot = rig.HotLines();
    Lines extra;
    for (const auto& line : hot) {
      if (line.rfind("1", 0) == 0 || line.rfind("ALL=", 0) == 0) continue;
      const char field = line[line.find('=') - 1];
      if (line.rfind("2", 0) == 0 && std::string("mcpven").find(field) != std::string::npos) {
        continue;
      }
      extra.push_back(line);
    }
    EXPECT_EQ(extra, c.extra) << c.what;
    EXPECT_EQ(rig.Hot("ALL"), "2") << c.what;
    EXPECT_EQ(hot.back(), "2n=F5") << c.what;  // the display text comes after the flags
  }
}

TEST(HotkeyEditorSaveTest, AnEmptyOrDamagedCountStartsTheRecordsAtOne) {
  for (const char* hot : {"", "[HOT]\nALL=\n", "[HOT]\nALL=ALL\n1v=旧\n"}) {
    EditorRig rig(std::string("[TAVO]\nyj=1\n") + hot);
    rig.Fill({"+116", "-116"}, "calc.exe", "计算器");
    rig.Fire(kSaveButton, ControlEvent::Click);
    EXPECT_EQ(rig.HotLines().front(), "ALL=1") << hot;
    EXPECT_EQ(rig.Hot("1p"), "calc.exe") << hot;
    EXPECT_EQ(rig.Hot("1v"), "计算器") << hot;
    rig.StartAndTick();
    rig.PressKeys(0, 116);
    EXPECT_EQ(rig.shell.OpenLines(), Lines{"open calc.exe show 1"}) << hot;
  }
}

TEST(HotkeyEditorSaveTest, EditingOverwritesTheSelectedRecordAndKeepsItsFlags) {
  EditorRig rig(
      "[TAVO]\nyj=1\n[HOT]\nALL=2\nHO=9\n"
      "1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n1e=\n1n=Ctrl + A\n"
      "2m=Alt\n2c=66\n2p=notepad\n2v=结束记事本\n2e=\n2n=Alt + B\n2b=1\n2a=\n");
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  ASSERT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "结束记事本"}));
  rig.Choose(kManageList, 1);
  EXPECT_TRUE(rig.editor.EditingExisting());
  EXPECT_EQ(rig.Text(kKeyBox), "Alt + B");
  EXPECT_EQ(rig.Text(kPathBox), "notepad");

  rig.Fire(kPathButton, ControlEvent::Click);
  EXPECT_TRUE(rig.view.controls[kPathBox].enabled);
  EXPECT_EQ(rig.view.focused, kPathBox);
  rig.view.SetText(kPathBox, "wordpad");
  rig.Keys({"+17", "+67", "-67", "-17"});
  rig.Fire(kSaveButton, ControlEvent::Click);

  EXPECT_EQ(rig.Hot("2m"), "Ctrl");
  EXPECT_EQ(rig.Hot("2c"), "67");
  EXPECT_EQ(rig.Hot("2p"), "wordpad");
  EXPECT_EQ(rig.Hot("2n"), "Ctrl + C");
  EXPECT_EQ(rig.Hot("2b"), "1");  // still ends a process
  EXPECT_EQ(rig.Hot("HO"), "9");
  EXPECT_EQ(rig.Hot("ALL"), "2");
  EXPECT_EQ(rig.Hot("3p"), "");
  EXPECT_FALSE(rig.editor.EditingExisting());
  EXPECT_EQ(rig.host.calls, (Lines{"hide", "close"}));
}

TEST(HotkeyEditorSaveTest, CancelWritesNothing) {
  EditorRig rig;
  rig.Fill(kCtrlAltN, "notepad.exe", "记事本");
  rig.Fire(kCancelButton, ControlEvent::Click);
  EXPECT_EQ(rig.host.calls, Lines{"close"});
  EXPECT_TRUE(rig.HotLines().empty());
}

// ---- the list of system functions -----------------------------------------------------------

// Position by position, as users' settings files hold them: the editor stores a choice by its
// position, so a row out of place makes every later hotkey of that kind do something else.
struct ListedFunction {
  const char* entry;
  const char* title;
  const char* code;
};
constexpr ListedFunction kListedFunctions[24] = {
    {"音量+", "音量+", ">"},
    {"音量-", "音量-", "<"},
    {"静音*", "静音", "jy"},
    {"关闭显示器", "关闭显示器", "&"},
    {"我的电脑", "我的电脑", "!"},
    {"我的文档", "我的文档", "~"},
    {"资源管理器", "资源管理器", "$"},
    {"控制面板", "控制面板", "^"},
    {"隐藏/显示程序", "隐藏/显示程序", "*"},
    {"结束本程序", "结束本程序", "@"},
    {"结束进程", "结束进程", nullptr},  // the name picked from the running processes
    {"开/关光驱", "开/关光驱", "(("},
    {"粘贴文字", "粘贴文字", nullptr},  // the text typed into the prompt
    {"关闭当前窗口", "关闭当前窗口", "#"},
    {"最大化当前窗口", "最大化当前窗口", "%"},
    {"禁/启当前窗口最顶", "禁/启 当前窗口最顶", "("},
    {"模拟鼠标左键", "模拟鼠标左键", "["},
    {"模拟鼠标右键", "模拟鼠标右键", "]"},
    {"模拟鼠标上移", "模拟鼠标上移", "\\"},
    {"模拟鼠标下移", "模拟鼠标下移", "/"},
    {"模拟鼠标左移", "模拟鼠标左移", ","},
    {"模拟鼠标右移", "模拟鼠标右移", "."},
    {"以网页打开剪贴板信息", "以网页打开剪贴板信息", ")"},
    {"禁用/启用热键", "禁用/启用热键", "?"},
};

TEST(HotkeyEditorFunctionsTest, EachPositionSavesItsOwnCodeAndTitle) {
  for (int position = 0; position < 24; ++position) {
    const ListedFunction& expected = kListedFunctions[position];
    EditorRig rig;
    ASSERT_EQ(rig.view.controls[kFunctionList].items.size(), 24u);
    EXPECT_EQ(rig.view.controls[kFunctionList].items[position], expected.entry) << position;
    rig.host.picked = "explorer.exe";
    rig.prompts.inputs = {"早上好~"};
    rig.Keys({"+17", "+18", "+49", "-49", "-18", "-17"});

    rig.Choose(kFunctionList, position);
    EXPECT_EQ(rig.Text(kKeyBox), "") << position;
    EXPECT_FALSE(rig.view.controls[kPathBox].enabled) << position;
    rig.Keys({"+17", "+18", "+49", "-49", "-18", "-17"});
    rig.Fire(kSaveButton, ControlEvent::Click);

    const std::string code = expected.code    ? expected.code
                             : position == 10 ? "explorer.exe"
                                              : "早上好~";
    EXPECT_EQ(rig.Hot("1p"), code) << position;
    EXPECT_EQ(rig.Hot("1v"), expected.title) << position;
    EXPECT_EQ(rig.Hot("1b"), position == 10 ? "1" : "") << position;
    EXPECT_EQ(rig.Hot("1a"), position == 12 ? "1" : "") << position;
    EXPECT_EQ(rig.Hot("HO"), position == 23 ? "1" : "") << position;
  }
}

TEST(HotkeyEditorFunctionsTest, EndProcessAsksThePickerWithTheRunningProcesses) {
  EditorRig rig;
  rig.processes.running = {{4, "System"}, {120, "notepad.exe"}, {130, "calc.exe"}};
  rig.view.SetText(kPathBox, "C:\\icon\\target.exe");

  rig.Choose(kFunctionList, 10);  // closed without a pick: the path box keeps its text
  EXPECT_EQ(rig.host.calls, Lines{"pick 3"});
  EXPECT_EQ(rig.Text(kPathBox), "C:\\icon\\target.exe");
  EXPECT_EQ(rig.Text(kNameBox), "结束进程");

  rig.host.picked = "notepad.exe";
  rig.Choose(kFunctionList, 10);
  EXPECT_EQ(rig.Text(kPathBox), "notepad.exe");
}

TEST(HotkeyEditorFunctionsTest, PasteTextIsTypedWholeOrRefusedAndBrokenTextsCrashNothing) {
  const std::string longest(254, 'x');
  const std::string too_long(10000, 'x');
  for (const std::string& text : {longest, too_long, std::string("{abc"), std::string()}) {
    EditorRig rig;
    rig.prompts.inputs = {text};
    rig.Choose(kFunctionList, 12);
    EXPECT_EQ(rig.prompts.asked, Lines{"input 输入要粘贴的文字|粘贴文字|"});
    EXPECT_EQ(rig.Text(kPathBox), text);
    rig.Keys({"+117", "-117"});
    rig.Fire(kSaveButton, ControlEvent::Click);
    if (text.empty()) {
      // Cancelled: nothing to type, and the box says so.
      EXPECT_EQ(rig.prompts.Texts(), Lines{"路径不能为空"});
      continue;
    }
    if (text == too_long) {
      // The file would give back only its first 254 bytes: refused, the box open to shorten it.
      EXPECT_EQ(rig.prompts.Texts(), Lines{ValueTooLongMessage("路径")});
      EXPECT_TRUE(rig.HotLines().empty());
      EXPECT_TRUE(rig.view.controls[kPathBox].enabled);
      EXPECT_EQ(rig.view.focused, kPathBox);
      continue;
    }
    ASSERT_EQ(rig.Hot("1a"), "1");
    rig.StartAndTick();
    rig.PressKeys(0, 117);
    if (text == "{abc") {
      EXPECT_TRUE(rig.input.sent.empty());  // a broken text types nothing at all
    } else {
      ASSERT_EQ(rig.input.sent.size(), 1u);
      EXPECT_EQ(rig.input.sent[0].size(), 2u * 254u);
    }
  }
}

// ---- 网址, 程序, 路径 ------------------------------------------------------------------------

TEST(HotkeyEditorTargetTest, AWebAddressLeftAtItsPresetOrBlankChangesNothing) {
  for (const char* answer : {"http://", "", "   ", "\t"}) {
    EditorRig rig;
    rig.Keys(kCtrlAltN);
    rig.view.SetText(kPathBox, "C:\\a.exe");
    rig.view.SetText(kNameBox, "甲");
    rig.prompts.inputs = {answer};
    rig.Fire(kWebButton, ControlEvent::Click);
    EXPECT_EQ(rig.prompts.asked, Lines{"input 请输入网址|添加网页|http://"});
    EXPECT_EQ(rig.Text(kKeyBox), "Alt + Ctrl + N") << "'" << answer << "'";
    EXPECT_EQ(rig.Text(kPathBox), "C:\\a.exe") << "'" << answer << "'";
    EXPECT_EQ(rig.Text(kNameBox), "甲") << "'" << answer << "'";
    EXPECT_EQ(rig.editor.PendingWebFlag(), "") << "'" << answer << "'";
  }
}

TEST(HotkeyEditorTargetTest, AWebAddressStartsANewWebHotkey) {
  EditorRig rig("[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n1n=Ctrl + A\n");
  rig.Fire(kManageButton, ControlEvent::Click);
  ASSERT_TRUE(rig.editor.EditingExisting());
  rig.prompts.inputs = {"http://example.com/"};
  rig.Fire(kWebButton, ControlEvent::Click);
  EXPECT_FALSE(rig.editor.EditingExisting());
  EXPECT_EQ(rig.Text(kKeyBox), "");
  EXPECT_EQ(rig.Text(kNameBox), "");
  EXPECT_EQ(rig.Text(kPathBox), "http://example.com/");
  EXPECT_EQ(rig.view.focused, kKeyBox);

  rig.Fill({"+18", "+87", "-87", "-18"}, "http://example.com/", "例子");
  rig.Fire(kSaveButton, ControlEvent::Click);
  EXPECT_EQ(rig.Hot("2e"), "1");
  EXPECT_EQ(rig.Hot("1p"), "a.exe");
}

TEST(HotkeyEditorTargetTest, AProgramFileIsNamedAfterItsListedNameWithoutTheExtension) {
  EditorRig rig;
  rig.editor.Prefill({"http://a.com", "甲", "1"});
  rig.Keys(kCtrlAltN);
  rig.listing.AddFile("C:\\Tools\\My.Tool.exe", "My.Tool.exe");
  rig.prompts.files = {std::nullopt, "C:\\Tools\\My.Tool.exe"};

  rig.Fire(kProgramButton,
           ControlEvent::Click);  // cancelled: the main window still leaves the topmost band
  EXPECT_EQ(rig.host.calls, Lines{"out of topmost"});
  EXPECT_EQ(rig.Text(kPathBox), "http://a.com");
  EXPECT_EQ(rig.editor.PendingWebFlag(), "1");

  rig.environment.program_folder = "D:\\ZEVO";
  rig.Fire(kProgramButton, ControlEvent::Click);
  EXPECT_EQ(rig.prompts.asked.back(), "file 所有文件|*.*|添加程序");
  ASSERT_EQ(rig.prompts.file_requests.size(), 2u);
  EXPECT_EQ(rig.prompts.file_requests.back().initial_folder, "D:\\ZEVO");
  EXPECT_EQ(rig.Text(kPathBox), "C:\\Tools\\My.Tool.exe");
  EXPECT_EQ(rig.Text(kNameBox), "My.Tool");
  EXPECT_EQ(rig.Text(kKeyBox), "");
  EXPECT_EQ(rig.editor.PendingWebFlag(), "");
  EXPECT_EQ(rig.view.focused, kKeyBox);
}

TEST(HotkeyEditorOpenTest, TheIconsTargetCaptionAndMarkArePrefilled) {
  struct Dialog : HotkeyEditorOpening {
    EditorRig& rig;
    Lines calls;
    explicit Dialog(EditorRig& r) : rig(r) {}
    void MoveMainWindowOutOfTopmost() override { calls.push_back("out of topmost"); }
    HotkeyEditor& ShowHotkeyPanel() override {
      calls.push_back("panel");
      return rig.editor;
    }
    void ShowModal() override { calls.push_back("modal " + rig.Text(kPathBox)); }
  };
  EditorRig rig("[TAVO]\nyj=1\n[工具]\n3=http://example.com\n3m=例子\n3e=1\n");
  Dialog dialog(rig);
  OpenHotkeyEditor(dialog, rig.profile, "工具", 3);
  EXPECT_EQ(dialog.calls, (Lines{"out of topmost", "panel", "modal http://example.com"}));
  EXPECT_EQ(rig.Text(kNameBox), "例子");
  EXPECT_EQ(rig.editor.PendingWebFlag(), "1");

  rig.Keys(kCtrlAltN);
  rig.Fire(kSaveButton, ControlEvent::Click);
  EXPECT_EQ(rig.Hot("1e"), "1");
}

// ---- 热键管理 and 删除 -----------------------------------------------------------------------

constexpr const char* kThree =
    "[TAVO]\nyj=1\n[HOT]\nALL=3\n"
    "1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n1e=\n1n=Ctrl + A\n"
    "2m=Ctrl\n2c=66\n2p=notepad\n2v=乙\n2e=\n2n=Ctrl + B\n2b=1\n"
    "3m=Alt\n3c=67\n3p=http://c.com\n3v=丙\n3e=1\n3n=Alt + C\n3a=\n";

TEST(HotkeyEditorManageTest, TheListShowsTheTitlesAndLoadsTheFirst) {
  EditorRig rig(kThree);
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  EXPECT_TRUE(rig.view.controls[kManageFrame].visible);
  EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "乙", "丙"}));
  EXPECT_EQ(rig.view.controls[kManageList].selected, 0);
  EXPECT_EQ(rig.editor.SelectedHotkey(), 1);
  EXPECT_EQ(rig.Text(kKeyBox), "Ctrl + A");

  rig.Choose(kManageList, 2);
  EXPECT_EQ(rig.editor.SelectedHotkey(), 3);
  EXPECT_EQ(rig.Text(kKeyBox), "Alt + C");
  EXPECT_EQ(rig.Text(kNameBox), "丙");
  EXPECT_EQ(rig.Text(kPathBox), "http://c.com");
  EXPECT_EQ(rig.editor.CapturedModifierName(), "Alt");
  EXPECT_EQ(rig.editor.CapturedKeyCode(), "67");
  EXPECT_EQ(rig.editor.PendingWebFlag(), "1");
}

TEST(HotkeyEditorManageTest, ACountThatIsEmptyOrNoNumberListsNothing) {
  {
    EditorRig rig("[TAVO]\nyj=1\n[HOT]\n1p=a.exe\n");
    rig.Fire(kManageButton, ControlEvent::Click);
    EXPECT_EQ(rig.prompts.Texts(), Lines{"没有热键"});
    EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Warning);
    EXPECT_FALSE(rig.editor.EditingExisting());
  }
  for (const char* all : {"ALL", "0", "-2"}) {
    EditorRig rig(std::string("[TAVO]\nyj=1\n[HOT]\nALL=") + all + "\n1v=甲\n");
    rig.Fire(kManageButton, ControlEvent::Click);
    EXPECT_TRUE(rig.prompts.messages.empty()) << all;
    EXPECT_TRUE(rig.view.controls[kManageList].items.empty()) << all;
    EXPECT_FALSE(rig.view.controls[kManageFrame].visible) << all;
    EXPECT_FALSE(rig.editor.EditingExisting()) << all;
    EXPECT_EQ(rig.Hot("ALL"), "") << all;
    EXPECT_FALSE(rig.editor.SelectedHotkey()) << all;
    rig.Fire(kDeleteButton, ControlEvent::Click);  // nothing selected: nothing to delete
    EXPECT_TRUE(rig.prompts.messages.empty()) << all;
  }
}

TEST(HotkeyEditorDeleteTest, DeletingAMiddleRecordMovesTheLastIntoItsNumber) {
  EditorRig rig(kThree);
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  rig.Choose(kManageList, 1);
  const std::string before = rig.Bytes();
  rig.prompts.answers = {PromptAnswer::Yes};
  rig.Fire(kDeleteButton, ControlEvent::Click);
  // The file as it was before the Yes is kept as the newest backup copy.
  EXPECT_EQ(rig.fs.Bytes(std::string(testing::kSettingsFilePath) + ".1"), before);

  ASSERT_EQ(rig.prompts.messages.size(), 1u);
  EXPECT_EQ(rig.prompts.messages[0].text, "是否删除 “乙“ 快捷键 “Ctrl + B“");
  EXPECT_EQ(rig.prompts.messages[0].title, "提示 ");
  EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Question);
  EXPECT_EQ(rig.prompts.messages[0].buttons, PromptButtons::YesNo);

  EXPECT_EQ(rig.HotLines(),
            (Lines{"ALL=2", "1m=Ctrl",     "1c=65",      "1p=a.exe", "1v=甲",
                   "1e=",   "1n=Ctrl + A", "2m=Alt",     "2c=67",    "2p=http://c.com",
                   "2v=丙", "2e=1",        "2n=Alt + C", "2b=",      "3m=",
                   "3c=",   "3p=",         "3v=",        "3e=",      "3n=",
                   "3a=",   "2a=",         "3b="}));
  // Both numbers were let go, and the moved record comes back under its new one.
  EXPECT_FALSE(rig.hotkeys.registered.count(2));
  EXPECT_FALSE(rig.hotkeys.registered.count(3));
  ASSERT_TRUE(rig.service.Registration().TimerArmed());
  rig.service.Registration().Tick();
  EXPECT_EQ(rig.hotkeys.Pressed(1, 67), 2);
  EXPECT_EQ(rig.hotkeys.Pressed(2, 66), 0);

  // The list was read again.
  EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "丙"}));
  EXPECT_EQ(rig.editor.SelectedHotkey(), 1);
}

TEST(HotkeyEditorDeleteTest, AnswerNoDeletesNothing) {
  EditorRig rig(kThree);
  rig.Fire(kManageButton, ControlEvent::Click);
  const std::string before = rig.Bytes();
  rig.prompts.answers = {PromptAnswer::No};
  rig.Fire(kDeleteButton, ControlEvent::Click);
  EXPECT_EQ(rig.Bytes(), before);
  EXPECT_EQ(rig.fs.files.count(std::string(testing::kSettingsFilePath) + ".1"), 0u);
  EXPECT_FALSE(rig.service.Registration().TimerArmed());
}

TEST(HotkeyEditorDeleteTest, DeletingTheOnlyHotkeyLeavesNoneToManage) {
  EditorRig rig("[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n1n=Ctrl + A\n");
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  rig.prompts.answers = {PromptAnswer::Yes};
  rig.Fire(kDeleteButton, ControlEvent::Click);

  EXPECT_EQ(rig.Hot("ALL"), "");  // 0 after the delete, cleared by the refresh
  EXPECT_EQ(rig.Hot("1p"), "");
  EXPECT_TRUE(rig.hotkeys.registered.empty());
  EXPECT_FALSE(rig.view.controls[kManageFrame].visible);
  EXPECT_FALSE(rig.editor.EditingExisting());

  rig.Fire(kManageButton, ControlEvent::Click);
  EXPECT_EQ(rig.prompts.Texts(), (Lines{"是否删除 “甲“ 快捷键 “Ctrl + A“", "没有热键"}));
}

// ---- combinations the system does not register --------------------------------------------

TEST(HotkeyEditorRegistrationTest, TheListMarksRecordsWhoseCombinationIsNotRegistered) {
  constexpr const char* kClash =
      "[HOT]\nALL=3\n"
      "1m=Ctrl\n1c=65\n1v=甲\n"
      "2m=Ctrl\n2c=65\n2v=乙\n"  // the same combination as 1
      "3m=Alt\n3c=67\n3v=丙\n";  // held by another program
  {
    EditorRig rig(std::string("[TAVO]\nyj=1\n") + kClash);
    rig.hotkeys.held_by_others = {{1, 67}};
    rig.StartAndTick();
    rig.Fire(kManageButton, ControlEvent::Click);
    EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "乙（未注册）", "丙（未注册）"}));
    // The name box shows the title alone.
    rig.Choose(kManageList, 1);
    EXPECT_EQ(rig.Text(kNameBox), "乙");
  }
  {
    // Switched off, nothing is registered on purpose: no marks.
    EditorRig rig(std::string("[TAVO]\nyj=0\n") + kClash);
    rig.StartAndTick();
    rig.Fire(kManageButton, ControlEvent::Click);
    EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "乙", "丙"}));
  }
}

TEST(HotkeyEditorRegistrationTest, MarksAreRefreshedAfterTheRegistrationADeleteAskedFor) {
  EditorRig rig(
      "[TAVO]\nyj=1\n[HOT]\nALL=3\n"
      "1m=Ctrl\n1c=65\n1v=甲\n2m=Ctrl\n2c=66\n2v=乙\n3m=Alt\n3c=67\n3v=丙\n");
  rig.hotkeys.held_by_others = {{1, 67}};
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  ASSERT_EQ(rig.view.controls[kManageList].items, (Lines{"甲", "乙", "丙（未注册）"}));
  rig.prompts.answers = {PromptAnswer::Yes};
  rig.Fire(kDeleteButton, ControlEvent::Click);  // 丙 moves to number 1
  // Until the registration pass has run, nothing is known about the moved record.
  EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"丙", "乙"}));
  rig.service.Registration().Tick();
  ASSERT_TRUE(rig.timers.Fire(kMarksTimer));
  EXPECT_EQ(rig.view.controls[kManageList].items, (Lines{"丙（未注册）", "乙"}));
  EXPECT_EQ(rig.view.controls[kManageList].selected, 0);
}

TEST(HotkeyEditorRegistrationTest, SavingACombinationThatIsTakenAsksAndNamesIt) {
  struct Case {
    const char* what;
    Lines keys;
    const char* question;  // nullptr: saved without a question
  };
  const Case cases[] = {
      {"another record's",
       {"+17", "+65", "-65", "-17"},
       "热键“Ctrl + A”已被热键“甲”使用，两者只有一个能生效。仍然保存吗？"},
      {"another program's",
       {"+18", "+67", "-67", "-18"},
       "热键“Alt + C”已被其他程序或系统占用，无法注册。仍然保存吗？"},
      {"a free one", {"+18", "+68", "-68", "-18"}, nullptr},
  };
  for (const auto& c : cases) {
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
      EditorRig rig("[TAVO]\nyj=1\n[HOT]\nALL=1\n1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n");
      rig.hotkeys.held_by_others = {{1, 67}};
      rig.StartAndTick();
      rig.prompts.answers = {answer};
      rig.Fill(c.keys, "b.exe", "乙");
      rig.Fire(kSaveButton, ControlEvent::Click);
      if (!c.question) {
        EXPECT_TRUE(rig.prompts.messages.empty()) << c.what;
        EXPECT_EQ(rig.Hot("2p"), "b.exe") << c.what;
        EXPECT_TRUE(rig.hotkeys.registered.count(1)) << "the trial let nothing go";
        continue;
      }
      ASSERT_EQ(rig.prompts.messages.size(), 1u) << c.what;
      EXPECT_EQ(rig.prompts.messages[0].text, c.question);
      EXPECT_EQ(rig.prompts.messages[0].buttons, PromptButtons::YesNo);
      if (answer == PromptAnswer::No) {
        EXPECT_EQ(rig.Hot("ALL"), "1") << c.what;
        EXPECT_TRUE(rig.host.calls.empty()) << c.what;
        EXPECT_EQ(rig.view.focused, kKeyBox) << c.what;
      } else {
        EXPECT_EQ(rig.Hot("2p"), "b.exe") << c.what;
        EXPECT_EQ(rig.host.calls, (Lines{"hide", "close"})) << c.what;
      }
    }
  }
}

TEST(HotkeyEditorRegistrationTest, EditingARecordWithoutChangingItsCombinationAsksNothing) {
  EditorRig rig(
      "[TAVO]\nyj=1\n[HOT]\nALL=2\n1m=Ctrl\n1c=65\n1p=a.exe\n1v=甲\n1n=Ctrl + A\n"
      "2m=Alt\n2c=67\n2p=c.exe\n2v=丙\n2n=Alt + C\n");
  rig.hotkeys.held_by_others = {{1, 67}};
  rig.StartAndTick();
  rig.Fire(kManageButton, ControlEvent::Click);
  rig.view.SetText(kNameBox, "甲甲");
  rig.Fire(kSaveButton, ControlEvent::Click);  // its own registration holds the combination
  rig.Fire(kManageButton, ControlEvent::Click);
  rig.Choose(kManageList, 1);
  rig.view.SetText(kNameBox, "丙丙");
  rig.Fire(kSaveButton, ControlEvent::Click);  // held elsewhere, but the list already says so
  EXPECT_TRUE(rig.prompts.messages.empty());
  EXPECT_EQ(rig.Hot("1v"), "甲甲");
  EXPECT_EQ(rig.Hot("2v"), "丙丙");
}

// ---- 禁用热键 -----------------------------------------------------------------------------

TEST(HotkeysDisabledTest, TickingLetsEveryCombinationGoAndUntickingTakesThemBack) {
  EditorRig rig(kThree);
  rig.StartAndTick();
  ASSERT_EQ(rig.hotkeys.registered.size(), 3u);

  HotkeysDisabledChanged(true, rig.profile, rig.service.Registration(), rig.prompts);
  EXPECT_EQ(rig.profile.Read("TAVO", "yj"), "0");
  EXPECT_TRUE(rig.hotkeys.registered.empty());
  EXPECT_FALSE(rig.service.Registration().Hooked());
  // Another program can take the keys now, and pressing them here does nothing.
  EXPECT_TRUE(rig.hotkeys.Register(900, 2, 65));
  rig.hotkeys.Unregister(900);
  rig.PressKeys(2, 65);
  rig.Press(1);
  EXPECT_TRUE(rig.shell.opened.empty());
  EXPECT_TRUE(rig.prompts.messages.empty());

  HotkeysDisabledChanged(false, rig.profile, rig.service.Registration(), rig.prompts);
  EXPECT_EQ(rig.profile.Read("TAVO", "yj"), "1");
  EXPECT_EQ(rig.prompts.Texts(), Lines{"热键已启用"});
  EXPECT_EQ(rig.prompts.messages[0].icon, PromptIcon::Information);
  ASSERT_TRUE(rig.service.Registration().TimerArmed());
  rig.service.Registration().Tick();
  EXPECT_EQ(rig.hotkeys.registered.size(), 3u);
  rig.PressKeys(2, 65);
  EXPECT_EQ(rig.shell.OpenLines(), Lines{"open a.exe show 1"});
}

TEST(HotkeysDisabledTest, TickingWhenAlreadyOffOrWithADamagedCountStillLetsGo) {
  for (const char* all : {"3", "ALL", ""}) {
    EditorRig rig(std::string("[TAVO]\nyj=1\n[HOT]\nALL=3\n1m=Ctrl\n1c=65\n2m=Ctrl\n2c=66\n"));
    rig.StartAndTick();
    ASSERT_EQ(rig.hotkeys.registered.size(), 2u);
    rig.profile.Write("HOT", "ALL", all);  // damaged after registering
    HotkeysDisabledChanged(true, rig.profile, rig.service.Registration(), rig.prompts);
    HotkeysDisabledChanged(true, rig.profile, rig.service.Registration(), rig.prompts);
    EXPECT_TRUE(rig.hotkeys.registered.empty()) << all;
  }
}

}  // namespace
}  // namespace zevo
