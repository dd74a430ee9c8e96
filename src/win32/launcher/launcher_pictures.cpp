#include "win32/launcher/launcher_pictures.h"

#include <objbase.h>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "launcher/launcher_model.h"
#include "win32/adapters/win32_icon_pixels.h"
#include "win32/adapters/win32_shell_icon.h"

namespace zevo {
namespace {

// A slot waiting for its picture shows nothing over the window's background, as an empty slot
// does: a made-up picture in its place would flash before the real one. An icon that is
// transparent everywhere draws nothing at any size, and making it asks nothing of the shell, so
// the first page pays no extraction for it.
IconRef TransparentPlaceholder() {
  constexpr int kSize = 32;
  IconPixels pixels{kSize, kSize, std::vector<std::uint32_t>(kSize * kSize, 0)};
  UniqueIcon icon = IconOfPixels(pixels);
  if (!icon) return std::make_shared<IconImage>();  // never null: null is a record without icon
  return std::make_shared<Win32Icon>(icon.release(), kSize);
}

WorkQueue::ThreadHooks ComOnTheWorker() {
  // The shell's icon calls want an apartment; the worker owns one for its whole life.
  auto initialised = std::make_shared<std::atomic<bool>>(false);
  return WorkQueue::ThreadHooks{
      [initialised] {
        *initialised = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
      },
      [initialised] {
        if (*initialised) ::CoUninitialize();
      }};
}

}  // namespace

LauncherPictures::LauncherPictures(ShellIconPort& shell, HWND window)
    : window_(window),
      requests_(
          shell, TransparentPlaceholder(),
          [this](ReadyPicture ready) {
            // One message per batch: the window takes every picture there is when it comes.
            if (mailbox_.Put(std::move(ready))) {
              ::PostMessageW(window_, kPicturesReadyMessage, 0, 0);
            }
          },
          ComOnTheWorker()) {}

bool LauncherPictures::OnMessage(UINT message, LauncherModel& model) {
  if (message != kPicturesReadyMessage) return false;
  for (ReadyPicture& ready : mailbox_.TakeAll()) {
    model.OnPictureReady(ready.generation, ready.slot, std::move(ready.picture));
  }
  return true;
}

}  // namespace zevo
