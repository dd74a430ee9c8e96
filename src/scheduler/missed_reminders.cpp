#include "scheduler/missed_reminders.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "core/lenient.h"

namespace zevo {
namespace {

constexpr int kMinutesPerDay = 24 * 60;

bool SameDay(const LocalTime& a, const LocalTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

auto Order(const LocalTime& t) {
  return std::tuple(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<MinuteSpan> MissedSpan(const std::optional<LocalTime>& last_seen,
                                     const LocalTime& now) {
  MinuteSpan span{0, now.hour * 60 + now.minute};
  if (last_seen) {
    if (Order(*last_seen) > Order(now)) return std::nullopt;
    if (SameDay(*last_seen, now)) span.from = last_seen->hour * 60 + last_seen->minute + 1;
  }
  if (span.from >= span.to) return std::nullopt;
  return span;
}

std::optional<int> MinuteOfDay(std::string_view hh_mm) {
  if (hh_mm.size() != 5 || hh_mm[2] != ':') return std::nullopt;
  const std::string_view hh = hh_mm.substr(0, 2);
  const std::string_view mm = hh_mm.substr(3, 2);
  if (!AllDigits(hh) || !AllDigits(mm)) return std::nullopt;
  const int hour = (hh[0] - '0') * 10 + (hh[1] - '0');
  const int minute = (mm[0] - '0') * 10 + (mm[1] - '0');
  if (hour > 23 || minute > 59) return std::nullopt;
  const int of_day = hour * 60 + minute;
  return of_day < kMinutesPerDay ? std::optional(of_day) : std::nullopt;
}

std::string DayStamp(const LocalTime& time) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", time.year, time.month, time.day);
  return text;
}

bool CatchUpWanted(std::string_view stored) { return stored != "0"; }

ShownToday::ShownToday(std::string_view stored, const LocalTime& today) : day_(DayStamp(today)) {
  const std::size_t colon = stored.find(':');
  if (colon == std::string_view::npos || stored.substr(0, colon) != day_) return;
  std::string_view rest = stored.substr(colon + 1);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    if (AllDigits(item) && item.size() <= 4) {
      if (const auto task = ParseWhole(item)) Add(*task);
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
}

bool ShownToday::Has(int task) const {
  return std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end();
}

void ShownToday::Add(int task) {
  if (!Has(task)) tasks_.push_back(task);
}

std::string ShownToday::Text() const {
  std::string text = day_ + ":";
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    if (i) text += ",";
    text += std::to_string(tasks_[i]);
  }
  return text;
}

}  // namespace zevo
