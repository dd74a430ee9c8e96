// cold_start_timer: times a program from its process start to its first page on screen, from
// inside Wine, so that no probe process start-up is counted.
//
//   cold_start_timer [--class NAME] [--title TEXT] [--child TEXT] [--runs N] [--linger MS]
//                    EXE [ARGS...]
//
// Starts EXE (in the current folder) N times, one after the other. Every 2 ms it looks at the
// window tree: the page counts as shown when a visible top-level window of that process has the
// class and title asked for, a child with the text asked for is visible, and the process has
// gone idle for input (its queue is empty, so the first paint has been handled). The window is
// then sent WM_CLOSE (after MS more milliseconds with --linger, for what the program does after
// its first paint, such as pictures that come later) and the process awaited. Prints one line per
// run, "run N: MS ms", and a last line "median: MS ms". Exits 1 when the page does not show within
// 60 s.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Wanted {
  DWORD pid = 0;
  std::wstring window_class, title, child;
  HWND found = nullptr;
};

std::wstring TextOf(HWND hwnd) {
  // InternalGetWindowText reads the text Windows keeps for the window without sending it a
  // message, so a busy program cannot stall the timer.
  wchar_t text[512]{};
  ::InternalGetWindowText(hwnd, text, 512);
  return text;
}

BOOL CALLBACK FindChild(HWND child, LPARAM context) {
  auto* wanted = reinterpret_cast<Wanted*>(context);
  if (::IsWindowVisible(child) && TextOf(child) == wanted->child) {
    wanted->found = child;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindTop(HWND hwnd, LPARAM context) {
  auto* wanted = reinterpret_cast<Wanted*>(context);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  if (pid != wanted->pid || !::IsWindowVisible(hwnd)) return TRUE;
  wchar_t class_name[256]{};
  ::GetClassNameW(hwnd, class_name, 256);
  if (!wanted->window_class.empty() && wanted->window_class != class_name) return TRUE;
  if (!wanted->title.empty() && TextOf(hwnd) != wanted->title) return TRUE;
  if (wanted->child.empty()) {
    wanted->found = hwnd;
    return FALSE;
  }
  Wanted inner = *wanted;
  ::EnumChildWindows(hwnd, FindChild, reinterpret_cast<LPARAM>(&inner));
  if (inner.found) {
    wanted->found = hwnd;
    return FALSE;
  }
  return TRUE;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to, LARGE_INTEGER frequency) {
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Wanted wanted;
  int runs = 1;
  int linger_ms = 0;
  int i = 1;
  for (; i + 1 < argc && argv[i][0] == L'-'; i += 2) {
    const std::wstring option = argv[i];
    if (option == L"--class")
      wanted.window_class = argv[i + 1];
    else if (option == L"--title")
      wanted.title = argv[i + 1];
    else if (option == L"--child")
      wanted.child = argv[i + 1];
    else if (option == L"--runs")
      runs = _wtoi(argv[i + 1]);
    else if (option == L"--linger")
      linger_ms = _wtoi(argv[i + 1]);
  }
  if (i >= argc) {
    std::fwprintf(stderr,
                  L"usage: cold_start_timer [--class C] [--title T] [--child T] "
                  L"[--runs N] [--linger MS] EXE [ARGS...]\n");
    return 2;
  }
  std::wstring command_line = L"\"" + std::wstring(argv[i]) + L"\"";
  for (int a = i + 1; a < argc; ++a) command_line += L" " + std::wstring(argv[a]);

  LARGE_INTEGER frequency{};
  ::QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int run = 1; run <= runs; ++run) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = command_line;
    LARGE_INTEGER start{};
    ::QueryPerformanceCounter(&start);
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &process)) {
      std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", argv[i], ::GetLastError());
      return 1;
    }
    wanted.pid = process.dwProcessId;
    wanted.found = nullptr;
    LARGE_INTEGER now = start;
    while (Milliseconds(start, now, frequency) < 60000) {
      wanted.found = nullptr;
      ::EnumWindows(FindTop, reinterpret_cast<LPARAM>(&wanted));
      if (wanted.found && ::WaitForInputIdle(process.hProcess, 0) == 0) break;
      wanted.found = nullptr;
      ::Sleep(2);
      ::QueryPerformanceCounter(&now);
    }
    ::QueryPerformanceCounter(&now);
    if (!wanted.found) {
      std::fwprintf(stderr, L"run %d: the page did not show within 60 s\n", run);
      ::TerminateProcess(process.hProcess, 1);
      return 1;
    }
    const double elapsed = Milliseconds(start, now, frequency);
    times.push_back(elapsed);
    std::wprintf(L"run %d: %.0f ms\n", run, elapsed);
    std::fflush(stdout);
    if (linger_ms > 0) ::Sleep(static_cast<DWORD>(linger_ms));
    ::PostMessageW(wanted.found, WM_CLOSE, 0, 0);
    if (::WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
      ::TerminateProcess(process.hProcess, 1);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
  }
  std::sort(times.begin(), times.end());
  const std::size_t n = times.size();
  const double median = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
  std::wprintf(L"median: %.0f ms\n", median);
  return 0;
}
