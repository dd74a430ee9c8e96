#include "win32/frame/desktop_part.h"

#include <shellapi.h>
#include <wtsapi32.h>

#include <string>
#include <utility>

#include "core/text_encoding.h"
#include "hotkeys/hotkey_service.h"
#include "scheduler/scheduler.h"
#include "settings/edge_docking.h"
#include "win32/toolkit/system_library.h"

namespace zevo {
namespace {

// The one main window of the process hears the window events; out-of-context callbacks carry no
// pointer of their own.
DesktopPart* g_listening = nullptr;

using RegisterSessionFn = BOOL(WINAPI*)(HWND, DWORD);
using UnregisterSessionFn = BOOL(WINAPI*)(HWND);

// Looked up when needed: the session library is not loaded at every start for one call.
HMODULE SessionLibrary() {
  static const HMODULE module = LoadSystemLibrary(L"wtsapi32.dll");
  return module;
}

Rect ToRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

NotificationState Win32FullScreenProbe::UserNotificationState() {
  QUERY_USER_NOTIFICATION_STATE state{};
  if (FAILED(::SHQueryUserNotificationState(&state))) return NotificationState::Other;
  switch (state) {
    case QUNS_ACCEPTS_NOTIFICATIONS:
      return NotificationState::Accepts;
    case QUNS_BUSY:
      return NotificationState::Busy;
    case QUNS_RUNNING_D3D_FULL_SCREEN:
      return NotificationState::FullScreenDirect3D;
    case QUNS_PRESENTATION_MODE:
      return NotificationState::Presentation;
    default:
      return NotificationState::Other;
  }
}

ForegroundWindow Win32FullScreenProbe::Foreground() {
  ForegroundWindow front;
  const HWND hwnd = ::GetForegroundWindow();
  if (!hwnd) return front;
  front.exists = true;
  DWORD process = 0;
  ::GetWindowThreadProcessId(hwnd, &process);
  front.own = process == ::GetCurrentProcessId();
  wchar_t name[64] = {};
  const int length = ::GetClassNameW(hwnd, name, static_cast<int>(std::size(name)));
  front.class_name =
      Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(name), length));
  RECT window{};
  if (::GetWindowRect(hwnd, &window)) front.window = ToRect(window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (::GetMonitorInfoW(::MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL), &monitor)) {
    front.monitor = ToRect(monitor.rcMonitor);
  }
  return front;
}

namespace {

template <class T>
T* Reach(const std::function<T*()>& link) {
  return link ? link() : nullptr;
}

}  // namespace

DesktopPart::DesktopPart(Links links) : links_(std::move(links)) {}

DesktopPart::~DesktopPart() {
  Unhook();
  if (g_listening == this) g_listening = nullptr;
}

void DesktopPart::SubscribeQuiet(std::function<void(bool)> listener) {
  quiet_listeners_.push_back(std::move(listener));
}

void DesktopPart::SubscribeResumed(std::function<void()> listener) {
  resumed_listeners_.push_back(std::move(listener));
}

void DesktopPart::OnCreate(MainWindow& window) {
  window_ = &window;
  rearm_ = std::make_unique<DesktopRearm>(*this, window.GetTray(), window, window.Timers());
  rearm_->SubscribeResumed([this] {
    for (const auto& listener : resumed_listeners_) listener();
  });
  quiet_ = std::make_unique<QuietMode>(window.GetSettings(), probe_);
  quiet_->Subscribe([this](bool quiet) {
    if (HotkeyService* service = Reach(links_.hotkeys)) service->SetQuiet(quiet);
    if (EdgeDocking* docking = Reach(links_.docking)) docking->SetQuiet(quiet);
    for (const auto& listener : quiet_listeners_) listener(quiet);
  });

  if (auto subscribe =
          LookupFunction<RegisterSessionFn>(SessionLibrary(), "WTSRegisterSessionNotification")) {
    session_notifications_ = subscribe(window.Hwnd(), NOTIFY_FOR_THIS_SESSION) != FALSE;
  }
  g_listening = this;
  foreground_hook_ = ::SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr,
                                       OnWinEvent, 0, 0, WINEVENT_OUTOFCONTEXT);
  OnForegroundChanged(::GetForegroundWindow());
  window.Timers().Repeat(timer_key::kQuietRecheck, QuietMode::kRecheckMs, [this] { Recheck(); });
}

