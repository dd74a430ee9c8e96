// The launcher's adapters and its view on the real platform, in a scratch folder.
#include <windows.h>
// The shell headers need windows.h before them.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <imm.h>
#include <objbase.h>
#include <oleacc.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/units.h"
#include "launcher/icon_drag.h"
#include "launcher_test_rig.h"
#include "win32/adapters/win32_icon_pixels.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/adapters/win32_shortcut.h"
#include "win32/launcher/launcher_cells.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/styled_button.h"
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

namespace fs = std::filesystem;

class ComApartment {
 public:
  ComApartment() { ok_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); }
  ~ComApartment() {
    if (ok_) ::CoUninitialize();
  }

 private:
  bool ok_ = false;
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

bool WriteLink(const fs::path& link_path, const std::wstring& target) {
  IShellLinkW* link = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
    return false;
  }
  link->SetPath(target.c_str());
  IPersistFile* file = nullptr;
  bool saved = false;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    saved = SUCCEEDED(file->Save(link_path.wstring().c_str(), TRUE));
    file->Release();
  }
  link->Release();
  return saved;
}

TEST(LauncherAdapters, ShortcutsResolveToTargetsAndAddresses) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher");
  const std::wstring target = scratch.Path(L"工具 程序.exe").wstring();
  WriteBytes(target, "MZ");
  ASSERT_TRUE(WriteLink(scratch.Path(L"编辑器.lnk"), target));
  WriteBytes(scratch.Path(L"新闻.url"), "[InternetShortcut]\r\nURL=http://news.example/a?b=1\r\n");
  WriteBytes(scratch.Path(L"空.url"), "[InternetShortcut]\r\nIconIndex=0\r\n");
  WriteBytes(scratch.Path(L"坏.lnk"), "not a link at all");

  Win32Shortcuts shortcuts;
  EXPECT_EQ(shortcuts.Target(scratch.Utf8(L"编辑器.lnk")), Narrow(target));
  EXPECT_EQ(shortcuts.Target(scratch.Utf8(L"新闻.url")), "http://news.example/a?b=1");
  EXPECT_EQ(shortcuts.Target(scratch.Utf8(L"空.url")), "");
  EXPECT_EQ(shortcuts.Target(scratch.Utf8(L"坏.lnk")), "");
  EXPECT_EQ(shortcuts.Target(scratch.Utf8(L"没有.lnk")), "");
  EXPECT_EQ(shortcuts.Target(""), "");
}

// The desktop of the test's own sandboxed prefix; the shortcut is removed again.
TEST(LauncherAdapters, DesktopShortcutCarriesItsFields) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-desktop-link");
  const std::wstring target = scratch.Path(L"工具.exe").wstring();
  WriteBytes(target, "MZ");
  wchar_t desktop[MAX_PATH] = {};
  ASSERT_TRUE(SUCCEEDED(
      ::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT, desktop)));
  const fs::path link = fs::path(desktop) / L"测试图标.lnk";
  Win32Shortcuts shortcuts;
  ASSERT_TRUE(shortcuts.WriteDesktopShortcut(DesktopShortcut{
      "测试图标", Narrow(target), "桌面图标Lumo1.7", scratch.Utf8(L""), Narrow(target)}));
  ASSERT_TRUE(fs::exists(link));
  EXPECT_EQ(shortcuts.Target(Narrow(link.wstring())), Narrow(target));

  IShellLinkW* shell_link = nullptr;
  ASSERT_TRUE(
      SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&shell_link))));
  IPersistFile* file = nullptr;
  ASSERT_TRUE(
      SUCCEEDED(shell_link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))));
  ASSERT_TRUE(SUCCEEDED(file->Load(link.wstring().c_str(), STGM_READ)));
  wchar_t text[MAX_PATH] = {};
  shell_link->GetDescription(text, MAX_PATH);
  EXPECT_EQ(Narrow(text), "桌面图标Lumo1.7");
  shell_link->GetWorkingDirectory(text, MAX_PATH);
  EXPECT_EQ(fs::path(text), fs::path(scratch.Utf8(L"")));
  file->Release();
  shell_link->Release();
  fs::remove(link);
}

