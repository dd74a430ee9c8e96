#include "launcher/shell_icon_cache.h"

namespace zevo {
namespace {

// "C:\..." or "\\server\...": a path the shell cannot resolve any other way when nothing is
// there. Relative names, names with variables and web addresses may still mean something to it.
bool IsFullFilePath(const std::string& path) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  const auto slash = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() >= 3 && letter(path[0]) && path[1] == ':' && slash(path[2])) return true;
  return path.size() >= 3 && slash(path[0]) && slash(path[1]) && !slash(path[2]);
}

}  // namespace

IconRef ShellIconCache::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  const FileStamp stamp = shell_.Stamp(path);
  if (auto it = entries_.find(path); it != entries_.end() && it->second.stamp == stamp) {
    return it->second.icon;
  }
  // A missing file has no icon. The shell would say so too, but only after walking its
  // namespace for the path, which costs milliseconds each: a page of icons whose files are on a
  // drive not plugged in took a tenth of a second to show.
  IconRef icon = !stamp.exists && IsFullFilePath(path) ? nullptr : shell_.Load(path);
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
