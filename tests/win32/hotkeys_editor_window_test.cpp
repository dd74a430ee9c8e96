// The hotkey panel in the real settings dialog: its controls placed at two DPIs, real key presses
// in the key box reaching the editor as combinations (Alt ones too, typed characters swallowed),
// 确定 registering the new combination within the registration timer's tick, and the dialog
// closed from outside while the panel is open.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "core/units.h"
#include "fakes/fake_ports.h"
#include "hotkeys/hotkey_editor.h"
#include "main_window_rig.h"
#include "settings/options_panel.h"
#include "shell/app_identity.h"
#include "ui/control_spec.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/hotkeys/hotkey_editor_part.h"
#include "win32/hotkeys/hotkeys_part.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/settings_part.h"
#include "win32/settings/win32_settings_dialog.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using namespace hotkey_editor;
using testing::Later;
using testing::PressKeys;
using testing::PumpUntil;

// The program's main window with the parts the hotkey panel lives among, wired as main.cpp
// wires them, on a settings file in a scratch folder.
struct EditorApp : testing::MainWindowRig {
  EditorApp(const testing::ScratchFolder& scratch, const std::string& ini)
      : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", ini);
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto launcher_owned = std::make_unique<LauncherPart>();
    auto hotkeys_owned = std::make_unique<HotkeysPart>(processes);
    auto editor_owned =
        std::make_unique<HotkeyEditorPart>(*hotkeys_owned, processes, HotkeyEditorPart::Links{});
    auto appearance_owned = std::make_unique<AppearancePart>(AppearancePart::Links{});
    hotkeys = hotkeys_owned.get();
    editor = editor_owned.get();
    SettingsPart::Links links;
    links.hotkeys_disabled_changed = [this](bool ticked) {
      editor->HotkeysDisabledChanged(ticked);
    };
    links.focus_hotkey_box = [this] { editor->FocusKeyBox(); };
    links.end_editing_existing = [this] { editor->EndEditingExisting(); };
    auto settings_owned =
        std::make_unique<SettingsPart>(*launcher_owned, *appearance_owned, std::move(links));
    settings = settings_owned.get();
    editor->UseSettingsDialog(*settings);
    window.AddPart(std::move(launcher_owned));
    window.AddPart(std::move(hotkeys_owned));
    window.AddPart(std::move(editor_owned));
    window.AddPart(std::move(appearance_owned));
    window.AddPart(std::move(settings_owned));
  }

  // The open dialog's panel and model; the test fails when there is none.
  HotkeyEditorPanel& Panel() {
    HotkeyEditorPanel* panel = editor->OpenPanel();
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  HotkeyEditor& Model() { return *Panel().Model(); }
  HWND Control(int id) { return Panel().Controls().Control(id); }
  void Click(int id) { ::SendMessageW(Control(id), BM_CLICK, 0, 0); }
  // Keyboard focus in the key box, as after the dialog's load.
  bool FocusKeyBox() {
    const HWND dialog = ::GetAncestor(Control(kKeyBox), GA_ROOT);
    ::SetForegroundWindow(dialog);
    editor->FocusKeyBox();
    return PumpUntil([&] { return ::GetFocus() == Control(kKeyBox); });
  }

  HotkeysPart* hotkeys = nullptr;
  HotkeyEditorPart* editor = nullptr;
  SettingsPart* settings = nullptr;
};

const std::string kOneNotepad =
    "[TAVO]\r\nwindows=2\r\nS=0\r\nrun=0\r\nyj=1\r\n"
    "[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n"
    "[常用]\r\n1=notepad.exe\r\n1m=记事本\r\n1e=\r\ncount=1\r\n";

