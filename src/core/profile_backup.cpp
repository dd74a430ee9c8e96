// The settings file's rolling backup copies (see Profile::KeepBackup).
#include <optional>
#include <string>

#include "core/profile.h"

namespace zevo {

std::string Profile::BackupPath(std::string_view path, int n) {
  return std::string(path) + "." + std::to_string(n);
}

bool Profile::KeepBackup() {
  const std::optional<std::string> now = fs_.ReadAll(path_);
  if (!now) return true;  // nothing to lose yet
  if (fs_.ReadAll(BackupPath(path_, 1)) == now) return true;
  // The older copies move up a number by renaming: a settings file of a few megabytes is then
  // written once, not once per copy.
  for (int n = kBackupCopies; n >= 2; --n) {
    if (!fs_.Stamp(BackupPath(path_, n - 1)).exists) continue;
    const WriteOutcome moved = fs_.Rename(BackupPath(path_, n - 1), BackupPath(path_, n));
    if (!moved) {
      if (on_failure_) on_failure_(WriteFailure{BackupPath(path_, n), moved.reason});
      return false;
    }
  }
  if (const WriteOutcome kept = fs_.ReplaceAtomically(BackupPath(path_, 1), *now); !kept) {
    if (on_failure_) on_failure_(WriteFailure{BackupPath(path_, 1), kept.reason});
    return false;
  }
  return true;
}

bool Profile::RestoreBackup(int n) {
  if (n < 1 || n > kBackupCopies) return false;
  const std::optional<std::string> copy = fs_.ReadAll(BackupPath(path_, n));
  if (!copy) return false;
  if (!KeepBackup()) return false;
  const WriteOutcome restored = fs_.ReplaceAtomically(path_, *copy);
  Invalidate();
  if (!restored) return Fail(restored.reason);
  return true;
}

}  // namespace zevo
