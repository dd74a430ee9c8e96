// The figure for a page switch as the user sees it: from the click on a page tab to the page
// painted, beside a bare repaint of the same window as the floor. Needs a display (Xvfb) to
// mean anything; built by the windows preset, run on demand (see bench/README.md):
//   wine build/windows/bench/zevo_win32_timing.exe --gtest_filter=LauncherTiming.*
// It prints the figures; it asserts only that each switch shows the right page.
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
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

// The view draws its cells in the window's paint, as in the main window.
LauncherCells* g_view = nullptr;

LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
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

using testing::BareRepaint;
using testing::Median;
using testing::Milliseconds;
using testing::PaintNow;

TEST(LauncherTiming, PageSwitchWithWarmCacheBesideBareRepaint) {
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  wchar_t temp[MAX_PATH]{};
  ::GetTempPathW(MAX_PATH, temp);
  const std::filesystem::path folder =
      std::filesystem::path(temp) / (L"zevo-timing-" + std::to_wstring(::GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  // About the reference file's size: 50 groups of 352 icons; the first one shown.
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
    for (int n = 1; n <= 352; ++n) {
      text += std::to_string(n) + "=" + targets[n % 6] + "\r\n";
      text += std::to_string(n) + "m=图标名称第" + std::to_string(n) + "号\r\n";
    }
    text += "count=352\r\n";
  }
  const std::filesystem::path ini = folder / L"TAVO.INI";
  std::ofstream(ini, std::ios::binary) << Utf8ToAnsi(text);

  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = L"ZevoTimingWindow";
  ::RegisterClassExW(&wc);
  HWND window = ::CreateWindowExW(0, wc.lpszClassName, L"timing",
                                  WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_VISIBLE, 100, 100, 620,
                                  400, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(window, nullptr);

  testing::LauncherRig rig(Narrow(ini.wstring()));
  LauncherCells& view = rig.view;
  LauncherModel& model = rig.model;
  ASSERT_TRUE(view.Create(window));
  g_view = &view;

  LARGE_INTEGER start, end;
  ::QueryPerformanceCounter(&start);
  model.ShowGroupButtons();
  model.LoadGroupList();
  PaintNow(window);
  ::QueryPerformanceCounter(&end);
  const double first_page = Milliseconds(start, end);

  for (int k = 1; k <= 10; ++k) model.OpenPage(k);  // every icon once: the cache is warm
  PaintNow(window);

  std::vector<double> switches, repaints;
  for (int round = 0; round < 5; ++round) {
    for (int k = 1; k <= 10; ++k) {
      ::QueryPerformanceCounter(&start);
      model.OpenPage(k);
      PaintNow(window);
      ::QueryPerformanceCounter(&end);
      switches.push_back(Milliseconds(start, end));
      wchar_t caption[64]{};
      ::GetWindowTextW(window, caption, 64);
      EXPECT_EQ(Narrow(caption), "常用工具组1/" + std::to_string(k));

      ::QueryPerformanceCounter(&start);
      BareRepaint(window);
      ::QueryPerformanceCounter(&end);
      repaints.push_back(Milliseconds(start, end));
    }
  }
  std::printf("first page with a cold cache: %.2f ms\n", first_page);
  std::printf("page switch, warm cache, to painted: median %.2f ms, max %.2f ms\n",
              Median(switches), *std::max_element(switches.begin(), switches.end()));
  std::printf("bare repaint of the window: median %.2f ms, max %.2f ms\n", Median(repaints),
              *std::max_element(repaints.begin(), repaints.end()));

  g_view = nullptr;
  ::DestroyWindow(window);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace
}  // namespace zevo
