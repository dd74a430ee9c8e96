// The icon property editor in the real settings dialog, opened as 修改图标 opens it: a shortcut
// dropped on its path box (a real HDROP naming a real .lnk) fills the target and the second row,
// and Enter saves them with the record.
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/text_encoding.h"
#include "main_window_rig.h"
#include "settings/property_editor.h"
#include "shell/app_identity.h"
#include "win32/adapters/win32_ports.h"
#include "win32/launcher/icon_editing_part.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/settings_part.h"
#include "win32/toolkit/com_ptr.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::Later;
using testing::PumpUntil;

// The main window with the parts 修改图标 needs, wired as the program wires them.
struct EditorApp : testing::MainWindowRig {
  EditorApp(const testing::ScratchFolder& scratch, const std::string& ini)
      : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", Utf8ToAnsi(ini));
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto launcher_owned = std::make_unique<LauncherPart>();
    auto appearance_owned = std::make_unique<AppearancePart>(AppearancePart::Links{});
    auto settings_owned =
        std::make_unique<SettingsPart>(*launcher_owned, *appearance_owned, SettingsPart::Links{});
    auto editing_owned = std::make_unique<IconEditingPart>(*launcher_owned, *settings_owned);
    launcher = launcher_owned.get();
    window.AddPart(std::move(launcher_owned));
    window.AddPart(std::move(appearance_owned));
    window.AddPart(std::move(settings_owned));
    window.AddPart(std::move(editing_owned));
  }
  LauncherPart* launcher = nullptr;
};

// The dialog's control of a row of the editor's table: the controls of one panel follow the
// order of its rows, so the path box is found by its text and the rest by their distance to it.
HWND EditorControl(HWND path_box, int id) {
  return ::GetDlgItem(::GetParent(path_box),
                      ::GetDlgCtrlID(path_box) - property_editor_id::kPathBox + id);
}

std::wstring TextOf(HWND control) {
  wchar_t text[512] = {};
  ::GetWindowTextW(control, text, 512);
  return text;
}

// What a file manager hands over when a file is dropped: a DROPFILES block naming it.
HDROP DropOf(const std::wstring& file) {
  const SIZE_T bytes = sizeof(DROPFILES) + (file.size() + 2) * sizeof(wchar_t);
  const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(drop) + sizeof(DROPFILES), file.c_str(),
              file.size() * sizeof(wchar_t));
  ::GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}

bool WriteLink(const std::wstring& path, const std::wstring& target) {
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void()))) {
    return false;
  }
  link->SetPath(target.c_str());
  link->SetArguments(L"/p \"D:\\文档 一.txt\"");
  link->SetWorkingDirectory(L"D:\\工作");
  link->SetShowCmd(SW_SHOWMINNOACTIVE);
  const ComPtr<IPersistFile> file = link.As<IPersistFile>();
  return file && SUCCEEDED(file->Save(path.c_str(), TRUE));
}

TEST(PropertyEditorWindow, AShortcutDroppedOnThePathBoxFillsTheSecondRowAndEnterSavesIt) {
  const testing::ScratchFolder scratch(L"zevo-property-editor");
  const std::wstring target = scratch.Path(L"编辑器.exe").wstring();
  scratch.Write(L"编辑器.exe", "MZ");
  const std::wstring link = scratch.Path(L"编辑器.lnk").wstring();
  EditorApp app(
      scratch,
      "[TAVO]\r\nwindows=2\r\nS=0\r\nrun=0\r\nso=0\r\n[统计]\r\nb=1\r\n[组名]\r\n1=常用\r\n"
      "[常用]\r\n1=C:\\old.exe\r\n1m=旧\r\n1r=1\r\ncount=1\r\n");
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_TRUE(WriteLink(link, target));
  LauncherModel& model = *app.launcher->Model();
  ASSERT_TRUE(PumpUntil([&] { return model.CurrentGroup() == "常用"; }));
  model.OnSlotMouseMove(1);
  model.OnSlotPress(1, PointerButton::Left, false);
  model.OnSlotRelease(1, PointerButton::Left);

  bool checked = false;
  Later drop(300, [&] {
    HWND path_box = nullptr;
    const HWND dialog = ::FindWindowW(L"ZevoSettingsDialog", nullptr);
    ::EnumChildWindows(
        dialog,
        [](HWND child, LPARAM found) -> BOOL {
          if (TextOf(child) != L"C:\\old.exe") return TRUE;
          *reinterpret_cast<HWND*>(found) = child;
          return FALSE;
        },
        reinterpret_cast<LPARAM>(&path_box));
    ASSERT_NE(path_box, nullptr) << "the editor shows no path box";
    EXPECT_TRUE(::GetWindowLongPtrW(path_box, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    ::SendMessageW(path_box, WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(link)), 0);
    using namespace property_editor_id;
    EXPECT_EQ(TextOf(path_box), target);
    EXPECT_EQ(TextOf(EditorControl(path_box, kArgumentsBox)), L"/p \"D:\\文档 一.txt\"");
    EXPECT_EQ(TextOf(EditorControl(path_box, kStartFolderBox)), L"D:\\工作");
    EXPECT_EQ(TextOf(EditorControl(path_box, kWindowState)), L"最小化");
    EXPECT_EQ(::SendMessageW(EditorControl(path_box, kRunAsAdmin), BM_GETCHECK, 0, 0), BST_CHECKED)
        << "the record's own box stays as it was";
    checked = true;
    ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);  // Enter in a box: 保存
  });
  app.window.Commands().Run(Command::ModifyIcon);
  ASSERT_TRUE(checked);
  EXPECT_EQ(app.profile.Read("常用", "1"), Narrow(target));
  EXPECT_EQ(app.profile.Read("常用", "1a"), "/p \"D:\\文档 一.txt\"");
  EXPECT_EQ(app.profile.Read("常用", "1d"), "D:\\工作");
  EXPECT_EQ(app.profile.Read("常用", "1w"), "1");
  EXPECT_EQ(app.profile.Read("常用", "1r"), "1");
}

}  // namespace
}  // namespace zevo