TEST(LauncherAdapters, ListingGivesStoredNamesOnly) {
  testing::ScratchFolder scratch(L"zevo-launcher");
  WriteBytes(scratch.Path(L"App.EXE"), "MZ");
  fs::create_directories(scratch.Path(L"游戏"));
  Win32FileListing listing;
  const auto file = listing.Find(scratch.Utf8(L"app.exe"));
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->name, "App.EXE");
  EXPECT_FALSE(file->is_folder);
  const auto folder = listing.Find(scratch.Utf8(L"游戏"));
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(folder->name, "游戏");
  EXPECT_TRUE(folder->is_folder);
  EXPECT_FALSE(listing.Find(scratch.Utf8(L"*.EXE")).has_value());
  EXPECT_FALSE(listing.Find(scratch.Utf8(L"gone.exe")).has_value());
  EXPECT_FALSE(listing.Find("http://www.example.com/").has_value());
  EXPECT_FALSE(listing.Find("").has_value());
}

TEST(LauncherAdapters, ShellIconsForFilesAndNothingForMissingPaths) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher");
  WriteBytes(scratch.Path(L"a.txt"), "x");
  Win32ShellIcon icons;
  icons.SetPixelSize(48);
  wchar_t system[MAX_PATH]{};
  ::GetSystemDirectoryW(system, MAX_PATH);
  const IconRef exe_icon = icons.Load(Narrow(std::wstring(system) + L"\\notepad.exe"));
  EXPECT_NE(IconHandleOf(exe_icon), nullptr);
  EXPECT_NE(IconHandleOf(icons.Load(Narrow(system))), nullptr);  // a folder
  EXPECT_EQ(icons.Load(scratch.Utf8(L"missing.exe")), nullptr);
  EXPECT_EQ(icons.Load("http://www.example.com/"), nullptr);
  EXPECT_EQ(icons.Load(""), nullptr);

  const FileStamp before = icons.Stamp(scratch.Utf8(L"a.txt"));
  EXPECT_TRUE(before.exists);
  WriteBytes(scratch.Path(L"a.txt"), "longer now");
  EXPECT_NE(icons.Stamp(scratch.Utf8(L"a.txt")), before);
  EXPECT_FALSE(icons.Stamp(scratch.Utf8(L"missing.exe")).exists);
}

// A settings file whose first group holds `count` notepad records 记事本1...; the other groups
// named after it are empty.
void WriteNotepadGroup(const testing::ScratchFolder& scratch,
                       const std::vector<std::string>& groups, int count) {
  std::string text = "[统计]\r\nb=" + std::to_string(groups.size()) + "\r\n[组名]\r\n";
  for (std::size_t g = 0; g < groups.size(); ++g)
    text += std::to_string(g + 1) + "=" + groups[g] + "\r\n";
  text += "[" + groups.front() + "]\r\n";
  for (int n = 1; n <= count; ++n) {
    text += std::to_string(n) + "=C:\\windows\\notepad.exe\r\n" + std::to_string(n) + "m=记事本" +
            std::to_string(n) + "\r\n";
  }
  text += "count=" + std::to_string(count) + "\r\n";
  WriteBytes(scratch.Path(L"TAVO.INI"), Utf8ToAnsi(text));
}

// A plain parent window that records the notifications its children send.
class Parent {
 public:
  Parent() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ZevoLauncherTestParent";
    ::RegisterClassExW(&wc);
    hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                             900, 600, nullptr, nullptr, wc.hInstance, nullptr);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Parent() { ::DestroyWindow(hwnd); }
  HWND hwnd = nullptr;
  std::vector<std::pair<int, int>> commands;  // id, code
  LauncherCells* view = nullptr;

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* self = reinterpret_cast<Parent*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (self && self->view) {
      if (const auto handled = self->view->OnMainMessage(message, wparam, lparam)) return *handled;
    }
    if (self && message == WM_COMMAND) {
      self->commands.emplace_back(LOWORD(wparam), HIWORD(wparam));
      if (self->view) self->view->OnCommand(LOWORD(wparam), HIWORD(wparam));
      return 0;
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
  }
};

