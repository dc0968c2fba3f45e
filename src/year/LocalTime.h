#pragma once

#include <chrono>
#include <string>

#include "year/Astronomy.h"

namespace sylvor {

// How far the user's clock is ahead of UTC at an instant. Tests use a fixed offset; the
// program uses the system's zone, summer time included.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  virtual std::chrono::seconds OffsetAt(Instant utc) const = 0;
};

class SystemTimeZone final : public TimeZone {
 public:
  std::chrono::seconds OffsetAt(Instant utc) const override;
};

class FixedTimeZone final : public TimeZone {
 public:
  explicit FixedTimeZone(std::chrono::seconds offset) : offset_(offset) {}
  std::chrono::seconds OffsetAt(Instant) const override { return offset_; }

 private:
  std::chrono::seconds offset_;
};

// The local calendar date of an instant.
std::chrono::year_month_day LocalDate(Instant utc, const TimeZone& zone);
// The first instant of a local date (its midnight; the first second that exists there when
// summer time skips midnight).
Instant StartOfLocalDay(std::chrono::year_month_day date, const TimeZone& zone);
// The instant rounded to the nearest minute, as local time with its offset:
// "2027-03-20T14:24+00:00".
std::string IsoLocalMinute(Instant utc, const TimeZone& zone);
// The local time of day rounded to the minute, "14:24".
std::string LocalClockTime(Instant utc, const TimeZone& zone);
// "Friday 18 December".
std::string LongDayName(std::chrono::year_month_day date);

}  // namespace sylvor
