#pragma once
// The files of a folder, listed and removed with the Windows file functions.
#include "ports/folder_port.h"

namespace zevo {

// The Windows system folder ("C:\Windows\System32" on most machines), without a trailing
// backslash.
std::string SystemFolder();

class Win32Folder : public FolderPort {
 public:
  std::vector<FolderEntry> List(const std::string& folder) override;
  bool RemoveFile(const std::string& path) override;
};

}  // namespace zevo
