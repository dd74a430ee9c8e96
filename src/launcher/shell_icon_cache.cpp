#include "launcher/shell_icon_cache.h"

namespace zevo {

IconRef ShellIconCache::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  const FileStamp stamp = shell_.Stamp(path);
  if (auto it = entries_.find(path); it != entries_.end() && it->second.stamp == stamp) {
    return it->second.icon;
  }
  IconRef icon = shell_.Load(path);
  // Icons are small, but a session can walk through many groups; dropping everything at the
  // limit keeps the cache bounded without bookkeeping on every hit. Images in use stay alive
  // through the views that hold them.
  if (entries_.size() >= capacity_) entries_.clear();
  entries_[path] = Entry{stamp, icon};
  return icon;
}

bool ShellIconCache::Exists(const std::string& path) {
  return !path.empty() && shell_.Stamp(path).exists;
}

}  // namespace zevo
