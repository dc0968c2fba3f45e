/*
 * Reads a ritual's preferred weekday and moon out of free-text notes, tests whether the present
 * moment or a whole local day suits them, and builds the line shown on a ritual page. SuitsNow and
 * SuitsDay both check the weekday first, then MoonSuits. For new and full moon, MoonSuits looks
 * for that phase's moment on the local date, in a list from PrincipalPhasesBetween; for waxing and
 * waning it reads the elongation at one instant. TimingLine tries the present first, then walks
 * forward day by day, judging each day at local noon.
 */
#include "year/RitualTiming.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "year/Wheel.h"

namespace sylvor {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year_month_day;

// How far ahead the next suitable day is looked for: a weekday and a half of the lunation
// coincide within ten weeks at the most.
constexpr int kLookAheadDays = 70;

// The notes are lowered before matching, so these are lower case; each index equals the weekday's
// c_encoding, with Sunday as 0.
constexpr std::array<std::string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};
constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // tolower needs an unsigned char value, so bytes above 127 are cast before the call.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The moon's words as the Next line says them.
std::string_view MoonWords(MoonCondition moon) {
  // kAny gives an empty string; TimingLine appends these words only when the moon matters.
  switch (moon) {
    case MoonCondition::kNew:
      return "new moon";
    case MoonCondition::kWaxing:
      return "waxing moon";
    case MoonCondition::kFull:
      return "full moon";
    case MoonCondition::kWaning:
      return "waning moon";
    case MoonCondition::kAny:
      break;
  }
  return "";
}

// The moon as the present-tense line says it: "is waxing", "is new today"...
std::string_view MoonNow(MoonCondition moon) {
  switch (moon) {
    case MoonCondition::kNew:
      return "the moon is new today";
    case MoonCondition::kWaxing:
      return "the moon is waxing now";
    case MoonCondition::kFull:
      return "the moon is full today";
    case MoonCondition::kWaning:
      return "the moon is waning now";
    case MoonCondition::kAny:
      break;
  }
  return "";
}

// The check compares local dates, so `phases` must include any phase whose UTC moment lies just
// outside the day but falls on it locally.
bool PhaseFallsOn(PrincipalPhase phase, year_month_day date, const std::vector<YearEvent>& phases,
                  const TimeZone& zone) {
  return std::any_of(phases.begin(), phases.end(), [&](const YearEvent& e) {
    return e.phase == phase && LocalDate(e.when, zone) == date;
  });
}

bool MoonSuits(MoonCondition moon, Instant when, year_month_day date,
               const std::vector<YearEvent>& phases, const TimeZone& zone) {
  switch (moon) {
    case MoonCondition::kAny:
      return true;
    case MoonCondition::kNew:
      return PhaseFallsOn(PrincipalPhase::kNewMoon, date, phases, zone);
    case MoonCondition::kFull:
      return PhaseFallsOn(PrincipalPhase::kFullMoon, date, phases, zone);
    case MoonCondition::kWaxing:
      // Exactly 180 degrees counts as waning. These two cases never read `phases`, which is why
      // SuitsNow passes an empty list for them.
      return MoonElongation(when) < 180.0;
    case MoonCondition::kWaning:
      return MoonElongation(when) >= 180.0;
  }
  return false;
}

bool WeekdaySuits(const RitualTiming& timing, year_month_day date) {
  return !timing.weekday || weekday(sys_days(date)) == *timing.weekday;
}

// The two-day margin on each side keeps phases whose UTC moment falls outside the span, but whose
// local date is inside it, for any zone offset.
std::vector<YearEvent> PhasesAround(Instant from, int spanDays) {
  return PrincipalPhasesBetween(from - days(2), from + days(spanDays + 2));
}

std::string Capitalized(std::string_view text) {
  std::string result(text);
  if (!result.empty())
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

}  // namespace

// The moon words are tried in a fixed order, so "from the new moon to the full moon" gives kNew.
// The weekday is the first one in Sunday-to-Saturday order, not the first in the text, so "Friday
// or Monday" gives Monday.
RitualTiming ReadRitualTiming(std::string_view notes) {
  const std::string text = Lowered(notes);
  RitualTiming timing;
  if (Contains(text, "new moon"))
    timing.moon = MoonCondition::kNew;
  else if (Contains(text, "full moon"))
    timing.moon = MoonCondition::kFull;
  else if (Contains(text, "waxing"))
    timing.moon = MoonCondition::kWaxing;
  else if (Contains(text, "waning"))
    timing.moon = MoonCondition::kWaning;
  for (size_t i = 0; i < kWeekdays.size(); ++i) {
    if (Contains(text, kWeekdays[i])) {
      timing.weekday = weekday(static_cast<unsigned>(i));
      break;
    }
  }
  return timing;
}

bool SuitsNow(const RitualTiming& timing, Instant now, const TimeZone& zone) {
  const year_month_day today = LocalDate(now, zone);
  if (!WeekdaySuits(timing, today)) return false;
  if (timing.moon == MoonCondition::kNew || timing.moon == MoonCondition::kFull) {
    // Only new and full moon need the phase list, and a one-day span covers today.
    return MoonSuits(timing.moon, now, today, PhasesAround(now, 1), zone);
  }
  return MoonSuits(timing.moon, now, today, {}, zone);
}

bool SuitsDay(const RitualTiming& timing, year_month_day date, const std::vector<YearEvent>& phases,
              const TimeZone& zone) {
  if (!WeekdaySuits(timing, date)) return false;
  // Waxing and waning are judged at the day's local noon: a day whose elongation crosses 180 in
  // the afternoon counts as waxing.
  const Instant noon = StartOfLocalDay(date, zone) + hours(12);
  return MoonSuits(timing.moon, noon, date, phases, zone);
}

std::string TimingLine(const RitualTiming& timing, Instant now, const TimeZone& zone) {
  if (!timing.Matters()) return "";
  if (SuitsNow(timing, now, zone)) {
    // Matters() has already ruled out having neither condition, so without a weekday the moon is
    // set and MoonNow is not empty.
    if (!timing.weekday) return Capitalized(MoonNow(timing.moon)) + ".";
    const std::string day(kWeekdayNames[timing.weekday->c_encoding()]);
    // Only the weekday matters here, giving "Today is Friday.".
    if (timing.moon == MoonCondition::kAny) return "Today is " + day + ".";
    return "It is " + day + ", and " + std::string(MoonNow(timing.moon)) + ".";
  }
  const year_month_day today = LocalDate(now, zone);
  // One list covers every candidate date, from two days before now to two days after the last day
  // looked at.
  const std::vector<YearEvent> phases = PhasesAround(now, kLookAheadDays);
  // Today counts while its noon, when a day is judged, is still to come.
  const bool todayAhead = now < StartOfLocalDay(today, zone) + hours(12);
  for (int ahead = todayAhead ? 0 : 1; ahead <= kLookAheadDays; ++ahead) {
    const year_month_day date{sys_days(today) + days(ahead)};
    if (!SuitsDay(timing, date, phases, zone)) continue;
    std::string line = "Next: " + LongDayName(date);
    if (timing.moon != MoonCondition::kAny) line += ", " + std::string(MoonWords(timing.moon));
    return line + ".";
  }
  // The line stays empty when no day within 70 days suits, which can happen when both a weekday
  // and a moon are asked for.
  return "";
}

}  // namespace sylvor
