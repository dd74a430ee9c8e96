#pragma once
// The mouse over the launcher's cells (group buttons, slots, captions, page tabs, the status
// line), which the main window draws itself: which cell a press, a move or a release goes to,
// when the window holds the mouse for a pressed slot or group button, when a press and a release
// make a click, the Ctrl-drag of an icon from its press to its drop or its cancel, and the hover
// while the shell drags files over the window. The window says what lies under the pointer and
// does what these rules ask of it (PointerWindow); the model does the rest.
#include "launcher/icon_drag.h"
#include "launcher/launcher_model.h"

namespace zevo {

// What lies under the pointer. Outside the window counts as its empty area.
enum class PointerPlace {
  Background,
  GroupButton,
  Slot,
  Caption,
  PageTab,
  StatusLine,
  ChildWindow
};
struct PointerTarget {
  PointerPlace place = PointerPlace::Background;
  int index = 0;  // from 1 for group buttons, slots, captions and page tabs
  bool operator==(const PointerTarget&) const = default;
};

// A double click is two presses here, as it is to a window without double clicks.
enum class PointerEvent { Move, LeftPress, LeftRelease, RightPress, RightRelease };

// The modifier keys held at a press.
struct PointerKeys {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// What the rules ask of the window that draws the cells.
class PointerWindow {
 public:
  virtual ~PointerWindow() = default;
  // The window takes the mouse: every move and the release come to it wherever the pointer is.
  virtual void CaptureMouse() = 0;
  // Lets the mouse go, when the window holds it.
  virtual void ReleaseMouse() = 0;
  virtual bool HoldsMouse() = 0;
  virtual void ShowGroupButtonPressed(int k, bool pressed) = 0;
  // The four-arrow pointer while an icon is dragged; the arrow when the drag is cancelled.
  virtual void ShowDragCursor(bool dragging) = 0;
  // The pointer moved over a cell: the cursor of a pending edit, when it is shown, again (the
  // window's own would replace it at every move).
  virtual void RenewPendingCursor() = 0;
  // The keys go to the window itself, so that Esc ends a drag; not to a child control.
  virtual void TakeKeyFocus() = 0;
};

class IconPointer {
 public:
  IconPointer(LauncherModel& model, PointerWindow& window) : model_(model), window_(window) {}

  // The Ctrl-drag a press starts (IconDrag::Attach calls BeginIconDrag); null for none.
  void SetIconDrag(IconDrag* drag) { drag_ = drag; }

  // A mouse event with the pointer over `under`; `keys` matter for a left press. False when the
  // event is not the cells' to handle: over the empty area, or while the window holds the mouse
  // for something else (a drag of the window, say).
  bool OnMouse(PointerEvent event, const PointerTarget& under, PointerKeys keys = {});

  // The icon drag has started at the press; from now on the moves track the destination and
  // the release drops. No click follows.
  void BeginIconDrag();
  // The drag ends without a drop and the mouse is let go; nothing is written.
  void CancelIconDrag();
  // Another window took the mouse (a message box, a click elsewhere): a drag without its mouse
  // would turn the next ordinary click into a drop, and a held group button comes up.
  void OnMouseTaken();
  // Esc; true when it ended an icon drag.
  bool OnEscape();
  // From a Ctrl press on an icon until its drop or until the drag is cancelled.
  bool IconDragging() const { return dragging_; }

  // The shell drags files over the window: the hover rules of the mouse apply each time the
  // pointer comes over something else.
  void TrackDragOver(const PointerTarget& under);
  // A new shell drag: the next point counts as new.
  void ResetDragTracking() { drag_hover_.reset(); }

 private:
  void OnCell(const PointerTarget& cell, PointerEvent event, const PointerTarget& under,
              PointerKeys keys);
  void OnIconDragMouse(PointerEvent event, const PointerTarget& under);
  // The cell holding the mouse lets it go: a group button comes up again.
  void ReleaseCapturedCell();

  LauncherModel& model_;
  PointerWindow& window_;
  IconDrag* drag_ = nullptr;
  // The slot pressed for a click, until its release.
  int pressed_slot_ = 0;
  // The slot or group button that holds the mouse, from its press to its release.
  std::optional<PointerTarget> capture_;
  bool dragging_ = false;
  std::optional<PointerTarget> drag_hover_;
};

}  // namespace zevo
