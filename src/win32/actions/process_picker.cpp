#include "win32/actions/process_picker.h"

#include "core/units.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/wide.h"
#include "win32/toolkit/window_base.h"

namespace zevo {
namespace {

constexpr wchar_t kClass[] = L"ZevoProcessPicker";
constexpr int kListId = 1;

class PickerWindow : public WindowBase {
 public:
  bool Create(HWND owner, HICON icon, const std::vector<ProcessEntry>& table) {
    WNDCLASSEXW wc{};
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    if (!RegisterWindowClass(wc)) return false;
    model_.Fill(table);
    WindowSpec spec;
    spec.class_name = kClass;
    spec.ex_style = WS_EX_DLGMODALFRAME;
    spec.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    spec.owner = owner;
    spec.title = L"选择进程";
    spec.width_twips = 3525;
    spec.height_twips = 3105;
    spec.place = WindowSpec::Place::CentreOnScreen;
    if (!CreateFromSpec(spec)) return false;
    if (icon) ::SendMessageW(Hwnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    RECT client{};
    ::GetClientRect(Hwnd(), &client);
    list_ = ::CreateWindowExW(
        WS_EX_CLIENTEDGE, L"LISTBOX", L"",
        WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, 0, 0, client.right,
        client.bottom, Hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)), wc.hInstance,
        nullptr);
    ::SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)),
                   TRUE);
    for (const std::string& name : model_.Names()) {
      ::SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
    }
    return true;
  }

  const std::optional<std::string>& chosen() const { return chosen_; }
  void Finish() { EndModal(0); }

 private:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) noexcept override {
    switch (message) {
      case WM_COMMAND:
        if (LOWORD(wparam) == kListId && HIWORD(wparam) == LBN_DBLCLK) {
          const auto index = static_cast<int>(::SendMessageW(list_, LB_GETCURSEL, 0, 0));
          chosen_ = model_.Choose(index);
          if (chosen_) Finish();
        }
        return 0;
      case WM_CLOSE:
        Finish();
        return 0;
      default:
        return WindowBase::HandleMessage(message, wparam, lparam);
    }
  }

  ProcessPickerModel model_;
  HWND list_ = nullptr;
  std::optional<std::string> chosen_;
};

PickerWindow* g_open = nullptr;

}  // namespace

std::optional<std::string> PickProcess(HWND owner, HICON icon,
                                       const std::vector<ProcessEntry>& table,
                                       ProgramWindows* registry) {
  if (g_open) return std::nullopt;  // one picker at a time
  PickerWindow picker;
  if (!picker.Create(owner, icon, table)) return std::nullopt;
  g_open = &picker;
  if (registry) registry->Opened(ProgramWindow::ProcessPicker, [&picker] { picker.Finish(); });
  picker.RunModal();
  if (registry) registry->Closed(ProgramWindow::ProcessPicker);
  g_open = nullptr;
  return picker.chosen();
}

void CloseProcessPicker() {
  if (g_open) g_open->Finish();
}

HWND OpenProcessPicker() { return g_open ? g_open->Hwnd() : nullptr; }

}  // namespace zevo
