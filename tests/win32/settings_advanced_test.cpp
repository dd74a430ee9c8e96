// The panel 高级设置 in the real settings dialog, opened through the program's command as its
// menu items open it: its controls at their twips at 96 and 144 DPI, and 保存 writing the boxes.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "core/units.h"
#include "main_window_rig.h"
#include "settings/advanced_panel.h"
#include "shell/app_identity.h"
#include "win32/launcher/launcher_part.h"
#include "win32/settings/appearance_part.h"
#include "win32/settings/settings_part.h"
#include "win32/settings/win32_settings_dialog.h"
#include "win32/toolkit/wide.h"
#include "win32_test_support.h"

namespace zevo {
namespace {

using testing::Later;

struct AdvancedApp : testing::MainWindowRig {
  AdvancedApp(const testing::ScratchFolder& scratch, const std::string& ini)
      : MainWindowRig(scratch) {
    scratch.Write(L"TAVO.INI", ini);
    environment.current_folder = scratch.Utf8();
    registry.values[std::string(kFirstRunKey)] = "1.7";
    auto launcher = std::make_unique<LauncherPart>();
    auto appearance = std::make_unique<AppearancePart>(AppearancePart::Links{});
    auto settings = std::make_unique<SettingsPart>(*launcher, *appearance, SettingsPart::Links{});
    window.AddPart(std::move(launcher));
    window.AddPart(std::move(appearance));
    window.AddPart(std::move(settings));
  }
};

// The only panel registered here, so its ids start at the first panel's base.
constexpr int kIdBase = 1000;

void ExpectAtTwips(HWND dialog, UINT dpi) {
  const int d = static_cast<int>(dpi);
  for (const ControlSpec& row : kAdvancedControls) {
    const HWND control = ::GetDlgItem(dialog, kIdBase + row.id);
    ASSERT_NE(control, nullptr) << row.caption;
    EXPECT_TRUE(::IsWindowVisible(control)) << row.caption;
    RECT rect{};
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    const TwipsRect place = PlaceInDialog(kAdvancedControls, row.id);
    EXPECT_EQ(rect.left, TwipsToPixels(place.left, d)) << row.caption << " at " << dpi;
    EXPECT_EQ(rect.top, TwipsToPixels(place.top, d)) << row.caption << " at " << dpi;
    EXPECT_EQ(rect.right, TwipsToPixels(place.Right(), d)) << row.caption << " at " << dpi;
    EXPECT_EQ(rect.bottom, TwipsToPixels(place.Bottom(), d)) << row.caption << " at " << dpi;
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW log{};
    ASSERT_TRUE(::GetObjectW(font, sizeof log, &log)) << row.caption;
    EXPECT_EQ(-log.lfHeight, std::lround(row.font.points * d / 72.0)) << row.caption;
  }
}

std::string Text(HWND control) {
  wchar_t text[256] = {};
  ::GetWindowTextW(control, text, 256);
  return Narrow(text);
}

// The open dialog as the user finds it; ticks both boxes.
void CheckAndTick(HWND dialog) {
  EXPECT_EQ(Text(dialog), "高级设置");
  ExpectAtTwips(dialog, 96);
  RECT now{};
  ::GetWindowRect(dialog, &now);
  RECT suggested{now.left, now.top, now.left + TwipsToPixels(kSettingsDialogWidthTwips, 144),
                 now.top + TwipsToPixels(kSettingsDialogHeightTwips, 144)};
  ::SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
  ExpectAtTwips(dialog, 144);
  // The options panel of the same dialog is out of sight.
  const HWND options =
      ::GetDlgItem(dialog, Win32SettingsDialog::kOptionsIdBase + options::kTopmost);
  ASSERT_NE(options, nullptr);
  EXPECT_FALSE(::IsWindowVisible(options));

  const HWND quiet = ::GetDlgItem(dialog, kIdBase + advanced::kQuiet);
  const HWND catch_up = ::GetDlgItem(dialog, kIdBase + advanced::kCatchUp);
  EXPECT_EQ(::SendMessageW(quiet, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(::SendMessageW(catch_up, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "ZvCatchUp=0";
  ::SendMessageW(quiet, BM_CLICK, 0, 0);
  ::SendMessageW(catch_up, BM_CLICK, 0, 0);
}

TEST(AdvancedSettingsWindow, ThePanelSitsAtItsTwipsAtEachDpiAndSaveWritesTheBoxes) {
  const testing::ScratchFolder scratch(L"zevo-advanced");
  AdvancedApp app(scratch, "[TAVO]\r\nwindows=2\r\nS=0\r\nrun=0\r\nZvCatchUp=0\r\n");
  ASSERT_TRUE(app.window.Create());
  ASSERT_EQ(app.window.Start(), StartupResult::Running);
  ASSERT_TRUE(app.window.Commands().Handles(Command::Advanced));
  bool checked = false;
  Later check(200, [&] {
    const HWND dialog = ::FindWindowW(Win32SettingsDialog::kClassName, nullptr);
    if (!dialog) {
      ADD_FAILURE() << "no dialog";
      return;
    }
    CheckAndTick(dialog);
    checked = true;
    // Left in the real way, by 保存; the close command is only the way out of a failed check.
    // The styled button reports its click to the dialog as a push button does.
    const int save = kIdBase + advanced::kSave;
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(save, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, save)));
    if (::IsWindow(dialog)) ::PostMessageW(dialog, WM_CLOSE, 0, 0);
  });
  ASSERT_TRUE(app.window.Commands().Run(Command::Advanced));
  EXPECT_TRUE(checked);
  EXPECT_EQ(::FindWindowW(Win32SettingsDialog::kClassName, nullptr), nullptr);
  EXPECT_EQ(app.profile.Read(kSettingsSection, "ZvQuiet"), "1");
  EXPECT_EQ(app.profile.Read(kSettingsSection, "ZvCatchUp"), "1");
}

}  // namespace
}  // namespace zevo
