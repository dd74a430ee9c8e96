#include "shell/starter_settings.h"

#include "core/text_encoding.h"

namespace zevo {

std::string StarterSettingsText(std::string_view system_folder,
                                const std::function<bool(const std::string&)>& exists) {
  std::string text = "[TAVO]\r\nS=0\r\nwindows=1\r\nso=1\r\n[统计]\r\nb=1\r\n[组名]\r\n1=" +
                     std::string(kStarterGroup) + "\r\n[" + std::string(kStarterGroup) + "]\r\n";
  int record = 0;
  for (const StarterProgram& program : kStarterPrograms) {
    const std::string path = std::string(system_folder) + "\\" + std::string(program.file);
    if (!exists(path)) continue;
    const std::string n = std::to_string(++record);
    text += n + "=" + path + "\r\n" + n + "m=" + std::string(program.caption) + "\r\n";
  }
  text += "count=" + std::to_string(record) + "\r\n";
  return text;
}

StarterOutcome WriteStarterSettingsIfAbsent(const std::string& settings_path, FileSystem& files,
                                            std::string_view system_folder,
                                            const std::function<bool(const std::string&)>& exists) {
  if (files.Stamp(settings_path).exists) return StarterOutcome::AlreadyThere;
  const std::string text = StarterSettingsText(system_folder, exists);
  if (!files.ReplaceAtomically(settings_path, Utf8ToAnsi(text))) return StarterOutcome::Failed;
  return StarterOutcome::Written;
}

}  // namespace zevo
