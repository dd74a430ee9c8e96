// The window toolkit for real: a modal run that ends however its window goes (its own end, the
// registry closing it from outside, its owner going), a modal window nested in another, control
// tables laid out at two DPIs, centred boxes and a box that takes dropped text, and the launcher
// laid out again when the DPI changes.
#include <gtest/gtest.h>
#include <ole2.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/units.h"
#include "fakes/fake_ports.h"
#include "launcher/launcher_layout.h"
#include "main_window_rig.h"
#include "settings/property_editor.h"
#include "shell/program_windows.h"
#include "ui/control_spec.h"
#include "win32/actions/process_picker.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/picture.h"
#include "win32/toolkit/dialog_frame.h"
#include "win32/toolkit/win32_panel.h"
#include "win32/toolkit/window_base.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::PumpUntil;

class TestWindow : public WindowBase {
 public:
  bool Create(HWND owner, double width_twips = 3000, double height_twips = 2000) {
    WNDCLASSEXW wc{};
    wc.lpszClassName = L"ZevoToolkitTestWindow";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (!RegisterWindowClass(wc)) return false;
    WindowSpec spec;
    spec.class_name = L"ZevoToolkitTestWindow";
    spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    spec.owner = owner;
    spec.title = L"toolkit test";
    spec.width_twips = width_twips;
    spec.height_twips = height_twips;
    spec.place = WindowSpec::Place::CentreOnOwner;
    return CreateFromSpec(spec);
  }
  // The panel whose controls sit on this window, as a dialog hands them its messages.
  Win32Panel* panel = nullptr;

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept override {
    if (panel) {
      if (auto answer = panel->OnParentMessage(message, wparam, lparam)) return *answer;
    }
    if (message == WM_CLOSE) {
      EndModal(7);
      return 0;
    }
    return WindowBase::HandleMessage(message, wparam, lparam);
  }
};

