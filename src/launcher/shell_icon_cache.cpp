#include "launcher/shell_icon_cache.h"

namespace zevo {
namespace {

bool IsSlash(char c) { return c == '\\' || c == '/'; }

// "C:\..." or "\\server\...": a path the shell cannot resolve any other way when nothing is
// there. Relative names, names with variables and web addresses may still mean something to it.
bool IsFullFilePath(const std::string& path) {
  const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  if (path.size() >= 3 && letter(path[0]) && path[1] == ':' && IsSlash(path[2])) return true;
  return path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]) && !IsSlash(path[2]);
}

}  // namespace

// "\\?\" and "\\.\" name local paths and devices, not servers.
bool IsNetworkPath(const std::string& path) {
  return path.size() >= 3 && IsSlash(path[0]) && IsSlash(path[1]) && !IsSlash(path[2]) &&
         path[2] != '?' && path[2] != '.';
}

bool ShellIconPort::OnNetwork(const std::string& path) { return IsNetworkPath(path); }

IconRef ShellIconCache::Get(const std::string& path) {
  if (path.empty()) return nullptr;
  const std::uint64_t epoch = Epoch();
  const FileStamp stamp = shell_.Stamp(path);
  if (std::optional<IconRef> known = Find(path, stamp)) return *known;
  IconRef icon = NamesNothing(path, stamp) ? nullptr : shell_.Load(path);
  Keep(path, stamp, icon, epoch);
  return icon;
}

// A missing file has no icon. The shell would say so too, but only after walking its namespace
// for the path, which costs milliseconds each: a page of icons whose files are on a drive not
// plugged in took a tenth of a second to show.
bool ShellIconCache::NamesNothing(const std::string& path, const FileStamp& stamp) {
  return path.empty() || (!stamp.exists && IsFullFilePath(path));
}

std::optional<IconRef> ShellIconCache::Find(const std::string& path, const FileStamp& stamp) const {
  std::lock_guard lock(mutex_);
  const auto it = entries_.find(path);
  if (it == entries_.end() || !(it->second.stamp == stamp)) return std::nullopt;
  return it->second.icon;
}

void ShellIconCache::Keep(const std::string& path, const FileStamp& stamp, IconRef icon,
                          std::uint64_t epoch) {
  std::lock_guard lock(mutex_);
  if (epoch != epoch_) return;
  // Icons are small, but a session can walk through many groups; dropping everything at the
  // limit keeps the cache bounded without bookkeeping on every hit. Images in use stay alive
  // through the views that hold them.
  if (entries_.size() >= capacity_) entries_.clear();
  entries_[path] = Entry{stamp, std::move(icon)};
}

std::uint64_t ShellIconCache::Epoch() const {
  std::lock_guard lock(mutex_);
  return epoch_;
}

void ShellIconCache::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  ++epoch_;
}

std::size_t ShellIconCache::Size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

bool ShellIconCache::Exists(const std::string& path) {
  return !path.empty() && shell_.Stamp(path).exists;
}

}  // namespace zevo
