#include "win32/hotkeys/hotkey_editor_panel.h"

#include "win32/actions/process_picker.h"
#include "win32/toolkit/control_hooks.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

using namespace hotkey_editor;

// The editor opens inside a dialog the frame has already loaded, shown on this panel and is
// about to run modally: what is left of the opening is the prefill.
class OpeningInShownDialog : public HotkeyEditorOpening {
 public:
  OpeningInShownDialog(HotkeyEditor& editor, std::function<void()> out_of_topmost)
      : editor_(editor), out_of_topmost_(std::move(out_of_topmost)) {}
  void MoveMainWindowOutOfTopmost() override { out_of_topmost_(); }
  HotkeyEditor& ShowHotkeyPanel() override { return editor_; }
  void ShowModal() override {}

 private:
  HotkeyEditor& editor_;
  std::function<void()> out_of_topmost_;
};

}  // namespace

HotkeyEditorPanel::HotkeyEditorPanel(DialogPanelContext& context,
                                     const HotkeyEditorPanelPorts& ports,
                                     std::optional<HotkeyEditorIcon> prefill)
    : context_(context),
      ports_(ports),
      prefill_(std::move(prefill)),
      controls_(kControls, context.id_base,
                [this](int id, ControlEvent event) { OnEvent(id, event); }) {}

HotkeyEditorPanel::~HotkeyEditorPanel() = default;

bool HotkeyEditorPanel::Create() {
  if (!controls_.Create(context_.dialog, kPanelGreen)) return false;
  HotkeyEditorHost& host = *this;
  model_ = std::make_unique<HotkeyEditor>(
      ports_.profile, ports_.registration,
      HotkeyEditorPorts{context_.prompts, ports_.listing, ports_.processes, ports_.environment},
      controls_, context_.dialog_timers, host);
  const bool keys = CaptureKeys(controls_.Control(kKeyBox), [this](const KeyMessage& key) {
    if (!model_) return;
    if (key.down) {
      model_->OnKeyDown(key.code, key.mask);
    } else {
      model_->OnKeyUp(key.code, key.mask);
    }
  });
  const ControlSpec* functions = FindControl(kControls, kFunctionList);
  const bool placeholder = ShowWhileNothingChosen(controls_.Control(kFunctionList),
                                                  Wide(functions ? functions->caption : ""));
  return keys && placeholder;
}

void HotkeyEditorPanel::SetShown(bool shown) { controls_.SetShown(shown); }

void HotkeyEditorPanel::OnOpened() {
  if (!model_ || !prefill_) return;
  OpeningInShownDialog opening(*model_, [this] { MoveMainWindowOutOfTopmost(); });
  OpenHotkeyEditor(opening, ports_.profile, prefill_->group, prefill_->record);
}

void HotkeyEditorPanel::Layout(UINT dpi) { controls_.Layout(dpi); }

std::optional<LRESULT> HotkeyEditorPanel::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CTLCOLORSTATIC) {
    // A read-only or disabled box asks as a label does; it keeps the look of a box, not the
    // panel's green.
    const HWND box = reinterpret_cast<HWND>(lparam);
    if (box == controls_.Control(kKeyBox) || box == controls_.Control(kPathBox)) {
      const int colour = ::IsWindowEnabled(box) ? COLOR_WINDOW : COLOR_BTNFACE;
      const HDC dc = reinterpret_cast<HDC>(wparam);
      ::SetBkColor(dc, ::GetSysColor(colour));
      ::SetTextColor(dc, ::GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(colour));
    }
  }
  return controls_.OnParentMessage(message, wparam, lparam);
}

void HotkeyEditorPanel::OnEvent(int id, ControlEvent event) {
  if (model_) DispatchEvent(HotkeyEditorEvents(), *model_, controls_, id, event);
}

void HotkeyEditorPanel::MoveMainWindowOutOfTopmost() {
  ports_.windows.SetZOrder(ports_.main_window, ZOrder::NotTopmost);
}

std::optional<std::string> HotkeyEditorPanel::PickProcess(const std::vector<ProcessEntry>& table) {
  return zevo::PickProcess(context_.dialog, ports_.icon, table, ports_.registry);
}

void HotkeyEditorPanel::HideDialog() {
  if (::IsWindow(context_.dialog)) ::ShowWindow(context_.dialog, SW_HIDE);
}

void HotkeyEditorPanel::CloseDialog() {
  if (context_.close) context_.close();
}

}  // namespace zevo
