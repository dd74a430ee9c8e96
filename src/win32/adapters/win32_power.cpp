#include "win32/adapters/win32_actions.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

void Win32Power::EnableShutdownPrivilege() {
  HANDLE raw_token = nullptr;
  if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY,
                          &raw_token)) {
    return;
  }
  UniqueHandle token(raw_token);
  TOKEN_PRIVILEGES privileges{};
  privileges.PrivilegeCount = 1;
  if (!::LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &privileges.Privileges[0].Luid)) return;
  privileges.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  // A restricted account keeps the privilege disabled; the exit then simply fails.
  (void)::AdjustTokenPrivileges(token.get(), FALSE, &privileges, sizeof privileges, nullptr,
                                nullptr);
}

void Win32Power::LeaveWindows(unsigned flags) { (void)::ExitWindowsEx(flags, 0); }

}  // namespace zevo
