#pragma once
#include <optional>
#include <string>

#include "ports/clipboard_port.h"

namespace zevo::testing {

class FakeClipboardPort : public ClipboardPort {
 public:
  std::optional<std::string> text;  // no value: the clipboard holds no text (a picture, nothing)
  std::optional<std::string> Text() override { return text; }
};

}  // namespace zevo::testing
