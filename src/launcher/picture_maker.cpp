#include "launcher/picture_maker.h"

#include <utility>

namespace zevo {

std::optional<FileStamp> PictureMaker::StampOf(const std::string& path) {
  ShellIconPort& shell = made_.Shell();
  if (!network_ || !shell.OnNetwork(path)) return shell.Stamp(path);
  return network_->Run<FileStamp>([&shell, path] { return shell.Stamp(path); });
}

std::optional<IconRef> PictureMaker::LoadOf(const std::string& path) {
  ShellIconPort& shell = made_.Shell();
  if (!network_ || !shell.OnNetwork(path)) return shell.Load(path);
  return network_->Run<IconRef>([&shell, path] { return shell.Load(path); });
}

std::optional<IconRef> PictureMaker::Make(const std::string& target, const std::string& icon) {
  // The source is the file the picture is taken from, and its stamp says which version of it.
  const std::string* source = &target;
  FileStamp stamp;
  if (!icon.empty()) {
    const std::optional<FileStamp> icon_stamp = StampOf(icon);
    if (!icon_stamp) return std::nullopt;
    if (icon_stamp->exists) {
      source = &icon;
      stamp = *icon_stamp;
    }
  }
  if (source == &target) {
    if (target.empty()) return IconRef{};
    const std::optional<FileStamp> target_stamp = StampOf(target);
    if (!target_stamp) return std::nullopt;
    stamp = *target_stamp;
  }
  if (const IconRef* made = made_.Find(*source, stamp)) return *made;

  const bool keeps = file_ && pixels_;
  IconCacheKey key;
  if (keeps) {
    const PictureSize size = size_ ? size_() : PictureSize{};
    key = IconCacheKey{target, icon, stamp, size.icon_pixels, size.dpi};
  }
  IconRef picture;
  if (keeps) {
    if (const IconPicture* kept = file_->Find(key)) picture = pixels_->IconOf(*kept);
  }
  if (!picture && !ShellIconCache::NamesNothing(*source, stamp)) {
    std::optional<IconRef> loaded = LoadOf(*source);
    if (!loaded) return std::nullopt;
    picture = std::move(*loaded);
    if (picture && keeps) {
      if (std::optional<IconPicture> taken = pixels_->PictureOf(picture)) {
        file_->Put(std::move(key), std::move(*taken));
      }
    }
  }
  made_.Keep(*source, stamp, picture);
  return picture;
}

}  // namespace zevo
