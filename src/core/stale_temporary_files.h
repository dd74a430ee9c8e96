#pragma once
// Temporary files the settings engine left behind.
//
// A write of the settings file goes to a temporary file beside it, which is then renamed over
// the file. A process killed between the two (by the task manager, a power cut) leaves the
// temporary file behind, and nothing else would ever remove it.
#include <string>
#include <string_view>

#include "ports/folder_port.h"

namespace zevo {

// The engine's temporary names: on Windows "zvo" + one to four hexadecimal digits + ".tmp"
// (what GetTempFileNameW makes of the prefix "zvo"; see platform_file_system.cpp), elsewhere
// the settings file's name + "." + six characters (mkstemp). Letter case does not matter.
bool IsSettingsTemporaryName(std::string_view name, std::string_view settings_file_name);

// Removes the engine's temporary files beside `settings_path` that are older than
// `min_age_seconds`; a younger one may belong to a write in progress (another instance,
// zevo-ini). Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::string& settings_path, FolderPort& folder,
                              int min_age_seconds = 60);

}  // namespace zevo
