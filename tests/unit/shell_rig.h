#pragma once
// Everything start-up, shutdown and the About box run against, with every hook and port call
// written into one journal.
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/fake_main_window_frame.h"
#include "fakes/fake_ports.h"
#include "fakes/settings_file_rig.h"
#include "shell/app_ports.h"
#include "shell/home_page.h"
#include "shell/settings_keys.h"
#include "shell/shutdown.h"
#include "shell/startup.h"

namespace zevo::testing {

inline constexpr const char* kMarkerFile = "C:\\Temp\\tavorin.ini";
// The help page beside the program (FakeEnvironment's program folder is C:\ZEVO).
inline constexpr const char* kHomePage = "C:\\ZEVO\\help\\index.html";

// A shell that also notes each open in the rig's journal, so its place among the hooks shows.
class JournalingShell : public FakeShell {
 public:
  explicit JournalingShell(std::vector<std::string>& journal) : journal_(journal) {}
  ShellStart Open(const ShellOpenRequest& request) override {
    ShellStart started = FakeShell::Open(request);
    journal_.push_back("open " + request.file);
    return started;
  }

 private:
  std::vector<std::string>& journal_;
};

struct ShellRig : SettingsFileRig {
  std::vector<std::string> journal;
  JournalingShell shell{journal};
  FakeWindows windows;
  FakePrompts prompts;
  FakeMemory memory;
  FakeEnvironment environment;
  FakeRegistry registry;
  FakeFileHold file_hold;
  FakeClock clock;
  AppPorts ports{shell, windows, prompts, memory, environment, registry, file_hold, clock, fs};
  FakeMainWindowFrame frame{journal};
  HomePage home{settings, shell, registry, clock, kHomePage};

  ShellRig() { clock.now.day = 13; }

  // The settings file as another program would have left it: "\r\n" line ends, the Chinese
  // code page on disk (the lines are given in UTF-8).
  void SettingsFile(const std::string& lines) { Put(Utf8ToAnsi(lines)); }
  void Marker(const std::string& handle) {
    fs.Put(kMarkerFile, "[check]\r\nvalue=" + handle + "\r\n");
  }

  // Every hook records its name, with its argument where it has one.
  StartupHooks RecordingStartupHooks() {
    StartupHooks h;
    auto note = [this](std::string what) { return [this, what] { journal.push_back(what); }; };
    h.ScaleLayout = note("ty");
    h.ApplyColours = note("ApplyColours");
    h.InstallDropHook = note("InstallDropHook");
    h.ShowStatusLine = [this](bool shown) {
      journal.push_back(shown ? "status line shown" : "status line hidden");
    };
    h.HideBorder = note("HideBorder");
    h.ApplyBackground = [this](const std::string& path) {
      journal.push_back("ApplyBackground " + path);
    };
    h.StartEdgeDocking = note("StartEdgeDocking");
    h.UseNaturalIconSize = note("natural icon size");
    h.ApplyTransparency = [this](int opacity) {
      journal.push_back("ApplyTransparency " + std::to_string(opacity));
    };
    h.ClearHiddenInTray = note("ClearHiddenInTray");
    h.LoadGroupList = note("LoadGroupList");
    h.StartHotkeyRegistration = note("StartHotkeyRegistration");
    h.HideToTray = note("HideToTray");
    h.AddTrayIcon = note("AddTrayIcon");
    h.LoadTaskTable = note("LoadTaskTable");
    h.StartMaximiseWebWindows = note("StartMaximiseWebWindows");
    h.SetMouseStep = [this](int pixels) {
      journal.push_back("mouse step " + std::to_string(pixels));
    };
    h.EnsureTaskClock = note("EnsureTaskClock");
    return h;
  }

  bool Journaled(const std::string& entry) const {
    for (const auto& e : journal) {
      if (e == entry) return true;
    }
    return false;
  }
};

}  // namespace zevo::testing
