#pragma once
// Catching up reminders the program could not show at their time: the computer slept, or the
// program was not running earlier the same day. Only today's reminders count, each at most once
// a day; the settings file keeps which of today's reminders were already shown, so a restart
// does not show them again.
//
// "Last seen" is the last minute the task clock checked. On a start there is none: the whole
// day up to now counts, less the reminders the record says were shown (at their time by an
// earlier run of the program, or caught up). After a sleep it is the minute checked before the
// sleep, so a reminder that was disabled at its time and enabled later is not taken for missed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/clock_port.h"

namespace zevo {

// Minutes of one day, 0 (00:00) .. 1439 (23:59); `from` included, `to` not.
struct MinuteSpan {
  int from = 0;
  int to = 0;
  bool Contains(int minute) const { return minute >= from && minute < to; }
  bool operator==(const MinuteSpan&) const = default;
};

// The minutes of today whose reminders count as missed. The minute of `now` is not among them:
// the task clock checks it next. A last-seen time on an earlier day counts from midnight; one
// later than now (the clock set back) finds nothing missed.
std::optional<MinuteSpan> MissedSpan(const std::optional<LocalTime>& last_seen,
                                     const LocalTime& now);

// "08:30" as minute 510; nothing for text that is no hh:mm time of day.
std::optional<int> MinuteOfDay(std::string_view hh_mm);
std::string DayStamp(const LocalTime& time);  // "2026-12-14"

// "ZvCatchUp": anything but "0" leaves catching up on, absent included.
bool CatchUpWanted(std::string_view stored);

// "ZvCaughtUp": the day and today's reminders already shown, "2026-12-14:3,7" (task numbers in
// the order they were shown). A record of another day, or text that is no record, reads as
// nothing shown today.
class ShownToday {
 public:
  ShownToday(std::string_view stored, const LocalTime& today);
  bool Has(int task) const;
  void Add(int task);
  std::string Text() const;
  const std::vector<int>& Tasks() const { return tasks_; }

 private:
  std::string day_;
  std::vector<int> tasks_;
};

}  // namespace zevo
