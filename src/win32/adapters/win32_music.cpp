#include <windows.h>
// The multimedia functions need windows.h before them.
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "win32/adapters/win32_actions.h"
#include "win32/toolkit/wide.h"

namespace zevo {
namespace {

constexpr wchar_t kAlias[] = L"zevo_music";
constexpr wchar_t kNotifyClass[] = L"ZevoMusicNotify";
constexpr UINT kReplayMessage = WM_APP + 1;

bool IsMidi(const std::wstring& path) {
  const std::size_t dot = path.find_last_of(L'.');
  if (dot == std::wstring::npos) return false;
  std::wstring extension = path.substr(dot + 1);
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(c));
  return extension == L"mid" || extension == L"midi" || extension == L"rmi";
}

}  // namespace

Win32Music::Win32Music() {
  WNDCLASSEXW wc{sizeof wc};
  wc.lpfnWndProc = NotifyProc;
  wc.hInstance = ::GetModuleHandleW(nullptr);
  wc.lpszClassName = kNotifyClass;
  ::RegisterClassExW(&wc);  // a second player registers nothing new
  notify_window_ = ::CreateWindowExW(0, kNotifyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                     wc.hInstance, nullptr);
  if (notify_window_) {
    ::SetWindowLongPtrW(notify_window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
}

Win32Music::~Win32Music() {
  Close();
  if (notify_window_) ::DestroyWindow(notify_window_);
}

LRESULT CALLBACK Win32Music::NotifyProc(HWND hwnd, UINT message, WPARAM wparam,
                                        LPARAM lparam) noexcept {
  auto* self = reinterpret_cast<Win32Music*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (message == MM_MCINOTIFY) {
    // Replaying from inside the device's own notice is not reliable everywhere: the next play
    // starts once the notice has been handled.
    if (self && wparam == MCI_NOTIFY_SUCCESSFUL) ::PostMessageW(hwnd, kReplayMessage, 0, 0);
    return 0;
  }
  if (message == kReplayMessage) {
    if (self) self->OnPlayFinished();
    return 0;
  }
  return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

bool Win32Music::Send(const std::wstring& command) {
  return ::mciSendStringW(command.c_str(), nullptr, 0, notify_window_) == 0;
}

int Win32Music::MciVolume(int hundredths_db) {
  const int clamped = std::clamp(hundredths_db, -10000, 0);
  // Hundredths of a decibel to an amplitude factor, on the device's scale of 0..1000.
  return static_cast<int>(std::lround(1000.0 * std::pow(10.0, clamped / 2000.0)));
}

void Win32Music::Close() {
  if (!open_) return;
  Send(std::wstring(L"close ") + kAlias);
  open_ = false;
}

bool Win32Music::Load(const std::string& path) {
  Close();
  stopped_ = false;
  plays_started_ = 0;
  play_count_ = 1;
  const std::wstring file = Wide(path);
  if (file.empty() || file.find(L'"') != std::wstring::npos) return false;
  midi_ = IsMidi(file);
  const std::wstring type = midi_ ? L"sequencer" : L"mpegvideo";
  if (!Send(L"open \"" + file + L"\" type " + type + L" alias " + kAlias)) return false;
  open_ = true;
  ApplyVolume();
  StartPlay(true);
  return true;
}

void Win32Music::ApplyVolume() {
  // The sequencer has no volume of its own; MIDI plays at the synthesiser's volume.
  if (!open_ || midi_ || !volume_set_) return;
  Send(std::wstring(L"setaudio ") + kAlias + L" volume to " + std::to_wstring(MciVolume(volume_)));
}

void Win32Music::SetVolume(int hundredths_db) {
  volume_ = hundredths_db;
  volume_set_ = true;
  ApplyVolume();
}

void Win32Music::SetPlayCount(int count) {
  // A count below one still plays the file once, as loading it already started it.
  play_count_ = std::max(count, 1);
}

void Win32Music::StartPlay(bool from_start) {
  if (!open_) return;
  // Seek first rather than "play from 0": a device that reached the end plays again, and
  // reports the end again, only after a seek to the start.
  if (from_start) Send(std::wstring(L"seek ") + kAlias + L" to start");
  if (Send(std::wstring(L"play ") + kAlias + L" notify") && from_start) ++plays_started_;
}

void Win32Music::OnPlayFinished() {
  if (!open_ || stopped_) return;
  if (plays_started_ < play_count_) StartPlay(true);
}

void Win32Music::Play() {
  stopped_ = false;
  StartPlay(false);
}

void Win32Music::Pause() {
  if (open_) Send(std::wstring(L"pause ") + kAlias);
}

void Win32Music::Stop() {
  stopped_ = true;
  if (open_) Send(std::wstring(L"stop ") + kAlias);
}

}  // namespace zevo