// A plain visible top-level window standing for the main window.
struct Owner {
  Owner() {
    hwnd = ::CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                             600, 400, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  ~Owner() {
    if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  }
  HWND hwnd = nullptr;
};

using testing::Later;

TEST(ToolkitModal, EndsWithItsCodeAndGivesTheOwnerItsInputBack) {
  Owner owner;
  ASSERT_TRUE(owner.hwnd);
  TestWindow dialog;
  ASSERT_TRUE(dialog.Create(owner.hwnd));
  bool owner_disabled_during_run = false;
  Later end(50, [&] {
    owner_disabled_during_run = !::IsWindowEnabled(owner.hwnd);
    dialog.EndModal(3);
  });
  EXPECT_EQ(dialog.RunModal(-1), 3);
  EXPECT_TRUE(owner_disabled_during_run);
  EXPECT_TRUE(::IsWindowEnabled(owner.hwnd));
  EXPECT_EQ(dialog.Hwnd(), nullptr) << "the window goes with the end of its run";
}

TEST(ToolkitModal, ClosedFromOutsideThroughTheRegistryRunsItsOwnCloseSteps) {
  Owner owner;
  ProgramWindows registry;
  TestWindow dialog;
  ASSERT_TRUE(dialog.Create(owner.hwnd));
  int closes = 0;
  registry.Opened(ProgramWindow::SettingsDialog, [&] {
    ++closes;
    ::SendMessageW(dialog.Hwnd(), WM_CLOSE, 0, 0);  // the window's own close command
    registry.Closed(ProgramWindow::SettingsDialog);
  });
  Later close(50, [&] {
    registry.Close(ProgramWindow::SettingsDialog);
    registry.Close(ProgramWindow::SettingsDialog);  // a second request finds it gone
  });
  EXPECT_EQ(dialog.RunModal(-1), 7);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(registry.IsOpen(ProgramWindow::SettingsDialog));
  EXPECT_TRUE(::IsWindowEnabled(owner.hwnd));
}

TEST(ToolkitModal, DestroyedByAnyoneEndsTheRunAsACancel) {
  Owner owner;
  TestWindow dialog;
  ASSERT_TRUE(dialog.Create(owner.hwnd));
  const HWND hwnd = dialog.Hwnd();
  Later destroy(50, [&] { ::DestroyWindow(hwnd); });
  EXPECT_EQ(dialog.RunModal(-1), -1);
  EXPECT_FALSE(::IsWindow(hwnd));
  EXPECT_TRUE(::IsWindowEnabled(owner.hwnd));
}

TEST(ToolkitModal, ANestedPickerEndsWhenTheWindowUnderItIsClosedFromOutside) {
  Owner owner;
  ProgramWindows registry;
  TestWindow dialog;
  ASSERT_TRUE(dialog.Create(owner.hwnd));
  registry.Opened(ProgramWindow::SettingsDialog, [&] {
    dialog.EndModal(9);
    registry.Closed(ProgramWindow::SettingsDialog);
  });
  std::optional<std::string> picked = "unset";
  HWND picker = nullptr;
  bool dialog_disabled_under_picker = false;
  // Inside the dialog's run: open the picker over it; inside the picker's run, a reminder
  // closes the dialog.
  Later open(50, [&] {
    Later close(100, [&] {
      picker = OpenProcessPicker();
      dialog_disabled_under_picker = dialog.Hwnd() && !::IsWindowEnabled(dialog.Hwnd());
      registry.Close(ProgramWindow::SettingsDialog);
    });
    const std::vector<ProcessEntry> table{{1, "a.exe"}, {2, "b.exe"}};
    picked = PickProcess(dialog.Hwnd(), nullptr, table, &registry);
  });
  EXPECT_EQ(dialog.RunModal(-1), 9);
  ASSERT_NE(picker, nullptr) << "the picker was open over the dialog";
  EXPECT_TRUE(dialog_disabled_under_picker);
  EXPECT_EQ(picked, std::nullopt);
  EXPECT_FALSE(::IsWindow(picker));
  EXPECT_EQ(OpenProcessPicker(), nullptr);
  EXPECT_FALSE(registry.IsOpen(ProgramWindow::ProcessPicker));
  EXPECT_TRUE(::IsWindowEnabled(owner.hwnd));
}

TEST(ToolkitModal, AQuitDuringTheRunIsPassedOnToTheOuterLoop) {
  Owner owner;
  TestWindow dialog;
  ASSERT_TRUE(dialog.Create(owner.hwnd));
  Later quit(50, [] { ::PostQuitMessage(5); });
  EXPECT_EQ(dialog.RunModal(-1), -1);
  MSG msg{};
  ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 5u);
}

// A small table: a frame holding a check box and a box, a panel holding a styled button.
constexpr std::array kTable = {
    ControlSpec{
        .id = 1, .kind = ControlKind::Frame, .caption = "框", .place = {100, 100, 2000, 1500}},
    ControlSpec{.id = 2,
                .kind = ControlKind::CheckBox,
                .caption = "选项",
                .place = {120, 240, 1200, 255},
                .container = 1},
    ControlSpec{.id = 3,
                .kind = ControlKind::Edit,
                .caption = "0",
                .place = {120, 600, 735, 375},
                .container = 1},
    ControlSpec{.id = 4,
                .kind = ControlKind::Panel,
                .place = {2200, 100, 1000, 800},
                .back = Colour{0, 192, 192}},
    ControlSpec{.id = 5,
                .kind = ControlKind::StyledButton,
                .caption = "+",
                .place = {100, 100, 615, 300},
                .container = 4},
    ControlSpec{.id = 6,
                .kind = ControlKind::OptionButton,
                .caption = "甲",
                .place = {120, 1000, 735, 270},
                .container = 1},
    ControlSpec{.id = 7,
                .kind = ControlKind::OptionButton,
                .caption = "乙",
                .place = {900, 1000, 735, 270},
                .container = 1},
};

