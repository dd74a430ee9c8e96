#pragma once
// The working folder a program, document or folder is started in.
//
// The launcher, the hotkeys and the scheduler all start targets the same way: a target that
// names an existing file starts in the folder that holds it; anything else (a program found on
// the search path such as "notepad.exe", a path with environment variables, a web address)
// starts with no working folder of ours, so the shell picks its own. Handing the target itself
// to the shell as its folder makes the start fail.
#include <string>
#include <string_view>

namespace zevo {

// The folder part of a file's path, up to and including its last "\" or "/" ("C:\Tools\" for
// "C:\Tools\app.exe"); "" when the path has no folder part.
std::string FolderOfFile(std::string_view file_path);

enum class TargetKind {
  ExistingFile,
  ExistingFolder,
  Other,  // missing, on the search path, with variables, a web address, a pattern
};

// The working folder for a target: the folder of an existing file; an existing folder opens in
// itself; anything else gets none ("").
std::string StartFolderFor(std::string_view target, TargetKind kind);

}  // namespace zevo
