#pragma once
// Starting things: documents, programs, folders and web addresses through the shell, and
// command lines.
#include <string>

#include "ports/types.h"

namespace zevo {

struct ShellOpenRequest {
  WindowId owner = kNoWindow;
  std::string verb = "open";
  std::string file;
  std::string parameters;  // empty: none
  std::string directory;   // empty: none
  ShowMode show = ShowMode::Normal;
  bool operator==(const ShellOpenRequest&) const = default;
};

class ShellPort {
 public:
  virtual ~ShellPort() = default;
  // True when the shell started the target.
  virtual bool Open(const ShellOpenRequest& request) = 0;
  // Starts a command line (program and arguments); nothing is awaited. True when it started.
  virtual bool RunCommand(const std::string& command_line, ShowMode show) = 0;
};

}  // namespace zevo
