#pragma once
// ShellIcon for real: the shell's icon of a path, at the pixel size the grid draws it.
#include <windows.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

#include "ports/file_listing_port.h"
#include "ports/shell_icon_port.h"
#include "ports/sound_port.h"
#include "win32/toolkit/unique_resource.h"

namespace zevo {

class Win32Icon : public IconImage {
 public:
  Win32Icon(HICON icon, int size) : icon_(icon), size_(size) {}
  HICON Handle() const { return icon_.get(); }
  int Size() const { return size_; }  // pixels, square

 private:
  UniqueIcon icon_;
  int size_;
};

// The icon's handle inside a picture, or null for a picture without an icon.
inline HICON IconHandleOf(const IconRef& picture) {
  const auto* icon = dynamic_cast<const Win32Icon*>(picture.get());
  return icon ? icon->Handle() : nullptr;
}

class Win32ShellIcon : public ShellIconPort {
 public:
  // The size icons are taken at; the grid sets it from its slot size at the window's DPI, on the
  // interface thread, while the pictures' worker may be loading.
  void SetPixelSize(int pixels) { pixel_size_ = pixels; }
  int PixelSize() const { return pixel_size_; }
  FileStamp Stamp(const std::string& path) override;
  IconRef Load(const std::string& path) override;
  bool OnNetwork(const std::string& path) override;

 private:
  std::atomic<int> pixel_size_{32};
  std::array<std::atomic<std::uint64_t>, 26> drive_kinds_{};  // see OnNetwork
};

// FindFirstFileW on the path itself; wildcards and drive roots name no entry.
class Win32FileListing : public FileListingPort {
 public:
  std::optional<ListedEntry> Find(const std::string& path) override;
};

// PlaySoundW, asynchronous, nothing for a missing file.
class Win32Sound : public SoundPort {
 public:
  void PlayAsync(const std::string& wave_path) override;
};

}  // namespace zevo
