/*
 * Converts UTC instants into local calendar dates, local midnights and text, through a TimeZone
 * that reports how far the clock is ahead of UTC at a given instant. SystemTimeZone takes that
 * offset from the C library's localtime_r. LocalDate adds the offset, and StartOfLocalDay searches
 * back from a local midnight to the UTC instant where that day begins. IsoLocalMinute rounds to
 * the minute before looking up the offset, and LocalClockTime cuts the clock time out of that
 * string.
 */
#include "year/LocalTime.h"

#include <array>
#include <cstdio>
#include <ctime>

namespace sylvor {

namespace {

using std::chrono::seconds;

// Adding 30 seconds before flooring makes 14:23:30 give 14:24 and 14:23:29 give 14:23.
Instant RoundedToMinute(Instant utc) {
  // Half a minute goes up, as in the published tables.
  return std::chrono::floor<std::chrono::minutes>(utc + seconds(30));
}

}  // namespace

seconds SystemTimeZone::OffsetAt(Instant utc) const {
  const std::time_t t = static_cast<std::time_t>(utc.time_since_epoch().count());
  std::tm local{};
  // If the conversion fails, the offset is zero and the instant is shown as UTC.
  if (!localtime_r(&t, &local)) return seconds(0);
  // tm_gmtoff counts seconds east of UTC, so zones ahead of UTC give a positive offset.
  return seconds(local.tm_gmtoff);
}

std::chrono::year_month_day LocalDate(Instant utc, const TimeZone& zone) {
  return std::chrono::year_month_day(
      std::chrono::floor<std::chrono::days>(utc + zone.OffsetAt(utc)));
}

// With a fixed offset of +2h, the first estimate for 10 March is 22:00 UTC on 9 March. The local
// date there is 10 March, and one second earlier it is the 9th, so both loops leave it unchanged.
Instant StartOfLocalDay(std::chrono::year_month_day date, const TimeZone& zone) {
  const Instant midnight{std::chrono::sys_days(date)};
  // The offset at the moment itself depends on the moment; two rounds settle it, except across
  // a change of offset at midnight, where the later side is taken.
  Instant utc = midnight - zone.OffsetAt(midnight);
  utc = midnight - zone.OffsetAt(utc);
  while (LocalDate(utc, zone) < date) utc += seconds(1800);
  while (LocalDate(utc - seconds(1), zone) >= date) utc -= seconds(1);
  return utc;
}

std::string IsoLocalMinute(Instant utc, const TimeZone& zone) {
  const Instant rounded = RoundedToMinute(utc);
  // The offset is taken at the rounded instant, so the printed time and its offset always agree.
  const seconds offset = zone.OffsetAt(rounded);
  const Instant local = rounded + offset;
  const auto day = std::chrono::floor<std::chrono::days>(local);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(local - day);
  // The sign is written separately, so an offset of -3:30 (-12600 s) becomes 210 minutes and
  // prints as "-03:30".
  const long long offsetMinutes = std::chrono::abs(offset).count() / 60;
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld%c%02lld:%02lld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(time.hours().count()),
                static_cast<long long>(time.minutes().count()), offset.count() < 0 ? '-' : '+',
                offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

std::string LocalClockTime(Instant utc, const TimeZone& zone) {
  const std::string iso = IsoLocalMinute(utc, zone);
  // This relies on the fixed layout with a four-digit year: characters 11 to 15 of
  // "2027-03-20T14:24+00:00" are "14:24".
  return iso.substr(11, 5);
}

std::string LongDayName(std::chrono::year_month_day date) {
  static constexpr std::array<const char*, 7> kWeekdays = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static constexpr std::array<const char*, 12> kMonths = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  // c_encoding counts Sunday as 0, which matches the order of kWeekdays.
  const std::chrono::weekday weekday{std::chrono::sys_days(date)};
  return std::string(kWeekdays[weekday.c_encoding()]) + " " +
         std::to_string(static_cast<unsigned>(date.day())) + " " +
         kMonths[static_cast<unsigned>(date.month()) - 1];
}

}  // namespace sylvor
