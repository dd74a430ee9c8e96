#pragma once
// Recording fakes of the shared ports. Each records what it was asked in plain words, so a
// test reads like the behaviour it proves: "open C:\Tools\app.exe in C:\Tools\ show 1".
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/text.h"
#include "ports/clock_port.h"
#include "ports/process_port.h"
#include "ports/prompt_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"
#include "ports/window_port.h"

namespace zevo::testing {

class FakeShell : public ShellPort {
 public:
  std::vector<ShellOpenRequest> opened;
  std::vector<std::string> commands;
  std::vector<std::string> failing_files;  // Open of these fails
  std::string failure_reason = "系统找不到指定的文件。";
  std::vector<std::string> refused_files;  // the elevation prompt for these is answered No
  bool elevated_above_desktop = false;
  bool desktop_shell = true;  // the desktop's shell takes starts handed to it
  // Each open is also noted here ("open FILE"), so its place among other calls shows.
  std::vector<std::string>* journal = nullptr;
  ShellStart Open(const ShellOpenRequest& r) override {
    opened.push_back(r);
    if (journal) journal->push_back(r.verb + " " + r.file);
    const auto listed = [&r](const std::vector<std::string>& files) {
      return std::find(files.begin(), files.end(), r.file) != files.end();
    };
    if (r.through_desktop_shell && !desktop_shell) return {StartOutcome::Unavailable, {}};
    if (r.verb == "runas" && listed(refused_files)) return {StartOutcome::Cancelled, {}};
    if (listed(failing_files)) return {StartOutcome::Failed, failure_reason};
    return {};
  }
  bool RunCommand(const std::string& command_line, ShowMode show) override {
    commands.push_back(command_line + " show " + std::to_string(static_cast<int>(show)));
    return true;
  }
  bool ElevatedAboveDesktop() override { return elevated_above_desktop; }
  // "open FILE [PARAMS] in DIR show N [through desktop]", one line per request.
  std::vector<std::string> OpenLines() const {
    std::vector<std::string> lines;
    for (const auto& r : opened) {
      std::string line = r.verb + " " + r.file;
      if (!r.parameters.empty()) line += " " + r.parameters;
      if (!r.directory.empty()) line += " in " + r.directory;
      line += " show " + std::to_string(static_cast<int>(r.show));
      if (r.through_desktop_shell) line += " through desktop";
      lines.push_back(line);
    }
    return lines;
  }
};

class FakeWindows : public WindowPort {
 public:
  std::vector<std::string> calls;
  std::map<WindowId, std::string> titles;
  std::map<WindowId, std::string> class_names;
  std::vector<WindowId> our_windows;
  WindowId foreground = kNoWindow;
  Point cursor;
  Rect screen{0, 0, 1280, 800};
  FrameInsets inset;

  void SetZOrder(WindowId w, ZOrder place, bool show) override {
    calls.push_back("zorder " + std::to_string(w) + " " + std::to_string(static_cast<int>(place)) +
                    (show ? " show" : ""));
  }
  void BeginDrag(WindowId w) override { calls.push_back("drag " + std::to_string(w)); }
  std::string Title(WindowId w) override {
    auto it = titles.find(w);
    return it == titles.end() ? std::string() : it->second;
  }
  bool IsOurMainWindow(WindowId w) override {
    return std::find(our_windows.begin(), our_windows.end(), w) != our_windows.end();
  }
  void ShowNormal(WindowId w) override { calls.push_back("show " + std::to_string(w)); }
  void MoveTo(WindowId w, Point p) override {
    calls.push_back("move " + std::to_string(w) + " " + std::to_string(p.x) + "," +
                    std::to_string(p.y));
  }
  WindowId Foreground() override { return foreground; }
  Point CursorPos() override { return cursor; }
  Rect ScreenRect() override { return screen; }
  FrameInsets FrameInset(WindowId) override { return inset; }
  std::string ClassName(WindowId w) override {
    auto it = class_names.find(w);
    return it == class_names.end() ? std::string() : it->second;
  }
  void ShowMaximised(WindowId w) override { calls.push_back("maximise " + std::to_string(w)); }
  // Running programs' front windows, by their file.
  std::map<std::string, WindowId> program_windows;
  WindowId ProgramWindow(const std::string& program) override {
    for (const auto& [file, window] : program_windows) {
      if (EqualsNoCase(file, program)) return window;
    }
    return kNoWindow;
  }
  void BringToFront(WindowId w) override { calls.push_back("front " + std::to_string(w)); }
};

class FakePrompts : public PromptPort {
 public:
  struct Shown {
    std::string text, title;
    PromptIcon icon;
    PromptButtons buttons;
  };
  std::vector<Shown> messages;
  std::deque<PromptAnswer> answers;  // next answers; Ok/Yes... default Ok
  std::deque<std::string> inputs;
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<std::string>> folders;

