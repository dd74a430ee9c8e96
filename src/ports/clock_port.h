#pragma once
// The clock and the calendar.
#include <cstdint>

namespace zevo {

struct LocalTime {
  int year = 2000;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int hour = 0;     // 0..23
  int minute = 0;   // 0..59
  int second = 0;   // 0..59
  int weekday = 1;  // 1 = Sunday .. 7 = Saturday
  bool operator==(const LocalTime&) const = default;
};

class ClockPort {
 public:
  virtual ~ClockPort() = default;
  virtual LocalTime Now() = 0;
  // Milliseconds from an arbitrary start; never goes back.
  virtual std::int64_t MonotonicMs() = 0;
};

}  // namespace zevo
