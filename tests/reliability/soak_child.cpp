// zevo-soak-child: the small program the soak's tasks and hotkey start. It appends one line,
// its own file name and the time, to soak-runs.log beside it, so the soak can count who ran it
// and when. Started as zevo-soak-child.exe it then waits to be ended by a task; under any other
// name (the hotkey's copy) it ends at once.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring exe(path, length);
  const std::wstring folder = exe.substr(0, exe.find_last_of(L'\\') + 1);
  const std::wstring name = exe.substr(folder.size());
  SYSTEMTIME now;
  GetLocalTime(&now);
  char line[MAX_PATH * 3 + 64];
  const int size = std::snprintf(line, sizeof line, "%02d:%02d:%02d.%03d %ls\r\n", now.wHour,
                                 now.wMinute, now.wSecond, now.wMilliseconds, name.c_str());
  // One append of a whole line: concurrent runs never interleave inside a line.
  const HANDLE log = CreateFileW((folder + L"soak-runs.log").c_str(), FILE_APPEND_DATA,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log != INVALID_HANDLE_VALUE) {
    DWORD wrote = 0;
    WriteFile(log, line, static_cast<DWORD>(size), &wrote, nullptr);
    CloseHandle(log);
  }
  if (_wcsicmp(name.c_str(), L"zevo-soak-child.exe") == 0) Sleep(120000);
  return 0;
}