// A picture kept as pixels must come back as the shell drew it: its colours and where it is
// transparent, for an icon with an alpha channel and for one with a mask only.
TEST(LauncherAdapters, AnIconKeptAsPixelsIsMadeAgainAsItWasDrawn) {
  ComApartment com;
  Win32ShellIcon icons;
  icons.SetPixelSize(32);
  wchar_t system[MAX_PATH]{};
  ::GetSystemDirectoryW(system, MAX_PATH);
  const IconRef shell = icons.Load(Narrow(std::wstring(system) + L"\\notepad.exe"));
  ASSERT_NE(IconHandleOf(shell), nullptr);

  // A mask-only icon: the left half transparent (AND bits set), the right half white.
  std::vector<BYTE> and_bits(32 * 4, 0);
  std::vector<BYTE> xor_bits(32 * 4, 0);
  for (int y = 0; y < 32; ++y) {
    and_bits[y * 4] = and_bits[y * 4 + 1] = 0xFF;
    xor_bits[y * 4 + 2] = xor_bits[y * 4 + 3] = 0xFF;
  }
  const UniqueIcon masked(
      ::CreateIcon(::GetModuleHandleW(nullptr), 32, 32, 1, 1, and_bits.data(), xor_bits.data()));
  ASSERT_TRUE(masked);

  for (const HICON source : {IconHandleOf(shell), masked.get()}) {
    const auto taken = PixelsOfIcon(source, 32);
    ASSERT_TRUE(taken.has_value());
    const auto alpha = [](std::uint32_t p) { return p >> 24; };
    ASSERT_TRUE(std::any_of(taken->bgra.begin(), taken->bgra.end(), [&](std::uint32_t p) {
      return alpha(p) == 0;
    })) << "an icon with transparent pixels";
    ASSERT_TRUE(std::any_of(taken->bgra.begin(), taken->bgra.end(), [&](std::uint32_t p) {
      return alpha(p) == 255;
    })) << "and opaque ones";

    const auto kept = PixelsOfPicture(PictureOfPixels(*taken));
    ASSERT_TRUE(kept.has_value());
    const UniqueIcon again = IconOfPixels(*kept);
    ASSERT_TRUE(again);
    const auto redrawn = PixelsOfIcon(again.get(), 32);
    ASSERT_TRUE(redrawn.has_value());
    int off = 0;
    for (std::size_t i = 0; i < taken->bgra.size(); ++i) {
      for (const int shift : {0, 8, 16, 24}) {
        const int a = static_cast<int>((taken->bgra[i] >> shift) & 0xFF);
        const int b = static_cast<int>((redrawn->bgra[i] >> shift) & 0xFF);
        // Colours of nearly transparent pixels are rounded twice; the eye cannot see them.
        if (std::abs(a - b) > (alpha(taken->bgra[i]) < 16 ? 64 : 3)) ++off;
      }
    }
    EXPECT_EQ(off, 0);
  }
  const auto masked_pixels = PixelsOfIcon(masked.get(), 32);
  ASSERT_TRUE(masked_pixels.has_value());
  EXPECT_EQ(masked_pixels->bgra[0] >> 24, 0u) << "left half transparent";
  EXPECT_EQ(masked_pixels->bgra[31], 0xFFFFFFFFu) << "right half opaque white";
}

TEST(LauncherAdapters, StyledButtonReportsClickHoverAndRightPress) {
  Parent parent;
  HWND button = CreateStyledButton(parent.hwnd, 42, L"组一", RECT{10, 10, 80, 35},
                                   RGB(236, 235, 230), nullptr, true);
  ASSERT_NE(button, nullptr);
  ::SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
  ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  ::SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  ::SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));  // released outside: no click
  ::SendMessageW(button, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5));
  // Press and release come with every left click, for the buttons that act while held; the
  // click itself only when released over the button.
  EXPECT_EQ(parent.commands, (std::vector<std::pair<int, int>>{{42, kStyledButtonMouseMove},
                                                               {42, kStyledButtonPress},
                                                               {42, kStyledButtonRelease},
                                                               {42, BN_CLICKED},
                                                               {42, kStyledButtonPress},
                                                               {42, kStyledButtonRelease},
                                                               {42, kStyledButtonRightPress}}));
}

