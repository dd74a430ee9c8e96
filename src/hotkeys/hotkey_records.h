#pragma once
// The hotkey records of the section "HOT".
//
// A record is a set of keys named by the record number followed by one letter: record 12 keeps
// its modifier name under "12m", its key code under "12c" and so on. Besides the records the
// section holds "ALL" (the highest record number in use) and "HO" (written by the editor, read by
// nobody). Records are read one key at a time, at the moment a value is needed.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/profile.h"
#include "shell/settings_keys.h"

namespace zevo {

inline constexpr std::string_view kHotkeySection = SectionName(ProgramSection::Hotkeys);
inline constexpr std::string_view kHotkeyCountKey = "ALL";
inline constexpr std::string_view kToggleHotkeyNumberKey = "HO";
// Other spellings of the same keys, as some writers and readers have always used them: the editor
// writes the count as "All" (a new line keeps that spelling), and ending processes reads a
// record's target as "nP".
inline constexpr std::string_view kHotkeyCountKeyAsEditorWrites = "All";
inline constexpr char kTargetLetterAsEndProcessReads = 'P';

// The letter after the record number.
enum class HotkeyField : char {
  ModifierName = 'm',
  KeyCode = 'c',
  Target = 'p',
  Title = 'v',
  WebFlag = 'e',
  DisplayText = 'n',
  EndProcessFlag = 'b',
  PasteTextFlag = 'a',
};

// "12m": the number always comes first.
std::string HotkeyKey(int number, HotkeyField field);

std::string ReadHotkeyField(Profile& profile, int number, HotkeyField field);

// Identifiers an application may register hotkeys under stop here; a count beyond it could never
// be registered and would only make every pass over the records longer.
inline constexpr int kHighestHotkeyNumber = 0xBFFF;

// "ALL" as a whole number: 0 when it is no number or below 0, at most kHighestHotkeyNumber.
int HotkeyCount(Profile& profile);

// What a record does, decided in this order, the first match winning.
enum class HotkeyKind {
  WebAddress,     // WebFlag non-empty
  EarlyFunction,  // Target is one of the ten codes tested before the flags
  EndProcess,     // EndProcessFlag is "1"
  PasteText,      // PasteTextFlag non-empty
  LateFunction,   // Target is one of the twelve codes tested after the flags
  Program,        // anything else: a program, document or folder
};

struct HotkeyRecordFlags {
  std::string target;
  std::string web_flag;
  std::string end_process_flag;
  std::string paste_text_flag;
};

HotkeyKind ClassifyHotkey(const HotkeyRecordFlags& record);

// The built-in system functions, in the order of the editor's list; the position is what the
// editor stores its choice by.
enum class SystemFunction : int {
  VolumeUp = 0,
  VolumeDown,
  Mute,
  MonitorOff,
  MyComputer,
  MyDocuments,
  Explorer,
  ControlPanel,
  ToggleMainWindow,
  Quit,
  EndProcess,
  CdTray,
  PasteText,
  CloseForeground,
  MaximiseForeground,
  TopmostForeground,
  LeftClick,
  RightClick,
  MouseUp,
  MouseDown,
  MouseLeft,
  MouseRight,
  OpenClipboard,
  SuspendHotkeys,
};

struct SystemFunctionEntry {
  SystemFunction function;
  std::string_view list_entry;  // the editor's drop-down text
  std::string_view title;       // written as the record's title
  std::string_view code;        // written as the record's target; "" where a flag is written
  bool before_flags;            // tested before the end-process and paste flags
};

// The list entry of position 2 has a "*" its title lacks and the title of position 15 has a
// blank its entry lacks; both spellings are what existing records and users know.
inline constexpr std::array<SystemFunctionEntry, 24> kSystemFunctions{{
    {SystemFunction::VolumeUp, "音量+", "音量+", ">", true},
    {SystemFunction::VolumeDown, "音量-", "音量-", "<", true},
    {SystemFunction::Mute, "静音*", "静音", "jy", true},
    {SystemFunction::MonitorOff, "关闭显示器", "关闭显示器", "&", false},
    {SystemFunction::MyComputer, "我的电脑", "我的电脑", "!", false},
    {SystemFunction::MyDocuments, "我的文档", "我的文档", "~", false},
    {SystemFunction::Explorer, "资源管理器", "资源管理器", "$", false},
    {SystemFunction::ControlPanel, "控制面板", "控制面板", "^", false},
    {SystemFunction::ToggleMainWindow, "隐藏/显示程序", "隐藏/显示程序", "*", false},
    {SystemFunction::Quit, "结束本程序", "结束本程序", "@", false},
    {SystemFunction::EndProcess, "结束进程", "结束进程", "", false},
    {SystemFunction::CdTray, "开/关光驱", "开/关光驱", "((", false},
    {SystemFunction::PasteText, "粘贴文字", "粘贴文字", "", false},
    {SystemFunction::CloseForeground, "关闭当前窗口", "关闭当前窗口", "#", false},
    {SystemFunction::MaximiseForeground, "最大化当前窗口", "最大化当前窗口", "%", false},
    {SystemFunction::TopmostForeground, "禁/启当前窗口最顶", "禁/启 当前窗口最顶", "(", false},
    {SystemFunction::LeftClick, "模拟鼠标左键", "模拟鼠标左键", "[", true},
    {SystemFunction::RightClick, "模拟鼠标右键", "模拟鼠标右键", "]", true},
    {SystemFunction::MouseUp, "模拟鼠标上移", "模拟鼠标上移", "\\", true},
    {SystemFunction::MouseDown, "模拟鼠标下移", "模拟鼠标下移", "/", true},
    {SystemFunction::MouseLeft, "模拟鼠标左移", "模拟鼠标左移", ",", true},
    {SystemFunction::MouseRight, "模拟鼠标右移", "模拟鼠标右移", ".", true},
    {SystemFunction::OpenClipboard, "以网页打开剪贴板信息", "以网页打开剪贴板信息", ")", true},
    {SystemFunction::SuspendHotkeys, "禁用/启用热键", "禁用/启用热键", "?", false},
}};

const SystemFunctionEntry& SystemFunctionAt(SystemFunction function);

// The function whose code the target is, looking only at the codes tested before the flags or
// only at those tested after them.
std::optional<SystemFunction> FunctionForCode(std::string_view target, bool before_flags);

}  // namespace zevo
