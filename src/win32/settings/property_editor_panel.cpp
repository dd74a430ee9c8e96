#include "win32/settings/property_editor_panel.h"

#include "core/units.h"
#include "win32/adapters/win32_shell_icon.h"

namespace zevo {

PropertyEditorPanel::PropertyEditorPanel(DialogPanelContext& context, ShellIconCache& icons,
                                         MemoryPort& memory, std::optional<IconSelection> icon,
                                         Links links)
    : context_(context),
      links_(std::move(links)),
      icon_(std::move(icon)),
      view_(kPropertyEditorControls, context.id_base,
            [this](int id, ControlEvent event) { OnEvent(id, event); }),
      model_(PropertyEditorPorts{context.settings.File(), view_, *this, context.prompts, icons,
                                 memory, shortcuts_}) {
  model_.SetCloseHandler(context.close);
}

bool PropertyEditorPanel::Create() {
  if (!view_.Create(context_.dialog, kDialogGreen)) return false;
  view_.AcceptDroppedFiles(property_editor_id::kPathBox);
  view_.SetDropHandler(
      [this](int, const std::vector<std::string>& files) { model_.OnPathDropped(files.front()); });
  return true;
}

void PropertyEditorPanel::SetShown(bool shown) {
  shown_ = shown;
  view_.SetShown(shown);
}

void PropertyEditorPanel::OnOpened() {
  if (!icon_) return;
  // This panel has a dialog of its own size: 5055 x 2835 twips, still centred on the owner.
  RECT now{};
  ::GetWindowRect(context_.dialog, &now);
  const int dpi = static_cast<int>(::GetDpiForWindow(context_.dialog));
  const int width = TwipsToPixels(kPropertyEditorWidthTwips, dpi ? dpi : kDefaultDpi);
  const int height = TwipsToPixels(kPropertyEditorHeightTwips, dpi ? dpi : kDefaultDpi);
  const int left = now.left + ((now.right - now.left) - width) / 2;
  const int top = now.top + ((now.bottom - now.top) - height) / 2;
  ::SetWindowPos(context_.dialog, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  model_.Fill(*icon_);
  // The modal run activates the dialog after this; the name box takes the keys once it shows.
  context_.dialog_timers.Once(kFocusNameBoxKey, 50, [this] {
    view_.Focus(property_editor_id::kNameBox);
    ::SendMessageW(view_.Control(property_editor_id::kNameBox), EM_SETSEL, 0, -1);
  });
}

std::optional<LRESULT> PropertyEditorPanel::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!shown_) return view_.OnParentMessage(message, wparam, lparam);
  // Enter in either box reaches a window run with dialog keys as IDOK.
  if (message == WM_COMMAND && LOWORD(wparam) == IDOK) {
    model_.OnSave();
    return 0;
  }
  if (message == WM_SETCURSOR &&
      reinterpret_cast<HWND>(wparam) == view_.Control(property_editor_id::kPicture)) {
    ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
  }
  return view_.OnParentMessage(message, wparam, lparam);
}

void PropertyEditorPanel::OnEvent(int id, ControlEvent event) {
  DispatchEvent(PropertyEditorEvents(), model_, view_, id, event);
}

void PropertyEditorPanel::ShowEditorPicture(const IconRef& picture) {
  shown_picture_ = picture;
  view_.SetPicture(property_editor_id::kPicture, IconHandleOf(shown_picture_));
}

void PropertyEditorPanel::SetSlotPicture(int slot, const IconRef& picture) {
  if (links_.set_slot_picture) links_.set_slot_picture(slot, picture);
}

void PropertyEditorPanel::SetSlotCaption(int slot, const std::string& caption) {
  if (links_.set_slot_caption) links_.set_slot_caption(slot, caption);
}

void PropertyEditorPanel::LeaveTopmost() {
  if (links_.leave_topmost) links_.leave_topmost();
}

void PropertyEditorPanel::HideDialog() { ::ShowWindow(context_.dialog, SW_HIDE); }

void PropertyEditorPanel::ClearLastHoveredGroupName() { context_.host.ClearLastHoveredGroupName(); }

}  // namespace zevo
