#include "win32/adapters/win32_shortcut.h"

#include <windows.h>
// The shell headers need windows.h before them.
#include <objbase.h>
#include <shlobj.h>

#include <cstring>
#include <vector>

#include "core/text.h"
#include "launcher/path_names.h"
#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

ComPtr<IShellLinkW> LoadLink(const std::wstring& path) {
  ComPtr<IShellLinkW> link;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void()))) {
    return {};
  }
  const ComPtr<IPersistFile> file = link.As<IPersistFile>();
  if (!file || FAILED(file->Load(path.c_str(), STGM_READ))) return {};
  return link;
}

std::string LinkTarget(IShellLinkW& link) {
  std::vector<wchar_t> buffer(32768);
  WIN32_FIND_DATAW data{};
  // S_FALSE and an empty buffer for links to things outside the file system.
  if (link.GetPath(buffer.data(), static_cast<int>(buffer.size()), &data, 0) != S_OK) return {};
  return Narrow(buffer.data());
}

// The show command of a link as the shell applies it: the shell's shortcut dialog offers normal,
// minimised (stored as "minimised without activation") and maximised. It is read from the file's
// header, a fixed layout of 76 bytes with the show command at byte 60, rather than asked of the
// link object: Wine's does not load it back.
ShowMode LinkShow(const std::wstring& path) {
  constexpr DWORD kHeaderSize = 0x4C;
  constexpr std::size_t kShowCommandAt = 0x3C;
  const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ShowMode::Normal;
  unsigned char header[kHeaderSize] = {};
  DWORD read = 0;
  const BOOL got = ::ReadFile(file, header, kHeaderSize, &read, nullptr);
  ::CloseHandle(file);
  DWORD size = 0;
  DWORD show = 0;
  std::memcpy(&size, header, sizeof size);
  std::memcpy(&show, header + kShowCommandAt, sizeof show);
  if (!got || read != kHeaderSize || size != kHeaderSize) return ShowMode::Normal;
  switch (show) {
    case SW_SHOWMAXIMIZED:
      return ShowMode::Maximised;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
      return ShowMode::Minimised;
    default:
      return ShowMode::Normal;
  }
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
  const ComPtr<IShellLinkW> link = LoadLink(wide);
  return link ? LinkTarget(*link.get()) : std::string();
}

ShortcutLink Win32Shortcuts::Link(const std::string& shortcut_path) {
  if (shortcut_path.empty()) return {};
  const std::wstring wide = Wide(shortcut_path);
  const ComPtr<IShellLinkW> link = LoadLink(wide);
  if (!link) return {};
  ShortcutLink read;
  read.target = LinkTarget(*link.get());
  std::vector<wchar_t> buffer(32768);
  if (link->GetArguments(buffer.data(), static_cast<int>(buffer.size())) == S_OK) {
    read.arguments = Narrow(buffer.data());
  }
  buffer.assign(buffer.size(), L'\0');
  if (link->GetWorkingDirectory(buffer.data(), static_cast<int>(buffer.size())) == S_OK) {
    read.working_folder = Narrow(buffer.data());
  }
  read.show = LinkShow(wide);
  return read;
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
