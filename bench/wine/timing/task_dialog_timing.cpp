// The figures of the task window as the user sees them, under Wine on a display: the window
// opened to its first paint, and 涮新 over 352 tasks to the painted list, beside a bare repaint
// of the same window as the floor. They print the figures; they assert only that the list shows
// every task. Built by the windows preset, run on demand (see bench/README.md):
//   wine build/windows/bench/zevo_win32_timing.exe --gtest_filter=TaskDialogTiming.*
#include <gtest/gtest.h>
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "scheduler/task_dialog.h"
#include "scheduler/task_list.h"
#include "task_dialog_app.h"
#include "win32/scheduler/win32_task_dialog.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using App = testing::TaskDialogApp;
using testing::Median;
using testing::Milliseconds;
using testing::Now;

// The window and its controls invalidated and painted at once (no erase, unlike the floor).
void RepaintNow(HWND hwnd) {
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
}

// 352 tasks with every decoration the list shows: dates, weekdays, intervals, start-up delays,
// reminders, process checks and file actions, a third of them disabled.
std::string FullTaskTable() {
  std::string text = "[JH]\r\nALL=352\r\n";
  for (int n = 1; n <= 352; ++n) {
    const std::string k = std::to_string(n);
    const auto put = [&](const char* letters, const std::string& value) {
      text += k + letters + "=" + value + "\r\n";
    };
    put("p", "C:\\Program Files\\工具\\program" + k + ".exe");
    put("m", "任务" + k);
    put("t", "08:" + std::string(n % 60 < 10 ? "0" : "") + std::to_string(n % 60));
    if (n % 3) put("r", "1");
    put("ms", std::to_string(n % 6));
    put("ws", "1");
    switch (n % 7) {
      case 0:
        put("zq", "5-17");
        break;
      case 1:
        put("we", "3");
        break;
      case 2:
        put("sj", "300");
        put("qs", "3");
        break;
      case 3:
        put("ST", "3600");
        break;
      case 4:
        put("wz", "提醒文字" + k);
        put("de", "1");
        break;
      case 5:
        put("l", "notepad.exe");
        put("k", "C:\\a.exe");
        put("de", "0");
        break;
      default:
        put("sc", "C:\\data\\*.*");
        put("da", "17");
        break;
    }
  }
  return text;
}

TEST(TaskDialogTiming, OpenedToFirstPaintAndRefreshOf352TasksToThePaintedList) {
  testing::ScratchFolder scratch(L"zevo-tasks-timing");
  App app(scratch, FullTaskTable());
  ASSERT_TRUE(app.window.Create());
  ::ShowWindow(app.window.Hwnd(), SW_SHOW);
  RepaintNow(app.window.Hwnd());

  std::vector<double> opens;
  for (int run = 0; run < 6; ++run) {
    LARGE_INTEGER painted{};
    app.first_paint = [&] {
      // The whole window, its controls included, on the screen.
      RepaintNow(app.part->OpenWindow()->Hwnd());
      painted = Now();
    };
    const LARGE_INTEGER start = Now();
    app.WithTaskDialog([](Win32TaskDialog&, TaskDialogModel&) {});
    ASSERT_NE(painted.QuadPart, 0);
    opens.push_back(Milliseconds(start, painted));
  }
  app.first_paint = nullptr;

  std::vector<double> refreshes;
  std::vector<double> floors;
  app.WithTaskDialog([&](Win32TaskDialog& dialog, TaskDialogModel& model) {
    model.List().Refresh();
    RepaintNow(dialog.Hwnd());
    const HWND list = dialog.Panel().Control(task_list_id::kList);
    ASSERT_EQ(ListView_GetItemCount(list), 352);
    for (int run = 0; run < 10; ++run) {
      LARGE_INTEGER start = Now();
      RepaintNow(dialog.Hwnd());
      floors.push_back(Milliseconds(start, Now()));
      start = Now();
      model.List().OnRefreshClicked();
      RepaintNow(dialog.Hwnd());
      refreshes.push_back(Milliseconds(start, Now()));
    }
    EXPECT_EQ(ListView_GetItemCount(list), 352);
  });

  std::printf(
      "task window opened to its first paint: first %.1f ms, median of the next %zu %.1f ms\n",
      opens.front(), opens.size() - 1, Median(std::vector<double>(opens.begin() + 1, opens.end())));
  std::printf("涮新 of 352 tasks to the painted list: median %.1f ms (min %.1f, max %.1f)\n",
              Median(refreshes), *std::min_element(refreshes.begin(), refreshes.end()),
              *std::max_element(refreshes.begin(), refreshes.end()));
  std::printf("bare repaint of the window with the list: median %.1f ms\n", Median(floors));
}

}  // namespace
}  // namespace zevo
