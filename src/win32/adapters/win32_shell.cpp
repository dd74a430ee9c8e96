#include <windows.h>
// The shell headers need windows.h before them.
#include <shellapi.h>

#include <vector>

#include "win32/adapters/win32_ports.h"
#include "win32/toolkit/wide.h"

namespace zevo {

bool Win32Shell::Open(const ShellOpenRequest& request) {
  const std::wstring verb = Wide(request.verb);
  const std::wstring file = Wide(request.file);
  const std::wstring parameters = Wide(request.parameters);
  const std::wstring directory = Wide(request.directory);
  const HINSTANCE result = ::ShellExecuteW(
      ToHwnd(request.owner), verb.empty() ? nullptr : verb.c_str(), file.c_str(),
      parameters.empty() ? nullptr : parameters.c_str(),
      directory.empty() ? nullptr : directory.c_str(), static_cast<int>(request.show));
  // ShellExecute reports success as a value above 32.
  return reinterpret_cast<INT_PTR>(result) > 32;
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

}  // namespace zevo
