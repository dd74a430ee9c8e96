#pragma once
// The platform's way between its icons and the plain pictures the icon cache file keeps.
#include <optional>
#include <string>

#include "ports/shell_icon_port.h"

namespace zevo {

// A picture as the cache file keeps it; what its bytes mean is the platform's affair.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::string bytes;
  bool operator==(const IconPicture&) const = default;
};

class IconPixelsPort {
 public:
  virtual ~IconPixelsPort() = default;
  // The icon's picture, or nothing when it cannot be read back. Called on the pictures' worker.
  virtual std::optional<IconPicture> PictureOf(const IconRef& icon) = 0;
  // The icon made again from a kept picture, or null when the picture is no picture of ours.
  virtual IconRef IconOf(const IconPicture& picture) = 0;
};

}  // namespace zevo