TEST(LauncherAdapters, ViewShowsWhatTheModelLoads) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher");
  const std::string ini = scratch.Utf8(L"TAVO.INI");
  WriteNotepadGroup(scratch, {"常用", "游戏"}, 33);

  Parent parent;
  testing::LauncherRig rig(ini);
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  LauncherCells& view = rig.view;
  LauncherModel& model = rig.model;
  const testing::FakeShell& shell = rig.shell;
  parent.view = &view;
  ASSERT_TRUE(view.Create(parent.hwnd));
  model.ShowGroupButtons();
  model.LoadGroupList();

  wchar_t text_buffer[256]{};
  ::GetWindowTextW(parent.hwnd, text_buffer, 256);
  EXPECT_EQ(Narrow(text_buffer), "常用");
  EXPECT_EQ(Narrow(view.GroupButton(2).text), "游戏");
  EXPECT_TRUE(view.GroupButton(2).visible);
  EXPECT_FALSE(view.GroupButton(3).visible);

  // A click on the second group's button goes through the parent to the model; the button
  // stays down while held, and a release away from it is no click.
  const auto click = [&](int k, POINT release_offset) {
    const RECT r = view.GroupButton(k).px;
    ::SendMessageW(parent.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
    EXPECT_TRUE(view.GroupButton(k).pressed);
    EXPECT_EQ(::GetCapture(), parent.hwnd);
    ::SendMessageW(parent.hwnd, WM_LBUTTONUP, 0,
                   MAKELPARAM(r.left + 2 + release_offset.x, r.top + 2 + release_offset.y));
    EXPECT_FALSE(view.GroupButton(k).pressed);
    EXPECT_EQ(::GetCapture(), nullptr);
  };
  click(2, POINT{0, 0});
  EXPECT_EQ(model.CurrentGroup(), "游戏");
  click(1, POINT{0, 300});
  EXPECT_EQ(model.CurrentGroup(), "游戏") << "released below the button";
  click(1, POINT{0, 0});
  EXPECT_EQ(model.CurrentGroup(), "常用");

  // A click on a slot launches its record: the slot is drawn by the parent, which passes the
  // mouse on to the view. A release away from the pressed slot launches nothing.
  const RECT slot_rect = view.Slot(3).px;
  const LPARAM at = MAKELPARAM(slot_rect.left + 2, slot_rect.top + 2);
  ::SendMessageW(parent.hwnd, WM_MOUSEMOVE, 0, at);
  ::SendMessageW(parent.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  EXPECT_EQ(::GetCapture(), parent.hwnd) << "the pressed slot keeps the mouse until its release";
  ::SendMessageW(parent.hwnd, WM_LBUTTONUP, 0, MAKELPARAM(slot_rect.left + 2, 590));
  EXPECT_EQ(::GetCapture(), nullptr);
  EXPECT_TRUE(shell.opened.empty()) << "released below the slot";
  ::SendMessageW(parent.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
  ::SendMessageW(parent.hwnd, WM_LBUTTONUP, 0, at);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0].file, "C:\\windows\\notepad.exe");
  EXPECT_EQ(model.PressedRecord(), 3);
}

