#pragma once
// The launcher's pictures made on a worker thread: the shell's icon calls run there with COM of
// their own, and each batch of finished pictures wakes the window with one message, on which the
// pictures reach the model on the interface thread.
#include <windows.h>

#include "launcher/icon_requests.h"
#include "ports/shell_icon_port.h"

namespace zevo {

class LauncherModel;

class LauncherPictures {
 public:
  // The window's own message for "pictures are ready"; above the tray's and the music's.
  static constexpr UINT kPicturesReadyMessage = WM_APP + 20;

  // `shell` is used on the worker only and must allow that; `window` is woken with the message.
  LauncherPictures(ShellIconPort& shell, HWND window);
  ~LauncherPictures() { Shutdown(); }
  LauncherPictures(const LauncherPictures&) = delete;
  LauncherPictures& operator=(const LauncherPictures&) = delete;

  IconRequestPort& Requests() { return requests_; }
  // The window's message: true when it was ours, and then the pictures that came are shown.
  bool OnMessage(UINT message, LauncherModel& model);
  // The worker's pictures were taken at the old size: it forgets them before the next request.
  void OnDpiChanged() { requests_.ClearCache(); }
  // Ends the worker before the window goes: no picture is made or announced afterwards.
  void Shutdown() { requests_.Shutdown(); }

 private:
  HWND window_;
  PictureMailbox mailbox_;
  BackgroundIconRequests requests_;  // last: its worker ends before the mailbox goes
};

}  // namespace zevo
