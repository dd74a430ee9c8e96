#pragma once
// Adding icons to the group shown: a path dropped, chosen in the file dialog or named by a
// shortcut, and web-address text dropped on the window. Where an added path goes follows the
// grid's DropMode: into the slot under the mouse (asking before it replaces an icon) or into
// the group's first free record.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/icon_store.h"

namespace zevo {

class LauncherModel;
struct LauncherPorts;
class LauncherHost;

class LauncherAdding {
 public:
  LauncherAdding(const LauncherPorts& ports, LauncherModel& grid, LauncherHost& host)
      : ports_(ports), grid_(grid), host_(host) {}

  void AddPath(const std::string& path);
  void AddWebAddressText(const std::string& text);
  void AddByDialog();
  void OnDropHookFile(const std::string& path);
  void OnFilesDropped(const std::vector<std::string>& paths);
  void OnTextDropped(const std::string& text);
  // Whether dropped paths are still being worked off (the mouse then does not redirect them).
  bool DropQueueEmpty() const { return drop_queue_.empty(); }

 private:
  struct Added {
    int record = 0;
    int slot = 0;  // 0: shown in no slot
    int page = 0;
  };
  void AddPathAt(const std::string& path, int depth);
  void AddToFreeSlot(const std::string& path);
  void AddToHoveredSlot(const std::string& path);
  std::string NameFor(const std::string& path);
  int FirstBlankSlot() const;
  void TellGroupFull();
  // A value the settings file would give back cut is refused with a message before anything of
  // the icon is shown or written; `what` names it in the message.
  bool RefuseTooLong(const std::string& value, std::string_view what);
  bool RefuseTooLongIcon(const std::string& path, const std::string& name);
  // Record n's launch properties become the shortcut's (none for anything else added).
  void WriteLaunchProperties(const std::string& group, int n);

  const LauncherPorts& ports_;
  LauncherModel& grid_;
  LauncherHost& host_;
  std::string shortcut_name_;
  // The launch properties of the shortcut being added (arguments, start folder, window state).
  IconRecord shortcut_launch_;
  std::vector<std::string> drop_queue_;
  std::optional<Added> last_added_;
};

}  // namespace zevo
