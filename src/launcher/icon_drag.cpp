#include "launcher/icon_drag.h"

namespace zevo {
namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= kSlotsPerPage; }

}  // namespace

void IconDrag::Attach(std::function<void()> begin) {
  grid_.SetIconDragHandler([this, begin = std::move(begin)] {
    if (StartIconDrag() && begin) begin();
  });
}

bool IconDrag::StartIconDrag() {
  const int slot = grid_.HoverSlot();
  if (!ValidSlot(slot) || grid_.HoverPath().empty() || grid_.CurrentGroup().empty()) return false;
  source_ = Source{slot, grid_.SlotPicture(slot), grid_.CurrentGroup(), grid_.HoverRecord()};
  target_slot_ = 0;
  target_record_ = 0;
  return true;
}

void IconDrag::DragOverSlot(int slot) {
  if (!ValidSlot(slot)) return;
  // Called for every pointer move: the frame already around the slot means nothing changed.
  const TwipsRect place = grid_.Places().Of(LauncherControl::Slot, slot);
  if (grid_.FrameVisible() && grid_.Frame() == FrameAround(place, grid_.Frame())) return;
  grid_.ShowBorder(LauncherControl::Slot, slot);
  target_slot_ = slot;
  target_record_ = RecordNumber(slot, grid_.CurrentPage());
}

void IconDrag::DragOverBackground() {
  if (grid_.FrameVisible()) grid_.HideBorder();
}

void IconDrag::DropOnSlot(int slot) {
  if (!source_ || !ValidSlot(slot)) return;
  const Source source = *source_;
  source_.reset();
  if (slot == source.slot) return;
  const int destination =
      target_record_ != 0 ? target_record_ : RecordNumber(slot, grid_.CurrentPage());
  target_slot_ = 0;
  target_record_ = 0;
  grid_.SetSlot(slot, source.picture, grid_.SlotCaption(source.slot));
  grid_.HideBorder();
  {
    IconStore& store = grid_.Store();
    BatchScope batch(profile_);
    store.TransferRecord(source.group, source.record, grid_.CurrentGroup(), destination,
                         /*remove_source=*/true);
    // A drop on an occupied slot overwrites that icon; the stored count must follow, or the
    // page tabs would go on counting an icon that is gone.
    store.RecountGroup(grid_.CurrentGroup());
  }
  grid_.ClearSlot(source.slot);
}

void IconDrag::Forget() {
  source_.reset();
  target_slot_ = 0;
  target_record_ = 0;
}

void IconDrag::DropOnBackground() { Forget(); }

void IconDrag::CancelDrag() {
  if (!source_) return;
  Forget();
  if (grid_.FrameVisible()) grid_.HideBorder();
  grid_.ClearHoverPath();
}

}  // namespace zevo
