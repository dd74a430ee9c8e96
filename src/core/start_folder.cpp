#include "core/start_folder.h"

namespace zevo {

std::string FolderOfFile(std::string_view file_path) {
  const std::size_t slash = file_path.find_last_of("\\/");
  if (slash == std::string_view::npos) return {};
  return std::string(file_path.substr(0, slash + 1));
}

std::string StartFolderFor(std::string_view target, TargetKind kind) {
  switch (kind) {
    case TargetKind::ExistingFile:
      return FolderOfFile(target);
    case TargetKind::ExistingFolder:
      return std::string(target);
    case TargetKind::Other:
      break;
  }
  return {};
}

}  // namespace zevo
