#include "win32/adapters/win32_hotkey_ports.h"
// mmsystem.h needs windows.h before it.
#include <mmsystem.h>

#include <atomic>

#include "core/text_encoding.h"

namespace zevo {

namespace {

constexpr UINT kMonitorDelayMs = 500;
std::atomic<HWND> monitor_window{nullptr};

// A thread timer, so that the pause neither blocks the window nor takes one of its timer ids.
void CALLBACK MonitorTimer(HWND, UINT, UINT_PTR id, DWORD) noexcept {
  ::KillTimer(nullptr, id);
  if (HWND window = monitor_window.exchange(nullptr)) {
    ::SendMessageW(window, WM_SYSCOMMAND, SC_MONITORPOWER, 1);
  }
}

}  // namespace

void Win32DeviceControl::SendAppCommand(WindowId window, std::uintptr_t first,
                                        std::uintptr_t second) {
  ::SendMessageW(reinterpret_cast<HWND>(window), WM_APPCOMMAND, static_cast<WPARAM>(first),
                 static_cast<LPARAM>(second));
}

void Win32DeviceControl::MonitorLowPower(WindowId window) {
  monitor_window = reinterpret_cast<HWND>(window);
  ::SetTimer(nullptr, 0, kMonitorDelayMs, MonitorTimer);
}

void Win32DeviceControl::MediaCommand(const std::string& command) {
  const std::u16string wide = Utf8ToUtf16(command);
  ::mciSendStringW(reinterpret_cast<const wchar_t*>(wide.c_str()), nullptr, 0, nullptr);
}

}  // namespace zevo
