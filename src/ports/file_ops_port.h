#pragma once
// The shell's file operation (copy, move, delete with progress display and recycle bin) and the
// few direct file services the system actions need.
#include <optional>
#include <string>
#include <string_view>

#include "ports/types.h"

namespace zevo {

// Operation codes as the shell's file-operation record takes them.
enum class FileOperation : int { None = 0, Move = 1, Copy = 2, Delete = 3 };

// Shell file-operation flags the system actions use.
inline constexpr unsigned kFofSilent = 0x0004;
inline constexpr unsigned kFofNoConfirmation = 0x0010;
inline constexpr unsigned kFofAllowUndo = 0x0040;
inline constexpr unsigned kFofNoConfirmMkdir = 0x0200;
inline constexpr unsigned kFofNoErrorUi = 0x0400;

struct FileOperationRequest {
  WindowId owner = kNoWindow;
  FileOperation operation = FileOperation::None;
  std::string source;       // one path; the adapter adds the list terminators
  std::string destination;  // one path or empty
  unsigned flags = 0;
  bool operator==(const FileOperationRequest&) const = default;
};

class FileOpsPort {
 public:
  virtual ~FileOpsPort() = default;
  // Hands the request to the shell and waits until it finishes. The shell's own result is
  // passed back for tests and diagnostics; the program's callers do not act on it.
  virtual int Perform(const FileOperationRequest& request) = 0;
  // The name, without folder, of the first normal file (not a folder) that `pattern` denotes,
  // spelt as the file system stores it; nothing when there is none.
  virtual std::optional<std::string> FirstFileName(const std::string& pattern) = 0;
  // Creates or overwrites the file with exactly these bytes. False when it could not.
  virtual bool WriteFile(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace zevo
