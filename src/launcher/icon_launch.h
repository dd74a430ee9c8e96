#pragma once
// Starting an icon's record. A web address opens in the browser as it always did; anything else
// starts through the shell with the record's arguments, start folder and window state, through
// the elevation prompt when the record (or the user, this once) asks for it, and at the level of
// the user's other programs when this program itself runs elevated. A record that asks to switch
// to a running copy brings that copy's window to the front instead, when one runs.
//
// A record without launch properties starts exactly as records always did: in the folder of its
// file, in a normal window, with the shell's "open".
#include <string>
#include <string_view>
#include <vector>

#include "launcher/icon_store.h"
#include "ports/file_listing_port.h"
#include "ports/shell_port.h"
#include "ports/shortcut_port.h"
#include "ports/window_port.h"

namespace zevo {

// The launch properties as the user knows them: the property editor's captions, and the names
// the messages give them.
inline constexpr std::string_view kArgumentsCaption = "参数";
inline constexpr std::string_view kStartFolderCaption = "起始位置";

inline constexpr std::string_view kOpenVerb = "open";
inline constexpr std::string_view kRunAsVerb = "runas";

// The stored window state as a show command: "1" minimised, "2" maximised, anything else (an
// absent key, "abc", "9") a normal window.
ShowMode WindowStateShow(std::string_view stored);
// The stored value of a window state chosen as a show command: absent ("") for a normal window.
std::string StoredWindowState(ShowMode show);
// The launch properties a shortcut gives, as a record stores them: its arguments, its start
// folder and its window state (nothing else of the record is set).
IconRecord LaunchPropertiesOf(const ShortcutLink& link);
// Only "1" turns a flag on ("yes", "true" and "-1" leave it off).
bool RunsAsAdministrator(const IconRecord& record);
// Whether a start goes through the elevation prompt: the record's own flag or the user's wish
// this once, for anything but a web address (the browser never starts elevated).
bool StartsElevated(const IconRecord& record, bool as_administrator);
bool SwitchesToRunningCopy(const IconRecord& record);
// Whether any launch property is set: such a record was given a way to start, and a start that
// fails says why.
bool HasLaunchProperties(const IconRecord& record);
// The name a record goes by in a message: its caption, or its target without one.
std::string RecordName(const IconRecord& record);

enum class LaunchOutcome {
  Started,
  SwitchedTo,  // a running copy's window came to the front; nothing was started
  Cancelled,   // the elevation prompt was answered No: as if nothing had been clicked
  Failed,
};

struct LaunchResult {
  LaunchOutcome outcome = LaunchOutcome::Started;
  std::string error;  // for a failure, the system's reason when it gave one
  bool operator==(const LaunchResult&) const = default;
};

class IconLaunch {
 public:
  IconLaunch(ShellPort& shell, WindowPort& windows, FileListingPort& listing)
      : shell_(shell), windows_(windows), listing_(listing) {}

  // `owner` owns what the shell shows; `as_administrator` runs the record elevated this once,
  // whatever it says (a web address opens in the browser all the same).
  LaunchResult Start(const IconRecord& record, WindowId owner, bool as_administrator = false);

 private:
  ShellPort& shell_;
  WindowPort& windows_;
  FileListingPort& listing_;
};

// "未能启动 记事本：目录名称无效。": one record that did not start.
std::string StartFailedMessage(const IconRecord& record, const std::string& error);
// The records of a group start that did not start, one name a line.
std::string GroupStartFailedMessage(const std::vector<std::string>& names);

}  // namespace zevo
