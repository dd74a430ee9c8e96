#include "win32/adapters/win32_shortcut.h"

#include <windows.h>
// The shell headers need windows.h before them.
#include <objbase.h>
#include <shlobj.h>

#include <vector>

#include "core/text.h"
#include "launcher/path_names.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

std::string LinkTarget(const std::wstring& path) {
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void()))) {
    return {};
  }
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) ||
      FAILED(file->Load(path.c_str(), STGM_READ))) {
    return {};
  }
  std::vector<wchar_t> buffer(32768);
  WIN32_FIND_DATAW data{};
  // S_FALSE and an empty buffer for links to things outside the file system.
  if (link->GetPath(buffer.data(), static_cast<int>(buffer.size()), &data, 0) != S_OK) return {};
  return Narrow(buffer.data());
}

std::string InternetShortcutAddress(const std::wstring& path) {
  std::vector<wchar_t> buffer(32768);
  const DWORD length = ::GetPrivateProfileStringW(L"InternetShortcut", L"URL", L"", buffer.data(),
                                                  static_cast<DWORD>(buffer.size()), path.c_str());
  return Narrow(std::wstring_view(buffer.data(), length));
}

}  // namespace

std::string Win32Shortcuts::Target(const std::string& shortcut_path) {
  if (shortcut_path.empty()) return {};
  const std::wstring wide = Wide(shortcut_path);
  const std::string extension = AsciiLower(ExtensionOf(shortcut_path));
  if (extension == "url") return InternetShortcutAddress(wide);
  return LinkTarget(wide);
}

bool Win32Shortcuts::WriteDesktopShortcut(const DesktopShortcut& shortcut) {
  wchar_t desktop[MAX_PATH] = {};
  if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOPDIRECTORY, nullptr, SHGFP_TYPE_CURRENT,
                                desktop))) {
    return false;
  }
  const std::wstring file = std::wstring(desktop) + L"\\" + Wide(shortcut.name) + L".lnk";
  IShellLinkW* link = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
    return false;
  }
  bool saved = false;
  link->SetPath(Wide(shortcut.target).c_str());
  link->SetDescription(Wide(shortcut.description).c_str());
  link->SetWorkingDirectory(Wide(shortcut.working_folder).c_str());
  link->SetIconLocation(Wide(shortcut.icon_location).c_str(), 0);
  IPersistFile* persist = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
    saved = SUCCEEDED(persist->Save(file.c_str(), TRUE));
    persist->Release();
  }
  link->Release();
  return saved;
}

}  // namespace zevo
