// The task window for real, on the main window with the launcher, the scheduler and the task
// window's parts: its controls where their tables put them at two DPIs, its close from outside,
// the list's check boxes, the time box's keys and the held "+" button.
#include <gtest/gtest.h>
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/units.h"
#include "fakes/fake_ports.h"
#include "main_window_rig.h"
#include "scheduler/task_dialog.h"
#include "scheduler/task_editor.h"
#include "scheduler/task_list.h"
#include "shell/app_identity.h"
#include "task_dialog_app.h"
#include "win32/adapters/win32_ports.h"
#include "win32/frame/main_window.h"
#include "win32/launcher/launcher_part.h"
#include "win32/scheduler/scheduler_part.h"
#include "win32/scheduler/task_dialog_part.h"
#include "win32/scheduler/win32_task_dialog.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::PumpUntil;

using App = testing::TaskDialogApp;

// The client rectangle of a control, relative to the window's client area.
RECT Place(Win32TaskDialog& dialog, int id) { return dialog.Panel().ControlRect(id); }

TEST(TaskDialog, ControlsSitWhereTheirTablesPutThemAtEachDpi) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  bool ran = false;
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel&) {
    ran = true;
    for (const UINT dpi : {96u, 144u}) {
      dialog.Panel().Layout(dpi);
      const int d = static_cast<int>(dpi);
      // The time box: the frame at 60,0, the editing panel at 150,280 in it, the box at
      // 900,840 in the panel.
      const RECT time = Place(dialog, task_editor_id::kTimeBox);
      EXPECT_EQ(time.left, TwipsToPixels(60 + 150 + 900, d)) << dpi;
      EXPECT_EQ(time.top, TwipsToPixels(280 + 840, d)) << dpi;
      // A control two containers deep: the option in the type frame.
      const RECT weekday = Place(dialog, task_editor_id::kWeekdayOption);
      EXPECT_EQ(weekday.left, TwipsToPixels(60 + 150 + 0 + 1560, d)) << dpi;
      EXPECT_EQ(weekday.top, TwipsToPixels(280 + 1740 + 240, d)) << dpi;
      // The list panel's list shares the editing panel's place.
      const RECT list = Place(dialog, task_list_id::kList);
      EXPECT_EQ(list.left, TwipsToPixels(60 + 150, d)) << dpi;
      EXPECT_EQ(list.right - list.left, TwipsToPixels(60 + 150 + 7095, d) - list.left) << dpi;
      // The time is 宋体 12 pt bold: 16 pixels at 96 DPI, 24 at 144.
      const HWND box = dialog.Panel().Control(task_editor_id::kTimeBox);
      const auto font = reinterpret_cast<HFONT>(::SendMessageW(box, WM_GETFONT, 0, 0));
      LOGFONTW log{};
      ASSERT_TRUE(::GetObjectW(font, sizeof log, &log));
      EXPECT_EQ(-log.lfHeight, static_cast<LONG>(12 * d / 72)) << dpi;
      EXPECT_GE(log.lfWeight, FW_BOLD);
    }
    // A frame inside a panel lies above the panel, or the panel's green would cover it.
    const HWND panel = dialog.Panel().Control(task_editor_id::kPanel);
    bool frame_above_panel = false;
    for (HWND w = dialog.Panel().Control(task_editor_id::kTypeFrame); w;
         w = ::GetWindow(w, GW_HWNDNEXT)) {
      if (w == panel) frame_above_panel = true;
    }
    EXPECT_TRUE(frame_above_panel);
    // The window opens on the editing panel, its time box holding the minute stamp.
    EXPECT_TRUE(::IsWindowVisible(dialog.Panel().Control(task_editor_id::kTimeBox)));
    EXPECT_FALSE(::IsWindowVisible(dialog.Panel().Control(task_list_id::kList)));
    EXPECT_EQ(dialog.Panel().Text(task_editor_id::kTimeBox), "08:30");
  });
  EXPECT_TRUE(ran);
}

TEST(TaskDialog, ClosedFromOutsideThroughTheRegistryEndsItsRunAndItsTimers) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  HWND seen = nullptr;
  bool registered = false;
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel&) {
    seen = dialog.Hwnd();
    registered = app.window.ProgramWindowRegistry().IsOpen(ProgramWindow::TaskDialog);
    EXPECT_FALSE(::IsWindowEnabled(app.window.Hwnd())) << "modal over the main window";
    // The caption clock has run.
    wchar_t caption[128]{};
    ::GetWindowTextW(dialog.Hwnd(), caption, 128);
    EXPECT_EQ(Narrow(caption), "今天是 2026年12月13日 星期日 08:30:00");
  });
  // Commands().Run has returned: the run ended when the registry closed the window.
  EXPECT_TRUE(registered);
  ASSERT_NE(seen, nullptr);
  EXPECT_FALSE(::IsWindow(seen));
  EXPECT_FALSE(app.window.ProgramWindowRegistry().IsOpen(ProgramWindow::TaskDialog));
  EXPECT_EQ(app.part->OpenWindow(), nullptr);
  EXPECT_TRUE(::IsWindowEnabled(app.window.Hwnd()));
}

