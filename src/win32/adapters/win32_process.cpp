#include <windows.h>
// The tool-help functions need windows.h before them.
#include <tlhelp32.h>

#include "win32/adapters/win32_actions.h"
#include "win32/toolkit/unique_resource.h"
#include "win32/toolkit/wide.h"

namespace zevo {

std::vector<ProcessEntry> Win32Processes::List() {
  std::vector<ProcessEntry> entries;
  UniqueFile snapshot(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return entries;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    // The name ends at the field's first NUL, whatever follows it.
    const std::size_t length = ::wcsnlen(entry.szExeFile, MAX_PATH);
    entries.push_back({entry.th32ProcessID, Narrow(std::wstring_view(entry.szExeFile, length))});
  }
  return entries;
}

bool Win32Processes::Terminate(std::uint32_t pid) {
  UniqueHandle process(::OpenProcess(PROCESS_TERMINATE, FALSE, pid));
  if (!process) return false;
  return ::TerminateProcess(process.get(), 0) != FALSE;
}

}  // namespace zevo
