#pragma once
// Small services of the process and its environment.
#include <cstdint>
#include <optional>
#include <string>

namespace zevo {

class MemoryPort {
 public:
  virtual ~MemoryPort() = default;
  // Returns the working set to the system; no visible effect.
  virtual void Trim() = 0;
};

class EnvironmentPort {
 public:
  virtual ~EnvironmentPort() = default;
  // The folder of the running program, without a trailing backslash.
  virtual std::string ProgramFolder() = 0;
  // The value of the environment variable "tmp" (the temporary folder).
  virtual std::string TempFolder() = 0;
  virtual std::string CurrentFolder() = 0;
  virtual bool FileExists(const std::string& path) = 0;
  virtual bool FolderExists(const std::string& path) = 0;
  virtual std::optional<std::uint64_t> FileSize(const std::string& path) = 0;
};

// The registry, addressed as the Windows Script Host does: "HKCU\Software\...\Name" for a value,
// a path ending in "\" for a key's default value.
class RegistryPort {
 public:
  virtual ~RegistryPort() = default;
  virtual std::optional<std::string> ReadString(const std::string& path) = 0;
  virtual bool WriteString(const std::string& path, const std::string& value) = 0;
};

// A file held open, unread, so that other programs cannot delete it.
class FileHoldPort {
 public:
  virtual ~FileHoldPort() = default;
  virtual bool Hold(const std::string& path) = 0;
  virtual void Release() = 0;
};

}  // namespace zevo
