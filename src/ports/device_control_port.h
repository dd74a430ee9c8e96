#pragma once
// Volume, monitor power and the CD tray: things the system does when asked through a window
// message or a media-control command.
#include <cstdint>
#include <string>

#include "ports/types.h"

namespace zevo {

class DeviceControlPort {
 public:
  virtual ~DeviceControlPort() = default;
  // Sends the application-command message to the window and waits for it to be handled; the
  // window leaves it to default processing, which hands it on to the shell.
  virtual void SendAppCommand(WindowId window, std::uintptr_t first, std::uintptr_t second) = 0;
  // Half a second later, asks the system through the window to put the monitor into its
  // low-power state. The pause lets the hotkey's own key release pass first, which would
  // otherwise wake the monitor again at once.
  virtual void MonitorLowPower(WindowId window) = 0;
  // A media-control command string; no reply is wanted and the result is not examined.
  virtual void MediaCommand(const std::string& command) = 0;
};

}  // namespace zevo