// A Ctrl-drag is over when its mouse is taken away or Esc is pressed: nothing is written, the
// frame and the status line no longer show it, and the next click on an icon launches that icon
// instead of dropping the dragged one on it.
TEST(LauncherAdapters, AnIconDragEndsWhenItLosesTheMouseAndTheNextClickIsAClick) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-drag");
  const HWND other = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                       ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  const std::vector<std::pair<const char*, std::function<void(HWND)>>> endings{
      // A message box or another window takes the mouse, then lets it go.
      {"another window takes the mouse",
       [other](HWND) {
         ::SetCapture(other);
         ::ReleaseCapture();
       }},
      {"the system cancels modes", [](HWND main) { ::SendMessageW(main, WM_CANCELMODE, 0, 0); }},
      {"Esc", [](HWND main) { ::SendMessageW(main, WM_KEYDOWN, VK_ESCAPE, 0); }},
  };
  for (const auto& [how, end_drag] : endings) {
    SCOPED_TRACE(how);
    WriteNotepadGroup(scratch, {"常用"}, 3);
    const std::string before = scratch.Read(L"TAVO.INI");
    Parent parent;
    testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
    IconDrag drag(rig.model, rig.profile);
    drag.Attach([&rig] { rig.view.BeginIconDrag(); });
    rig.view.SetIconDrag(&drag);
    rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
    parent.view = &rig.view;
    ASSERT_TRUE(rig.view.Create(parent.hwnd));
    rig.model.ShowGroupButtons();
    rig.model.LoadGroupList();
    const auto on_slot = [&rig](int s) {
      const RECT r = rig.view.Slot(s).px;
      return MAKELPARAM(r.left + 2, r.top + 2);
    };

    ::SendMessageW(parent.hwnd, WM_MOUSEMOVE, 0, on_slot(1));
    ::SendMessageW(parent.hwnd, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, on_slot(1));
    ::SendMessageW(parent.hwnd, WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, on_slot(2));
    ASSERT_TRUE(rig.view.IconDragging());
    ASSERT_EQ(::GetCapture(), parent.hwnd);
    ASSERT_TRUE(rig.view.FrameCell(0).visible) << "the frame marks where the icon would land";
    const LONG frame_left = rig.view.FrameCell(2).px.left;
    ASSERT_TRUE(frame_left > rig.view.Slot(1).px.right && frame_left < rig.view.Slot(2).px.left)
        << "the frame went to the second slot";
    ASSERT_EQ(Narrow(rig.view.StatusLine().text), "C:\\windows\\notepad.exe");

    end_drag(parent.hwnd);
    EXPECT_FALSE(rig.view.IconDragging());
    EXPECT_NE(::GetCapture(), parent.hwnd);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(rig.view.FrameCell(i).visible) << "frame line " << i;
    EXPECT_EQ(Narrow(rig.view.StatusLine().text), "");

    // An ordinary click on the second icon: it launches, and no record moves.
    ::SendMessageW(parent.hwnd, WM_MOUSEMOVE, 0, on_slot(2));
    ::SendMessageW(parent.hwnd, WM_LBUTTONDOWN, MK_LBUTTON, on_slot(2));
    ::SendMessageW(parent.hwnd, WM_LBUTTONUP, 0, on_slot(2));
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(rig.shell.opened.size(), 1u) << "the click launched nothing";
    EXPECT_EQ(rig.model.PressedRecord(), 2);
    EXPECT_EQ(scratch.Read(L"TAVO.INI"), before) << "a record was moved or overwritten";
    parent.view = nullptr;
  }
  ::DestroyWindow(other);
}

