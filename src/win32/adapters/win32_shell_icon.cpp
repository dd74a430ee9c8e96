#include "win32/adapters/win32_shell_icon.h"

#include <windows.h>
// The shell headers need windows.h before them.
#include <commctrl.h>
#include <commoncontrols.h>
#include <mmsystem.h>
#include <shellapi.h>
#include <shlobj.h>

#include <memory>

#include "win32/toolkit/com_ptr.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// mingw-w64's uuid library lacks this one.
constexpr IID kImageListIid = {
    0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};

}  // namespace

bool Win32ShellIcon::OnNetwork(const std::string& path) {
  if (IsNetworkPath(path)) return true;
  // A drive letter mapped to a share: asking the drive's type is local and quick.
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (path.size() < 2 || !letter(path[0]) || path[1] != ':') return false;
  const wchar_t root[] = {static_cast<wchar_t>(path[0]), L':', L'\\', 0};
  return ::GetDriveTypeW(root) == DRIVE_REMOTE;
}

FileStamp Win32ShellIcon::Stamp(const std::string& path) {
  if (path.empty()) return {};
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!::GetFileAttributesExW(Wide(path).c_str(), GetFileExInfoStandard, &data)) return {};
  FileStamp stamp;
  stamp.exists = true;
  stamp.is_folder = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  stamp.modified = (static_cast<std::int64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                   data.ftLastWriteTime.dwLowDateTime;
  return stamp;
}

IconRef Win32ShellIcon::Load(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::wstring wide = Wide(path);
  const int wanted = pixel_size_;
  const int size = wanted > 0 ? wanted : 32;
  // Take the icon from the system image list whose size is nearest above the slot, so the grid
  // scales down (sharp) rather than up (blurred) on screens above 96 DPI.
  SHFILEINFOW info{};
  if (::SHGetFileInfoW(wide.c_str(), 0, &info, sizeof info, SHGFI_SYSICONINDEX) != 0) {
    // The jumbo list pads small icons into a corner of a 256-pixel canvas, so 48 is the ceiling.
    const int list_kind = size <= 32 ? SHIL_LARGE : SHIL_EXTRALARGE;
    ComPtr<IImageList> list;
    if (SUCCEEDED(::SHGetImageList(list_kind, kImageListIid, list.put_void())) && list) {
      HICON icon = nullptr;
      int cx = 0, cy = 0;
      list->GetIconSize(&cx, &cy);
      const HRESULT got = list->GetIcon(info.iIcon, ILD_TRANSPARENT, &icon);
      if (SUCCEEDED(got) && icon) return std::make_shared<Win32Icon>(icon, cx > 0 ? cx : size);
    }
  }
  SHFILEINFOW large{};
  if (::SHGetFileInfoW(wide.c_str(), 0, &large, sizeof large, SHGFI_ICON | SHGFI_LARGEICON) != 0 &&
      large.hIcon) {
    return std::make_shared<Win32Icon>(large.hIcon, ::GetSystemMetrics(SM_CXICON));
  }
  return nullptr;
}

std::optional<ListedEntry> Win32FileListing::Find(const std::string& path) {
  if (path.empty() || path.find_first_of("*?") != std::string::npos) return std::nullopt;
  WIN32_FIND_DATAW data{};
  HANDLE found = ::FindFirstFileW(Wide(path).c_str(), &data);
  if (found == INVALID_HANDLE_VALUE) return std::nullopt;
  ::FindClose(found);
  return ListedEntry{Narrow(data.cFileName),
                     (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0};
}

void Win32Sound::PlayAsync(const std::string& wave_path) {
  // A relative name means the current folder only: PlaySound would otherwise go searching the
  // system folders and the path for a file of that name.
  wchar_t full[MAX_PATH * 2]{};
  const std::wstring wide = Wide(wave_path);
  const DWORD length = ::GetFullPathNameW(wide.c_str(), MAX_PATH * 2, full, nullptr);
  if (length == 0 || length >= MAX_PATH * 2) return;
  if (::GetFileAttributesW(full) == INVALID_FILE_ATTRIBUTES) return;
  ::PlaySoundW(full, nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}

}  // namespace zevo
