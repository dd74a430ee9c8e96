#pragma once
// What the Win32 suites share: a scratch folder under the temporary folder, a message pump that
// waits for a condition, and key presses through the system's input queue.
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "win32/toolkit/wide.h"

namespace zevo::testing {

// A fresh folder named after `prefix`, the process and a running count, removed with everything
// in it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::wstring& prefix) {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    path_ = std::filesystem::path(temp) /
            (prefix + L"-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
             std::to_wstring(::GetTickCount64()) + L"-" + std::to_wstring(++count_));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path Path(const std::wstring& name = L"") const {
    return name.empty() ? path_ : path_ / name;
  }
  std::string Utf8(const std::wstring& name = L"") const { return Narrow(Path(name).wstring()); }
  void Write(const std::wstring& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  std::string Read(const std::wstring& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::wstring& name) const { return std::filesystem::exists(Path(name)); }

 private:
  static inline int count_ = 0;
  std::filesystem::path path_;
};

// Lets the thread's messages run until `done` holds or `timeout_ms` have passed; says whether
// `done` holds at the end.
template <typename Condition>
bool PumpUntil(Condition done, ULONGLONG timeout_ms = 3000) {
  const ULONGLONG deadline = ::GetTickCount64() + timeout_ms;
  MSG msg;
  while (!done() && ::GetTickCount64() < deadline) {
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      ::DispatchMessageW(&msg);
    }
    ::Sleep(5);
  }
  return done();
}

// Presses `keys` in order and releases them in reverse, as a user holding a combination would.
inline void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (WORD vk : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    inputs.push_back(in);
  }
  for (auto it = keys.end(); it != keys.begin();) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *--it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  ::SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Runs `action` once, `ms` after it is armed, from the thread's message loop (which is then the
// modal run's).
class Later {
 public:
  Later(UINT ms, std::function<void()> action) : action_(std::move(action)) {
    current_ = this;
    id_ = ::SetTimer(nullptr, 0, ms, &Later::Fire);
  }
  ~Later() {
    ::KillTimer(nullptr, id_);
    if (current_ == this) current_ = nullptr;
  }

 private:
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    if (current_ && current_->id_ == id && current_->action_) {
      auto action = std::move(current_->action_);
      action();
    }
  }
  static inline Later* current_ = nullptr;
  std::function<void()> action_;
  UINT_PTR id_ = 0;
};

// For the timing tests: a performance-counter reading, milliseconds between two of them, the
// median of a set, and a window painted now with all its children.
inline LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  ::QueryPerformanceCounter(&now);
  return now;
}

inline double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  ::QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline void PaintNow(HWND hwnd) {
  ::RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ::GdiFlush();
}

// The whole window invalidated and painted again at once: the floor every paint is measured
// against.
inline void BareRepaint(HWND hwnd) {
  ::RedrawWindow(hwnd, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ::GdiFlush();
}

}  // namespace zevo::testing
