#include "win32/adapters/tray_icon.h"

#include <shellapi.h>

#include <algorithm>
#include <string>

#include "core/text_encoding.h"
#include "shell/app_identity.h"

namespace zevo {
namespace {

constexpr UINT kIconId = 1;

NOTIFYICONDATAW Record(HWND window, HICON icon) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = kIconId;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = TrayIcon::kCallbackMessage;
  data.hIcon = icon;
  const std::u16string tip = Utf8ToUtf16(kTrayTip);
  const std::size_t count = std::min(tip.size(), std::size(data.szTip) - 1);
  std::copy_n(tip.begin(), count, data.szTip);
  data.szTip[count] = L'\0';
  return data;
}

}  // namespace

bool TrayIcon::Add() {
  if (!window_) return false;
  NOTIFYICONDATAW data = Record(window_, icon_);
  return ::Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void TrayIcon::Remove() {
  if (!window_) return;
  NOTIFYICONDATAW data = Record(window_, icon_);
  ::Shell_NotifyIconW(NIM_DELETE, &data);
}

}  // namespace zevo
