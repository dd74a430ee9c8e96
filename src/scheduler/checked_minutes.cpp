#include "scheduler/checked_minutes.h"

#include <algorithm>

namespace zevo {
namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

}  // namespace

std::int64_t MinuteNumber(const LocalTime& t) {
  return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) *
             1440 +
         t.hour * 60 + t.minute;
}

void CheckedMinutes::Add(std::int64_t minute) {
  if (Contains(minute)) return;
  if (!spans_.empty() && spans_.back().last + 1 == minute) {
    spans_.back().last = minute;
  } else {
    spans_.push_back({minute, minute});
  }
  // Forget what lies too far behind the newest minute checked.
  const std::int64_t horizon = *Latest() - kMemoryMinutes;
  std::erase_if(spans_, [horizon](const Span& s) { return s.last < horizon; });
}

bool CheckedMinutes::Contains(std::int64_t minute) const {
  return std::any_of(spans_.begin(), spans_.end(),
                     [minute](const Span& s) { return s.first <= minute && minute <= s.last; });
}

std::optional<std::int64_t> CheckedMinutes::Latest() const {
  if (spans_.empty()) return std::nullopt;
  std::int64_t latest = spans_.front().last;
  for (const Span& s : spans_) latest = std::max(latest, s.last);
  return latest;
}

}  // namespace zevo
