#pragma once
// The launcher's pictures made on a worker thread: the shell's icon calls run there with COM of
// their own, and each batch of finished pictures wakes the window with one message, on which the
// pictures reach the model on the interface thread.
//
// The worker keeps the pictures it made in the icon cache file, beside the settings file when
// that folder takes writes, else in ZEVO's folder of the user's local application data; the
// next start reads the file first and shows its first page without asking the shell.
#include <windows.h>

#include <atomic>
#include <functional>
#include <string>

#include "launcher/icon_requests.h"
#include "ports/shell_icon_port.h"
#include "win32/adapters/win32_icon_pixels.h"

namespace zevo {

class LauncherModel;

// Where the icon cache file of the settings file at `settings_path` goes ("" for nowhere).
// Looks at folders and may create ZEVO's local folder: called on the worker.
std::string IconCacheLocation(const std::string& settings_path);

class LauncherPictures {
 public:
  // The window's own message for "pictures are ready"; above the tray's and the music's.
  static constexpr UINT kPicturesReadyMessage = WM_APP + 20;

  // `shell` is used on the worker only and must allow that; `window` is woken with the message.
  // With a settings path the pictures are kept across runs in the icon cache file, under the
  // size `icon_pixels` tells (asked on the worker) and the window's DPI.
  LauncherPictures(ShellIconPort& shell, HWND window, std::string settings_path = {},
                   std::function<int()> icon_pixels = {});
  ~LauncherPictures() { Shutdown(); }
  LauncherPictures(const LauncherPictures&) = delete;
  LauncherPictures& operator=(const LauncherPictures&) = delete;

  IconRequestPort& Requests() { return requests_; }
  // The window's message: true when it was ours, and then the pictures that came are shown.
  // Once the page is whole, the pages next to it are made ahead.
  bool OnMessage(UINT message, LauncherModel& model);
  // Called once, the first time a page is whole (the start-up trace notes it).
  void OnFirstPageWhole(std::function<void()> whole) { first_whole_ = std::move(whole); }
  // The worker's pictures were taken at the old size: it forgets them before the next request.
  void OnDpiChanged(UINT dpi) {
    dpi_ = static_cast<int>(dpi);
    requests_.ClearCache();
  }
  // Ends the worker before the window goes: no picture is made or announced afterwards.
  void Shutdown() { requests_.Shutdown(); }

 private:
  HWND window_;
  std::atomic<int> dpi_;
  std::function<void()> first_whole_;
  PictureMailbox mailbox_;
  Win32IconPixels pixels_;
  BackgroundIconRequests requests_;  // last: its worker ends before the mailbox goes
};

}  // namespace zevo
