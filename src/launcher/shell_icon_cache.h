#pragma once
// ShellIcon: the shell's large icon of a path, remembered by path so that turning pages does not
// ask the shell again for icons it has already given. An entry is reloaded when the file it was
// taken from changes (size, time, or appearing and disappearing).
//
// The launcher's worker fills it while the interface thread looks up what is there already:
// its entries are behind a lock. Icons are made outside the lock.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "ports/shell_icon_port.h"

namespace zevo {

class ShellIconCache {
 public:
  explicit ShellIconCache(ShellIconPort& shell, std::size_t capacity = 2048)
      : shell_(shell), capacity_(capacity) {}

  // Null for a path that names nothing the shell can show.
  IconRef Get(const std::string& path);
  // The icon kept for the path when it was taken from the file as `stamp` describes it.
  std::optional<IconRef> Find(const std::string& path, const FileStamp& stamp) const;
  // Keeps an icon made since Epoch() returned `epoch`; one made before a Clear is of what was
  // cleared (another size) and is not kept.
  void Keep(const std::string& path, const FileStamp& stamp, IconRef icon, std::uint64_t epoch);
  std::uint64_t Epoch() const;
  // A full path to nothing (see Get): the shell need not be asked.
  static bool NamesNothing(const std::string& path, const FileStamp& stamp);
  ShellIconPort& Shell() { return shell_; }
  // Whether a file or folder exists at the path now.
  bool Exists(const std::string& path);
  void Clear();
  std::size_t Size() const;

 private:
  struct Entry {
    FileStamp stamp;
    IconRef icon;
  };
  ShellIconPort& shell_;
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Entry> entries_;
  std::uint64_t epoch_ = 0;  // counts the Clears
};

}  // namespace zevo