struct PanelRig {
  PanelRig() : panel(kTable, 100, [this](int id, ControlEvent e) { events.push_back({id, e}); }) {
    EXPECT_TRUE(window.Create(owner.hwnd, 5000, 3000));
    EXPECT_TRUE(panel.Create(window.Hwnd(), Colour{0, 192, 0}));
    window.panel = &panel;
  }
  Owner owner;
  TestWindow window;
  std::vector<std::pair<int, ControlEvent>> events;
  Win32Panel panel;
};

TEST(ToolkitPanel, PlacesEveryControlFromItsTwipsAtEachDpi) {
  PanelRig rig;
  for (const UINT dpi : {96u, 144u}) {
    rig.panel.Layout(dpi);
    const int d = static_cast<int>(dpi);
    // The box sits in the frame: its place adds up.
    const RECT box = rig.panel.ControlRect(3);
    EXPECT_EQ(box.left, TwipsToPixels(220, d)) << dpi;
    EXPECT_EQ(box.top, TwipsToPixels(700, d)) << dpi;
    EXPECT_EQ(box.right - box.left, TwipsToPixels(955, d) - TwipsToPixels(220, d)) << dpi;
    const RECT button = rig.panel.ControlRect(5);
    EXPECT_EQ(button.left, TwipsToPixels(2300, d)) << dpi;
    EXPECT_EQ(button.bottom - button.top, TwipsToPixels(500, d) - TwipsToPixels(200, d)) << dpi;
    // The text keeps its point size: 宋体 9 pt is 12 pixels at 96 DPI and 18 at 144.
    HFONT font = reinterpret_cast<HFONT>(::SendMessageW(rig.panel.Control(2), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW log{};
    ASSERT_TRUE(::GetObjectW(font, sizeof log, &log));
    EXPECT_EQ(-log.lfHeight, static_cast<LONG>(9 * d / 72)) << dpi;
    HFONT styled = reinterpret_cast<HFONT>(::SendMessageW(rig.panel.Control(5), WM_GETFONT, 0, 0));
    EXPECT_EQ(styled, font) << "the styled button follows its font too";
  }
}

TEST(ToolkitPanel, ValuesSetByTheModelReportNothingWhatTheUserDoesReportsOnce) {
  PanelRig rig;
  rig.panel.SetText(3, "255");
  rig.panel.SetChecked(2, true);
  rig.panel.SetChecked(6, true);
  EXPECT_TRUE(rig.events.empty());
  EXPECT_EQ(rig.panel.Text(3), "255");

  // The user types into the box (its text changes from outside the panel).
  ::SetWindowTextW(rig.panel.Control(3), L"300");
  ASSERT_EQ(rig.events.size(), 1u);
  EXPECT_EQ(rig.events[0], std::make_pair(3, ControlEvent::Change));

  // Choosing an option unchooses the other of its container and reports the click.
  rig.events.clear();
  ::SendMessageW(rig.panel.Control(7), BM_CLICK, 0, 0);
  EXPECT_TRUE(rig.panel.Checked(7));
  EXPECT_FALSE(rig.panel.Checked(6));
  ASSERT_EQ(rig.events.size(), 1u);
  EXPECT_EQ(rig.events[0], std::make_pair(7, ControlEvent::Click));
}

TEST(ToolkitPanel, AHiddenContainerHidesWhatItHoldsAndShowsItAgainAsItWas) {
  PanelRig rig;
  ::ShowWindow(rig.window.Hwnd(), SW_SHOWNA);
  rig.panel.SetVisible(2, false);
  rig.panel.SetVisible(1, false);
  EXPECT_FALSE(::IsWindowVisible(rig.panel.Control(3)));
  rig.panel.SetVisible(1, true);
  EXPECT_TRUE(::IsWindowVisible(rig.panel.Control(3)));
  EXPECT_FALSE(::IsWindowVisible(rig.panel.Control(2))) << "hidden on its own, it stays hidden";
  rig.panel.SetShown(false);
  EXPECT_FALSE(::IsWindowVisible(rig.panel.Control(5)));
  rig.panel.SetShown(true);
  EXPECT_TRUE(::IsWindowVisible(rig.panel.Control(5)));
}

// What another program offers when the user drags text from it: the text alone.
class DraggedText final : public IDataObject {
 public:
  explicit DraggedText(std::wstring text) : text_(std::move(text)) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IDataObject) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IDataObject*>(this);
    return S_OK;
  }
  // Lives on the test's stack.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    const SIZE_T bytes = (text_.size() + 1) * sizeof(wchar_t);
    const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return E_OUTOFMEMORY;
    std::memcpy(::GlobalLock(memory), text_.c_str(), bytes);
    ::GlobalUnlock(memory);
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = memory;
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return format && format->cfFormat == CF_UNICODETEXT && (format->tymed & TYMED_HGLOBAL)
               ? S_OK
               : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }

 private:
  std::wstring text_;
};

