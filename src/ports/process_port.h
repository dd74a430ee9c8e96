#pragma once
// Running processes.
#include <cstdint>
#include <string>
#include <vector>

namespace zevo {

struct ProcessEntry {
  std::uint32_t pid = 0;
  std::string name;  // the executable's file name as the system lists it ("notepad.exe")
  bool operator==(const ProcessEntry&) const = default;
};

class ProcessPort {
 public:
  virtual ~ProcessPort() = default;
  // A snapshot of every running process.
  virtual std::vector<ProcessEntry> List() = 0;
  // Ends the process with exit code 0. True when it was ended.
  virtual bool Terminate(std::uint32_t pid) = 0;
};

}  // namespace zevo
