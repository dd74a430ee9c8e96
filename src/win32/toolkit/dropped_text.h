#pragma once
// Text dragged from another program and dropped on one of ours (OLE drag and drop).
//
// A plain edit control takes no drops of its own; AcceptDroppedText registers one as a drop
// target. Both need OLE on the thread (OleInitialize), which the main window starts.
#include <ole2.h>
#include <windows.h>

#include <optional>
#include <string>

namespace zevo {

// The text a drop carries, in UTF-8; none when it carries no text.
std::optional<std::string> DroppedText(IDataObject* data);

// Makes a one-line box take dropped text as its new text, each line break a blank: the text
// goes in as if pasted over all the box held (its owner hears of the change, and Ctrl+Z brings
// the old text back), and the box takes the focus. A read-only or disabled box refuses drops.
// The registration goes with the box. False when the thread has no OLE or `box` is no window.
bool AcceptDroppedText(HWND box);

}  // namespace zevo