// Lets the drag find the window under the pointer a few times, then drops there.
class DropSoon final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (riid != IID_IUnknown && riid != IID_IDropSource) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IDropSource*>(this);
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override {
    return ++asked_ < 4 ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int asked_ = 0;
};

// OLE on the thread, as the main window starts it before any dialog opens.
struct OleScope {
  OleScope() : ok(SUCCEEDED(::OleInitialize(nullptr))) {}
  ~OleScope() {
    if (ok) ::OleUninitialize();
  }
  bool ok;
};

// Drags `text` from "another program" and drops it with the pointer at the middle of `target`.
DWORD DragTextOnto(HWND target, const std::wstring& text) {
  RECT r{};
  ::GetWindowRect(target, &r);
  ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  DraggedText data(text);
  DropSoon source;
  DWORD effect = DROPEFFECT_NONE;
  (void)::DoDragDrop(&data, &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &effect);
  return effect;
}

TEST(ToolkitPanel, ThePropertyEditorsBoxesCentreTheirTextAndTheNameBoxTakesDroppedText) {
  OleScope ole;
  ASSERT_TRUE(ole.ok);
  Owner owner;
  TestWindow window;
  std::vector<std::pair<int, ControlEvent>> events;
  Win32Panel panel(kPropertyEditorControls, 100, [&events](int id, ControlEvent e) {
    events.push_back({id, e});
  });
  ASSERT_TRUE(window.Create(owner.hwnd, kPropertyEditorWidthTwips, kPropertyEditorHeightTwips));
  ASSERT_TRUE(panel.Create(window.Hwnd(), kDialogGreen));
  window.panel = &panel;
  const HWND path = panel.Control(property_editor_id::kPathBox);
  const HWND name = panel.Control(property_editor_id::kNameBox);
  for (const HWND box : {path, name}) {
    EXPECT_TRUE(::GetWindowLongPtrW(box, GWL_STYLE) & ES_CENTER) << "centred text";
  }

  panel.SetText(property_editor_id::kPathBox, "C:\\Windows\\notepad.exe");
  panel.SetText(property_editor_id::kNameBox, "记事本");
  ::ShowWindow(window.Hwnd(), SW_SHOWNORMAL);
  ::SetForegroundWindow(window.Hwnd());
  ASSERT_TRUE(testing::PumpUntil([&] { return ::IsWindowVisible(name) != FALSE; }));

  // A second line joins the first: the box holds one line.
  EXPECT_EQ(DragTextOnto(name, L"写字板\r\n文档"), static_cast<DWORD>(DROPEFFECT_COPY));
  EXPECT_EQ(panel.Text(property_editor_id::kNameBox), "写字板 文档");
  EXPECT_EQ(::GetFocus(), name);
  EXPECT_NE(std::find(events.begin(), events.end(),
                      std::make_pair(static_cast<int>(property_editor_id::kNameBox),
                                     ControlEvent::Change)),
            events.end())
      << "the model hears of the change as of typing";
  ::SendMessageW(name, EM_UNDO, 0, 0);
  EXPECT_EQ(panel.Text(property_editor_id::kNameBox), "记事本") << "undone as a paste is";

  // The path box takes no drops.
  EXPECT_EQ(DragTextOnto(path, L"D:\\其他.exe"), static_cast<DWORD>(DROPEFFECT_NONE));
  EXPECT_EQ(panel.Text(property_editor_id::kPathBox), "C:\\Windows\\notepad.exe");
}

