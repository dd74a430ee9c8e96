#pragma once
// Pictures of fake icons: the bytes are the path the icon was taken from, so a test can tell a
// picture made again from the cache file ("kept:" before the path) from one the shell made.
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "fakes/fake_shell_icon.h"
#include "ports/icon_pixels_port.h"

namespace zevo::testing {

inline constexpr std::string_view kKeptMark = "kept:";

class FakeIconPixels : public IconPixelsPort {
 public:
  std::atomic<int> taken{0};
  std::atomic<int> made{0};

  std::optional<IconPicture> PictureOf(const IconRef& icon) override {
    const std::string path = IconPath(icon);
    if (path.empty()) return std::nullopt;
    ++taken;
    const std::string bytes = path.starts_with(kKeptMark) ? path.substr(kKeptMark.size()) : path;
    return IconPicture{1, 1, bytes};
  }
  IconRef IconOf(const IconPicture& picture) override {
    if (picture.bytes.empty()) return nullptr;
    ++made;
    return std::make_shared<FakeIcon>(std::string(kKeptMark) + picture.bytes);
  }
};

}  // namespace zevo::testing
