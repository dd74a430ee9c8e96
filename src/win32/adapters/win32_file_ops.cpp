#include <windows.h>
// The shell's file operation needs windows.h before it.
#include <shellapi.h>

#include "win32/adapters/win32_actions.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// A file-operation path list: the paths, each ended by a NUL, and one more NUL at the end.
std::wstring PathList(const std::string& path) {
  std::wstring list = Wide(path);
  list.push_back(L'\0');
  list.push_back(L'\0');
  return list;
}

}  // namespace

int Win32FileOps::Perform(const FileOperationRequest& request) {
  const std::wstring from = PathList(request.source);
  const std::wstring to = PathList(request.destination);
  SHFILEOPSTRUCTW operation{};
  operation.hwnd = reinterpret_cast<HWND>(request.owner);
  operation.wFunc = static_cast<UINT>(request.operation);
  operation.pFrom = from.c_str();
  operation.pTo = to.c_str();
  operation.fFlags = static_cast<FILEOP_FLAGS>(request.flags);
  return ::SHFileOperationW(&operation);
}

std::optional<std::string> Win32FileOps::FirstFileName(const std::string& pattern) {
  if (pattern.empty()) return std::nullopt;
  WIN32_FIND_DATAW found{};
  HANDLE raw = ::FindFirstFileW(Wide(pattern).c_str(), &found);
  if (raw == INVALID_HANDLE_VALUE) return std::nullopt;
  struct FindCloser {
    HANDLE handle;
    ~FindCloser() { ::FindClose(handle); }
  } closer{raw};
  // Plain files only, as a directory listing with no attributes asked for returns them.
  constexpr DWORD kNotNormal =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  do {
    if ((found.dwFileAttributes & kNotNormal) == 0) return Narrow(found.cFileName);
  } while (::FindNextFileW(raw, &found));
  return std::nullopt;
}

bool Win32FileOps::WriteFile(const std::string& path, std::string_view bytes) {
  UniqueFile file(::CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return ::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
         written == bytes.size();
}

}  // namespace zevo
