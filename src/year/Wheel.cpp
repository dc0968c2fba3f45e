#include "year/Wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sylvor {

namespace {

using std::chrono::days;
using std::chrono::seconds;

// The day the cross-quarter sabbats fall on in the north, and where the sun stands at the
// solstices and equinoxes; in the south each takes the sabbat half a year away. ORDER: Sabbat.
struct SabbatDate {
  bool solar;
  unsigned month;       // cross-quarters
  unsigned day;         // cross-quarters
  double sunLongitude;  // solar sabbats
};
constexpr std::array<SabbatDate, 8> kNorthernDates = {{
    {false, 10, 31, 0},  // Samhain
    {true, 0, 0, 270},   // Yule, the December solstice
    {false, 2, 1, 0},    // Imbolc
    {true, 0, 0, 0},     // Ostara, the March equinox
    {false, 5, 1, 0},    // Beltane
    {true, 0, 0, 90},    // Litha, the June solstice
    {false, 8, 1, 0},    // Lughnasadh
    {true, 0, 0, 180},   // Mabon, the September equinox
}};
constexpr std::array<std::string_view, 8> kSabbatNames = {
    "Samhain", "Yule", "Imbolc", "Ostara", "Beltane", "Litha", "Lughnasadh", "Mabon"};
constexpr std::array<std::string_view, 4> kPhaseNames = {"new moon", "first quarter", "full moon",
                                                         "last quarter"};

constexpr double kMoonDegreesPerDay = 360.0 / 29.530589;
// A principal phase gives its name to the moon for half a day either side of its moment.
constexpr double kPrincipalHalfWidth = kMoonDegreesPerDay / 2;

SabbatDate DateOf(Sabbat sabbat, Hemisphere hemisphere) {
  const size_t index = static_cast<size_t>(sabbat);
  return kNorthernDates[hemisphere == Hemisphere::kNorthern ? index : (index + 4) % 8];
}

// Near the 21st of March, June, September or December the sun reaches the longitude.
Instant SolarNear(double sunLongitude, int year) {
  const unsigned month = 3 + static_cast<unsigned>(sunLongitude / 90) * 3;
  return Instant{std::chrono::sys_days(std::chrono::year_month_day(
      std::chrono::year(year), std::chrono::month(month), std::chrono::day(21)))};
}

// The sabbat's moment in a calendar year.
Instant SabbatIn(Sabbat sabbat, int year, Hemisphere hemisphere, const TimeZone& zone) {
  const SabbatDate date = DateOf(sabbat, hemisphere);
  if (date.solar) {
    return FindSunLongitude(date.sunLongitude, SolarNear(date.sunLongitude, year));
  }
  return StartOfLocalDay(
      std::chrono::year_month_day(std::chrono::year(year), std::chrono::month(date.month),
                                  std::chrono::day(date.day)),
      zone);
}

int YearOf(Instant when) {
  return static_cast<int>(std::chrono::year_month_day(std::chrono::floor<days>(when)).year());
}

bool Earlier(const YearEvent& a, const YearEvent& b) {
  if (a.when != b.when) return a.when < b.when;
  return a.phase.has_value() && !b.phase.has_value();
}

}  // namespace

std::string_view SabbatName(Sabbat sabbat) {
  return kSabbatNames[static_cast<size_t>(sabbat)];
}

std::string_view PrincipalPhaseName(PrincipalPhase phase) {
  return kPhaseNames[static_cast<size_t>(phase)];
}

std::vector<YearEvent> SabbatsBetween(Instant from, Instant to, Hemisphere hemisphere,
                                      const TimeZone& zone) {
  std::vector<YearEvent> events;
  // Every sabbat of a year falls well inside it, whatever the zone.
  for (int year = YearOf(from); year <= YearOf(to); ++year) {
    for (size_t i = 0; i < kSabbatNames.size(); ++i) {
      const Sabbat sabbat = static_cast<Sabbat>(i);
      // A solstice or equinox is sought only near the range: each search costs a millisecond.
      const SabbatDate date = DateOf(sabbat, hemisphere);
      if (date.solar) {
        const Instant rough = SolarNear(date.sunLongitude, year);
        if (rough + days(3) < from || rough - days(3) >= to) continue;
      }
      const Instant when = SabbatIn(sabbat, year, hemisphere, zone);
      if (when >= from && when < to) events.push_back({when, std::nullopt, sabbat});
    }
  }
  std::sort(events.begin(), events.end(), Earlier);
  return events;
}

std::vector<YearEvent> PrincipalPhasesBetween(Instant from, Instant to) {
  std::vector<YearEvent> events;
  // The phase the moon reaches next, then each following one a quarter of a lunation later.
  int next = static_cast<int>(std::floor(MoonElongation(from) / 90.0) + 1) % 4;
  Instant when = NextPrincipalPhase(static_cast<PrincipalPhase>(next), from);
  while (when < to) {
    events.push_back({when, static_cast<PrincipalPhase>(next), Sabbat::kSamhain});
    next = (next + 1) % 4;
    when = NextPrincipalPhase(static_cast<PrincipalPhase>(next), when + seconds(3600));
  }
  return events;
}

std::vector<YearEvent> YearEventsBetween(Instant from, Instant to, Hemisphere hemisphere,
                                         const TimeZone& zone) {
  std::vector<YearEvent> events = PrincipalPhasesBetween(from, to);
  const std::vector<YearEvent> sabbats = SabbatsBetween(from, to, hemisphere, zone);
  events.insert(events.end(), sabbats.begin(), sabbats.end());
  std::sort(events.begin(), events.end(), Earlier);
  return events;
}

YearEvent NextSabbat(Instant now, Hemisphere hemisphere, const TimeZone& zone) {
  const Instant today = StartOfLocalDay(LocalDate(now, zone), zone);
  // Sabbats are at most a season apart.
  return SabbatsBetween(today, today + days(100), hemisphere, zone).front();
}

MoonState MoonAt(Instant when) {
  MoonState moon;
  moon.elongation = MoonElongation(when);
  moon.waxing = moon.elongation < 180.0;
  moon.illuminated = (1.0 - std::cos(moon.elongation * std::numbers::pi / 180.0)) / 2.0;
  const double e = moon.elongation;
  const auto near = [e](double target) {
    return std::abs(std::remainder(e - target, 360.0)) < kPrincipalHalfWidth;
  };
  if (near(0))
    moon.name = "New moon";
  else if (near(90))
    moon.name = "First quarter";
  else if (near(180))
    moon.name = "Full moon";
  else if (near(270))
    moon.name = "Last quarter";
  else if (e < 90)
    moon.name = "Waxing crescent";
  else if (e < 180)
    moon.name = "Waxing gibbous";
  else if (e < 270)
    moon.name = "Waning gibbous";
  else
    moon.name = "Waning crescent";
  const Instant newMoon = FindPrincipalPhase(
      PrincipalPhase::kNewMoon,
      when - seconds(std::llround(moon.elongation / kMoonDegreesPerDay * 86400.0)));
  moon.day = static_cast<int>(std::chrono::floor<days>(when - newMoon).count()) + 1;
  if (moon.day < 1) moon.day = 1;
  return moon;
}

std::string DescribeMoon(const MoonState& moon) {
  return moon.name + ", day " + std::to_string(moon.day);
}

}  // namespace sylvor
