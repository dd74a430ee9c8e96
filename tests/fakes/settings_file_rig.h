#pragma once
// One settings file in memory with the engine and the "TAVO" settings on it: what the suites of
// the models above the engine stand on. Text given in UTF-8 is stored as the program stores it,
// in the Chinese code page.
#include <string>
#include <string_view>
#include <utility>

#include "core/profile.h"
#include "core/text_encoding.h"
#include "fakes/memory_file_system.h"
#include "shell/settings_keys.h"

namespace zevo::testing {

// Where the program keeps its settings file when it runs from C:\ZEVO.
inline constexpr const char* kSettingsFilePath = "C:\\ZEVO\\TAVO.INI";

// `Fs` is the in-memory file system or one derived from it (one that notes what the engine
// writes, say); the rig's constructor arguments go to it.
template <class Fs = MemoryFileSystem>
struct SettingsFileRigOn {
  template <class... FsArgs>
  explicit SettingsFileRigOn(FsArgs&&... fs_args) : fs(std::forward<FsArgs>(fs_args)...) {}

  Fs fs;
  Profile profile{kSettingsFilePath, fs};
  Settings settings{profile};

  // The file a test starts from (`utf8` stored in the code page, line ends as given); the
  // engine's cache of the file is dropped.
  void Seed(std::string_view utf8) {
    fs.Put(kSettingsFilePath, Utf8ToAnsi(utf8));
    profile.Invalidate();
  }
  // The file's bytes replaced as another program replaces them: the engine has to notice.
  void Put(std::string bytes) { fs.Put(kSettingsFilePath, std::move(bytes)); }
  // Every write of the file fails, with the system's `reason`.
  void FailWrites(std::string reason) { fs.failing_writes[kSettingsFilePath] = std::move(reason); }

  std::string Read(std::string_view section, std::string_view key) {
    return profile.Read(section, key);
  }
  std::string Tavo(std::string_view key) { return profile.Read(kSettingsSection, key); }
  // The file as it is now: its bytes, and its text in UTF-8.
  const std::string& Bytes() { return fs.Bytes(kSettingsFilePath); }
  std::string File() { return AnsiToUtf8(Bytes()); }
};

using SettingsFileRig = SettingsFileRigOn<>;

}  // namespace zevo::testing
