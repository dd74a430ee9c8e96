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
  // A drive letter mapped to a share. Asking a drive's type is local but not free (under Wine a
  // fraction of a millisecond, asked for every file of a page), and drives are seldom mapped
  // anew: the answer is kept for a few seconds per letter.
  char letter = path.empty() ? 0 : path[0];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (path.size() < 2 || letter < 'A' || letter > 'Z' || path[1] != ':') return false;
  constexpr ULONGLONG kKeptMs = 5000;
  std::atomic<std::uint64_t>& kept = drive_kinds_[letter - 'A'];
  const ULONGLONG now = ::GetTickCount64();
  // The time of the answer, shifted left once, with the answer in the lowest bit.
  const std::uint64_t answer = kept.load(std::memory_order_relaxed);
  if (answer != 0 && now - (answer >> 1) < kKeptMs) return (answer & 1) != 0;
  const wchar_t root[] = {static_cast<wchar_t>(letter), L':', L'\\', 0};
  const bool remote = ::GetDriveTypeW(root) == DRIVE_REMOTE;
  kept.store((static_cast<std::uint64_t>(now) << 1) | (remote ? 1 : 0), std::memory_order_relaxed);
  return remote;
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

namespace {

// Programs, libraries and icon files carry their icon inside: the shell shows the first icon of
// the file, and reading it straight from the file spares the walk through the shell's namespace
// and the filling of every system image list, which under Wine cost most of an icon's time.
bool CarriesItsIcon(const std::wstring& path) {
  const std::size_t dot = path.find_last_of(L'.');
  if (dot == std::wstring::npos || path.find_first_of(L"\\/", dot) != std::wstring::npos) {
    return false;
  }
  const wchar_t* extension = path.c_str() + dot;
  return ::lstrcmpiW(extension, L".exe") == 0 || ::lstrcmpiW(extension, L".dll") == 0 ||
         ::lstrcmpiW(extension, L".ico") == 0;
}

}  // namespace

IconRef Win32ShellIcon::Load(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::wstring wide = Wide(path);
  const int wanted = pixel_size_;
  const int size = wanted > 0 ? wanted : 32;
  if (CarriesItsIcon(wide)) {
    // At the size of the image list the shell would have used (below).
    const int drawn = size <= 32 ? ::GetSystemMetrics(SM_CXICON) : 48;
    HICON icon = nullptr;
    if (::PrivateExtractIconsW(wide.c_str(), 0, drawn, drawn, &icon, nullptr, 1, LR_DEFAULTCOLOR) ==
            1 &&
        icon) {
      return std::make_shared<Win32Icon>(icon, drawn);
    }
    // No icon inside (a program without one): the shell's icon for its kind of file.
  }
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
