#include "win32/adapters/win32_hotkey_ports.h"

namespace zevo {

namespace {

// Keys of the extended block: without the flag the system takes them for their number-pad twins.
bool IsExtendedKey(std::uint32_t code) {
  switch (code) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_SNAPSHOT:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK:
      return true;
    default:
      return false;
  }
}

INPUT KeyInput(WORD vk, WORD scan, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = scan;
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

std::vector<INPUT> Win32Input::KeyInputs(const std::vector<KeyEvent>& events) {
  std::vector<INPUT> inputs;
  inputs.reserve(events.size());
  for (const KeyEvent& e : events) {
    const DWORD up = e.up ? KEYEVENTF_KEYUP : 0;
    if (e.kind == KeyEvent::Kind::Key) {
      const WORD vk = static_cast<WORD>(e.code);
      const WORD scan = static_cast<WORD>(::MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
      inputs.push_back(
          KeyInput(vk, scan, up | (IsExtendedKey(e.code) ? KEYEVENTF_EXTENDEDKEY : 0)));
      continue;
    }
    // A character outside the basic plane travels as its two UTF-16 halves.
    if (e.code >= 0x10000 && e.code <= 0x10FFFF) {
      const std::uint32_t v = e.code - 0x10000;
      inputs.push_back(KeyInput(0, static_cast<WORD>(0xD800 + (v >> 10)), up | KEYEVENTF_UNICODE));
      inputs.push_back(
          KeyInput(0, static_cast<WORD>(0xDC00 + (v & 0x3FF)), up | KEYEVENTF_UNICODE));
    } else if (e.code < 0x10000) {
      inputs.push_back(KeyInput(0, static_cast<WORD>(e.code), up | KEYEVENTF_UNICODE));
    }
  }
  return inputs;
}

// The hotkey's own modifiers are usually still held down when its text is typed. Typed under
// them, the text would arrive as shortcuts (under Ctrl, "a" selects everything), so they are
// released first. They are not pressed again: the user is about to let go of them anyway.
std::vector<INPUT> Win32Input::ModifierReleases(const std::function<bool(WORD vk)>& held) {
  struct Modifier {
    WORD vk;
    bool extended;
  };
  constexpr Modifier kModifiers[] = {{VK_LSHIFT, false},  {VK_RSHIFT, false}, {VK_LCONTROL, false},
                                     {VK_RCONTROL, true}, {VK_LMENU, false},  {VK_RMENU, true},
                                     {VK_LWIN, true},     {VK_RWIN, true}};
  std::vector<INPUT> inputs;
  for (const Modifier& m : kModifiers) {
    if (!held(m.vk)) continue;
    const WORD scan = static_cast<WORD>(::MapVirtualKeyW(m.vk, MAPVK_VK_TO_VSC));
    inputs.push_back(
        KeyInput(m.vk, scan, KEYEVENTF_KEYUP | (m.extended ? KEYEVENTF_EXTENDEDKEY : 0)));
  }
  return inputs;
}

void Win32Input::SendKeys(const std::vector<KeyEvent>& events) {
  if (events.empty()) return;
  std::vector<INPUT> inputs =
      ModifierReleases([](WORD vk) { return (::GetAsyncKeyState(vk) & 0x8000) != 0; });
  const std::vector<INPUT> keys = KeyInputs(events);
  inputs.insert(inputs.end(), keys.begin(), keys.end());
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Win32Input::Click(MouseButton button) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_MOUSE;
  const bool left = button == MouseButton::Left;
  inputs[0].mi.dwFlags = left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  inputs[1].mi.dwFlags = left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  ::SendInput(2, inputs, sizeof(INPUT));
}

Point Win32Input::CursorPos() {
  POINT p{};
  if (!::GetCursorPos(&p)) return {};
  return {p.x, p.y};
}

void Win32Input::SetCursorPos(Point pixels) { ::SetCursorPos(pixels.x, pixels.y); }

}  // namespace zevo
