// The countdown, the reminder and the process picker made from their control tables: every
// control where its row puts it, at 96 DPI and again after the window lands on a 144 DPI monitor,
// its font at the new size too.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/process_picker_panel.h"
#include "core/units.h"
#include "fakes/fake_power_port.h"
#include "scheduler/countdown_panel.h"
#include "scheduler/reminder_panel.h"
#include "win32/actions/process_picker.h"
#include "win32/scheduler/countdown_window.h"
#include "win32/scheduler/reminder_window.h"
#include "win32/toolkit/dialog_frame.h"

namespace zevo {
namespace {

// What a control of `window` should be at `dpi`, from its row.
void ExpectAtTablePlaces(HWND window, int id_base, ControlTable table, UINT dpi) {
  const int d = static_cast<int>(dpi);
  for (const ControlSpec& row : table) {
    const HWND control = ::GetDlgItem(window, id_base + row.id);
    ASSERT_NE(control, nullptr) << "row " << row.id;
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    const int left = TwipsToPixels(row.place.left, d);
    const int top = TwipsToPixels(row.place.top, d);
    EXPECT_EQ(rect.left, left) << "row " << row.id << " at " << dpi;
    EXPECT_EQ(rect.top, top) << "row " << row.id << " at " << dpi;
    EXPECT_EQ(rect.right, TwipsToPixels(row.place.Right(), d)) << "row " << row.id << " at " << dpi;
    // A closed drop-down is as tall as its font makes it, within its row.
    if (row.kind == ControlKind::ComboBox) {
      EXPECT_LE(rect.bottom, TwipsToPixels(row.place.Bottom(), d)) << "row " << row.id;
      EXPECT_GT(rect.bottom, top) << "row " << row.id;
    } else {
      EXPECT_EQ(rect.bottom, TwipsToPixels(row.place.Bottom(), d))
          << "row " << row.id << " at " << dpi;
    }
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW log{};
    ASSERT_TRUE(::GetObjectW(font, sizeof log, &log)) << "row " << row.id << " has no font";
    EXPECT_EQ(-log.lfHeight, std::lround(row.font.points * d / 72.0))
        << "row " << row.id << " at " << dpi;
  }
}

// What Windows sends when the window has been dragged onto a 144 DPI monitor.
void MoveTo144Dpi(HWND window, double width_twips, double height_twips) {
  RECT now{};
  ::GetWindowRect(window, &now);
  RECT suggested{now.left, now.top, now.left + TwipsToPixels(width_twips, 144),
                 now.top + TwipsToPixels(height_twips, 144)};
  ::SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
}

TEST(NoticeWindows, TheCountdownsControlsSitAtTheirRowsAtEachDpi) {
  testing::FakePower power;
  CountdownWindow countdown(power);
  countdown.Open(PowerKind::ShutDown, "30", nullptr);
  ASSERT_TRUE(countdown.IsOpen());
  ExpectAtTablePlaces(countdown.Hwnd(), CountdownWindow::kIdBase, kCountdownControls, 96);
  MoveTo144Dpi(countdown.Hwnd(), kCountdownWidthTwips, kCountdownHeightTwips);
  ExpectAtTablePlaces(countdown.Hwnd(), CountdownWindow::kIdBase, kCountdownControls, 144);
  countdown.Close();
  EXPECT_TRUE(power.calls.empty());
}

// The countdown runs without a modal loop of its own; the program's loop hands it the dialog
// keys. A key to the focused control, run as that loop runs it.
void PressInProgramLoop(WPARAM key) {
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

TEST(NoticeWindows, TheCountdownIsDroppedWithEscAndConfirmedWithTabAndEnter) {
  testing::FakePower power;
  CountdownWindow countdown(power);
  countdown.Open(PowerKind::ShutDown, "30", nullptr);
  ASSERT_TRUE(countdown.IsOpen());
  ::SetForegroundWindow(countdown.Hwnd());
  ::SetFocus(countdown.Hwnd());
  PressInProgramLoop(VK_ESCAPE);
  EXPECT_FALSE(countdown.IsOpen()) << "Esc drops the count as 取消 does";
  EXPECT_TRUE(power.calls.empty());

  countdown.Open(PowerKind::ShutDown, "30", nullptr);
  ASSERT_TRUE(countdown.IsOpen());
  ::SetForegroundWindow(countdown.Hwnd());
  ::SetFocus(countdown.Hwnd());
  PressInProgramLoop(VK_TAB);
  EXPECT_EQ(::GetFocus(),
            ::GetDlgItem(countdown.Hwnd(), CountdownWindow::kIdBase + countdown::kCancel));
  PressInProgramLoop(VK_TAB);
  EXPECT_EQ(::GetFocus(),
            ::GetDlgItem(countdown.Hwnd(), CountdownWindow::kIdBase + countdown::kConfirm));
  PressInProgramLoop(VK_RETURN);
  EXPECT_FALSE(power.calls.empty()) << "Enter on 确定 shuts down now";
  countdown.Close();
}

TEST(NoticeWindows, TheRemindersControlsSitAtTheirRowsAtEachDpi) {
  ReminderWindow reminder;
  reminder.Raise(nullptr);
  ASSERT_TRUE(reminder.IsOpen());
  ExpectAtTablePlaces(reminder.Hwnd(), 0, kReminderControls, 96);
  MoveTo144Dpi(reminder.Hwnd(), kReminderWidthTwips, kReminderHeightTwips);
  ExpectAtTablePlaces(reminder.Hwnd(), 0, kReminderControls, 144);
  reminder.Close();
}

TEST(NoticeWindows, ThePickersListFillsItAtEachDpi) {
  static std::function<void()> inside;
  bool checked = false;
  inside = [&checked] {
    const HWND picker = OpenProcessPicker();
    ASSERT_NE(picker, nullptr);
    checked = true;
    RECT client{};
    ::GetClientRect(picker, &client);
    EXPECT_EQ(client.right, TwipsToPixels(kProcessPickerWidthTwips, 96));
    EXPECT_EQ(client.bottom, TwipsToPixels(kProcessPickerHeightTwips, 96));
    ExpectAtTablePlaces(picker, 0, kProcessPickerControls, 96);
    RECT frame{0, 0, TwipsToPixels(kProcessPickerWidthTwips, 144),
               TwipsToPixels(kProcessPickerHeightTwips, 144)};
    ::AdjustWindowRectExForDpi(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE,
                               WS_EX_DLGMODALFRAME, 144);
    MoveTo144Dpi(picker, (frame.right - frame.left) * 10.0, (frame.bottom - frame.top) * 10.0);
    ExpectAtTablePlaces(picker, 0, kProcessPickerControls, 144);
  };
  ::SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    inside();
    CloseProcessPicker();
  });
  const std::vector<ProcessEntry> table = {{1, "a.exe"}, {2, "b.exe"}};
  EXPECT_EQ(PickProcess(nullptr, nullptr, table), std::nullopt);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace zevo
