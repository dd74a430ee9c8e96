#pragma once
// The Win32 adapters of the shared ports.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "ports/clock_port.h"
#include "ports/prompt_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "ports/window_port.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

inline HWND ToHwnd(WindowId id) { return reinterpret_cast<HWND>(id); }
inline WindowId ToWindowId(HWND hwnd) { return reinterpret_cast<WindowId>(hwnd); }

// ShellExecuteExW (or the desktop shell's own ShellExecute), CreateProcessW, and the tokens of
// this process and of the desktop's shell.
class Win32Shell : public ShellPort {
 public:
  ShellStart Open(const ShellOpenRequest& request) override;
  bool RunCommand(const std::string& command_line, ShowMode show) override;
  bool ElevatedAboveDesktop() override;
};

class Win32Windows : public WindowPort {
 public:
  void SetZOrder(WindowId window, ZOrder place, bool show_window = false) override;
  void BeginDrag(WindowId window) override;
  std::string ClassName(WindowId window) override;
  void ShowMaximised(WindowId window) override;
  std::string Title(WindowId window) override;
  bool IsOurMainWindow(WindowId window) override;
  void ShowNormal(WindowId window) override;
  void MoveTo(WindowId window, Point pixels) override;
  WindowId Foreground() override;
  Point CursorPos() override;
  Rect ScreenRect() override;
  // The visible frame as the desktop window manager reports it (DWMWA_EXTENDED_FRAME_BOUNDS);
  // all zero where it does not answer (no composition, or Wine).
  FrameInsets FrameInset(WindowId window) override;
  // The top-level windows in z-order, each process's file as QueryFullProcessImageNameW gives it.
  WindowId ProgramWindow(const std::string& program) override;
  void BringToFront(WindowId window) override;
};

// Message boxes, the input box (a dialog built in code), the open-file dialog and the folder
// browser, all owned by the window set with SetOwner (none before).
class Win32Prompts : public PromptPort {
 public:
  void SetOwner(HWND owner) { owner_ = owner; }
  // The main window, or the program's modal window in front of it.
  HWND Owner() const;
  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override;
  std::string Input(const std::string& prompt, const std::string& title,
                    const std::string& default_text) override;
  std::optional<std::string> ChooseFile(const std::string& filter,
                                        const std::string& title) override;
  std::optional<std::string> ChooseFileFrom(const std::string& filter, const std::string& title,
                                            const std::string& initial_folder) override;
  std::optional<std::string> ChooseFolder(const std::string& title) override;

 private:
  HWND owner_ = nullptr;
};

// SetProcessWorkingSetSize(-1, -1), at most once a second: the trim has no visible effect, and
// calling it on every mouse move would only cost page faults.
class Win32Memory : public MemoryPort {
 public:
  void Trim() override;

 private:
  ULONGLONG last_trim_ = 0;
  bool trimmed_ = false;
};

class Win32Environment : public EnvironmentPort {
 public:
  std::string ProgramFolder() override;
  std::string TempFolder() override;
  std::string CurrentFolder() override;
  bool FileExists(const std::string& path) override;
  bool FolderExists(const std::string& path) override;
  std::optional<std::uint64_t> FileSize(const std::string& path) override;
};

// Paths as the Windows Script Host takes them: "HKCU\Software\Key\Name", or a path ending in
// "\" for the key's default value. Roots: HKCU, HKLM, HKCR, HKU, HKCC and their long names.
class Win32Registry : public RegistryPort {
 public:
  std::optional<std::string> ReadString(const std::string& path) override;
  bool WriteString(const std::string& path, const std::string& value) override;
};

// Opens the file for reading and keeps it open without sharing deletion.
class Win32FileHold : public FileHoldPort {
 public:
  bool Hold(const std::string& path) override;
  void Release() override;

 private:
  UniqueFile file_;
};

class Win32Clock : public ClockPort {
 public:
  LocalTime Now() override;
  std::int64_t MonotonicMs() override;
};

}  // namespace zevo