TEST(TaskDialog, TheBoxOfARowThatIsNotSelectedEnablesOrDisablesThatRowsTask) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel& model) {
    model.List().Refresh();
    const HWND list = dialog.Panel().Control(task_list_id::kList);
    ASSERT_TRUE(::IsWindowVisible(list));
    ASSERT_EQ(ListView_GetItemCount(list), 3) << "tasks 1, 3 and 4; the hole is not shown";
    EXPECT_TRUE(dialog.Panel().ListRowChecked(task_list_id::kList, 0));
    EXPECT_FALSE(dialog.Panel().ListRowChecked(task_list_id::kList, 2));
    dialog.SelectRow(0);
    ASSERT_EQ(dialog.SelectedRow(), 0);

    // A click on the box of row 2 (task 4), which is not the selected row.
    RECT row{};
    ASSERT_TRUE(ListView_GetItemRect(list, 2, &row, LVIR_BOUNDS));
    LVHITTESTINFO hit{};
    for (int x = row.left; x < row.left + 40 && !(hit.flags & LVHT_ONITEMSTATEICON); ++x) {
      hit = {};
      hit.pt = {x, (row.top + row.bottom) / 2};
      ListView_HitTest(list, &hit);
    }
    ASSERT_TRUE(hit.flags & LVHT_ONITEMSTATEICON) << "the row's box is under the click";
    ::SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(hit.pt.x, hit.pt.y));
    ::SendMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(hit.pt.x, hit.pt.y));
    ASSERT_TRUE(PumpUntil([&] { return app.profile.Read("JH", "4r") == "1"; }, 2000));

    // Clearing the box of task 3 (row 1) by the keyboard's space acts on that row as well.
    ListView_SetItemState(list, 1, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
    ::SendMessageW(list, WM_KEYDOWN, VK_SPACE, 0);
    ::SendMessageW(list, WM_KEYUP, VK_SPACE, 0);
    EXPECT_TRUE(PumpUntil([&] { return app.profile.Read("JH", "3r").empty(); }, 2000));
    EXPECT_EQ(app.profile.Read("JH", "1r"), "1") << "the other rows' tasks stay as they were";

    // Filling the list again ticks boxes without anybody's change reaching the file.
    app.profile.Delete("JH", "1r");
    model.List().Refresh();
    EXPECT_EQ(app.profile.Read("JH", "1r"), "");
    EXPECT_TRUE(dialog.Panel().ListRowChecked(task_list_id::kList, 2));
  });
}

TEST(TaskDialog, TheTimeBoxTakesDigitsOnlyAndTheHeldPlusStepsTheChosenPart) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel& model) {
    Win32Panel& panel = dialog.Panel();
    const HWND box = panel.Control(task_editor_id::kTimeBox);
    ASSERT_EQ(panel.Text(task_editor_id::kTimeBox), "08:30");
    ::SendMessageW(box, EM_SETSEL, 5, 5);
    for (wchar_t c : std::wstring(L"a: 7")) ::SendMessageW(box, WM_CHAR, c, 0);
    EXPECT_EQ(panel.Text(task_editor_id::kTimeBox), "08:307");
    ::SendMessageW(box, WM_CHAR, L'\b', 0);
    EXPECT_EQ(panel.Text(task_editor_id::kTimeBox), "08:30");

    // A click near the start chooses the hour.
    ::SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 4));
    ::SendMessageW(box, WM_LBUTTONUP, 0, MAKELPARAM(2, 4));
    ASSERT_EQ(model.Editor().CurrentTimePart(), TimePart::Hour);
    ASSERT_EQ(model.Editor().TimePartValue(), 8);

    // Held for about four steps of 80 ms, the hour goes up by as many.
    const HWND plus = panel.Control(task_editor_id::kTimePlus);
    ::SendMessageW(plus, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    PumpUntil([] { return false; }, 360);
    ::SendMessageW(plus, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    const int stepped = model.Editor().TimePartValue();
    EXPECT_GE(stepped, 10);
    EXPECT_LE(stepped, 14);
    PumpUntil([] { return false; }, 250);
    EXPECT_EQ(model.Editor().TimePartValue(), stepped) << "released, it stops";
    const std::string expected = (stepped < 10 ? "0" : "") + std::to_string(stepped) + ":30";
    EXPECT_EQ(panel.Text(task_editor_id::kTimeBox), expected);
  });
}

