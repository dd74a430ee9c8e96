#pragma once
// The settings file a fresh installation starts with.
//
// When the program finds no settings file at all, it writes a small one before anything else
// reads it, so a new user sees a window with something to launch instead of an empty program
// waiting in the notification area:
//   [TAVO]   S=0 (the window shows at start), windows=1 (a launch minimises the window),
//            so=1 (the click sound plays)
//   one group "常用" with the Windows programs below that exist in the system folder, in this
//   order, each with its Chinese caption.
// A settings file that exists, even an empty one, is never touched: what the program does
// without a key stays exactly what it always did.
#include <functional>
#include <string>
#include <string_view>

#include "core/file_system.h"

namespace zevo {

struct StarterProgram {
  std::string_view file;  // in the system folder
  std::string_view caption;
};
inline constexpr StarterProgram kStarterPrograms[] = {
    {"notepad.exe", "记事本"},   {"calc.exe", "计算器"},    {"mspaint.exe", "画图"},
    {"write.exe", "写字板"},     {"cmd.exe", "命令提示符"}, {"taskmgr.exe", "任务管理器"},
    {"control.exe", "控制面板"},
};
inline constexpr std::string_view kStarterGroup = "常用";

// The starter file's text (UTF-8, "\r\n" line ends). `system_folder` has no trailing
// backslash; `exists` tells whether a file is there.
std::string StarterSettingsText(std::string_view system_folder,
                                const std::function<bool(const std::string&)>& exists);

enum class StarterOutcome { Written, AlreadyThere, Failed };

// Writes the starter file, in the settings file's code page, only when nothing exists at
// `settings_path`.
StarterOutcome WriteStarterSettingsIfAbsent(const std::string& settings_path, FileSystem& files,
                                            std::string_view system_folder,
                                            const std::function<bool(const std::string&)>& exists);

}  // namespace zevo
