#pragma once
// Shutdown and the ways the program ends.
#include <functional>

#include "shell/app_ports.h"
#include "shell/home_page.h"
#include "shell/main_window_frame.h"
#include "shell/settings_keys.h"

namespace zevo {

struct ShutdownHooks {
  // Deletes the notification-area icon. Filled by the main window.
  std::function<void()> RemoveTrayIcon;
  // Ends the process at once: no more window events, the marker file stays. Must not return.
  std::function<void()> EndProcess;
};

// Hides the window, runs the monthly home-page visit, records the settings file's size
// once, removes the tray icon and ends the process. It cannot be cancelled.
void Shutdown(Settings& settings, AppPorts& ports, MainWindowFrame& frame, HomePage& home,
              const ShutdownHooks& hooks);

// How the program ends from each place.
enum class CloseRequest {
  WindowClose,  // close box, Windows logging off or shutting down, a launch that closes:
                // SaveGeometry, then Shutdown
  Unload,       // the window being destroyed: Shutdown
  TrayClose,    // tray menu "关闭": Shutdown, without saving the geometry
};
void Close(CloseRequest request, Settings& settings, AppPorts& ports, MainWindowFrame& frame,
           HomePage& home, const ShutdownHooks& hooks);

}  // namespace zevo