  PromptAnswer Message(const std::string& text, const std::string& title, PromptIcon icon,
                       PromptButtons buttons) override {
    messages.push_back({text, title, icon, buttons});
    if (answers.empty()) return PromptAnswer::Ok;
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  struct InputRequest {
    std::string prompt, title, default_text;
  };
  std::vector<InputRequest> input_requests;  // what each input box showed
  std::string Input(const std::string& prompt, const std::string& title,
                    const std::string& default_text) override {
    input_requests.push_back({prompt, title, default_text});
    if (inputs.empty()) return "";
    auto s = inputs.front();
    inputs.pop_front();
    return s;
  }
  std::optional<std::string> ChooseFile(const std::string&, const std::string&) override {
    if (files.empty()) return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
  }
  struct FileRequest {
    std::string filter, title, initial_folder;
  };
  std::vector<FileRequest> file_requests;  // what each chooser opened in a folder was asked
  std::optional<std::string> ChooseFileFrom(const std::string& filter, const std::string& title,
                                            const std::string& initial_folder) override {
    file_requests.push_back({filter, title, initial_folder});
    return ChooseFile(filter, title);
  }
  std::optional<std::string> ChooseFolder(const std::string&) override {
    if (folders.empty()) return std::nullopt;
    auto f = folders.front();
    folders.pop_front();
    return f;
  }
};

class FakeMemory : public MemoryPort {
 public:
  int trims = 0;
  void Trim() override { ++trims; }
};

class FakeEnvironment : public EnvironmentPort {
 public:
  std::string program_folder = "C:\\ZEVO";
  std::string temp_folder = "C:\\Temp";
  std::string current_folder = "C:\\ZEVO";
  std::map<std::string, std::uint64_t> file_sizes;  // existing files
  std::vector<std::string> folders;

  std::string ProgramFolder() override { return program_folder; }
  std::string TempFolder() override { return temp_folder; }
  std::string CurrentFolder() override { return current_folder; }
  bool FileExists(const std::string& p) override { return file_sizes.count(p) > 0; }
  bool FolderExists(const std::string& p) override {
    return std::find(folders.begin(), folders.end(), p) != folders.end();
  }
  std::optional<std::uint64_t> FileSize(const std::string& p) override {
    auto it = file_sizes.find(p);
    if (it == file_sizes.end()) return std::nullopt;
    return it->second;
  }
};

class FakeRegistry : public RegistryPort {
 public:
  std::map<std::string, std::string> values;
  std::vector<std::string> writes;
  bool fail_writes = false;
  std::optional<std::string> ReadString(const std::string& path) override {
    auto it = values.find(path);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  bool WriteString(const std::string& path, const std::string& value) override {
    writes.push_back(path + "=" + value);
    if (fail_writes) return false;
    values[path] = value;
    return true;
  }
};

class FakeFileHold : public FileHoldPort {
 public:
  std::vector<std::string> calls;
  bool Hold(const std::string& path) override {
    calls.push_back("hold " + path);
    return true;
  }
  void Release() override { calls.push_back("release"); }
};

class FakeClock : public ClockPort {
 public:
  LocalTime now{2026, 12, 13, 8, 30, 0, 1};
  std::int64_t ms = 0;
  LocalTime Now() override { return now; }
  std::int64_t MonotonicMs() override { return ms; }
};

class FakeProcesses : public ProcessPort {
 public:
  std::vector<ProcessEntry> running;
  std::vector<std::uint32_t> terminated;
  std::vector<ProcessEntry> List() override { return running; }
  bool Terminate(std::uint32_t pid) override {
    auto it = std::find_if(running.begin(), running.end(),
                           [&](const ProcessEntry& p) { return p.pid == pid; });
    if (it == running.end()) return false;
    terminated.push_back(pid);
    running.erase(it);
    return true;
  }
};

}  // namespace zevo::testing
