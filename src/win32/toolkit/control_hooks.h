#pragma once
// Behaviour added to a control the system draws, without a class of our own: a box that takes
// key presses instead of text, and a drop-down list that shows a word while nothing is chosen.
// Each hook goes with its control.
#include <windows.h>

#include <functional>
#include <string>

namespace zevo {

// What a key message says about the key and the Shift (1), Ctrl (2) and Alt (4) keys held
// when it was taken from the queue.
struct KeyMessage {
  bool down = false;
  int code = 0;
  int mask = 0;
};

// The key-down and key-up messages of `control`, Alt combinations and F10 included
// (WM_SYSKEYDOWN/UP), go to `on_key` instead of the control; typed characters are swallowed, and
// the control asks its dialog for every key, so Tab, Enter and Esc reach it too. The control
// stays read-only: its text is whatever the program sets.
bool CaptureKeys(HWND control, std::function<void(const KeyMessage&)> on_key);

// A drop-down list (CBS_DROPDOWNLIST) shows `text` in its box while no entry is chosen.
bool ShowWhileNothingChosen(HWND combo, std::wstring text);

}  // namespace zevo