// How many pixels of the cell are drawn in a colour near `colour`, read back from the screen.
int PixelsNear(HWND list, int row, int column, COLORREF colour) {
  RECT cell{};
  ListView_GetSubItemRect(list, row, column, LVIR_LABEL, &cell);
  const HDC dc = ::GetDC(list);
  int count = 0;
  for (int y = cell.top; y < cell.bottom; ++y) {
    for (int x = cell.left; x < cell.right; ++x) {
      const COLORREF seen = ::GetPixel(dc, x, y);
      if (std::abs(GetRValue(seen) - GetRValue(colour)) < 40 &&
          std::abs(GetGValue(seen) - GetGValue(colour)) < 40 &&
          std::abs(GetBValue(seen) - GetBValue(colour)) < 40) {
        ++count;
      }
    }
  }
  ::ReleaseDC(list, dc);
  return count;
}

TEST(TaskDialog, TheTypeCellIsColouredByTheAfterRunRuleAndNoOtherCellIs) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel& model) {
    model.List().Refresh();
    dialog.SelectRow(-1);
    const HWND list = dialog.Panel().Control(task_list_id::kList);
    ::RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    ::GdiFlush();
    ASSERT_EQ(ListView_GetItemCount(list), 3);
    const COLORREF red = RGB(192, 0, 0);
    const COLORREF teal = RGB(0, 128, 128);
    // Row 0 deletes itself after its run, row 2 disables itself, row 1 does neither.
    EXPECT_GT(PixelsNear(list, 0, 1, red), 0);
    EXPECT_EQ(PixelsNear(list, 0, 2, red), 0) << "the name cell keeps the list's colour";
    EXPECT_EQ(PixelsNear(list, 1, 1, red) + PixelsNear(list, 1, 1, teal), 0);
    EXPECT_GT(PixelsNear(list, 2, 1, teal), 0);
    EXPECT_EQ(PixelsNear(list, 2, 1, red), 0);
  });
}

// A file list as the shell hands it to a window that takes dropped files.
HGLOBAL DroppedFiles(const std::vector<std::wstring>& files) {
  std::size_t chars = 1;
  for (const std::wstring& file : files) chars += file.size() + 1;
  const HGLOBAL memory = ::GlobalAlloc(GHND, sizeof(DROPFILES) + chars * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(::GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  auto* out = reinterpret_cast<wchar_t*>(drop + 1);
  for (const std::wstring& file : files) {
    std::copy(file.begin(), file.end(), out);
    out += file.size() + 1;
  }
  ::GlobalUnlock(memory);
  return memory;
}

std::wstring TooltipText(HWND dialog, HWND tool) {
  HWND tooltip = nullptr;
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND hwnd, LPARAM found) -> BOOL {
        wchar_t cls[64]{};
        ::GetClassNameW(hwnd, cls, 64);
        if (_wcsicmp(cls, TOOLTIPS_CLASSW) != 0) return TRUE;
        *reinterpret_cast<HWND*>(found) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&tooltip));
  if (!tooltip) return L"<no tooltip>";
  wchar_t text[1024]{};
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.hwnd = dialog;
  info.uId = reinterpret_cast<UINT_PTR>(tool);
  info.lpszText = text;
  ::SendMessageW(tooltip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
  return text;
}

TEST(TaskDialog, AFileDroppedOnThePathBoxBringsItsNameIconAndTooltip) {
  testing::ScratchFolder scratch(L"zevo-tasks");
  App app(scratch);
  ASSERT_TRUE(app.window.Create());
  scratch.Write(L"工具.exe", "MZ");
  scratch.Write(L"数据.txt", "x");
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel&) {
    Win32Panel& panel = dialog.Panel();
    const HWND path = panel.Control(task_editor_id::kPathBox);
    const HWND icon = panel.Control(task_editor_id::kPathIcon);
    ASSERT_EQ(::SendMessageW(icon, STM_GETICON, 0, 0), 0) << "no path, no icon";

    const std::wstring exe = scratch.Path(L"工具.exe").wstring();
    ::SendMessageW(path, WM_DROPFILES, reinterpret_cast<WPARAM>(DroppedFiles({exe})), 0);
    EXPECT_EQ(panel.Text(task_editor_id::kPathBox), Narrow(exe));
    EXPECT_EQ(panel.Text(task_editor_id::kNameBox), "工具");
    EXPECT_NE(::SendMessageW(icon, STM_GETICON, 0, 0), 0) << "the path's icon is shown";
    EXPECT_EQ(TooltipText(dialog.Hwnd(), path), exe);

    // Only the first file of a drop counts; a file dropped on the destination gives its folder.
    panel.SetVisible(task_editor_id::kFilePanel, true);
    panel.SetVisible(task_editor_id::kDestinationFrame, true);
    const std::wstring txt = scratch.Path(L"数据.txt").wstring();
    ::SendMessageW(panel.Control(task_editor_id::kDestinationBox), WM_DROPFILES,
                   reinterpret_cast<WPARAM>(DroppedFiles({txt, exe})), 0);
    EXPECT_EQ(panel.Text(task_editor_id::kDestinationBox), scratch.Utf8());
  });
}

}  // namespace
}  // namespace zevo
