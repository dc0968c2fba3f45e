/*
 * Turns a value text and a pattern into display text. FormatValue maps a named format to its
 * pattern and then picks a path. Text that parses as a date or time goes to FormatDate. A number
 * whose pattern holds a date letter is read as a day serial by DateFromSerial and also goes to
 * FormatDate. Any other number goes to FormatNumber, which splits the pattern into sections and
 * lets FormatNumberSection lay out the digits that FixedDecimal rounds. Every pattern scanner
 * steps over quoted text and backslash escapes through TakeLiteral, so those characters are never
 * read as placeholders.
 */
#include "engine/ValueFormat.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "base/Numbers.h"
#include "base/TextUtil.h"

namespace sylvor {

namespace {

// An empty pattern marks the named format whose numbers are shown as their plain trimmed text
// rather than through a pattern.
struct NamedFormat {
  std::string_view name;
  std::string_view pattern;
};

// ORDER: numbers first, then dates.
constexpr std::array<NamedFormat, 8> kNamedFormats = {{
    {"general number", ""},
    {"fixed", "0.00"},
    {"standard", "#,##0.00"},
    {"percent", "0.00%"},
    {"short date", "yyyy-mm-dd"},
    {"long date", "dddd, mmmm d, yyyy"},
    {"short time", "hh:nn"},
    {"long time", "hh:nn:ss"},
}};

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

// Appends a literal at `i` ("..." or \c) and moves past it; false when there is none.
bool TakeLiteral(std::string_view pattern, size_t& i, std::string& out) {
  if (pattern[i] == '"') {
    // A quote without its closing partner takes the rest of the pattern as literal; for "ab"x at 0
    // the text ab is appended and i becomes 4.
    const size_t end = pattern.find('"', i + 1);
    const size_t stop = end == std::string_view::npos ? pattern.size() : end;
    out += pattern.substr(i + 1, stop - i - 1);
    i = stop == pattern.size() ? stop : stop + 1;
    return true;
  }
  if (pattern[i] == '\\') {
    // A backslash at the very end appends nothing, and i can then pass the end by one; every
    // caller loops only while i is below the size.
    if (i + 1 < pattern.size()) out += pattern[i + 1];
    i += 2;
    return true;
  }
  return false;
}

// ---- numbers ----

// The value's digits before and after the point, rounded half away from zero at `places`
// decimals, from its 15 significant digits (so that 2.675 rounds up as written).
std::pair<std::string, std::string> FixedDecimal(double value, int places) {
  char buffer[32];
  // Fifteen significant digits in scientific form: 2.675 prints as 2.67500000000000e+00, giving
  // digits 267500000000000 and exponent 0.
  std::snprintf(buffer, sizeof buffer, "%.14e", value);
  std::string digits;
  for (const char* p = buffer; *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
  // digits[0] is the units digit times 10^exponent; make the integer part at least one digit.
  int pointAt = exponent + 1;
  // For a value below one the digits are shifted right behind zeros: 0.004 has exponent -3, so
  // pointAt -2 becomes 1 after three leading zeros are inserted, giving 0004 followed by zeros.
  if (pointAt < 1) {
    digits.insert(0, static_cast<size_t>(1 - pointAt), '0');
    pointAt = 1;
  }
  const int keepDigits = pointAt + places;
  const size_t keep = static_cast<size_t>(keepDigits);
  if (digits.size() < keep) digits.append(keep - digits.size(), '0');
  // Only the first dropped digit decides: for 2.675 at two places keep is 3 and digits[3] is 5, so
  // 267 becomes 268 and the result is 2 and 68.
  const bool roundUp = digits.size() > keep && digits[keep] >= '5';
  digits.resize(keep);
  if (roundUp) {
    size_t i = keep;
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
      ++pointAt;
    } else {
      ++digits[i - 1];
    }
  }
  std::string integer = digits.substr(0, static_cast<size_t>(pointAt));
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  return {integer, digits.substr(static_cast<size_t>(pointAt))};
}

std::string FormatNumberSection(double value, std::string_view pattern) {
  // First pass: the shape of the placeholders.
  int integerZeros = 0, decimalZeros = 0, decimalPlaces = 0;
  bool point = false, grouping = false, percent = false, anyPlaceholder = false;
  std::string scratch;
  for (size_t i = 0; i < pattern.size();) {
    if (TakeLiteral(pattern, i, scratch)) continue;
    const char c = pattern[i++];
    if (c == '0' || c == '#') {
      anyPlaceholder = true;
      if (point) {
        ++decimalPlaces;
        // decimalZeros is the position of the last 0 after the point, so 0.0#0 demands three
        // decimals and the # before that 0 is shown as a digit too.
        if (c == '0') decimalZeros = decimalPlaces;
      } else if (c == '0') {
        ++integerZeros;
      }
    } else if (c == '.' && !point) {
      point = true;
    } else if (c == ',' && !point) {
      grouping = true;
    } else if (c == '%') {
      percent = true;
    }
  }
  if (percent) value *= 100;
  decimalPlaces = std::min(decimalPlaces, 30);
  decimalZeros = std::min(decimalZeros, decimalPlaces);
  auto [integer, decimals] = FixedDecimal(std::fabs(value), decimalPlaces);
  // Optional trailing zeros are dropped: 1.5 with 0.## gives decimals 50, trimmed to 5.
  while (static_cast<int>(decimals.size()) > decimalZeros && decimals.back() == '0') {
    decimals.pop_back();
  }
  // Without an integer 0, a zero integer part is left out: 0.5 with #.00 prints .50.
  if (integer == "0" && integerZeros == 0) integer.clear();
  while (static_cast<int>(integer.size()) < integerZeros) integer.insert(integer.begin(), '0');
  if (grouping) {
    // Commas are inserted from the right: 1234567 takes one at 4 and then one at 1, giving
    // 1,234,567, and inserting further left never moves the earlier commas.
    for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) integer.insert(at, ",");
  }
  // Second pass: the text, the integer digits at the first integer placeholder.
  std::string out;
  bool integerDone = false, afterPoint = false;
  size_t nextDecimal = 0;
  // With no placeholder at all the integer is never written, so a pattern of plain text comes back
  // as itself.
  if (!anyPlaceholder) integerDone = true;
  for (size_t i = 0; i < pattern.size();) {
    if (TakeLiteral(pattern, i, out)) continue;
    const char c = pattern[i++];
    if ((c == '0' || c == '#') && !afterPoint) {
      if (!integerDone) out += integer;
      integerDone = true;
    } else if (c == '0' || c == '#') {
      // Each decimal placeholder takes the next kept digit; once the trimmed digits run out, the
      // remaining placeholders print nothing.
      if (nextDecimal < decimals.size()) out += decimals[nextDecimal++];
    } else if (c == '.' && !afterPoint) {
      // A pattern such as .00 has no integer placeholder, so the integer is written at the point:
      // 3.25 prints as 3.25.
      if (!integerDone) out += integer;
      integerDone = afterPoint = true;
      if (!decimals.empty()) out += '.';
    } else if (c != ',' || afterPoint) {
      out += c;
    }
  }
  return out;
}

// Up to three sections: positive and zero; negative (shown without its sign); zero.
std::string FormatNumber(double value, std::string_view pattern) {
  std::array<std::string_view, 3> sections{};
  size_t count = 0, start = 0;
  // Splitting stops after three sections; any text after a third semicolon is ignored.
  for (size_t i = 0; i <= pattern.size() && count < 3; ++i) {
    if (i == pattern.size() || pattern[i] == ';') {
      sections[count++] = pattern.substr(start, i - start);
      start = i + 1;
    } else if (pattern[i] == '"') {
      const size_t end = pattern.find('"', i + 1);
      // Semicolons inside quotes or after a backslash do not split; an unclosed quote runs to the
      // end, where the loop closes the last section.
      i = end == std::string_view::npos ? pattern.size() - 1 : end;
    } else if (pattern[i] == '\\') {
      ++i;
    }
  }
  if (value == 0 && count >= 3 && !sections[2].empty()) return FormatNumberSection(0, sections[2]);
  if (value < 0 && count >= 2 && !sections[1].empty()) {
    return FormatNumberSection(-value, sections[1]);
  }
  std::string text = FormatNumberSection(value, sections[0]);
  // A negative value that rounds to zero digits shows no sign.
  if (value < 0 && text.find_first_of("123456789") != std::string::npos) text.insert(0, "-");
  return text;
}

// ---- dates ----

struct DateTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// "hh:nn" or "hh:nn:ss" at the start of `text`, all of it.
bool ParseTime(std::string_view text, DateTime& t) {
  const auto h = Digits(text, 0, 2), n = Digits(text, 3, 2);
  if (!h || !n || text.size() < 5 || text[2] != ':' || *h > 23 || *n > 59) return false;
  t.hour = *h;
  t.minute = *n;
  if (text.size() == 5) return true;
  const auto s = Digits(text, 6, 2);
  if (text.size() != 8 || text[5] != ':' || !s || *s > 59) return false;
  t.second = *s;
  return true;
}

std::optional<DateTime> ParseDateText(std::string_view text) {
  text = TrimBlanks(text);
  DateTime t;
  if (ParseTime(text, t)) return t;
  // A successful read of the day means the text has at least ten characters, so text[4] and
  // text[7] are in range.
  const auto y = Digits(text, 0, 4), m = Digits(text, 5, 2), d = Digits(text, 8, 2);
  if (!y || !m || !d || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(*y), std::chrono::month(*m),
                                         std::chrono::day(*d)};
  if (!date.ok()) return std::nullopt;
  t.year = *y;
  t.month = *m;
  t.day = *d;
  if (text.size() == 10) return t;
  // A date may be followed only by a blank or T and a full time, as in 2024-01-05T14:30.
  if (text[10] != ' ' && text[10] != 'T') return std::nullopt;
  if (!ParseTime(text.substr(11), t)) return std::nullopt;
  return t;
}

// A number as a date: whole days since 30 December 1899, the fraction the time of day.
std::optional<DateTime> DateFromSerial(double serial) {
  if (!(serial > -657435.0 && serial < 2958466.0)) return std::nullopt;  // years 100 to 9999
  using namespace std::chrono;
  const double days = std::floor(serial);
  // serial minus days is the fraction in [0, 1) even for negatives: -1.25 has days -2 and fraction
  // 0.75, which is 18:00 on 1899-12-28.
  int seconds = static_cast<int>(std::lround(std::fabs(serial - days) * 86400.0));
  const sys_days base = sys_days(year(1899) / December / 30) +
                        std::chrono::days(static_cast<int>(days) + seconds / 86400);
  seconds %= 86400;
  const year_month_day date(base);
  return DateTime{static_cast<int>(date.year()),
                  static_cast<int>(unsigned(date.month())),
                  static_cast<int>(unsigned(date.day())),
                  seconds / 3600,
                  seconds / 60 % 60,
                  seconds % 60};
}

// Any of these letters outside quotes or escapes makes the pattern a date pattern, so words in a
// number pattern need quoting.
bool PatternHasDateParts(std::string_view pattern) {
  std::string scratch;
  for (size_t i = 0; i < pattern.size();) {
    if (TakeLiteral(pattern, i, scratch)) continue;
    if (std::string_view("dDmMyYhHnNsSwWqQ").find(pattern[i++]) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

std::string Two(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Length of the run of `c` (letter case ignored) at `i`.
size_t RunLength(std::string_view pattern, size_t i) {
  size_t n = 1;
  while (i + n < pattern.size() && ToLowerAscii(pattern[i + n]) == ToLowerAscii(pattern[i])) ++n;
  return n;
}

bool SecondFollows(std::string_view pattern, size_t i) {
  while (i < pattern.size() && (pattern[i] == ':' || pattern[i] == ' ')) ++i;
  return i < pattern.size() && ToLowerAscii(pattern[i]) == 's';
}

std::string FormatDate(const DateTime& t, std::string_view pattern) {
  using namespace std::chrono;
  const sys_days date = sys_days(year(t.year) / t.month / t.day);
  const sys_days newYear = sys_days(year(t.year) / January / 1);
  const int dayOfWeek = static_cast<int>(weekday(date).c_encoding());  // 0 is Sunday
  const int dayOfYear = static_cast<int>((date - newYear).count()) + 1;
  const int newYearWeekday = static_cast<int>(weekday(newYear).c_encoding());
  // A half-day marker anywhere in the pattern, before or after the hour, switches every hour to
  // the twelve-hour clock.
  const bool twelveHour = FindIgnoreCase(pattern, "am/pm") != std::string_view::npos ||
                          FindIgnoreCase(pattern, "a/p") != std::string_view::npos;
  const int hour12 = t.hour % 12 == 0 ? 12 : t.hour % 12;
  std::string out;
  bool afterHour = false;
  for (size_t i = 0; i < pattern.size();) {
    if (TakeLiteral(pattern, i, out)) continue;
    // The half-day marks keep the pattern's letter case.
    const bool lower = pattern[i] == 'a';
    if (StartsWithIgnoreCase(pattern.substr(i), "am/pm")) {
      out += t.hour < 12 ? (lower ? "am" : "AM") : (lower ? "pm" : "PM");
      i += 5;
      continue;
    }
    if (StartsWithIgnoreCase(pattern.substr(i), "a/p")) {
      out += t.hour < 12 ? (lower ? "a" : "A") : (lower ? "p" : "P");
      i += 3;
      continue;
    }
    const char c = ToLowerAscii(pattern[i]);
    const size_t n = RunLength(pattern, i);
    // "m" after an hour or before a second is the minute.
    const bool minutes = c == 'm' && n <= 2 && (afterHour || SecondFollows(pattern, i + n));
    size_t used = n;
    switch (c) {
      case 'd':
        // Runs longer than four start a new run: ddddd on 2024-01-05 prints Friday and then 5.
        used = std::min<size_t>(n, 4);
        out += used == 1   ? std::to_string(t.day)
               : used == 2 ? Two(t.day)
               : used == 3 ? std::string(kDays[dayOfWeek].substr(0, 3))
                           : std::string(kDays[dayOfWeek]);
        break;
      case 'm':
        used = std::min<size_t>(n, 4);
        if (minutes) {
          out += used == 1 ? std::to_string(t.minute) : Two(t.minute);
        } else {
          out += used == 1   ? std::to_string(t.month)
                 : used == 2 ? Two(t.month)
                 : used == 3 ? std::string(kMonths[t.month - 1].substr(0, 3))
                             : std::string(kMonths[t.month - 1]);
        }
        break;
      case 'y':
        // Three y split into two and one: yyy on 2024-01-05 prints 24 and then the day of the
        // year, 5.
        used = n >= 4 ? 4 : (n >= 2 ? 2 : 1);
        out += used == 4   ? std::to_string(t.year)
               : used == 2 ? Two(t.year % 100)
                           : std::to_string(dayOfYear);
        break;
      case 'h':
        used = std::min<size_t>(n, 2);
        out += used == 1 ? std::to_string(twelveHour ? hour12 : t.hour)
                         : Two(twelveHour ? hour12 : t.hour);
        break;
      case 'n':
        used = std::min<size_t>(n, 2);
        out += used == 1 ? std::to_string(t.minute) : Two(t.minute);
        break;
      case 's':
        used = std::min<size_t>(n, 2);
        out += used == 1 ? std::to_string(t.second) : Two(t.second);
        break;
      case 'w':
        used = std::min<size_t>(n, 2);
        // ww counts weeks that start on Sunday, with the week holding 1 January as week 1:
        // 2024-01-07, a Sunday, with New Year on a Monday gives (6 + 1) / 7 + 1 = 2.
        out += used == 1 ? std::to_string(dayOfWeek + 1)
                         : std::to_string((dayOfYear - 1 + newYearWeekday) / 7 + 1);
        break;
      case 'q':
        used = 1;
        out += std::to_string((t.month - 1) / 3 + 1);
        break;
      default:
        used = 1;
        out += pattern[i];
    }
    // Colons and blanks leave the flag alone, so the m in h:mm and in h mm is read as minutes.
    if (c != ':' && c != ' ') afterHour = c == 'h';
    i += used;
  }
  return out;
}

}  // namespace

std::string FormatValue(std::string_view value, std::string_view pattern) {
  for (const NamedFormat& named : kNamedFormats) {
    if (EqualsIgnoreCase(pattern, named.name)) {
      if (named.pattern.empty()) {
        const std::optional<double> number = NumericValue(value);
        return number ? TrimmedTextOfNumber(*number) : std::string(value);
      }
      pattern = named.pattern;
      break;
    }
  }
  if (pattern.empty()) return std::string(value);
  // Date text wins even with a number pattern: 2024-01-05 with 0.00 prints 0.00, since FormatDate
  // copies the characters it does not know.
  if (const std::optional<DateTime> date = ParseDateText(value)) return FormatDate(*date, pattern);
  const std::optional<double> number = NumericValue(value);
  if (!number) return std::string(value);
  if (PatternHasDateParts(pattern)) {
    const std::optional<DateTime> date = DateFromSerial(*number);
    return date ? FormatDate(*date, pattern) : std::string(value);
  }
  return FormatNumber(*number, pattern);
}

}  // namespace sylvor
