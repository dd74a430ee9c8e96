#include "shell/shutdown.h"

#include <string>

#include "shell/app_identity.h"
#include "shell/geometry.h"

namespace zevo {

void Shutdown(Settings& settings, AppPorts& ports, MainWindowFrame& frame, HomePage& home,
              const ShutdownHooks& hooks) {
  frame.Hide();
  home.VisitAll();
  if (settings.Text(SettingsKey::FileSize).empty()) {
    // Measured in the current folder, as it always was; nothing reads this key.
    const std::string path =
        ports.environment.CurrentFolder() + "\\" + std::string(kSettingsFileName);
    if (const auto size = ports.environment.FileSize(path)) {
      (void)settings.Write(SettingsKey::FileSize, std::to_string(*size));
    }
  }
  if (hooks.RemoveTrayIcon) hooks.RemoveTrayIcon();
  if (hooks.EndProcess) hooks.EndProcess();
}

void Close(CloseRequest request, Settings& settings, AppPorts& ports, MainWindowFrame& frame,
           HomePage& home, const ShutdownHooks& hooks) {
  if (request == CloseRequest::WindowClose) SaveGeometry(frame, settings);
  Shutdown(settings, ports, frame, home, hooks);
}

}  // namespace zevo
