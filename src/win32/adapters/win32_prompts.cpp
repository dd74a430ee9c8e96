#include <windows.h>
// The shell headers need windows.h before them.
#include <commdlg.h>
#include <shlobj.h>

#include <cstring>
#include <vector>

#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

UINT IconFlags(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Information:
      return MB_ICONINFORMATION;
    case PromptIcon::Question:
      return MB_ICONQUESTION;
    case PromptIcon::Warning:
      return MB_ICONWARNING;
    case PromptIcon::Error:
      return MB_ICONERROR;
    case PromptIcon::None:
      break;
  }
  return 0;
}

UINT ButtonFlags(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::OkCancel:
      return MB_OKCANCEL;
    case PromptButtons::YesNo:
      return MB_YESNO;
    case PromptButtons::YesNoCancel:
      return MB_YESNOCANCEL;
    case PromptButtons::Ok:
      break;
  }
  return MB_OK;
}

// A dialog template assembled in memory: header, font, then items, each DWORD-aligned.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short cx, short cy, const wchar_t* font, WORD points) {
    Dword(style | DS_SETFONT);
    Dword(0);  // extended style
    count_at_ = words_.size();
    Word(0);  // item count, filled as items are added
    Word(0);
    Word(0);  // x, y
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(0);    // no menu
    Word(0);    // the standard dialog class
    Text(L"");  // the title is set at WM_INITDIALOG
    Word(points);
    Text(font);
  }

  void Item(WORD atom, WORD id, DWORD style, short x, short y, short cx, short cy) {
    if (words_.size() % 2) Word(0);
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(static_cast<WORD>(x));
    Word(static_cast<WORD>(y));
    Word(static_cast<WORD>(cx));
    Word(static_cast<WORD>(cy));
    Word(id);
    Word(0xFFFF);
    Word(atom);
    Text(L"");
    Word(0);  // no creation data
    ++words_[count_at_];
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) {
    Word(LOWORD(d));
    Word(HIWORD(d));
  }
  void Text(const wchar_t* text) {
    for (; *text; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }

  std::vector<WORD> words_;
  std::size_t count_at_ = 0;
};

constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kPromptId = 100;
constexpr WORD kEditId = 101;

struct InputState {
  std::wstring prompt, title, text;
};

INT_PTR CALLBACK InputProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) noexcept {
  switch (message) {
    case WM_INITDIALOG: {
      auto* state = reinterpret_cast<InputState*>(lparam);
      ::SetWindowLongPtrW(dialog, DWLP_USER, lparam);
      ::SetWindowTextW(dialog, state->title.c_str());
      ::SetDlgItemTextW(dialog, kPromptId, state->prompt.c_str());
      ::SetDlgItemTextW(dialog, kEditId, state->text.c_str());
      ::SetDlgItemTextW(dialog, IDOK, L"确定");
      ::SetDlgItemTextW(dialog, IDCANCEL, L"取消");
      const HWND edit = ::GetDlgItem(dialog, kEditId);
      ::SendMessageW(edit, EM_SETSEL, 0, -1);
      ::SetFocus(edit);
      return FALSE;  // the focus was set here
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        auto* state = reinterpret_cast<InputState*>(::GetWindowLongPtrW(dialog, DWLP_USER));
        const HWND edit = ::GetDlgItem(dialog, kEditId);
        std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
        const int length = ::GetWindowTextW(edit, text.data(), static_cast<int>(text.size()));
        text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        state->text = std::move(text);
        ::EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        ::EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

PromptAnswer Win32Prompts::Message(const std::string& text, const std::string& title,
                                   PromptIcon icon, PromptButtons buttons) {
  const std::wstring wide_text = Wide(text);
  const std::wstring wide_title = Wide(title.empty() ? std::string(kProgramTitle) : title);
  const int answer = ::MessageBoxW(Owner(), wide_text.c_str(), wide_title.c_str(),
                                   IconFlags(icon) | ButtonFlags(buttons));
  switch (answer) {
    case IDYES:
      return PromptAnswer::Yes;
    case IDNO:
      return PromptAnswer::No;
    case IDCANCEL:
      return PromptAnswer::Cancel;
    default:
      return PromptAnswer::Ok;
  }
}

std::string Win32Prompts::Input(const std::string& prompt, const std::string& title,
                                const std::string& default_text) {
  // The classic input box: the prompt at the top left, OK and Cancel at the right, the text box
  // across the foot.
  DialogTemplate dialog(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 250, 74,
                        L"宋体", 9);
  dialog.Item(kStaticAtom, kPromptId, SS_LEFT | SS_NOPREFIX, 7, 7, 178, 44);
  dialog.Item(kButtonAtom, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 193, 7, 50, 14);
  dialog.Item(kButtonAtom, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 193, 25, 50, 14);
  dialog.Item(kEditAtom, kEditId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 54, 236, 13);
  InputState state{Wide(prompt), Wide(title.empty() ? std::string(kProgramTitle) : title),
                   Wide(default_text)};
  const INT_PTR result =
      ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), dialog.Get(), Owner(), &InputProc,
                                reinterpret_cast<LPARAM>(&state));
  return result == IDOK ? Narrow(state.text) : std::string();
}

HWND Win32Prompts::Owner() const {
  // While one of the program's windows runs modally over the main window, a prompt belongs to
  // that window: it must come up in front of it and keep it from taking input meanwhile.
  if (owner_ && !::IsWindowEnabled(owner_)) {
    const HWND popup = ::GetLastActivePopup(owner_);
    if (popup && popup != owner_ && ::IsWindowEnabled(popup)) return popup;
  }
  return owner_;
}

std::optional<std::string> Win32Prompts::ChooseFile(const std::string& filter,
                                                    const std::string& title) {
  return ChooseFileFrom(filter, title, {});
}

std::optional<std::string> Win32Prompts::ChooseFileFrom(const std::string& filter,
                                                        const std::string& title,
                                                        const std::string& initial_folder) {
  // "name|pattern|name|pattern" becomes the double-NUL-terminated list the dialog takes.
  std::wstring pairs = Wide(filter);
  for (auto& c : pairs) {
    if (c == L'|') c = L'\0';
  }
  pairs.push_back(L'\0');
  pairs.push_back(L'\0');
  const std::wstring wide_title = Wide(title);
  std::vector<wchar_t> name(4096, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = Owner();
  ofn.lpstrFilter = pairs.c_str();
  ofn.lpstrFile = name.data();
  ofn.nMaxFile = static_cast<DWORD>(name.size());
  ofn.lpstrTitle = wide_title.empty() ? nullptr : wide_title.c_str();
  const std::wstring folder = Wide(initial_folder);
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  if (!::GetOpenFileNameW(&ofn)) return std::nullopt;
  return Narrow(name.data());
}

std::optional<std::string> Win32Prompts::ChooseFolder(const std::string& title) {
  const std::wstring wide_title = Wide(title);
  BROWSEINFOW info{};
  info.hwndOwner = Owner();
  info.lpszTitle = wide_title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS;
  PIDLIST_ABSOLUTE list = ::SHBrowseForFolderW(&info);
  if (!list) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  const bool ok = ::SHGetPathFromIDListW(list, path) != FALSE;
  ::CoTaskMemFree(list);
  if (!ok) return std::nullopt;
  return Narrow(path);
}

}  // namespace zevo
