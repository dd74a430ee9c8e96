#pragma once
// The minutes whose tasks the minute check has already looked at, by date and time, so that a
// clock that jumps back (a time-zone change, a time sync across a minute's start) does not run
// their tasks a second time, while a minute that was never checked (one the clock jumped over
// backwards, or the same "hh:mm" on another day after a long sleep) still is.
#include <cstdint>
#include <optional>
#include <vector>

#include "ports/clock_port.h"

namespace zevo {

// Minutes since 1970-01-01 00:00 of the local calendar: one number per date and minute.
std::int64_t MinuteNumber(const LocalTime& time);

class CheckedMinutes {
 public:
  // How far back checked minutes are remembered; a clock set back further than this runs its
  // minutes again.
  static constexpr std::int64_t kMemoryMinutes = 2 * 24 * 60;

  void Add(std::int64_t minute);
  bool Contains(std::int64_t minute) const;
  std::optional<std::int64_t> Latest() const;

 private:
  struct Span {
    std::int64_t first, last;
  };
  std::vector<Span> spans_;  // in the order they were checked
};

}  // namespace zevo
