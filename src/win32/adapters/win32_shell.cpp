#include <windows.h>
// The shell headers need windows.h before them.
#include <exdisp.h>
#include <servprov.h>
#include <shellapi.h>
#include <shldisp.h>
#include <shlguid.h>
#include <shlobj.h>

#include <optional>
#include <vector>

#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/system_library.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// The system's own words for an error, in the language of the system.
std::string SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (!length || !text) return {};
  std::wstring message(text, length);
  ::LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  return Narrow(message);
}

std::wstring Expanded(const std::wstring& text) {
  const DWORD size = ::ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
  if (!size) return text;
  std::wstring out(size, L'\0');
  out.resize(::ExpandEnvironmentStringsW(text.c_str(), out.data(), size));
  if (!out.empty() && out.back() == L'\0') out.pop_back();
  return out;
}

// Whether the token of `process` is elevated; nothing when it cannot be asked.
std::optional<bool> Elevated(HANDLE process) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(process, TOKEN_QUERY, &token)) return std::nullopt;
  TOKEN_ELEVATION elevation{};
  DWORD size = 0;
  const BOOL answered =
      ::GetTokenInformation(token, TokenElevation, &elevation, sizeof elevation, &size);
  ::CloseHandle(token);
  if (!answered) return std::nullopt;
  return elevation.TokenIsElevated != 0;
}

// The process of the desktop's shell (the one that draws the desktop); null when there is none.
HANDLE OpenDesktopShellProcess() {
  const HWND desktop = ::GetShellWindow();
  DWORD pid = 0;
  if (!desktop || !::GetWindowThreadProcessId(desktop, &pid) || !pid) return nullptr;
  return ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
}

// The strings of a shell automation call. oleaut32.dll is looked up on first use: imported, it
// would be loaded at every start for a start path most users never take.
struct AutomationStrings {
  decltype(&::SysAllocString) alloc = nullptr;
  decltype(&::SysFreeString) free = nullptr;
};

const AutomationStrings* Strings() {
  static const AutomationStrings strings = [] {
    const HMODULE oleaut = LoadSystemLibrary(L"oleaut32.dll");
    return AutomationStrings{LookupFunction<decltype(&::SysAllocString)>(oleaut, "SysAllocString"),
                             LookupFunction<decltype(&::SysFreeString)>(oleaut, "SysFreeString")};
  }();
  return strings.alloc && strings.free ? &strings : nullptr;
}

// A VARIANT holding a string, freed when it goes.
class StringVariant {
 public:
  StringVariant(const AutomationStrings& strings, const std::wstring& text) : strings_(strings) {
    value.vt = VT_BSTR;
    value.bstrVal = strings.alloc(text.c_str());
  }
  ~StringVariant() { strings_.free(value.bstrVal); }
  StringVariant(const StringVariant&) = delete;
  StringVariant& operator=(const StringVariant&) = delete;
  VARIANT value{};

 private:
  const AutomationStrings& strings_;
};

