#pragma once
// Parts of a window that the window draws itself, described for assistive technology and UI
// tools through Active Accessibility: a screen reader, or our end-to-end probe in another process,
// sees them as the children of the window's client object, as it would see child windows.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zevo {

// One drawn part of a window.
struct WindowlessItem {
  long id = 0;        // the MSAA child id: stable, unique, > 0 (like a control id)
  std::wstring name;  // the text it shows
  long role = 0;      // ROLE_SYSTEM_* (oleacc.h)
  RECT client{};      // its place in the window's client pixels
  bool visible = true;
  std::wstring description;  // said after the name: what the item is about
  // The item the window's keys act on: it has the focus whenever the window has it.
  bool focused = false;
};

// Read again on every question an accessibility client asks, so it always tells the parts as
// they are now. Called only on the window's thread and only while the window exists; the function
// object itself may be destroyed later than the window (when the last client lets go).
using WindowlessItems = std::function<std::vector<WindowlessItem>()>;

// The answer to WM_GETOBJECT: for OBJID_CLIENT an object whose children are the items (their ids
// are the child ids, in the order given; a later item is taken as drawn over an earlier one where
// they overlap); std::nullopt for any other object id, or when the object cannot be handed out,
// so the caller passes the message to DefWindowProc.
//
// The window's thread must be a COM single-threaded apartment (CoInitializeEx with
// COINIT_APARTMENTTHREADED, or OleInitialize): clients in other processes then reach the object
// through that thread's messages. oleacc.dll is loaded on the first call, not when the program
// starts.
std::optional<LRESULT> AnswerGetObject(HWND window, WPARAM wparam, LPARAM lparam,
                                       WindowlessItems items);

}  // namespace zevo
