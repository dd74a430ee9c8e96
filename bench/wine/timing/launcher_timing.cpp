// The figure for a page switch as the user sees it: from the click on a page tab to the page
// painted, beside a bare repaint of the same window as the floor. Needs a display (Xvfb) to
// mean anything; built by the windows preset, run on demand (see bench/README.md):
//   wine build/windows/bench/zevo_win32_timing.exe --gtest_filter=LauncherTiming.*
// It prints the figures; it asserts only that each switch shows the right page, and with real
// icons that every slot shows a picture.
//
// The first two time the pictures made on the interface thread, as the program did before it had
// its worker; LauncherTiming.PicturesFromTheWorker times the program's own way: the captions
// painted at once, the pictures painted as the worker sends them, kept in the icon cache file.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "launcher_test_rig.h"
#include "real_icons/real_icons.h"
#include "win32/launcher/launcher_pictures.h"
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

// The view draws its cells in the window's paint, as in the main window; the pictures' worker
// wakes the window as in the program.
LauncherCells* g_view = nullptr;
LauncherPictures* g_pictures = nullptr;
LauncherModel* g_model = nullptr;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (g_pictures && g_model && g_pictures->OnMessage(message, *g_model)) return 0;
  if (g_view) {
    if (const auto handled = g_view->OnMainMessage(message, wparam, lparam)) return *handled;
  }
  if (message == WM_ERASEBKGND) {
    RECT rc;
    ::GetClientRect(hwnd, &rc);
    HBRUSH green = ::CreateSolidBrush(RGB(0, 192, 0));
    ::FillRect(reinterpret_cast<HDC>(wparam), &rc, green);
    ::DeleteObject(green);
    return 1;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

constexpr wchar_t kTimingClass[] = L"ZevoTimingWindow";

// A visible top-level window whose messages go through PlainProc, as large as the main window.
HWND MakeTimingWindow() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kTimingClass;
  ::RegisterClassExW(&wc);
  return ::CreateWindowExW(0, kTimingClass, L"timing",
                           WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 100, 100, 620, 400,
                           nullptr, nullptr, wc.hInstance, nullptr);
}

void EndTimingWindow(HWND window) {
  ::DestroyWindow(window);
  ::UnregisterClassW(kTimingClass, ::GetModuleHandleW(nullptr));
}

using testing::BareRepaint;
using testing::Median;
using testing::Milliseconds;
using testing::PaintNow;

