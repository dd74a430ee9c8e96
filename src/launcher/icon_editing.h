#pragma once
// The commands of the icon menu that change icons (copy, cut and swap with their second step on
// a destination slot, delete, the web-address mark, the property editor, locate, a shortcut on
// the desktop) and the group menu's rename. They plug into the launcher's menus through
// Attach; the copy, cut or swap that waits for its destination is the grid's PendingEdit, and
// the next press on a slot runs the waiting command's menu action again, which completes it.
#include <optional>
#include <string>

#include "launcher/icon_selection.h"
#include "launcher/launcher_model.h"

namespace zevo {

// What the editing commands need from the rest of the program.
class IconEditingHost {
 public:
  virtual ~IconEditingHost() = default;
  // Shows the icon property editor, filled from the selection, as a modal dialog.
  virtual void OpenPropertyEditor(const IconSelection& selection) = 0;
  // The main window's group buttons, read again a moment later.
  virtual void ScheduleShowGroupButtons() = 0;
};

inline constexpr const char* kShortcutDescription = "桌面图标Lumo1.7";
inline constexpr const char* kWebShortcutIcon = "C:\\WINDOWS\\system32\\url.dll";

class IconEditing {
 public:
  IconEditing(LauncherModel& grid, const LauncherPorts& ports, LauncherHost& host,
              IconEditingHost& editing_host)
      : grid_(grid), ports_(ports), host_(host), editing_host_(editing_host) {}

  // Puts the commands into the program's command table, which the launcher's menus offer.
  void Attach(CommandTable& commands);

  // The menu actions.
  void Copy();
  void Cut();
  void Swap();
  void Delete();
  void SetWebMark();
  void Modify();
  void Locate();
  void SendToDesktop();
  void RenameGroup();

 private:
  struct Source {
    std::string group;
    int record = 0;
    int slot = 0;
    int page = 0;
    IconRef picture;
    IconRecord saved;  // a swap's source as it was at the start
  };
  // Resets the other two-step items; true when `command` starts rather than completes.
  bool StartsNow(LauncherCommand command);
  void StartTwoStep(LauncherCommand command, PendingEdit edit, const char* completion_caption);
  void CompleteCopyOrCut(LauncherCommand command, bool remove_source);
  void CompleteSwap();
  // The caption a slot shows; "" for no slot.
  std::string CaptionOf(int slot) const;
  bool PressedRecordValid() const;

  LauncherModel& grid_;
  LauncherPorts ports_;
  LauncherHost& host_;
  IconEditingHost& editing_host_;
  std::optional<Source> source_;
};

}  // namespace zevo
