#pragma once
// The clipboard.
#include <optional>
#include <string>

namespace zevo {

class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // The clipboard's text; no value when it holds no text (empty, or only a picture).
  virtual std::optional<std::string> Text() = 0;
};

}  // namespace zevo