std::filesystem::path TimingFolder() {
  wchar_t temp[MAX_PATH]{};
  ::GetTempPathW(MAX_PATH, temp);
  const std::filesystem::path folder =
      std::filesystem::path(temp) / (L"zevo-timing-" + std::to_wstring(::GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  return folder;
}

// About the reference file's size: 50 groups of 352 icons; the first one shown. Group 1 holds
// `first_group_keys` when given, otherwise the same records as the others: six targets (all
// real) in turn, so that every page after the first finds its pictures in the cache.
std::string SettingsText(const std::string& first_group_keys = {}) {
  const char* targets[] = {"C:\\windows\\notepad.exe",
                           "C:\\windows\\regedit.exe",
                           "C:\\windows\\system32\\cmd.exe",
                           "C:\\windows\\explorer.exe",
                           "C:\\windows",
                           "C:\\windows\\system32\\winemine.exe"};
  std::string text = "[统计]\r\nb=50\r\n[组名]\r\n";
  for (int g = 1; g <= 50; ++g)
    text += std::to_string(g) + "=常用工具组" + std::to_string(g) + "\r\n";
  for (int g = 1; g <= 50; ++g) {
    text += "[常用工具组" + std::to_string(g) + "]\r\n";
    if (g == 1 && !first_group_keys.empty()) {
      text += first_group_keys;
    } else {
      for (int n = 1; n <= 352; ++n) {
        text += std::to_string(n) + "=" + targets[n % 6] + "\r\n";
        text += std::to_string(n) + "m=图标名称第" + std::to_string(n) + "号\r\n";
      }
    }
    text += "count=352\r\n";
  }
  return text;
}

struct PageFigures {
  double first_page = 0;
  std::vector<double> first_visits;  // pages 1..10, each the first time it is shown
  std::vector<double> switches;      // pages 1..10 in 5 rounds after that
  std::vector<double> repaints;      // a bare repaint after each of those switches
  int fewest_pictures = 32;          // of the slots of a page, the fewest that show a picture
};

// Shows group 1 of the settings file in a window with the launcher's cells and times, each up
// to the page painted: the first page, the first visit of every page, then 50 switches between
// pages already seen, each beside a bare repaint of the window.
PageFigures TimePages(const std::filesystem::path& folder, const std::string& settings_text) {
  PageFigures figures;
  const std::filesystem::path ini = folder / L"TAVO.INI";
  std::ofstream(ini, std::ios::binary) << Utf8ToAnsi(settings_text);

  HWND window = MakeTimingWindow();
  EXPECT_NE(window, nullptr);
  if (!window) return figures;

  testing::LauncherRig rig(Narrow(ini.wstring()));
  LauncherCells& view = rig.view;
  LauncherModel& model = rig.model;
  EXPECT_TRUE(view.Create(window));
  g_view = &view;

  LARGE_INTEGER start, end;
  const auto count_pictures = [&] {
    int pictures = 0;
    for (int slot = 1; slot <= 32; ++slot) pictures += view.Slot(slot).picture != nullptr;
    figures.fewest_pictures = std::min(figures.fewest_pictures, pictures);
  };
  const auto switch_to = [&](int k) {
    ::QueryPerformanceCounter(&start);
    model.OpenPage(k);
    PaintNow(window);
    ::QueryPerformanceCounter(&end);
    wchar_t caption[64]{};
    ::GetWindowTextW(window, caption, 64);
    EXPECT_EQ(Narrow(caption), "常用工具组1/" + std::to_string(k));
    count_pictures();
    return Milliseconds(start, end);
  };

  ::QueryPerformanceCounter(&start);
  model.ShowGroupButtons();
  model.LoadGroupList();
  PaintNow(window);
  ::QueryPerformanceCounter(&end);
  figures.first_page = Milliseconds(start, end);
  count_pictures();

  for (int k = 1; k <= 10; ++k) figures.first_visits.push_back(switch_to(k));
  for (int round = 0; round < 5; ++round) {
    for (int k = 1; k <= 10; ++k) {
      figures.switches.push_back(switch_to(k));
      ::QueryPerformanceCounter(&start);
      BareRepaint(window);
      ::QueryPerformanceCounter(&end);
      figures.repaints.push_back(Milliseconds(start, end));
    }
  }

  g_view = nullptr;
  EndTimingWindow(window);
  return figures;
}

void PrintFigures(const PageFigures& figures) {
  const auto max = [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
  };
  std::printf("first page with a cold cache: %.2f ms\n", figures.first_page);
  std::printf("page switch, first visit of each page, to painted: median %.2f ms, max %.2f ms\n",
              Median(figures.first_visits), max(figures.first_visits));
  std::printf("page switch, warm cache, to painted: median %.2f ms, max %.2f ms\n",
              Median(figures.switches), max(figures.switches));
  std::printf("bare repaint of the window: median %.2f ms, max %.2f ms\n", Median(figures.repaints),
              max(figures.repaints));
  std::printf("ratio of the medians, warm switch to bare repaint: %.2f x\n",
              Median(figures.switches) / Median(figures.repaints));
}

TEST(LauncherTiming, PageSwitchWithWarmCacheBesideBareRepaint) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::filesystem::path folder = TimingFolder();
  PrintFigures(TimePages(folder, SettingsText()));
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// Group 1 names real programs, shortcuts, folders, documents and icon files, every page its
// own files (bench/wine/real_icons), so a first visit extracts every picture of the page.
TEST(LauncherTiming, PageSwitchWithRealIconsBesideBareRepaint) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::filesystem::path folder = TimingFolder();
  const auto records = bench::MakeRealIconGroup(folder / L"图标");
  ASSERT_EQ(records.size(), 352u);
  const PageFigures figures = TimePages(folder, SettingsText(bench::RecordKeys(records)));
  PrintFigures(figures);
  EXPECT_EQ(figures.fewest_pictures, 32) << "a record of the real group shows no picture";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

// Handles the window's messages until `done` holds; false after 10 s.
template <class Done>
bool PumpUntil(Done done) {
  const ULONGLONG deadline = ::GetTickCount64() + 10000;
  while (!done()) {
    if (::GetTickCount64() > deadline) return false;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&msg);
  }
  return true;
}

struct WorkerFigures {
  std::vector<double> captions;  // click to the page painted with its captions
  std::vector<double> pictures;  // click to the page painted with all its pictures
};

// Group 1 of real records in a window whose pictures come from the worker, as in the program:
// a first run without a cache file visits every page (pausing 300 ms on each, as a user looking
// at it would, while the next page is made ahead), then goes through them again; a second run
// reads the cache file the first one left and visits every page once.
TEST(LauncherTiming, PicturesFromTheWorker) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const std::filesystem::path folder = TimingFolder();
  const auto records = bench::MakeRealIconGroup(folder / L"图标");
  ASSERT_EQ(records.size(), 352u);
  const std::filesystem::path ini = folder / L"TAVO.INI";
  std::ofstream(ini, std::ios::binary) << Utf8ToAnsi(SettingsText(bench::RecordKeys(records)));

  HWND window = MakeTimingWindow();
  ASSERT_NE(window, nullptr);
  testing::LauncherRig rig(Narrow(ini.wstring()));
  ASSERT_TRUE(rig.view.Create(window));
  g_view = &rig.view;
  g_model = &rig.model;

  LARGE_INTEGER start, end;
  std::vector<double> repaints;
  int fewest_pictures = 32;
  // One page shown: figures to `into`, then a pause on the page.
  const auto show = [&](WorkerFigures& into, int k, int pause_ms) {
    ::QueryPerformanceCounter(&start);
    if (k == 0) {
      rig.model.ShowGroupButtons();
      rig.model.LoadGroupList();
    } else {
      rig.model.OpenPage(k);
    }
    PaintNow(window);
    ::QueryPerformanceCounter(&end);
    into.captions.push_back(Milliseconds(start, end));
    EXPECT_TRUE(PumpUntil([&] { return rig.model.PageWhole(); })) << "page " << k;
    PaintNow(window);
    ::QueryPerformanceCounter(&end);
    into.pictures.push_back(Milliseconds(start, end));
    int pictures = 0;
    for (int slot = 1; slot <= 32; ++slot) pictures += rig.view.Slot(slot).picture != nullptr;
    fewest_pictures = std::min(fewest_pictures, pictures);
    const ULONGLONG until = ::GetTickCount64() + pause_ms;
    PumpUntil([&] { return ::GetTickCount64() >= until; });
    ::QueryPerformanceCounter(&start);
    BareRepaint(window);
    ::QueryPerformanceCounter(&end);
    repaints.push_back(Milliseconds(start, end));
  };
  const auto run = [&](WorkerFigures& first_visits, WorkerFigures* again) {
    LauncherPictures pictures(rig.shell_icons, window, Narrow(ini.wstring()),
                              [&] { return rig.shell_icons.PixelSize(); });
    g_pictures = &pictures;
    rig.model.UseIconRequests(pictures.Requests());
    for (int k = 0; k <= 10; ++k) show(first_visits, k, 300);
    if (again) {
      for (int round = 0; round < 3; ++round) {
        for (int k = 0; k <= 10; ++k) show(*again, k, 0);
      }
    }
    g_pictures = nullptr;
    pictures.Shutdown();
  };
  WorkerFigures cold, warm_in_run, from_file;
  run(cold, &warm_in_run);
  ASSERT_TRUE(std::filesystem::exists(folder / L"zevo-icons.cache"));
  std::printf(
      "icon cache file: %llu bytes\n",
      static_cast<unsigned long long>(std::filesystem::file_size(folder / L"zevo-icons.cache")));
  run(from_file, nullptr);

  const auto print = [&](const char* what, const WorkerFigures& f) {
    std::printf(
        "%s: captions painted median %.2f ms (max %.2f), pictures painted median %.2f ms "
        "(max %.2f)\n",
        what, Median(f.captions), *std::max_element(f.captions.begin(), f.captions.end()),
        Median(f.pictures), *std::max_element(f.pictures.begin(), f.pictures.end()));
  };
  print("first run, no cache file, first visits", cold);
  print("first run, pages seen before", warm_in_run);
  print("second run, from the cache file, first visits", from_file);
  const double bare = Median(repaints);
  std::printf("bare repaint of the window: median %.2f ms\n", bare);
  std::printf(
      "ratios to the bare repaint: pages seen before %.2f x (pictures), from the cache file "
      "%.2f x (pictures); captions of a page never seen %.2f x\n",
      Median(warm_in_run.pictures) / bare, Median(from_file.pictures) / bare,
      Median(cold.captions) / bare);
  EXPECT_EQ(fewest_pictures, 32) << "a record of the real group shows no picture";

  g_view = nullptr;
  g_model = nullptr;
  EndTimingWindow(window);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace zevo
