#pragma once
// Who this program is: the names, numbers and addresses it shows or leaves behind.
#include <string_view>

namespace zevo {

inline constexpr std::string_view kAppVersion = "1.7";
// The main window's caption and the About box's title.
inline constexpr std::string_view kMainWindowTitle = "桌面图标Lumo 1.7";
// The tooltip of the notification-area icon (no blank before the version, as it always was).
inline constexpr std::string_view kTrayTip = "桌面图标Lumo1.7";

// The program's home page is its own help page, shipped beside the program: opened on the first
// run, on the first days of a month and from About.
inline constexpr std::string_view kHelpPage = "help\\index.html";

// The first-run marker. It lives in the current user's classes key so that it can be written
// without administrator rights; under HKCR it failed for ordinary users and the page then
// opened on every start.
inline constexpr std::string_view kFirstRunGuid = "{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}";
inline constexpr std::string_view kFirstRunKey =
    "HKCU\\Software\\Classes\\CLSID\\{6C1E3B52-8F4A-4D2B-9A7E-3F5D0B1C2A97}\\Lumo\\";

// The settings file beside the program, and the single-instance marker in the temporary folder.
inline constexpr std::string_view kSettingsFileName = "TAVO.INI";
inline constexpr std::string_view kMarkerFileName = "tavorin.ini";
inline constexpr std::string_view kMarkerSection = "check";
inline constexpr std::string_view kMarkerKey = "value";

// The main window's class. A window counts as a running instance of ZEVO only when it has it.
inline constexpr std::string_view kMainWindowClass = "ZevoMainWindow";

}  // namespace zevo