TEST(ToolkitPanel, ThePropertyEditorsPictureIsAnIconAtItsPlaceThatReportsAClick) {
  Owner owner;
  TestWindow window;
  std::vector<std::pair<int, ControlEvent>> events;
  Win32Panel panel(kPropertyEditorControls, 100, [&events](int id, ControlEvent e) {
    events.push_back({id, e});
  });
  ASSERT_TRUE(window.Create(owner.hwnd, kPropertyEditorWidthTwips, kPropertyEditorHeightTwips));
  ASSERT_TRUE(panel.Create(window.Hwnd(), kDialogGreen));
  window.panel = &panel;
  const HWND picture = panel.Control(property_editor_id::kPicture);
  ASSERT_NE(picture, nullptr);
  const LONG_PTR style = ::GetWindowLongPtrW(picture, GWL_STYLE);
  EXPECT_EQ(style & SS_TYPEMASK, SS_ICON);
  EXPECT_TRUE(style & SS_CENTERIMAGE) << "the icon is centred, the control not sized to it";

  const RECT before = panel.ControlRect(property_editor_id::kPicture);
  const HICON icon = ::LoadIconW(nullptr, IDI_APPLICATION);
  panel.SetPicture(property_editor_id::kPicture, icon);
  EXPECT_EQ(reinterpret_cast<HICON>(::SendMessageW(picture, STM_GETICON, 0, 0)), icon);
  const RECT after = panel.ControlRect(property_editor_id::kPicture);
  EXPECT_TRUE(::EqualRect(&before, &after)) << "the picture keeps its row's place";
  // The panel at 240,120, the picture at 3720,1080 in it, 495 twips square.
  EXPECT_EQ(after.left, TwipsToPixels(240 + 3720, 96));
  EXPECT_EQ(after.bottom, TwipsToPixels(120 + 1080 + 495, 96));

  ::SendMessageW(picture, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  ::SendMessageW(picture, WM_LBUTTONUP, 0, 0);
  EXPECT_NE(std::find(events.begin(), events.end(),
                      std::make_pair(static_cast<int>(property_editor_id::kPicture),
                                     ControlEvent::Click)),
            events.end())
      << "a click on the picture changes the icon";
}

// Every control of the property editor, its second row included, inside the dialog's size, none
// over another, and every caption and entry within its control in the font it is drawn in.
TEST(ToolkitPanel, ThePropertyEditorsControlsFitTheDialogWithNothingOverlappedOrCut) {
  Owner owner;
  TestWindow window;
  Win32Panel panel(kPropertyEditorControls, 100, [](int, ControlEvent) {});
  ASSERT_TRUE(window.Create(owner.hwnd, kPropertyEditorWidthTwips, kPropertyEditorHeightTwips));
  ASSERT_TRUE(panel.Create(window.Hwnd(), kDialogGreen));
  window.panel = &panel;
  std::vector<std::string> states;
  for (const WindowStateEntry& entry : kWindowStateEntries) states.emplace_back(entry.caption);
  panel.SetItems(property_editor_id::kWindowState, states);
  for (const UINT dpi : {96u, 144u}) {
    panel.Layout(dpi);
    const int d = static_cast<int>(dpi);
    // The dialog has no frame or title: its client area is its size in twips.
    const RECT dialog{0, 0, TwipsToPixels(kPropertyEditorWidthTwips, d),
                      TwipsToPixels(kPropertyEditorHeightTwips, d)};
    std::vector<std::pair<int, RECT>> placed;
    for (const ControlSpec& row : kPropertyEditorControls) {
      if (row.kind == ControlKind::Panel) continue;
      RECT rect = panel.ControlRect(row.id);
      // A drop-down's window reaches down over its open list; the closed box is what shows.
      if (row.kind == ControlKind::ComboBox) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(::GetComboBoxInfo(panel.Control(row.id), &info));
        rect.bottom = rect.top + (info.rcItem.bottom + info.rcItem.top);
      }
      RECT inside{};
      ::IntersectRect(&inside, &rect, &dialog);
      EXPECT_TRUE(::EqualRect(&inside, &rect)) << row.id << " leaves the dialog at " << dpi;
      for (const auto& [other, other_rect] : placed) {
        RECT both{};
        EXPECT_FALSE(::IntersectRect(&both, &rect, &other_rect))
            << row.id << " lies over " << other << " at " << dpi;
      }
      placed.emplace_back(row.id, rect);

      // The caption (and each entry of a drop-down) in the control's own font.
      const HWND control = panel.Control(row.id);
      const HDC dc = ::GetDC(control);
      const HGDIOBJ old =
          ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0)));
      std::vector<std::string> texts;
      if (row.kind == ControlKind::ComboBox) texts = states;
      if (!row.caption.empty()) texts.emplace_back(row.caption);
      RECT client{};
      ::GetClientRect(control, &client);
      int room = client.right;
      // A check box's square and the gap after it; a drop-down's arrow button.
      if (row.kind == ControlKind::CheckBox) room -= ::GetSystemMetrics(SM_CXMENUCHECK) + 4;
      if (row.kind == ControlKind::ComboBox) room -= ::GetSystemMetrics(SM_CXVSCROLL) + 4;
      for (const std::string& text : texts) {
        const std::wstring wide = Wide(text);
        SIZE size{};
        ::GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        EXPECT_LE(size.cx, room) << text << " is cut at " << dpi;
        EXPECT_LE(size.cy, client.bottom) << text << " is cut at " << dpi;
      }
      ::SelectObject(dc, old);
      ::ReleaseDC(control, dc);
    }
  }
}

