#include "launcher/picture_maker.h"

#include <utility>

namespace zevo {

std::optional<FileStamp> PictureMaker::StampOf(const std::string& path, bool network) {
  ShellIconPort& shell = made_.Shell();
  if (!network_ || !shell.OnNetwork(path)) return shell.Stamp(path);
  if (!network) return std::nullopt;
  return network_->Run<FileStamp>([&shell, path] { return shell.Stamp(path); });
}

std::optional<IconRef> PictureMaker::LoadOf(const std::string& path) {
  ShellIconPort& shell = made_.Shell();
  if (!network_ || !shell.OnNetwork(path)) return shell.Load(path);
  return network_->Run<IconRef>([&shell, path] { return shell.Load(path); });
}

std::optional<PictureMaker::Source> PictureMaker::SourceOf(const std::string& target,
                                                           const std::string& icon, bool network) {
  if (!icon.empty()) {
    const std::optional<FileStamp> icon_stamp = StampOf(icon, network);
    if (!icon_stamp) return std::nullopt;
    if (icon_stamp->exists) return Source{&icon, *icon_stamp};
  }
  if (target.empty()) return Source{&target, FileStamp{}};
  const std::optional<FileStamp> target_stamp = StampOf(target, network);
  if (!target_stamp) return std::nullopt;
  return Source{&target, *target_stamp};
}

void PictureMaker::Remember(const std::string& target, const std::string& icon,
                            const IconRef& picture, std::uint64_t epoch) {
  const Clock::time_point now = now_();
  std::lock_guard lock(recent_mutex_);
  if (made_.Epoch() != epoch) return;
  // Bounded like the pictures made: dropped as a whole at the limit.
  if (recent_.size() >= 4096) recent_.clear();
  recent_[{target, icon}] = Recent{picture, now};
}

void PictureMaker::ForgetRecent() {
  std::lock_guard lock(recent_mutex_);
  recent_.clear();
}

std::optional<IconRef> PictureMaker::Known(const std::string& target, const std::string& icon) {
  {
    std::lock_guard lock(recent_mutex_);
    const auto it = recent_.find({target, icon});
    if (it != recent_.end() && now_() - it->second.looked < kTrustedFor) return it->second.picture;
  }
  const std::uint64_t epoch = made_.Epoch();
  const std::optional<Source> source = SourceOf(target, icon, false);
  if (!source) return std::nullopt;
  std::optional<IconRef> picture = ShellIconCache::NamesNothing(*source->path, source->stamp)
                                       ? std::optional<IconRef>(IconRef{})
                                       : made_.Find(*source->path, source->stamp);
  if (picture) Remember(target, icon, *picture, epoch);
  return picture;
}

std::optional<IconRef> PictureMaker::Make(const std::string& target, const std::string& icon) {
  const std::uint64_t epoch = made_.Epoch();
  const std::optional<Source> source = SourceOf(target, icon, true);
  if (!source) return std::nullopt;
  const std::string& path = *source->path;
  if (path.empty()) return IconRef{};
  if (std::optional<IconRef> made = made_.Find(path, source->stamp)) {
    Remember(target, icon, *made, epoch);
    return *made;
  }

  const bool keeps = file_ && pixels_;
  IconCacheKey key;
  if (keeps) {
    const PictureSize size = size_ ? size_() : PictureSize{};
    key = IconCacheKey{target, icon, source->stamp, size.icon_pixels, size.dpi};
  }
  IconRef picture;
  if (keeps) {
    if (const IconPicture* kept = file_->Find(key)) picture = pixels_->IconOf(*kept);
  }
  if (!picture && !ShellIconCache::NamesNothing(path, source->stamp)) {
    std::optional<IconRef> loaded = LoadOf(path);
    if (!loaded) return std::nullopt;
    picture = std::move(*loaded);
    if (picture && keeps) {
      if (std::optional<IconPicture> taken = pixels_->PictureOf(picture)) {
        file_->Put(std::move(key), std::move(*taken));
      }
    }
  }
  made_.Keep(path, source->stamp, picture, epoch);
  Remember(target, icon, picture, epoch);
  return picture;
}

}  // namespace zevo
