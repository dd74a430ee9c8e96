// The program's entry: the common controls and COM for this thread, then the program object,
// which binds the ports to Windows, opens the settings file beside the program and makes the main
// window with the parts of every subsystem.
#include <windows.h>
// The other system headers need windows.h before them.
#include <commctrl.h>
#include <objbase.h>

#include "win32/app/program.h"
#include "win32/app/startup_trace.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using namespace zevo;
  startup_trace::Mark("wWinMain entered (exe and DLLs loaded)");
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
  ::InitCommonControlsEx(&controls);
  startup_trace::Mark("common controls");
  // The shell dialogs, shell icons and shortcut objects want a single-threaded apartment.
  (void)::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  startup_trace::Mark("COM");

  // The program lives until the process ends; its windows are torn down by Windows.
  static Program program;
  if (!program.Start()) return 1;
  return RunMessageLoop();
}
