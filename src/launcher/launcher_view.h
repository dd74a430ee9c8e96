#pragma once
// What the launcher model asks of the main window: the view that shows its state and the host
// window operations that belong to other parts of the program (tray, closing, z-order rules).
#include <optional>
#include <string>
#include <vector>

#include "launcher/launcher_layout.h"
#include "ports/shell_icon_port.h"
#include "ports/types.h"
#include "shell/commands.h"

namespace zevo {

// The launcher's menus offer the program's commands (shell/commands.h).
using LauncherCommand = Command;

// What the strip in the status line's place shows while the user types to find an icon.
struct SearchStrip {
  std::string query;
  std::string result;  // "找到 N 个" or "没有找到"; what a screen reader is told
  std::string group;   // the group of the match under the pointer, or else of the one picked
  bool operator==(const SearchStrip&) const = default;
};

class LauncherView {
 public:
  virtual ~LauncherView() = default;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetGroupButton(int k, const std::string& caption, bool visible) = 0;
  virtual void SetGroupList(const std::vector<std::string>& items, bool visible) = 0;
  virtual void SelectGroupListItem(int index) = 0;  // shows the selection only
  virtual void SetSlotPicture(int slot, const IconRef& picture) = 0;
  virtual void SetSlotCaption(int slot, const std::string& caption) = 0;
  virtual void SetSlotPressed(int slot, bool pressed) = 0;  // single-line border
  virtual void SetTabVisible(int k, bool visible) = 0;
  virtual void SetTabBorder(int k, bool border) = 0;
  virtual void SetStatusBorder(bool border) = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual void SetStatusVisible(bool visible) = 0;
  virtual void SetFrame(const HoverFrameLines& lines, bool visible) = 0;
  // The control moves to a place in twips (proportional scaling).
  virtual void PlaceControl(LauncherControl control, int index, const TwipsRect& place) = 0;
  virtual void SetIconsNaturalSize(bool natural) = 0;
  virtual void SetPendingCursor(bool pending) = 0;
  // The four-arrow pointer, shown while the user drags the window by its empty area.
  virtual void SetMoveCursor() = 0;
  virtual void ShowIconMenu() = 0;
  // The icon menu opened from the keyboard, at the slot rather than at the pointer.
  virtual void ShowIconMenuAt(int slot) = 0;
  virtual void ShowGroupMenu() = 0;
  // The search strip over the status line while a search runs; nullopt gives the status line
  // back. Each call with a strip is a new result, to be told to a screen reader.
  virtual void SetSearchStrip(const std::optional<SearchStrip>& strip) = 0;
};

// Operations on the main window that other parts of the program own.
class LauncherHost {
 public:
  virtual ~LauncherHost() = default;
  virtual WindowId MainWindow() = 0;
  virtual void Minimise() = 0;
  virtual void HideToTray() = 0;
  // Saves the geometry and ends the program; does not return in the real program.
  virtual void CloseMainWindow() = 0;
  virtual void ApplyTopmost() = 0;
  virtual WindowPlacement PlacementTwips() = 0;
  virtual void MoveTwips(const WindowPlacement& placement) = 0;
  virtual int ScreenWidthTwips() = 0;
  virtual int TwipsPerPixel() = 0;
};

}  // namespace zevo
