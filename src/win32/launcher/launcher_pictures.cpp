#include "win32/launcher/launcher_pictures.h"

#include <objbase.h>
#include <shlobj.h>

#include <memory>
#include <utility>

#include "core/file_system.h"
#include "core/stale_temporary_files.h"
#include "launcher/launcher_model.h"
#include "win32/adapters/win32_folder.h"
#include "win32/adapters/win32_shell_icon.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

// A slot waiting for its picture shows nothing over the window's background, as an empty slot
// does: a made-up picture in its place would flash before the real one. A picture without an
// icon is drawn as nothing at no cost (the first paint draws 32 of them) and asks nothing of
// the shell; it is not null, which would be a record without an icon.
IconRef EmptyPlaceholder() { return std::make_shared<IconImage>(); }

WorkQueue::ThreadHooks ComOnTheWorker() {
  // The shell's icon calls want an apartment; each thread that makes pictures owns one for its
  // whole life (the worker, and a thread that looks at a file on the network).
  static thread_local bool initialised = false;
  return WorkQueue::ThreadHooks{
      [] { initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)); },
      [] {
        if (initialised) ::CoUninitialize();
      }};
}

std::string LocalDataFolder() {
  PWSTR path = nullptr;
  std::string folder;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path)) && path) {
    folder = Narrow(path) + "\\ZEVO";
  }
  ::CoTaskMemFree(path);
  return folder;
}

// A folder takes writes when a file can be made in it (and is removed at once); ZEVO's own
// local folder is made first.
bool TakesWrites(const std::string& folder, const std::string& own_folder) {
  const std::wstring wide = Wide(folder);
  if (folder == own_folder) ::CreateDirectoryW(wide.c_str(), nullptr);
  wchar_t probe[MAX_PATH + 16];
  if (!::GetTempFileNameW(wide.c_str(), L"zvo", 0, probe)) return false;
  ::DeleteFileW(probe);
  return true;
}

}  // namespace

std::string IconCacheLocation(const std::string& settings_path) {
  const std::size_t slash = settings_path.find_last_of("\\/");
  const std::string settings_folder =
      slash == std::string::npos ? std::string() : settings_path.substr(0, slash);
  const std::string local = LocalDataFolder();
  std::string path = IconCacheFilePath(settings_folder, local, [&](const std::string& folder) {
    return TakesWrites(folder, local);
  });
  if (!path.empty() && !local.empty() && path.starts_with(local + "\\")) {
    // The cache's writes leave a temporary file behind when the process is killed mid-write,
    // as the settings file's do; beside the settings file start-up clears them already.
    Win32Folder folder;
    (void)RemoveStaleTemporaryFiles(path, folder);
  }
  return path;
}

LauncherPictures::LauncherPictures(ShellIconPort& shell, HWND window, std::string settings_path,
                                   std::function<int()> icon_pixels)
    : window_(window),
      dpi_(static_cast<int>(::GetDpiForWindow(window) ? ::GetDpiForWindow(window) : 96)),
      requests_(
          shell, EmptyPlaceholder(),
          [this](ReadyPicture ready) {
            // One message per batch: the window takes every picture there is when it comes.
            if (mailbox_.Put(std::move(ready))) {
              ::PostMessageW(window_, kPicturesReadyMessage, 0, 0);
            }
          },
          ComOnTheWorker(),
          settings_path.empty()
              ? PictureKeeping{}
              : PictureKeeping{&NativeFileSystem(), &pixels_,
                               [settings_path] { return IconCacheLocation(settings_path); },
                               [this, icon_pixels = std::move(icon_pixels)] {
                                 return PictureSize{icon_pixels ? icon_pixels() : 0, dpi_};
                               }}) {}

bool LauncherPictures::OnMessage(UINT message, LauncherModel& model) {
  if (message != kPicturesReadyMessage) return false;
  for (ReadyPicture& ready : mailbox_.TakeAll()) {
    model.OnPictureReady(ready.generation, ready.slot, std::move(ready.picture));
  }
  if (model.PageWhole()) {
    model.PrepareNeighbours();
    if (first_whole_) std::exchange(first_whole_, nullptr)();
  }
  return true;
}

}  // namespace zevo
