#pragma once
// A scheduler over an in-memory settings file, with every port faked and the clock in hand.
#include <initializer_list>
#include <string>
#include <utility>

#include "core/text_encoding.h"
#include "fakes/fake_file_ops_port.h"
#include "fakes/fake_music_port.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_power_port.h"
#include "fakes/fake_task_timer_port.h"
#include "fakes/fake_task_windows_port.h"
#include "fakes/settings_file_rig.h"
#include "scheduler/scheduler.h"

namespace zevo::testing {

inline constexpr WindowId kMainWindow = 0x1234;
inline const std::string kIni = kSettingsFilePath;

// The file system counts the engine's looks at the file, so a test can prove a scan read nothing.
struct SchedulerRig : SettingsFileRig {
  FakeClock clock;
  FakeShell shell;
  FakeProcesses processes;
  FakePower power;
  FakeFileOps files;
  FakeMusic music;
  FakeTaskWindows windows;
  FakeTaskTimers timers;
  FakeEnvironment environment;
  FakeFileHold marker;
  Scheduler scheduler{SchedulerPorts{profile, clock, shell, processes, power, files, music, windows,
                                     timers, environment, marker, kMainWindow}};

  SchedulerRig() { SetDate(2026, 12, 13, 1); }

  // The settings file: a "[JH]" section with these lines (UTF-8 here, ANSI on disk).
  void Section(std::initializer_list<std::string> lines) {
    std::string text = "[JH]\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    Put(Utf8ToAnsi(text));
  }

  void SetDate(int year, int month, int day, int weekday) {
    clock.now.year = year;
    clock.now.month = month;
    clock.now.day = day;
    clock.now.weekday = weekday;
  }
  void SetTime(int hour, int minute, int second = 0) {
    clock.now.hour = hour;
    clock.now.minute = minute;
    clock.now.second = second;
  }

  // The window's creation starts the clock; start-up loads the tasks; then the minute timer's
  // first tick.
  void StartAt(int hour, int minute, int second = 0) {
    SetTime(hour, minute, second);
    scheduler.EnsureClock();
    scheduler.OnMinuteTimer();  // before start-up: checks nothing, and keeps nothing
    scheduler.Start();
    scheduler.OnMinuteTimer();
  }

  // Lets `seconds` seconds pass, every running timer firing as the window's would (the 900 ms
  // repeat timer samples each second at least once).
  void Advance(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      LocalTime& t = clock.now;
      if (++t.second == 60) {
        t.second = 0;
        if (++t.minute == 60) {
          t.minute = 0;
          t.hour = (t.hour + 1) % 24;
        }
      }
      clock.ms += 1000;
      // A timer started during this second first fires in the next one.
      const bool repeat = timers.Running(TaskTimer::Repeat);
      const bool seconds = timers.Running(TaskTimer::StartupSeconds);
      if (repeat) scheduler.OnRepeatTimer();
      if (timers.Running(TaskTimer::Minute)) scheduler.OnMinuteTimer();
      if (seconds) scheduler.OnStartupSecondsTimer();
    }
  }

  std::string Stored(int task, const std::string& letters) {
    return profile.Read("JH", std::to_string(task) + letters);
  }
};

}  // namespace zevo::testing
