#pragma once
// A launcher model over an in-memory settings file and recording fakes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <thread>
#include <utility>

#include "fakes/fake_file_listing.h"
#include "fakes/fake_launcher_view.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_shell_icon.h"
#include "fakes/fake_shortcut.h"
#include "fakes/fake_sound.h"
#include "fakes/settings_file_rig.h"
#include "launcher/icon_requests.h"
#include "launcher/launcher_model.h"

namespace zevo {

// A record in a failed expectation, key by key.
inline void PrintTo(const IconRecord& record, std::ostream* out) {
  *out << "{";
  for (const RecordKeyInfo& key : kRecordKeys) {
    if (!(record.*key.value).empty()) *out << " n" << key.suffix << "=" << record.*key.value;
  }
  *out << " }";
}

}  // namespace zevo

namespace zevo::testing {

class LauncherRig : public ::testing::Test, protected SettingsFileRig {
 protected:
  // A group "G" (and "H") with records given as "n=target" lines, selected like at start-up.
  void StartWith(const std::string& sections) {
    Seed("[统计]\nb=2\n[组名]\n1=G\n2=H\n" + sections);
    model.ShowGroupButtons();
    model.LoadGroupList();
  }
  // An existing file with its icon and its name in the listing.
  void AddFile(const std::string& path) {
    icons_shell.AddFile(path);
    listing.AddFile(path, path.substr(path.find_last_of('\\') + 1));
  }
  std::string SlotIcon(int s) { return IconPath(view.pictures.at(s - 1)); }

  FakeShell shell;
  FakeWindows windows;
  FakePrompts prompts;
  FakeMemory memory;
  FakeShellIcon icons_shell;
  ShellIconCache icons{icons_shell};
  FakeFileListing listing;
  FakeShortcuts shortcuts;
  FakeSound sound;
  FakeLauncherView view;
  FakeLauncherHost host;
  LauncherModel model{
      LauncherPorts{profile, shell, windows, prompts, memory, icons, listing, shortcuts, sound},
      view, host};
};

// What the interface thread does when the pictures' worker wakes it, until `count` pictures
// came (10 s at most).
inline void DeliverPictures(PictureMailbox& mailbox, LauncherModel& model, std::size_t count) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  std::size_t got = 0;
  while (got < count && std::chrono::steady_clock::now() < deadline) {
    for (ReadyPicture& ready : mailbox.TakeAll()) {
      ++got;
      model.OnPictureReady(ready.generation, ready.slot, std::move(ready.picture));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(got, count);
}

// "n=target\nnm=caption\n" for records first..last of one group.
inline std::string Records(int first, int last, const std::string& prefix = "C:\\f") {
  std::string out;
  for (int n = first; n <= last; ++n) {
    out += std::to_string(n) + "=" + prefix + std::to_string(n) + ".exe\n";
    out += std::to_string(n) + "m=图标" + std::to_string(n) + "\n";
  }
  return out;
}

}  // namespace zevo::testing
