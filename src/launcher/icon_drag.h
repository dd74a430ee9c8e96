#pragma once
// Moving an icon to another slot of the page with Ctrl held and the left button down. While the
// icon is dragged only the highlight follows the pointer; the record moves at the drop, in one
// write.
#include <optional>
#include <string>

#include "launcher/launcher_model.h"

namespace zevo {

class IconDrag {
 public:
  IconDrag(LauncherModel& grid, Profile& profile) : grid_(grid), profile_(profile) {}

  // Makes a Ctrl press on an icon start this drag; `begin` then starts the window system's
  // drag (the view captures the mouse). Without it a press never starts one.
  void Attach(std::function<void()> begin);

  // The press on a slot with a target: remembers the source. False when there is nothing to drag.
  bool StartIconDrag();
  void DragOverSlot(int slot);
  void DragOverBackground();
  void DropOnSlot(int slot);
  void DropOnBackground();
  // The drag ends without a drop (the mouse was taken away, or Esc): nothing is written, and
  // the frame and the status line no longer show the drag.
  void CancelDrag();

  bool Dragging() const { return source_.has_value(); }
  // The record the drop would land in; 0 before a slot was entered.
  int TargetRecord() const { return target_record_; }

 private:
  struct Source {
    int slot = 0;
    IconRef picture;
    std::string group;
    int record = 0;
  };
  void Forget();

  LauncherModel& grid_;
  Profile& profile_;
  std::optional<Source> source_;
  int target_slot_ = 0;
  int target_record_ = 0;
};

}  // namespace zevo