// The main window with the launcher's part, on a settings file of one group.
struct LauncherApp : testing::MainWindowRig {
  explicit LauncherApp(const testing::ScratchFolder& scratch) : MainWindowRig(scratch) {
    environment.program_folder = scratch.Utf8();
    environment.temp_folder = scratch.Utf8();
  }
};

// A dialog frame shown without a modal run (as the reminder and countdown windows are), with a
// box, a styled button and a push button; the program's loop offers it the dialog keys.
constexpr ControlSpec kKeysDialogControls[] = {
    {.id = 1, .kind = ControlKind::Edit, .place = {120, 120, 1500, 300}},
    {.id = 2, .kind = ControlKind::StyledButton, .caption = "保存", .place = {120, 600, 1000, 375}},
    {.id = 3, .kind = ControlKind::PushButton, .caption = "删除", .place = {1300, 600, 1000, 375}},
};

class KeysDialog : public DialogFrame {
 public:
  KeysDialog()
      : DialogFrame(Colour{0, 192, 0}),
        panel(kKeysDialogControls, 100,
              [this](int id, ControlEvent event) { events.emplace_back(id, event); }) {
    on_close = [this] { ++closes; };
  }
  bool Open() {
    WindowSpec design;
    design.class_name = L"ZevoToolkitKeysDialog";
    design.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    design.title = L"keys";
    design.width_twips = 3000;
    design.height_twips = 1500;
    design.place = WindowSpec::Place::CentreOnScreen;
    if (!CreateFrame(design) || !panel.Create(Hwnd(), Colour{0, 192, 0})) return false;
    panel.Layout(96);
    ::ShowWindow(Hwnd(), SW_SHOW);
    ::SetForegroundWindow(Hwnd());
    return true;
  }
  Win32Panel panel;
  std::vector<std::pair<int, ControlEvent>> events;
  int closes = 0;