// The group list is a child window made only once there are more than ten groups to list.
TEST(LauncherAdapters, TheGroupListIsMadeWhenElevenGroupsNeedItAndPicksAGroup) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-list");
  const auto write_groups = [&](int count) {
    std::vector<std::string> names;
    for (int g = 1; g <= count; ++g) names.push_back("组" + std::to_string(g));
    WriteNotepadGroup(scratch, names, 0);
  };
  write_groups(10);
  Parent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  parent.view = &rig.view;
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();
  EXPECT_EQ(::FindWindowExW(parent.hwnd, nullptr, WC_COMBOBOXW, nullptr), nullptr)
      << "ten groups: every one has its button, no list is made";

  write_groups(11);
  ::Sleep(20);  // past the settings file's re-check interval
  rig.model.LoadGroupList();
  const HWND list = ::FindWindowExW(parent.hwnd, nullptr, WC_COMBOBOXW, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(::GetWindowLongW(list, GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(::SendMessageW(list, CB_GETCOUNT, 0, 0), 11);
  RECT at{};
  ::GetWindowRect(list, &at);
  ::MapWindowPoints(HWND_DESKTOP, parent.hwnd, reinterpret_cast<POINT*>(&at), 2);
  const int dpi = static_cast<int>(rig.view.CurrentDpi());
  EXPECT_EQ(at.left, TwipsToPixels(GroupListRect().left, dpi));
  EXPECT_EQ(at.top, TwipsToPixels(GroupListRect().top, dpi));

  ::SendMessageW(list, CB_SETCURSEL, 10, 0);
  ::SendMessageW(parent.hwnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  EXPECT_EQ(rig.model.CurrentGroup(), "组11");
}

// The drawn cells are what a screen reader reads: each caption, each icon by its caption, the
// tabs shown; a page change tells it which names changed.
std::vector<std::pair<HWND, LONG>>* g_name_changes = nullptr;

void CALLBACK OnNameChange(HWINEVENTHOOK, DWORD, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (g_name_changes && object == OBJID_CLIENT) g_name_changes->emplace_back(hwnd, child);
}

TEST(LauncherAdapters, TheDrawnCellsAreNamedForScreenReadersAndTheirChangesAnnounced) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-accessible");
  WriteNotepadGroup(scratch, {"常用"}, 33);
  Parent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  parent.view = &rig.view;
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  ::ShowWindow(parent.hwnd, SW_SHOWNOACTIVATE);
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();

  ComPtr<IAccessible> client;
  ASSERT_EQ(::AccessibleObjectFromWindow(parent.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         client.put_void()),
            S_OK);
  constexpr long kTab1 = 1100, kSlot1 = 1110, kStatus = 1174;
  auto name = [&](long id) {
    BSTR text = nullptr;
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    const HRESULT hr = client->get_accName(child, &text);
    std::string out = hr == S_OK && text ? Narrow(text) : "";
    ::SysFreeString(text);
    return out;
  };
  auto invisible = [&](long id) {
    VARIANT child{}, state{};
    child.vt = VT_I4;
    child.lVal = id;
    EXPECT_EQ(client->get_accState(child, &state), S_OK);
    return (state.lVal & STATE_SYSTEM_INVISIBLE) != 0;
  };
  long count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 85)
      << "10 group buttons, 10 tabs, 32 slots with their captions, the status line";
  EXPECT_EQ(name(1001), "常用") << "the first group's button";
  EXPECT_TRUE(invisible(1002)) << "one group, one button";
  EXPECT_EQ(name(kSlot1 + 2 * 2 + 1), "记事本3") << "the third caption";
  EXPECT_EQ(name(kSlot1 + 2 * 2), "记事本3") << "the third icon, named by its caption";
  EXPECT_EQ(name(kTab1), "1");
  EXPECT_FALSE(invisible(kTab1)) << "the 33rd record is on the page of tab 1";
  EXPECT_TRUE(invisible(kTab1 + 1));
  EXPECT_EQ(name(kStatus + 1), "");  // no such child

  std::vector<std::pair<HWND, LONG>> changes;
  g_name_changes = &changes;
  const HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange,
                        ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  rig.model.OpenPage(1);
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(5);
  }
  ::UnhookWinEvent(hook);
  g_name_changes = nullptr;
  EXPECT_EQ(name(kSlot1 + 1), "记事本33");
  auto announced = [&](LONG id) {
    return std::count(changes.begin(), changes.end(), std::make_pair(parent.hwnd, id)) > 0;
  };
  EXPECT_TRUE(announced(kSlot1 + 1)) << "the first caption";
  EXPECT_TRUE(announced(kSlot1)) << "the first icon";
  EXPECT_TRUE(announced(kSlot1 + 2 * 31 + 1)) << "the last caption, now empty";
}

// The keyboard's focus comes to a screen reader as the focused cell: its focus event, its state,
// and a description naming its group and target; a group switch is told by the new caption.
std::vector<std::tuple<DWORD, HWND, LONG>>* g_client_events = nullptr;

void CALLBACK OnClientEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD,
                            DWORD) {
  if (g_client_events && object == OBJID_CLIENT) g_client_events->emplace_back(event, hwnd, child);
}

