#pragma once
// The settings dialog's models on an in-memory settings file, with the host, the timers and the
// panel's controls faked. Writes to the file and calls on the host land in one journal, in the
// order they happened, so a test reads the load sequence or a click as one list.
#include <string>
#include <vector>

#include "core/text_encoding.h"
#include "fakes/fake_appearance.h"
#include "fakes/fake_main_window_frame.h"
#include "fakes/fake_panel_view.h"
#include "fakes/fake_ports.h"
#include "fakes/fake_settings_host.h"
#include "fakes/fake_tray_port.h"
#include "fakes/journaling_file_system.h"
#include "fakes/settings_file_rig.h"
#include "settings/appearance.h"
#include "settings/options_panel.h"
#include "settings/settings_dialog.h"
#include "shell/settings_keys.h"
#include "shell/tray.h"

namespace zevo::testing {

// The settings file as the rigs below keep it; the journal is the file system's.
struct JournalingSettingsFile : SettingsFileRigOn<JournalingFileSystem> {
  std::vector<std::string>& journal = fs.journal;

  // The [TAVO] section as another program left it; `lines` in UTF-8, "key=value" each.
  void SettingsFile(const std::string& lines) {
    Put(JournalingFileSystem::Padded(Utf8ToAnsi("[TAVO]\r\n" + lines)));
  }
};

struct SettingsRig : JournalingSettingsFile {
  FakePanelView view;
  FakeSettingsHost host{journal};
  FakePrompts prompts;
  FakeUiTimers main_timers;
  FakeUiTimers dialog_timers;
  OptionsPanel panel{{settings, view, host, prompts, main_timers, dialog_timers}};

  SettingsRig() { CreateControls(view, kOptionsControls); }

  // The journal's entries that start with `prefix`, in order.
  std::vector<std::string> Entries(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : journal) {
      if (entry.starts_with(prefix)) found.push_back(entry);
    }
    return found;
  }
  std::vector<std::string> Writes() const { return Entries("write "); }
  void ClearJournal() {
    journal.clear();
    view.log.clear();
  }

  bool Checked(int id) { return view.controls[id].checked; }
  bool Visible(int id) { return view.controls[id].visible; }
  bool Enabled(int id) { return view.controls[id].enabled; }
  std::string Text(int id) { return view.controls[id].text; }

  // An event of a control, routed as the window routes it: through the panel's event rows.
  void Fire(int id, ControlEvent event) {
    ASSERT_TRUE(DispatchEvent(OptionsEvents(), panel, view, id, event))
        << "no row for control " << id;
  }
  // A click by the user: the box changes state first, then its handler runs.
  void Click(int id) {
    view.controls[id].checked = !view.controls[id].checked;
    Fire(id, ControlEvent::Click);
  }
  // Typing into a box of the RGB editor.
  void Type(Channel channel, const std::string& text) {
    const int box = channel == Channel::Red     ? options::kRedBox
                    : channel == Channel::Green ? options::kGreenBox
                                                : options::kBlueBox;
    view.controls[box].text = text;
    Fire(box, ControlEvent::Change);
  }
};

// The main window's appearance on the same kind of settings file.
// The journal holds the frame's hiding and showing besides the writes.
struct AppearanceRig : JournalingSettingsFile {
  static constexpr WindowId kMain = 4242;
  FakeMainWindowLook look;
  FakeWindows windows;
  FakePrompts prompts;
  FakeClock clock;
  FakeMemory memory;
  FakeTrayPort tray_icon;
  FakeMainWindowFrame frame{journal, kMain};
  Tray tray{tray_icon, frame, memory};
  Appearance appearance{{settings, look, windows, prompts, clock, memory, tray, kMain}};
};

}  // namespace zevo::testing