 private:
  std::optional<LRESULT> OnFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    return panel.OnParentMessage(message, wparam, lparam);
  }
  void Relayout(UINT dpi) override { panel.Layout(dpi); }
};

// Posts a key to the focused control and runs the messages as the program's loop does.
void PressKey(WPARAM key) {
  const HWND focus = ::GetFocus();
  ::PostMessageW(focus, WM_KEYDOWN, key, 1);
  ::PostMessageW(focus, WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
  MSG msg;
  while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (TakeDialogKeys(msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
}

TEST(ToolkitDialogKeys, TabEnterSpaceAndEscWorkInAFrameWithoutAModalRun) {
  KeysDialog dialog;
  ASSERT_TRUE(dialog.Open());
  using Events = std::vector<std::pair<int, ControlEvent>>;
  const HWND box = dialog.panel.Control(1), styled = dialog.panel.Control(2),
             push = dialog.panel.Control(3);
  ::SetFocus(box);
  ASSERT_EQ(::GetFocus(), box);
  PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), styled) << "Tab goes on to the next control";

  dialog.events.clear();
  PressKey(VK_RETURN);
  EXPECT_EQ(
      dialog.events,
      (Events{{2, ControlEvent::Press}, {2, ControlEvent::Release}, {2, ControlEvent::Click}}))
      << "Enter clicks the focused styled button as the mouse does";
  dialog.events.clear();
  PressKey(VK_SPACE);
  EXPECT_EQ(
      dialog.events,
      (Events{{2, ControlEvent::Press}, {2, ControlEvent::Release}, {2, ControlEvent::Click}}))
      << "so does Space";

  PressKey(VK_TAB);
  EXPECT_EQ(::GetFocus(), push);
  dialog.events.clear();
  PressKey(VK_RETURN);
  EXPECT_EQ(std::count(dialog.events.begin(), dialog.events.end(),
                       std::make_pair(3, ControlEvent::Click)),
            1);

  ::SetFocus(box);
  dialog.events.clear();
  PressKey(VK_RETURN);
  EXPECT_EQ(dialog.events, Events{}) << "Enter in a box clicks nothing: no button is the default";
  EXPECT_EQ(dialog.closes, 0);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(dialog.closes, 1) << "Esc takes the close path";
}

TEST(ToolkitDpi, TheLauncherIsLaidOutAgainWhenTheWindowMovesToAMonitorOfAnotherDpi) {
  testing::ScratchFolder scratch(L"zevo-dpi");
  LauncherApp app(scratch);
  auto part = std::make_unique<LauncherPart>();
  LauncherPart& launcher = *part;
  app.window.AddPart(std::move(part));
  ASSERT_TRUE(app.window.Create());
  const auto slot_width = [&launcher] {
    const RECT& r = launcher.Cells().Slot(1).px;
    return r.right - r.left;
  };
  ASSERT_EQ(slot_width(), TwipsToPixels(SlotRect(1).width, static_cast<int>(app.window.Dpi())));

  // What Windows sends when the window lands on a 144 DPI monitor.
  RECT suggested{0, 0, TwipsToPixels(9165, 144), TwipsToPixels(5850, 144)};
  ::SendMessageW(app.window.Hwnd(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested));
  EXPECT_EQ(slot_width(), TwipsToPixels(SlotRect(1).width, 144));
  EXPECT_EQ(launcher.Cells().CurrentDpi(), 144u);
  const HFONT font = launcher.Cells().CaptionFont();
  ASSERT_NE(font, nullptr);
  LOGFONTW log{};
  ASSERT_TRUE(::GetObjectW(font, sizeof log, &log));
  EXPECT_EQ(-log.lfHeight, 18) << "the group buttons' captions are 9 pt at 144 DPI";
}

}  // namespace
}  // namespace zevo
