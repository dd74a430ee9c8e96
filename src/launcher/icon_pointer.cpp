#include "launcher/icon_pointer.h"

namespace zevo {

bool IconPointer::OnMouse(PointerEvent event, const PointerTarget& under, PointerKeys keys) {
  if (dragging_ && drag_ && (event == PointerEvent::Move || event == PointerEvent::LeftRelease)) {
    OnIconDragMouse(event, under);
    return true;
  }
  // A pressed slot or group button keeps the mouse, wherever the pointer goes, until its release.
  if (capture_ && window_.HoldsMouse()) {
    const PointerTarget cell = *capture_;
    OnCell(cell, event, under, keys);
    return true;
  }
  // The mouse held for the empty area (a drag of the window, say) stays with it.
  if (window_.HoldsMouse()) return false;
  if (under.place == PointerPlace::Background || under.place == PointerPlace::ChildWindow) {
    return false;
  }
  OnCell(under, event, under, keys);
  return true;
}

void IconPointer::OnCell(const PointerTarget& cell, PointerEvent event, const PointerTarget& under,
                         PointerKeys keys) {
  if (event == PointerEvent::Move) window_.RenewPendingCursor();
  const int index = cell.index;
  switch (cell.place) {
    case PointerPlace::GroupButton:
      // Held down, a group button keeps the mouse and comes up where it is released; the click
      // counts when that is over it.
      if (event == PointerEvent::Move) model_.OnGroupButtonMouseMove(index);
      if (event == PointerEvent::LeftPress) {
        window_.ShowGroupButtonPressed(index, true);
        capture_ = cell;
        window_.CaptureMouse();
      }
      if (event == PointerEvent::LeftRelease && capture_ == cell) {
        const bool click = under == cell;
        ReleaseCapturedCell();
        window_.ReleaseMouse();
        if (click) model_.SelectGroupByButton(index);
      }
      if (event == PointerEvent::RightPress) model_.OnGroupButtonRightPress(index);
      break;
    case PointerPlace::Slot:
      if (event == PointerEvent::Move) model_.OnSlotMouseMove(index);
      if (event == PointerEvent::LeftPress) {
        const bool ctrl_only = keys.ctrl && !keys.shift && !keys.alt;
        pressed_slot_ = index;
        capture_ = cell;
        window_.CaptureMouse();
        model_.OnSlotPress(index, PointerButton::Left, ctrl_only);
        // Moving the window took the mouse, or an icon drag started; no click follows.
        if (!window_.HoldsMouse() || dragging_) {
          pressed_slot_ = 0;
          if (!dragging_) capture_.reset();
        }
      }
      if (event == PointerEvent::LeftRelease) {
        // A click is a press and a release over the same slot.
        const bool click = pressed_slot_ == index && under == cell;
        pressed_slot_ = 0;
        if (capture_) {
          ReleaseCapturedCell();
          window_.ReleaseMouse();
        }
        model_.OnSlotRelease(index, PointerButton::Left);
        if (click) model_.LaunchSlot();
      }
      if (event == PointerEvent::RightPress) {
        model_.OnSlotPress(index, PointerButton::Right, false);
      }
      break;
    case PointerPlace::Caption:
      if (event == PointerEvent::LeftPress) model_.OnCaptionPress(index, PointerButton::Left);
      break;
    case PointerPlace::PageTab:
      if (event == PointerEvent::Move) model_.OnTabMouseMove(index);
      if (event == PointerEvent::LeftRelease) model_.OpenPage(index);
      break;
    case PointerPlace::StatusLine:
    case PointerPlace::Background:
    case PointerPlace::ChildWindow:
      break;
  }
}

void IconPointer::ReleaseCapturedCell() {
  if (!capture_) return;
  if (capture_->place == PointerPlace::GroupButton) {
    window_.ShowGroupButtonPressed(capture_->index, false);
  }
  capture_.reset();
}

void IconPointer::BeginIconDrag() {
  // The press gave the window the mouse for the source slot; it keeps it until the drop, so
  // every move and the release come back here wherever the pointer is.
  pressed_slot_ = 0;
  dragging_ = true;
  window_.ShowDragCursor(true);
  window_.TakeKeyFocus();
}

void IconPointer::CancelIconDrag() {
  if (!dragging_) return;
  dragging_ = false;
  capture_.reset();
  if (drag_) drag_->CancelDrag();
  window_.ShowDragCursor(false);
  // Letting the mouse go reports the loss of the mouse back here, when the drag is over.
  window_.ReleaseMouse();
}

void IconPointer::OnMouseTaken() {
  CancelIconDrag();
  ReleaseCapturedCell();
}

bool IconPointer::OnEscape() {
  if (!dragging_) return false;
  CancelIconDrag();
  return true;
}

void IconPointer::OnIconDragMouse(PointerEvent event, const PointerTarget& under) {
  const int slot = under.place == PointerPlace::Slot ? under.index : 0;
  // Outside the window counts as its empty area, as over it; the group list does not.
  const bool background = under.place == PointerPlace::Background;
  if (event == PointerEvent::Move) {
    window_.ShowDragCursor(true);
    if (slot) drag_->DragOverSlot(slot);
    if (background) drag_->DragOverBackground();
    return;
  }
  dragging_ = false;
  capture_.reset();
  window_.ReleaseMouse();
  if (slot) {
    drag_->DragOverSlot(slot);
    drag_->DropOnSlot(slot);
  } else if (background) {
    drag_->DropOnBackground();
  }
  // Over a caption, a tab or a group button the drop has no effect.
}

void IconPointer::TrackDragOver(const PointerTarget& under) {
  if (drag_hover_ == under) return;
  drag_hover_ = under;
  if (under.place == PointerPlace::Slot) model_.OnSlotMouseMove(under.index);
  if (under.place == PointerPlace::Background) model_.OnBackgroundMouseMove();
}

}  // namespace zevo
