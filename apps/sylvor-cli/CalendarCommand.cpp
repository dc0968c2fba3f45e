/*
 * Reads the options over defaults of today's local date, 30 days and the northern hemisphere. It
 * turns the span into instants at local midnight of its first day and of the day after its last,
 * and prints each year event found between them with its local time. One system time zone serves
 * both ends and every printed time.
 */
#include "CalendarCommand.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "RunCommand.h"
#include "year/LocalTime.h"
#include "year/Wheel.h"

namespace sylvor::cli {

namespace {

// The longest span asked for at once: a century of events.
constexpr int kMaxDays = 36600;

// Reports a usage problem on stderr and yields the usage exit status, so callers can return it
// directly.
int Fail(std::string_view message) {
  std::cerr << "sylvor-cli calendar: " << message << "\n";
  return kUsageError;
}

// Accepts only text that is wholly a decimal int: "12" gives 12, while "12a", "" or a value too
// large for int give nothing.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "YYYY-MM-DD", a real date of the years the tables of the moon serve well.
std::optional<std::chrono::year_month_day> ParseDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<int> y = Number(text.substr(0, 4));
  const std::optional<int> m = Number(text.substr(5, 2));
  const std::optional<int> d = Number(text.substr(8, 2));
  // Only the year range and a positive month and day are checked here. A month above 12 or a day
  // past the month's end is left to ok() below, so "2023-02-30" fails there.
  if (!y || !m || !d || *y < 1800 || *y > 2199 || *m < 1 || *d < 1) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y),
                                         std::chrono::month(static_cast<unsigned>(*m)),
                                         std::chrono::day(static_cast<unsigned>(*d))};
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

int CalendarCommand(std::span<const std::string_view> args) {
  const SystemTimeZone zone;
  const Instant now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::chrono::year_month_day from = LocalDate(now, zone);
  int days = 30;
  Hemisphere hemisphere = Hemisphere::kNorthern;
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--from" && hasValue) {
      const std::optional<std::chrono::year_month_day> date = ParseDate(args[++i]);
      if (!date) return Fail("--from needs a date YYYY-MM-DD between 1800 and 2199");
      from = *date;
    } else if (args[i] == "--days" && hasValue) {
      const std::optional<int> n = Number(args[++i]);
      if (!n || *n < 1 || *n > kMaxDays) {
        return Fail("--days needs a whole number from 1 to " + std::to_string(kMaxDays));
      }
      days = *n;
    } else if (args[i] == "--south") {
      hemisphere = Hemisphere::kSouthern;
    } else {
      return Fail("unknown option or missing value: " + std::string(args[i]));
    }
  }
  // The end date is FROM plus DAYS, so 2024-01-30 with 30 days gives 2024-02-29; its local
  // midnight closes the span.
  const std::chrono::year_month_day to{std::chrono::sys_days(from) + std::chrono::days(days)};
  const Instant begin = StartOfLocalDay(from, zone);
  const Instant end = StartOfLocalDay(to, zone);
  for (const YearEvent& event : YearEventsBetween(begin, end, hemisphere, zone)) {
    std::cout << IsoLocalMinute(event.when, zone) << "\t" << event.Name() << "\n";
  }
  return 0;
}

}  // namespace sylvor::cli