TEST(LauncherAdapters, TheKeyboardFocusIsAFocusedCellWithItsGroupAndTarget) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-keys");
  WriteNotepadGroup(scratch, {"常用", "游戏"}, 3);
  Parent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  parent.view = &rig.view;
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  ::ShowWindow(parent.hwnd, SW_SHOW);
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();
  ::SetFocus(parent.hwnd);
  ASSERT_EQ(::GetFocus(), parent.hwnd);

  ComPtr<IAccessible> client;
  ASSERT_EQ(::AccessibleObjectFromWindow(parent.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         client.put_void()),
            S_OK);
  constexpr long kSlot1 = 1110, kSlot2 = 1112;
  auto child = [](long id) {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = id;
    return v;
  };
  auto state = [&](long id) {
    VARIANT out{};
    EXPECT_EQ(client->get_accState(child(id), &out), S_OK);
    return out.lVal;
  };
  auto description = [&](long id) {
    BSTR text = nullptr;
    const HRESULT hr = client->get_accDescription(child(id), &text);
    std::string out = hr == S_OK && text ? Narrow(text) : "";
    ::SysFreeString(text);
    return out;
  };
  auto pump = [] {
    MSG msg;
    for (int i = 0; i < 20; ++i) {
      while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
      ::Sleep(5);
    }
  };
  // Keys as the window gets them, with the modifiers the thread's key state says are held.
  auto key = [&](WPARAM vk, bool ctrl = false) {
    BYTE keys[256]{};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = ctrl ? 0x80 : 0;
    ::SetKeyboardState(keys);
    const LRESULT answer = ::SendMessageW(parent.hwnd, WM_KEYDOWN, vk, 1);
    keys[VK_CONTROL] = 0;
    ::SetKeyboardState(keys);
    return answer;
  };

  std::vector<std::tuple<DWORD, HWND, LONG>> events;
  g_client_events = &events;
  const HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, OnClientEvent,
                        ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  EXPECT_EQ(key(VK_RIGHT), 0);  // shows the focus on the first icon
  EXPECT_EQ(key(VK_RIGHT), 0);
  pump();
  auto told = [&](DWORD event, LONG id) {
    return std::count(events.begin(), events.end(), std::make_tuple(event, parent.hwnd, id)) > 0;
  };
  EXPECT_TRUE(told(EVENT_OBJECT_FOCUS, kSlot1));
  EXPECT_TRUE(told(EVENT_OBJECT_FOCUS, kSlot2));
  EXPECT_EQ(state(kSlot2), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(state(kSlot1), 0);
  VARIANT focus{};
  ASSERT_EQ(client->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, kSlot2);
  EXPECT_EQ(description(kSlot2), "组：常用，目标：C:\\windows\\notepad.exe");
  EXPECT_EQ(description(kSlot1 + 2 * 5), "组：常用，空位");
  // The frame is drawn in the system's highlight colour.
  EXPECT_EQ(rig.view.FrameCell(0).colour, ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_TRUE(rig.view.FrameCell(0).visible);

  events.clear();
  EXPECT_EQ(key('2', /*ctrl=*/true), 0);
  pump();
  ::UnhookWinEvent(hook);
  g_client_events = nullptr;
  wchar_t title[64]{};
  ::GetWindowTextW(parent.hwnd, title, 64);
  EXPECT_EQ(Narrow(title), "游戏");
  EXPECT_TRUE(told(EVENT_OBJECT_NAMECHANGE, CHILDID_SELF)) << "the caption names the group";
  EXPECT_TRUE(told(EVENT_OBJECT_FOCUS, kSlot1)) << "the focus starts again on the first icon";
  EXPECT_EQ(description(kSlot1), "组：游戏，空位");
}

// Typing on the window searches: the characters (a pair of surrogates as one character) and the
// keys go to the search, the status line shows the query, and a screen reader hears the result
// through an item that is there only while the search runs.
TEST(LauncherAdapters, TypedCharactersSearchAndTheResultIsToldToScreenReaders) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-search");
  WriteNotepadGroup(scratch, {"常用"}, 33);
  Parent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  parent.view = &rig.view;
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  ::ShowWindow(parent.hwnd, SW_SHOWNOACTIVATE);
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();

  ComPtr<IAccessible> client;
  ASSERT_EQ(::AccessibleObjectFromWindow(parent.hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         client.put_void()),
            S_OK);
  constexpr long kSlot1 = 1110, kStatus = 1174, kResult = 1175;
  auto name = [&](long id) {
    BSTR text = nullptr;
    VARIANT child{};
    child.vt = VT_I4;
    child.lVal = id;
    const HRESULT hr = client->get_accName(child, &text);
    std::string out = hr == S_OK && text ? Narrow(text) : "";
    ::SysFreeString(text);
    return out;
  };
  auto children = [&] {
    long count = 0;
    EXPECT_EQ(client->get_accChildCount(&count), S_OK);
    return count;
  };
  auto type = [&](std::initializer_list<wchar_t> units) {
    for (wchar_t unit : units) ::SendMessageW(parent.hwnd, WM_CHAR, unit, 1);
  };
  auto key = [&](WPARAM vk) { ::SendMessageW(parent.hwnd, WM_KEYDOWN, vk, 1); };

  std::vector<std::pair<HWND, LONG>> changes;
  g_name_changes = &changes;
  const HWINEVENTHOOK hook =
      ::SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, OnNameChange,
                        ::GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  type({L' ', L'\r'});
  EXPECT_FALSE(rig.model.Searching()) << "a blank and Enter begin no search";
  type({L'j', L's', L'b'});
  ASSERT_TRUE(rig.model.Searching());
  EXPECT_EQ(name(kStatus), "查找：jsb");
  EXPECT_EQ(name(kResult), "找到 33 个");
  EXPECT_EQ(children(), 86) << "the result is an item while the search runs";
  type({L'1'});
  EXPECT_EQ(name(kResult), "找到 11 个");
  EXPECT_EQ(name(kSlot1 + 2), "记事本10") << "the second best match in slot 2";
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
    ::Sleep(5);
  }
  ::UnhookWinEvent(hook);
  g_name_changes = nullptr;
  EXPECT_GE(std::count(changes.begin(), changes.end(), std::make_pair(parent.hwnd, kResult)), 4)
      << "each keystroke's result is told";

  type({0xD840, 0xDC00});  // U+20000, as two messages
  EXPECT_EQ(name(kStatus), "查找：jsb1\U00020000");
  EXPECT_EQ(name(kResult), "没有找到");
  key(VK_BACK);
  EXPECT_EQ(name(kStatus), "查找：jsb1") << "the whole character went";
  key(VK_ESCAPE);
  EXPECT_FALSE(rig.model.Searching());
  EXPECT_EQ(children(), 85);
  EXPECT_EQ(name(kResult), "");
  EXPECT_EQ(name(kSlot1 + 1), "记事本1");
}

