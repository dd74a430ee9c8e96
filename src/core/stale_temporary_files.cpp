#include "core/stale_temporary_files.h"

#include "core/text.h"

namespace zevo {
namespace {

bool AllHex(std::string_view text) {
  for (const char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

}  // namespace

bool IsSettingsTemporaryName(std::string_view name, std::string_view settings_file_name) {
  constexpr std::string_view kPrefix = "zvo", kSuffix = ".tmp";
  if (name.size() > kPrefix.size() + kSuffix.size() &&
      name.size() <= kPrefix.size() + 4 + kSuffix.size() &&
      EqualsNoCase(name.substr(0, kPrefix.size()), kPrefix) &&
      EqualsNoCase(name.substr(name.size() - kSuffix.size()), kSuffix)) {
    return AllHex(name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
  }
  const std::size_t base = settings_file_name.size() + 1;
  return name.size() == base + 6 && EqualsNoCase(name.substr(0, base - 1), settings_file_name) &&
         name[base - 1] == '.';
}

int RemoveStaleTemporaryFiles(const std::string& settings_path, FolderPort& folder,
                              int min_age_seconds) {
  const std::size_t slash = settings_path.find_last_of("\\/");
  if (slash == std::string::npos) return 0;
  const std::string dir = settings_path.substr(0, slash);
  const std::string settings_name = settings_path.substr(slash + 1);
  int removed = 0;
  for (const FolderEntry& entry : folder.List(dir)) {
    if (entry.is_folder || entry.age_seconds <= min_age_seconds) continue;
    if (!IsSettingsTemporaryName(entry.name, settings_name)) continue;
    if (folder.RemoveFile(settings_path.substr(0, slash + 1) + entry.name)) ++removed;
  }
  return removed;
}

}  // namespace zevo
