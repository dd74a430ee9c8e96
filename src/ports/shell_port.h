#pragma once
// Starting things: documents, programs, folders and web addresses through the shell, and
// command lines.
#include <string>

#include "ports/types.h"

namespace zevo {

struct ShellOpenRequest {
  WindowId owner = kNoWindow;
  std::string verb = "open";  // "runas": through the elevation prompt
  std::string file;
  std::string parameters;  // empty: none
  std::string directory;   // empty: none
  ShowMode show = ShowMode::Normal;
  // Started by the desktop's shell rather than by this program, so it runs at the level of the
  // user's other programs whatever level this one runs at.
  bool through_desktop_shell = false;
  bool operator==(const ShellOpenRequest&) const = default;
};

enum class StartOutcome {
  Started,
  Cancelled,    // the user said no to the elevation prompt
  Failed,       // the shell could not start it
  Unavailable,  // a start through the desktop's shell: there is none to ask
};

struct ShellStart {
  StartOutcome outcome = StartOutcome::Started;
  std::string error;  // for a failure: the system's own words for its reason, when it has them
  explicit operator bool() const { return outcome == StartOutcome::Started; }
  bool operator==(const ShellStart&) const = default;
};

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // Shows no message of its own: a failure is reported back.
  virtual ShellStart Open(const ShellOpenRequest& request) = 0;
  // Starts a command line (program and arguments); nothing is awaited. True when it started.
  virtual bool RunCommand(const std::string& command_line, ShowMode show) = 0;
  // Whether this program runs elevated while the desktop's shell does not: whatever it starts
  // itself then runs elevated too.
  virtual bool ElevatedAboveDesktop() = 0;
};

}  // namespace zevo
