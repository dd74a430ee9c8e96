#include "win32/adapters/win32_folder.h"

#include <windows.h>

#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

}  // namespace

std::vector<FolderEntry> Win32Folder::List(const std::string& folder) {
  std::vector<FolderEntry> entries;
  WIN32_FIND_DATAW found{};
  HANDLE find = ::FindFirstFileExW(Wide(folder + "\\*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return entries;
  FILETIME now{};
  ::GetSystemTimeAsFileTime(&now);
  do {
    FolderEntry entry;
    entry.name = Narrow(found.cFileName);
    entry.is_folder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    entry.age_seconds = (Ticks(now) - Ticks(found.ftLastWriteTime)) / 10'000'000;
    entries.push_back(std::move(entry));
  } while (::FindNextFileW(find, &found));
  ::FindClose(find);
  return entries;
}

std::string SystemFolder() {
  wchar_t folder[MAX_PATH]{};
  const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return "C:\\Windows\\System32";
  return Narrow(folder);
}

bool Win32Folder::RemoveFile(const std::string& path) {
  return ::DeleteFileW(Wide(path).c_str()) != 0;
}

}  // namespace zevo