// The desktop's shell starts the request itself, through its automation object (the desktop
// folder view's Application): the program then runs as a child of the shell, at the shell's
// level. Unavailable wherever the chain to that object breaks (no shell window registered, a
// replacement shell without the view).
ShellStart StartThroughDesktopShell(const ShellOpenRequest& request, const std::wstring& folder) {
  const ShellStart unavailable{StartOutcome::Unavailable, {}};
  const AutomationStrings* strings = Strings();
  if (!strings) return unavailable;
  ComPtr<IShellWindows> windows;
  if (FAILED(::CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_LOCAL_SERVER, IID_IShellWindows,
                                windows.put_void()))) {
    return unavailable;
  }
  // Zeroed, a VARIANT is empty (VT_EMPTY).
  VARIANT desktop_location{};
  desktop_location.vt = VT_I4;
  desktop_location.lVal = CSIDL_DESKTOP;
  VARIANT no_root{};
  long hwnd = 0;
  ComPtr<IDispatch> found;
  if (windows->FindWindowSW(&desktop_location, &no_root, SWC_DESKTOP, &hwnd, SWFO_NEEDDISPATCH,
                            found.put()) != S_OK ||
      !found) {
    return unavailable;
  }
  const ComPtr<IServiceProvider> services = found.As<IServiceProvider>();
  ComPtr<IShellBrowser> browser;
  ComPtr<IShellView> view;
  ComPtr<IDispatch> background;
  if (!services ||
      FAILED(services->QueryService(SID_STopLevelBrowser, IID_IShellBrowser, browser.put_void())) ||
      FAILED(browser->QueryActiveShellView(view.put())) ||
      FAILED(view->GetItemObject(SVGIO_BACKGROUND, IID_IDispatch, background.put_void()))) {
    return unavailable;
  }
  const ComPtr<IShellFolderViewDual> folder_view = background.As<IShellFolderViewDual>();
  ComPtr<IDispatch> application;
  if (!folder_view || FAILED(folder_view->get_Application(application.put()))) return unavailable;
  const ComPtr<IShellDispatch2> shell = application.As<IShellDispatch2>();
  if (!shell) return unavailable;

  StringVariant parameters(*strings, Wide(request.parameters));
  StringVariant directory(*strings, folder);
  StringVariant verb(*strings, Wide(request.verb));
  VARIANT show{};
  show.vt = VT_I4;
  show.lVal = static_cast<LONG>(request.show);
  BSTR file = strings->alloc(Wide(request.file).c_str());
  const HRESULT started =
      shell->ShellExecute(file, parameters.value, directory.value, verb.value, show);
  strings->free(file);
  // The shell reports a start that fails in its own message; only the hand-over is known here.
  if (FAILED(started)) return {StartOutcome::Failed, SystemMessage(HRESULT_CODE(started))};
  return {};
}

}  // namespace

ShellStart Win32Shell::Open(const ShellOpenRequest& request) {
  // A start folder that is not there would start the program in another folder on some systems
  // and fail on others; it fails everywhere, with the system's reason.
  std::wstring directory = Expanded(Wide(request.directory));
  if (!directory.empty()) {
    const DWORD attributes = ::GetFileAttributesW(directory.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
      return {StartOutcome::Failed, SystemMessage(ERROR_DIRECTORY)};
    }
  }
  if (request.through_desktop_shell) return StartThroughDesktopShell(request, directory);

  const std::wstring verb = Wide(request.verb);
  const std::wstring file = Wide(request.file);
  const std::wstring parameters = Wide(request.parameters);
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // No message of the shell's own, as ShellExecute shows none; the start is complete when the
  // call returns, so a program that ends right after a launch does not cut it short.
  info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
  info.hwnd = ToHwnd(request.owner);
  info.lpVerb = verb.empty() ? nullptr : verb.c_str();
  info.lpFile = file.c_str();
  info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
  info.lpDirectory = directory.empty() ? nullptr : directory.c_str();
  info.nShow = static_cast<int>(request.show);
  if (::ShellExecuteExW(&info)) return {};
  const DWORD error = ::GetLastError();
  if (error == ERROR_CANCELLED) return {StartOutcome::Cancelled, {}};
  return {StartOutcome::Failed, SystemMessage(error)};
}

bool Win32Shell::RunCommand(const std::string& command_line, ShowMode show) {
  std::wstring command = Wide(command_line);
  std::vector<wchar_t> buffer(command.begin(), command.end());
  buffer.push_back(L'\0');  // CreateProcessW may write into the command line
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
    return false;
  }
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
  return true;
}

bool Win32Shell::ElevatedAboveDesktop() {
  if (Elevated(::GetCurrentProcess()) != true) return false;
  const HANDLE shell = OpenDesktopShellProcess();
  // Without a desktop shell there is nothing to hand a start to.
  if (!shell) return false;
  const std::optional<bool> shell_elevated = Elevated(shell);
  ::CloseHandle(shell);
  // A shell whose token cannot be read is taken for the ordinary one, which an elevated program
  // may not look into on some systems.
  return shell_elevated != true;
}

}  // namespace zevo
