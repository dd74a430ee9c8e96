#pragma once
// A timestamped trace of start-up, for finding where the time to the first page goes.
//
// Only when the environment variable ZEVO_STARTUP_TRACE names a file: each step then notes the
// milliseconds since the process was created (so loading the exe and its DLLs counts too), and
// Finish() writes the lines to that file. Otherwise a step costs one test of a flag.
namespace zevo::startup_trace {

bool Enabled() noexcept;
// Notes that `step` has just finished. `step` must outlive the trace (a literal).
void Mark(const char* step) noexcept;
// Writes the trace once; marks after it are dropped.
void Finish() noexcept;

}  // namespace zevo::startup_trace
