#pragma once
// A task's file operation (delete, empty a folder, copy, move) through the shell, and the junk
// cleanup batch file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/clock_port.h"
#include "ports/file_ops_port.h"
#include "ports/shell_port.h"
#include "ports/system_port.h"

namespace zevo {

// The values of one file task, as the task cache holds them.
struct FileTaskValues {
  std::string action;       // "p": "&d", "%", "!" or "@"
  std::string source;       // "sc"
  std::string destination;  // "mb": a folder
  std::string option;       // "nl": "0", "1", "3" or "4"
  std::string rename;       // "h": "1" names the copy by date and time
  std::string no_progress;  // "jd": any text hides the progress display
};

// The operation an action code asks the shell for.
FileOperation FileOperationFor(std::string_view action);

// The destination of a copy or move that must not replace anything: the folder, "\",
// "mm-dd(hh.mm.ss)" and the last four characters of the source's file name as found on disk
// (nothing when the source denotes no file).
std::string TimeStampedName(std::string_view folder, const LocalTime& now,
                            const std::optional<std::string>& source_file_name);

// The request for the task, or nothing when the option number is no number: then the action
// ends silently before the shell is asked, and without its after-run step.
[[nodiscard]] std::optional<FileOperationRequest> BuildFileRequest(const FileTaskValues& task,
                                                                   WindowId owner,
                                                                   const LocalTime& now,
                                                                   FileOpsPort& files);

// The batch file's lines, in order, without line ends. The temporary folder's path is quoted
// and its percent signs doubled, so no name the folder may have can change what gets deleted.
std::vector<std::string> JunkBatchLines(std::string_view temp_folder);

// The batch file's bytes: the lines in the ANSI code page, each ended by CR LF.
std::string JunkBatchBytes(std::string_view temp_folder);

// Writes "lj.bat" into the temporary folder and starts it minimised without waiting. The
// single-instance marker, held open so cleanups cannot delete it, is let go for the while and
// held again afterwards. Without a temporary folder nothing is written or run: the batch would
// otherwise land in, and delete from, the root of the current drive. True when the batch was
// started.
bool JunkCleanup(EnvironmentPort& environment, FileOpsPort& files, ShellPort& shell,
                 FileHoldPort& marker);

}  // namespace zevo
