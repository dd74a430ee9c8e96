// Shortcut (.lnk) and Internet-shortcut (.url) files dropped on the launcher, their targets of
// any text, chains and rings of shortcuts included, read through the shortcut port's fake. The
// drop ends, adds at most one record per dropped file, keeps the group's count true, and marks
// a record as a web address only when a .url was read. The path helpers behind it are checked
// alongside.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/start_folder.h"
#include "core/text_encoding.h"
#include "fakes/fake_file_listing.h"
#include "fakes/fake_launcher_view.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_shell_icon.h"
#include "fakes/fake_shortcut.h"
#include "fakes/fake_sound.h"
#include "fakes/memory_file_system.h"
#include "fuzz_check.h"
#include "launcher/launcher_model.h"
#include "launcher/path_names.h"

namespace {

using namespace zevo::testing;
using zevo::fuzz::Check;

const std::string kPath = "C:\\ZEVO\\TAVO.INI";

void CheckPathNames(const std::string& path, const std::string& listed) {
  const std::string extension = zevo::ExtensionOf(path);
  Check("an extension is the end of the path",
        path.size() >= extension.size() &&
            path.compare(path.size() - extension.size(), extension.size(), extension) == 0);
  Check("an extension holds no folder", extension.find('\\') == std::string::npos);
  for (const auto kind : {zevo::TargetKind::ExistingFile, zevo::TargetKind::ExistingFolder,
                          zevo::TargetKind::Other}) {
    const std::string folder = zevo::StartFolderFor(path, kind);
    Check("the working folder starts the target", path.rfind(folder, 0) == 0);
  }
  Check("a removed text is gone", zevo::RemoveAll(path, ".").find('.') == std::string::npos);
  (void)zevo::DerivedName(listed, path);
}

struct Rig {
  MemoryFileSystem fs;
  zevo::Profile profile{kPath, fs};
  FakeShell shell;
  FakeWindows windows;
  FakePrompts prompts;
  FakeMemory memory;
  FakeShellIcon icons_shell;
  zevo::ShellIconCache icons{icons_shell};
  FakeFileListing listing;
  FakeShortcuts shortcuts;
  FakeSound sound;
  FakeLauncherView view;
  FakeLauncherHost host;
  zevo::LauncherModel model{zevo::LauncherPorts{profile, shell, windows, prompts, memory, icons,
                                                listing, shortcuts, sound},
                            view, host};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Rig rig;
  rig.fs.Put(kPath,
             zevo::Utf8ToAnsi("[统计]\nb=1\n[组名]\n1=G\n[G]\n1=C:\\x.exe\n1m=x\ncount=1\n"));
  rig.model.ShowGroupButtons();
  rig.model.LoadGroupList();
  rig.model.OnBackgroundMouseMove();

  // Shortcut files named from a small set, so that targets can name one another.
  const char* const kNames[] = {"C:\\a.lnk", "C:\\b.LNK", "C:\\新闻.url",
                                "C:\\c.url", "C:\\d.exe", "C:\\文件夹\\e.txt"};
  for (const char* name : kNames) {
    if (in.ConsumeBool()) {
      rig.shortcuts.targets[name] = in.ConsumeBool() ? kNames[in.ConsumeIntegralInRange(0, 5)]
                                                     : in.ConsumeRandomLengthString(40);
    }
    if (in.ConsumeBool()) {
      rig.listing.AddFile(name, std::string(name).substr(std::string(name).rfind('\\') + 1));
    }
  }
  std::vector<std::string> dropped;
  bool url_dropped = false;
  const int drops = in.ConsumeIntegralInRange(1, 6);
  for (int i = 0; i < drops; ++i) {
    dropped.push_back(in.ConsumeBool() ? kNames[in.ConsumeIntegralInRange(0, 5)]
                                       : in.ConsumeRandomLengthString(30));
    if (zevo::ExtensionOf(dropped.back()) == "url") url_dropped = true;
    CheckPathNames(dropped.back(), in.ConsumeRandomLengthString(10));
  }
  for (const auto& [shortcut, target] : rig.shortcuts.targets) CheckPathNames(target, "");

  rig.model.OnFilesDropped(dropped);
  // A shortcut may lead to an Internet shortcut: what counts is that one was read.
  for (const auto& path : rig.shortcuts.resolved) {
    if (zevo::ExtensionOf(path) == "url") url_dropped = true;
  }

  Check("a shortcut chain is followed a bounded number of steps",
        rig.shortcuts.resolved.size() <= 8 * dropped.size());
  int records = 0;
  for (int n = 1; n <= 352; ++n) {
    const zevo::IconRecord record = rig.model.Store().ReadRecord("G", n);
    if (record.target.empty()) {
      Check("a record without target has no caption from a drop", n != 1 || record.caption == "x");
      continue;
    }
    ++records;
    if (!record.mark.empty()) Check("only a .url read makes a web address", url_dropped);
  }
  Check("a drop adds at most one record per file", records <= 1 + static_cast<int>(dropped.size()));
  Check("the count is the number of records",
        rig.profile.Read("G", "count") == std::to_string(records));
  return 0;
}
