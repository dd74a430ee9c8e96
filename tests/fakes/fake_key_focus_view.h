#pragma once
// Where the launcher's keyboard focus was shown, in order.
#include <vector>

#include "launcher/launcher_keyboard.h"

namespace zevo::testing {

class FakeKeyFocusView : public KeyFocusView {
 public:
  std::vector<KeyFocus> shown;
  void ShowKeyFocus(const KeyFocus& focus) override { shown.push_back(focus); }
};

}  // namespace zevo::testing