void DesktopPart::Recheck() {
  if (!quiet_ || !quiet_->WantsRecheck()) {
    if (window_) window_->Timers().Stop(timer_key::kQuietRecheck);
    return;
  }
  OnForegroundChanged(::GetForegroundWindow());
}

void DesktopPart::Unhook() {
  if (foreground_hook_) ::UnhookWinEvent(foreground_hook_);
  if (location_hook_) ::UnhookWinEvent(location_hook_);
  foreground_hook_ = location_hook_ = nullptr;
  watched_ = nullptr;
  if (session_notifications_ && window_) {
    if (auto unsubscribe = LookupFunction<UnregisterSessionFn>(
            SessionLibrary(), "WTSUnRegisterSessionNotification")) {
      unsubscribe(window_->Hwnd());
    }
  }
  session_notifications_ = false;
}

void CALLBACK DesktopPart::OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG,
                                      DWORD, DWORD) {
  DesktopPart* self = g_listening;
  if (!self || !self->quiet_) return;
  try {
    if (event == EVENT_SYSTEM_FOREGROUND) {
      self->OnForegroundChanged(hwnd, true);
    } else if (event == EVENT_OBJECT_LOCATIONCHANGE && object == OBJID_WINDOW &&
               hwnd == self->watched_) {
      self->quiet_->Evaluate();
    }
  } catch (...) {
  }
}

void DesktopPart::OnForegroundChanged(HWND front, bool reported) {
  if (!quiet_) return;
  DWORD process = 0;
  if (front) ::GetWindowThreadProcessId(front, &process);
  const bool other_program = front && process != ::GetCurrentProcessId();
  WatchLocationOf(quiet_->Enabled() ? front : nullptr);
  if (reported) {
    quiet_->OnForegroundReport(other_program);
  } else {
    quiet_->Evaluate();
  }
}

// A program already in front that goes full screen (a video player's full-screen key) moves its
// window without a change of the foreground: its moves are heard, and only its own.
void DesktopPart::WatchLocationOf(HWND front) {
  DWORD process = 0;
  const DWORD thread = front ? ::GetWindowThreadProcessId(front, &process) : 0;
  if (process == ::GetCurrentProcessId()) front = nullptr;
  if (front == watched_) return;
  if (location_hook_) ::UnhookWinEvent(location_hook_);
  location_hook_ = nullptr;
  watched_ = front;
  if (!front) return;
  location_hook_ = ::SetWinEventHook(EVENT_OBJECT_LOCATIONCHANGE, EVENT_OBJECT_LOCATIONCHANGE,
                                     nullptr, OnWinEvent, process, thread, WINEVENT_OUTOFCONTEXT);
}

std::optional<DesktopEvent> DesktopPart::EventOf(UINT message, WPARAM wparam) {
  switch (message) {
    case WM_POWERBROADCAST:
      if (wparam == PBT_APMRESUMEAUTOMATIC || wparam == PBT_APMRESUMESUSPEND) {
        return DesktopEvent::Resumed;
      }
      return std::nullopt;
    case WM_WTSSESSION_CHANGE:
      if (wparam == WTS_SESSION_UNLOCK) return DesktopEvent::SessionUnlocked;
      if (wparam == WTS_CONSOLE_CONNECT || wparam == WTS_REMOTE_CONNECT) {
        return DesktopEvent::SessionReconnected;
      }
      return std::nullopt;
    case WM_TIMECHANGE:
      return DesktopEvent::ClockChanged;
    case WM_DISPLAYCHANGE:
      return DesktopEvent::DisplayChanged;
    default:
      return std::nullopt;
  }
}

std::optional<LRESULT> DesktopPart::OnMessage(MainWindow&, UINT message, WPARAM wparam, LPARAM) {
  if (message == WM_DESTROY) {
    Unhook();
    return std::nullopt;
  }
  if (!rearm_) return std::nullopt;
  // The program's own activation changing is a change of the window in front that every system
  // reports, also where the foreground events of other programs do not arrive.
  if (message == WM_ACTIVATEAPP) OnForegroundChanged(::GetForegroundWindow());
  // Never answered here: docking, too, hears the display change.
  if (const auto event = EventOf(message, wparam)) rearm_->On(*event);
  return std::nullopt;
}

void DesktopPart::RenewHotkeys() {
  if (HotkeyService* service = Reach(links_.hotkeys)) service->Renew();
}

void DesktopPart::RecomputeTaskClock() {
  if (Scheduler* scheduler = Reach(links_.scheduler)) scheduler->OnClockChanged();
}

}  // namespace zevo