// Chinese chosen in the input method reaches the search once: as the composition's result, not
// again as the characters the input method would send after it.
TEST(LauncherAdapters, TextComposedInTheInputMethodSearchesOnce) {
  ComApartment com;
  testing::ScratchFolder scratch(L"zevo-launcher-ime");
  WriteNotepadGroup(scratch, {"常用"}, 3);
  Parent parent;
  testing::LauncherRig rig(scratch.Utf8(L"TAVO.INI"));
  rig.host.window = reinterpret_cast<WindowId>(parent.hwnd);
  parent.view = &rig.view;
  ASSERT_TRUE(rig.view.Create(parent.hwnd));
  ::ShowWindow(parent.hwnd, SW_SHOWNOACTIVATE);
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();

  const HIMC context = ::ImmGetContext(parent.hwnd);
  ASSERT_NE(context, nullptr);
  const std::wstring word = L"记事";
  ASSERT_TRUE(::ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(word.c_str()),
                                         static_cast<DWORD>(word.size() * sizeof(wchar_t)), nullptr,
                                         0));
  ::ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ::ImmReleaseContext(parent.hwnd, context);
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
  ASSERT_TRUE(rig.model.Searching());
  EXPECT_EQ(rig.model.Search().Query(), "记事");
  EXPECT_EQ(rig.model.Search().MatchCount(), 3u);
}

}  // namespace
}  // namespace zevo
