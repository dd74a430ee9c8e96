#include "win32/app/startup_trace.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zevo::startup_trace {
namespace {

struct Trace {
  bool enabled = false;
  bool finished = false;
  std::wstring path;
  std::int64_t created = 0;  // 100 ns ticks, system time
  std::vector<std::pair<std::int64_t, const char*>> marks;
};

std::int64_t Ticks(const FILETIME& time) {
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                                   time.dwLowDateTime);
}

Trace& State() {
  static Trace trace = [] {
    Trace t;
    wchar_t path[MAX_PATH]{};
    const DWORD length = ::GetEnvironmentVariableW(L"ZEVO_STARTUP_TRACE", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return t;
    t.enabled = true;
    t.path = path;
    FILETIME created{}, exited{}, kernel{}, user{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user);
    t.created = Ticks(created);
    t.marks.reserve(64);
    return t;
  }();
  return trace;
}

}  // namespace

bool Enabled() noexcept { return State().enabled; }

void Mark(const char* step) noexcept {
  Trace& trace = State();
  if (!trace.enabled || trace.finished) return;
  FILETIME now{};
  ::GetSystemTimePreciseAsFileTime(&now);
  try {
    trace.marks.emplace_back(Ticks(now), step);
  } catch (...) {
  }
}

void Finish() noexcept {
  Trace& trace = State();
  if (!trace.enabled || trace.finished) return;
  trace.finished = true;
  FILE* file = _wfopen(trace.path.c_str(), L"ab");
  if (!file) return;
  std::int64_t previous = trace.created;
  std::fprintf(file, "%9s %9s  %s\n", "ms", "+ms", "step (since the process was created)");
  for (const auto& [when, step] : trace.marks) {
    std::fprintf(file, "%9.1f %9.1f  %s\n", static_cast<double>(when - trace.created) / 1e4,
                 static_cast<double>(when - previous) / 1e4, step);
    previous = when;
  }
  std::fclose(file);
}

}  // namespace zevo::startup_trace
