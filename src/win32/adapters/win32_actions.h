#pragma once
// The Win32 adapters of the system actions' ports: processes, power, the shell's file
// operation and the music player.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/file_ops_port.h"
#include "ports/music_port.h"
#include "ports/power_port.h"
#include "ports/process_port.h"

namespace zevo {

// CreateToolhelp32Snapshot and TerminateProcess. Every handle is closed after use.
class Win32Processes : public ProcessPort {
 public:
  std::vector<ProcessEntry> List() override;
  bool Terminate(std::uint32_t pid) override;
};

// The shutdown privilege of the program's own token and ExitWindowsEx.
class Win32Power : public PowerPort {
 public:
  void EnableShutdownPrivilege() override;
  void LeaveWindows(unsigned flags) override;
};

// SHFileOperationW, FindFirstFileW and plain file writes.
class Win32FileOps : public FileOpsPort {
 public:
  int Perform(const FileOperationRequest& request) override;
  std::optional<std::string> FirstFileName(const std::string& pattern) override;
  bool WriteFile(const std::string& path, std::string_view bytes) override;
};

// The media control interface: MP3, WMA and WAV through the "mpegvideo" device, MIDI through the
// sequencer. The play count is kept by replaying on the device's completion notice, which a
// message-only window of the player's own receives.
class Win32Music : public MusicPort {
 public:
  Win32Music();
  ~Win32Music() override;
  Win32Music(const Win32Music&) = delete;
  Win32Music& operator=(const Win32Music&) = delete;

  bool Load(const std::string& path) override;
  void SetVolume(int hundredths_db) override;
  void SetPlayCount(int count) override;
  void Play() override;
  void Pause() override;
  void Stop() override;

  // For tests: whether a file is open, and how many plays have been started since Load.
  bool IsOpen() const { return open_; }
  int PlaysStarted() const { return plays_started_; }
  // The MCI volume (0..1000) a volume in hundredths of a decibel maps to.
  static int MciVolume(int hundredths_db);

 private:
  static LRESULT CALLBACK NotifyProc(HWND hwnd, UINT message, WPARAM wparam,
                                     LPARAM lparam) noexcept;
  void OnPlayFinished();
  void Close();
  bool Send(const std::wstring& command);
  void ApplyVolume();
  void StartPlay(bool from_start);

  HWND notify_window_ = nullptr;
  bool open_ = false;
  bool midi_ = false;
  bool stopped_ = false;
  int volume_ = 0;
  bool volume_set_ = false;
  int play_count_ = 1;
  int plays_started_ = 0;
};

}  // namespace zevo
