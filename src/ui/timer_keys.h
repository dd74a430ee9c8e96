#pragma once
// Every key of the keyed one-shot and repeating calls (UiTimers), in one list. A key names one
// pending call: asking for a key that is still pending starts it afresh, so a call asked for by
// two places at once runs once only if both use the same key. The main window's calls and each
// dialog's own calls run on separate timers, but their keys are kept apart all the same.
namespace zevo::timer_key {

// The main window's deferred calls.
inline constexpr int kApplyColours = 101;        // 50 ms
inline constexpr int kAddTrayIcon = 102;         // 50 ms
inline constexpr int kApplyTopmost = 103;        // 100 ms
inline constexpr int kShowGroupButtons = 106;    // 50 ms
inline constexpr int kLoadGroupList = 107;       // 100 ms
inline constexpr int kLaunchGroupStep = 108;     // 300 ms between the starts of 启动本组全部
inline constexpr int kDesktopRearm = 109;        // 300 ms after sleep, unlock, clock or display
inline constexpr int kQuietRecheck = 110;        // every 2 s until other programs are reported
inline constexpr int kMaximiseWebWindows = 201;  // every 200 ms while on
inline constexpr int kDockingStart = 3501;       // 1300 ms after start-up
inline constexpr int kDockingTick = 3502;        // every 150 ms while docking is on

// The settings dialog's own calls.
inline constexpr int kFocusHotkeyBox = 104;  // 300 ms
inline constexpr int kRgbStep = 105;         // every 40 ms while + or - is held
inline constexpr int kHotkeyMarks = 401;     // the hotkey list's registration marks

// The task window's own calls.
inline constexpr int kTaskTimeStep = 1;  // every 80 ms while + or - is held
inline constexpr int kTaskCaption = 2;   // the clock in the caption, every 900 ms

// The countdown's and the reminder's own calls. The tick shares its number with the task
// window's step, which never runs on the countdown's window.
inline constexpr int kCountdownTick = 1;         // every 1000 ms while counting
inline constexpr int kReminderShakeDelay = 301;  // 150 ms after a new text
inline constexpr int kReminderShakeStep = 302;   // every 40 ms while the window shakes

}  // namespace zevo::timer_key
