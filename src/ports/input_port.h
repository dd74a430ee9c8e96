#pragma once
// Synthesised keyboard and mouse input.
#include <cstdint>
#include <vector>

#include "ports/window_port.h"

namespace zevo {

struct KeyEvent {
  enum class Kind : std::uint8_t {
    Key,        // a virtual key, pressed or released
    Character,  // a Unicode character typed as it is, pressed or released
  };
  Kind kind = Kind::Key;
  std::uint32_t code = 0;  // virtual-key code or Unicode scalar value
  bool up = false;
  bool operator==(const KeyEvent&) const = default;
};

enum class MouseButton { Left, Right };

class InputPort {
 public:
  virtual ~InputPort() = default;
  // Queues the keystrokes for whatever window has the keyboard focus; does not wait for them.
  virtual void SendKeys(const std::vector<KeyEvent>& events) = 0;
  // The button pressed and released at once where the cursor is.
  virtual void Click(MouseButton button) = 0;
  // Screen pixels.
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point pixels) = 0;
};

}  // namespace zevo
