// Files dropped from the shell onto a control of the panel.
#include <windows.h>
// The other system headers need windows.h before them.
#include <shellapi.h>

#include "win32/toolkit/wide.h"
#include "win32/toolkit/win32_panel.h"

namespace zevo {

void Win32Panel::AcceptDroppedFiles(int id) {
  if (const HWND hwnd = Control(id)) ::DragAcceptFiles(hwnd, TRUE);
}

void Win32Panel::OnDroppedFiles(int id, WPARAM wparam) {
  const auto drop = reinterpret_cast<HDROP>(wparam);
  std::vector<std::string> files;
  const UINT count = ::DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    const UINT length = ::DragQueryFileW(drop, i, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    path.resize(::DragQueryFileW(drop, i, path.data(), length + 1));
    files.push_back(Narrow(path));
  }
  ::DragFinish(drop);
  if (drop_handler_ && !files.empty()) drop_handler_(id, files);
}

}  // namespace zevo