// testing::PressKeys for a list known only at run time.
void PressKeysOf(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (std::size_t i = 0; i < 2 * keys.size(); ++i) {
    const bool up = i >= keys.size();
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = keys[up ? 2 * keys.size() - 1 - i : i];
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    inputs.push_back(in);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Whether sibling `upper` lies above sibling `lower` in the z-order.
bool IsAbove(HWND upper, HWND lower) {
  for (HWND w = ::GetWindow(lower, GW_HWNDPREV); w; w = ::GetWindow(w, GW_HWNDPREV)) {
    if (w == upper) return true;
  }
  return false;
}

std::string Utf8Ini(const std::string& utf8) { return Utf8ToAnsi(utf8); }

TEST(HotkeyEditorWindow, ThePanelsControlsSitAtTheirTwipsAtEachDpi) {
  const testing::ScratchFolder scratch(L"zevo-hotkey-editor");
  EditorApp app(scratch, Utf8Ini(kOneNotepad));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  bool checked = false;
  Later check(200, [&] {
    HotkeyEditorPanel& panel = app.Panel();
    for (const UINT dpi : {96u, 144u}) {
      panel.Layout(dpi);
      const int d = static_cast<int>(dpi);
      // Controls inside the panel add its place to theirs; the list adds the hidden frame's.
      for (const int id : {kKeyBox, kSaveButton, kFunctionList, kManageList}) {
        const TwipsRect place = PlaceInDialog(kControls, id);
        const RECT rect = panel.Controls().ControlRect(id);
        EXPECT_EQ(rect.left, TwipsToPixels(place.left, d)) << id << " at " << dpi;
        EXPECT_EQ(rect.top, TwipsToPixels(place.top, d)) << id << " at " << dpi;
        EXPECT_EQ(rect.right, TwipsToPixels(place.Right(), d)) << id << " at " << dpi;
      }
      // 宋体 9 pt: 12 pixels at 96 DPI, 18 at 144.
      HFONT font = reinterpret_cast<HFONT>(::SendMessageW(app.Control(kKeyBox), WM_GETFONT, 0, 0));
      LOGFONTW log{};
      ASSERT_TRUE(font && ::GetObjectW(font, sizeof log, &log));
      EXPECT_EQ(-log.lfHeight, static_cast<LONG>(9 * d / 72)) << dpi;
    }
    // Opened from the icon menu: the icon's target and caption are in, the manager hidden, the
    // drop-down shows no choice.
    EXPECT_EQ(panel.Controls().Text(kPathBox), "notepad.exe");
    EXPECT_EQ(panel.Controls().Text(kNameBox), "记事本");
    EXPECT_FALSE(::IsWindowVisible(app.Control(kManageList)));
    EXPECT_TRUE(::IsWindowVisible(app.Control(kKeyBox)));
    EXPECT_EQ(panel.Controls().SelectedItem(kFunctionList), -1);
    EXPECT_EQ(::SendMessageW(app.Control(kFunctionList), CB_GETCOUNT, 0, 0), 24);
    // The options panel of the same dialog is out of sight.
    const HWND dialog = ::GetAncestor(app.Control(kKeyBox), GA_ROOT);
    const HWND disable =
        ::GetDlgItem(dialog, Win32SettingsDialog::kOptionsIdBase + options::kDisableHotkeys);
    ASSERT_NE(disable, nullptr);
    EXPECT_FALSE(::IsWindowVisible(disable));
    EXPECT_TRUE(::IsWindowVisible(dialog));
    // What is drawn at the key box is the key box.
    RECT box{};
    ::GetWindowRect(app.Control(kKeyBox), &box);
    const POINT inside{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    EXPECT_EQ(::WindowFromPoint(inside), app.Control(kKeyBox));
    checked = true;
    app.Click(kCancelButton);
  });
  app.editor->OpenForIcon({"常用", 1});
  EXPECT_TRUE(checked);
  EXPECT_EQ(app.editor->OpenPanel(), nullptr) << "the panel goes with its dialog";
}

TEST(HotkeyEditorWindow, KeysPressedInTheKeyBoxReachTheEditorAsCombinations) {
  const testing::ScratchFolder scratch(L"zevo-hotkey-editor");
  EditorApp app(scratch, Utf8Ini(kOneNotepad));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  struct Case {
    std::vector<WORD> keys;  // pressed in order, released in reverse
    std::string shown;       // the key box once every key is up again
    std::string modifier;    // CapturedModifierName
    std::string code;        // CapturedKeyCode
  };
  const std::vector<Case> cases{
      {{VK_CONTROL, VK_MENU, 'N'}, "Alt + Ctrl + N", "Ctrl+Alt", "78"},
      {{VK_CONTROL, 'A'}, "Ctrl + A", "Ctrl", "65"},
      // Alt combinations come as system keys; F10 alone does too.
      {{VK_MENU, VK_F5}, "Alt + F5", "Alt", "116"},
      {{VK_F10}, "F10", "", "121"},
      {{VK_SHIFT, VK_CONTROL, 'Z'}, "Shift + Ctrl + Z", "Ctrl+Shift", "90"},
      // A letter alone names the key; the character it would type is swallowed.
      {{'Q'}, "Q", "", "81"},
      // A modifier alone, Esc and Caps Lock have no name: the capture is thrown away on
      // release. Esc does not close the dialog.
      {{VK_CONTROL}, "", "Ctrl", "17"},
      {{VK_ESCAPE}, "", "", "27"},
      {{VK_CAPITAL}, "", "", "20"},
      // Tab is a key with a name like any other here: the box keeps it from the dialog.
      {{VK_TAB}, "Tab", "", "9"},
  };
  int done = 0;
  Later press(200, [&] {
    ASSERT_TRUE(app.FocusKeyBox());
    for (const Case& c : cases) {
      const std::string label = app.Panel().Controls().Text(kKeyBox) + " -> " + c.shown;
      PressKeysOf(c.keys);
      // Every key's down and up has been handled once the last one's up has: wait for the
      // shown text, then a little longer for stragglers that would change it again.
      EXPECT_TRUE(PumpUntil([&] { return app.Model().KeyBoxText() == c.shown; }, 2000)) << label;
      PumpUntil([] { return false; }, 100);
      EXPECT_EQ(app.Panel().Controls().Text(kKeyBox), c.shown) << label;
      EXPECT_EQ(app.Model().CapturedModifierName(), c.modifier) << c.shown;
      EXPECT_EQ(app.Model().CapturedKeyCode(), c.code) << c.shown;
      EXPECT_EQ(::GetFocus(), app.Control(kKeyBox)) << c.shown;
      ++done;
    }
    // Caps Lock back off, as the session had it.
    if (::GetKeyState(VK_CAPITAL) & 1) PressKeysOf({VK_CAPITAL});
    app.Click(kCancelButton);
  });
  app.editor->OpenForIcon({"常用", 1});
  EXPECT_EQ(done, static_cast<int>(cases.size()));
}

TEST(HotkeyEditorWindow, SavingACapturedCombinationRegistersItAndItRunsTheTarget) {
  const testing::ScratchFolder scratch(L"zevo-hotkey-editor");
  EditorApp app(scratch, Utf8Ini(kOneNotepad));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  HotkeyRegistration& registration = app.hotkeys->Service()->Registration();
  ASSERT_TRUE(PumpUntil([&] { return !registration.TimerArmed(); }));
  bool saved = false;
  Later press(200, [&] {
    ASSERT_TRUE(app.FocusKeyBox());
    PressKeys({VK_CONTROL, VK_MENU, 'N'});
    ASSERT_TRUE(PumpUntil([&] { return app.Model().KeyBoxText() == "Alt + Ctrl + N"; }));
    saved = true;
    app.Click(kSaveButton);
  });
  app.editor->OpenForIcon({"常用", 1});
  ASSERT_TRUE(saved);
  EXPECT_EQ(app.editor->OpenPanel(), nullptr);
  EXPECT_EQ(app.profile.Read("HOT", "1m"), "Ctrl+Alt");
  EXPECT_EQ(app.profile.Read("HOT", "1c"), "78");
  EXPECT_EQ(app.profile.Read("HOT", "1p"), "notepad.exe");
  EXPECT_EQ(app.profile.Read("HOT", "All"), "1");

  // The registration timer's next tick registers it; a press then runs the record.
  ASSERT_TRUE(PumpUntil([&] { return registration.IsRegistered(1); }, 1000));
  PressKeys({VK_CONTROL, VK_MENU, 'N'});
  ASSERT_TRUE(PumpUntil([&] { return !app.shell.opened.empty(); }));
  EXPECT_EQ(app.shell.opened.back().file, "notepad.exe");
}

TEST(HotkeyEditorWindow, ClosedFromOutsideWhileThePanelIsOpenTheClosingStepsRun) {
  const testing::ScratchFolder scratch(L"zevo-hotkey-editor");
  EditorApp app(scratch, Utf8Ini(kOneNotepad + "[HOT]\r\nALL=1\r\n1m=Ctrl\r\n1c=66\r\n"
                                               "1p=a.exe\r\n1v=甲\r\n1n=Ctrl + B\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ProgramWindows& windows = app.window.ProgramWindowRegistry();
  bool editing = false;
  Later close(200, [&] {
    // Edit mode, as 热键管理 leaves it, ends with the dialog however it closes.
    app.Click(kManageButton);
    ASSERT_TRUE(::IsWindowVisible(app.Control(kManageList)));
    // The frame is drawn: it lies over the green panel, under its list.
    EXPECT_TRUE(IsAbove(app.Control(kManageFrame), app.Control(kPanel)));
    EXPECT_TRUE(IsAbove(app.Control(kManageList), app.Control(kManageFrame)));
    editing = app.Model().EditingExisting();
    ASSERT_TRUE(windows.IsOpen(ProgramWindow::SettingsDialog));
    windows.Close(ProgramWindow::SettingsDialog);
  });
  app.editor->OpenForIcon({"常用", 1});
  EXPECT_TRUE(editing);
  EXPECT_FALSE(windows.IsOpen(ProgramWindow::SettingsDialog));
  EXPECT_EQ(app.editor->OpenPanel(), nullptr);
  EXPECT_FALSE(app.settings->DialogOpen());
  EXPECT_TRUE(::IsWindowEnabled(app.window.Hwnd())) << "the main window takes input again";
  EXPECT_EQ(app.profile.Read("HOT", "1v"), "甲") << "nothing was saved";

  // The dialog opens again afterwards, in add mode.
  bool reopened = false;
  Later again(200, [&] {
    reopened = !app.Model().EditingExisting();
    app.Click(kCancelButton);
  });
  app.editor->OpenForIcon({"常用", 1});
  EXPECT_TRUE(reopened);
}

TEST(HotkeyEditorWindow, DisablingHotkeysLetsOtherProgramsHaveTheCombinationUntilUnticked) {
  const testing::ScratchFolder scratch(L"zevo-hotkey-editor");
  EditorApp app(scratch, Utf8Ini(kOneNotepad + "[HOT]\r\nALL=1\r\n1m=Ctrl+Alt\r\n1c=66\r\n"
                                               "1p=a.exe\r\n1v=甲\r\n1n=Alt + Ctrl + B\r\n"));
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  HotkeyRegistration& registration = app.hotkeys->Service()->Registration();
  ASSERT_TRUE(PumpUntil([&] { return registration.IsRegistered(1); }));
  // Another program's window, asking for the same combination.
  const HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_FALSE(::RegisterHotKey(other, 7, MOD_CONTROL | MOD_ALT, 'B')) << "ours holds it";

  bool other_got_it = false;
  Later tick(200, [&] {
    const HWND dialog = ::FindWindowW(Win32SettingsDialog::kClassName, nullptr);
    ASSERT_NE(dialog, nullptr);
    const HWND box =
        ::GetDlgItem(dialog, Win32SettingsDialog::kOptionsIdBase + options::kDisableHotkeys);
    ASSERT_NE(box, nullptr);
    ::SendMessageW(box, BM_CLICK, 0, 0);
    ASSERT_EQ(::SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(app.profile.Read("TAVO", "YJ"), "0");
    other_got_it = ::RegisterHotKey(other, 7, MOD_CONTROL | MOD_ALT, 'B') != FALSE;
    ::UnregisterHotKey(other, 7);
    // Unticked: the hotkeys come back with the registration timer, and the user is told.
    ::SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_EQ(app.profile.Read("TAVO", "YJ"), "1");
    ::SendMessageW(dialog, WM_CLOSE, 0, 0);
  });
  app.settings->OpenSettingsDialog(SettingsPanel::Options);
  EXPECT_TRUE(other_got_it) << "ticked, the combination must be free for other programs";
  ASSERT_TRUE(PumpUntil([&] { return registration.IsRegistered(1); }, 1000));
  EXPECT_FALSE(::RegisterHotKey(other, 7, MOD_CONTROL | MOD_ALT, 'B'));
  ASSERT_FALSE(app.prompts.messages.empty());
  EXPECT_EQ(app.prompts.messages.back().text, "热键已启用");
  ::DestroyWindow(other);
}

}  // namespace
}  // namespace zevo
