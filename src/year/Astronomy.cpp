#include "year/Astronomy.h"

#include <libnova/dynamical_time.h>
#include <libnova/lunar.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <array>
#include <cmath>

// The positions come from libnova (VSOP87 for the sun, ELP 2000-82B for the moon). It gives them
// in the mean ecliptic of J2000, with neither nutation nor aberration; what is added here is what
// turns those into the apparent places of the date, as the published tables use.
namespace sylvor {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kUnixEpochJd = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;
// Terms of the lunar series smaller than this (in the theory's units) are left out: it costs a
// thirtieth of the full series and moves the moon by under an arcsecond, a second or two of time.
constexpr double kLunarPrecision = 1e-6;
// The sun's annual aberration, arcseconds at one astronomical unit.
constexpr double kAberrationArcsec = 20.4898;
constexpr double kMeanSynodicMonthDays = 29.530589;
constexpr double kMoonDegreesPerDay = 360.0 / kMeanSynodicMonthDays;
constexpr double kSunDegreesPerDay = 360.0 / 365.2422;

double JulianDayOf(Instant when) {
  return kUnixEpochJd + static_cast<double>(when.time_since_epoch().count()) / kSecondsPerDay;
}

// Terrestrial time minus universal time, in seconds. libnova's own estimate runs a minute ahead
// after 2005, so from 2000 on the observed values are used (the difference has hardly moved
// since 2016, and is kept at its last value for later years).
double DeltaTSeconds(double julianDay) {
  struct Observed {
    double year;
    double seconds;
  };
  static constexpr std::array<Observed, 6> kObserved = {
      {{2000, 63.8}, {2005, 64.7}, {2010, 66.1}, {2015, 67.6}, {2020, 69.4}, {2025, 69.1}}};
  const double year = 2000.0 + (julianDay - kJ2000) / 365.25;
  if (year < kObserved.front().year) return ln_get_dynamical_time_diff(julianDay);
  for (size_t i = 1; i < kObserved.size(); ++i) {
    if (year < kObserved[i].year) {
      const Observed& a = kObserved[i - 1];
      const Observed& b = kObserved[i];
      return a.seconds + (b.seconds - a.seconds) * (year - a.year) / (b.year - a.year);
    }
  }
  return kObserved.back().seconds;
}

double EphemerisDayOf(Instant when) {
  const double jd = JulianDayOf(when);
  return jd + DeltaTSeconds(jd) / kSecondsPerDay;
}

double Normalized(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// In (-180, 180].
double SignedAngle(double degrees) {
  degrees = Normalized(degrees);
  return degrees > 180.0 ? degrees - 360.0 : degrees;
}

double AberrationDegrees(double radiusAu) {
  return kAberrationArcsec / 3600.0 / radiusAu;
}

// Solves angle(t) = target by Newton's method from `guess`, the angle growing at about
// `degreesPerDay`. Converges to well under a second in a few steps.
template <typename Angle>
Instant Solve(Angle angle, double target, Instant guess) {
  constexpr std::chrono::seconds kStep{60};
  Instant t = guess;
  for (int i = 0; i < 8; ++i) {
    const double here = SignedAngle(angle(t) - target);
    const double rate = SignedAngle(angle(t + kStep) - angle(t)) / kStep.count();  // per second
    if (rate <= 0) break;
    const auto shift = std::chrono::seconds(std::llround(-here / rate));
    t += shift;
    if (shift.count() == 0) break;
  }
  return t;
}

}  // namespace

double MoonElongation(Instant when) {
  const double jde = EphemerisDayOf(when);
  ln_lnlat_posn moon{};
  ln_get_lunar_ecl_coords(jde, &moon, kLunarPrecision);
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jde, &sun);
  // Both in the same frame, so precession and nutation cancel; the sun's aberration does not.
  return Normalized(moon.lng - (sun.L - AberrationDegrees(sun.R)));
}

double SunLongitude(Instant when) {
  const double jde = EphemerisDayOf(when);
  ln_helio_posn sun{};
  ln_get_solar_geom_coords(jde, &sun);
  // From the J2000 ecliptic to the ecliptic and equinox of the date, through the equator.
  ln_lnlat_posn j2000{sun.L, sun.B};
  ln_equ_posn equatorial{};
  ln_get_equ_from_ecl(&j2000, kJ2000, &equatorial);
  ln_equ_posn ofDate{};
  ln_get_equ_prec2(&equatorial, kJ2000, jde, &ofDate);
  ln_lnlat_posn ecliptic{};
  ln_get_ecl_from_equ(&ofDate, jde, &ecliptic);
  ln_nutation nutation{};
  ln_get_nutation(jde, &nutation);
  return Normalized(ecliptic.lng + nutation.longitude - AberrationDegrees(sun.R));
}

Instant FindPrincipalPhase(PrincipalPhase phase, Instant near) {
  const double target = 90.0 * static_cast<int>(phase);
  const double away = SignedAngle(target - MoonElongation(near));
  const Instant guess =
      near + std::chrono::seconds(std::llround(away / kMoonDegreesPerDay * kSecondsPerDay));
  return Solve(MoonElongation, target, guess);
}

Instant NextPrincipalPhase(PrincipalPhase phase, Instant from) {
  const double target = 90.0 * static_cast<int>(phase);
  const double ahead = Normalized(target - MoonElongation(from));
  const Instant guess =
      from + std::chrono::seconds(std::llround(ahead / kMoonDegreesPerDay * kSecondsPerDay));
  Instant found = Solve(MoonElongation, target, guess);
  // The moon's speed varies by a sixth, so a phase just behind `from` can be found.
  if (found < from) {
    found =
        Solve(MoonElongation, target,
              found + std::chrono::seconds(std::llround(kMeanSynodicMonthDays * kSecondsPerDay)));
  }
  return found;
}

Instant FindSunLongitude(double degrees, Instant near) {
  const double away = SignedAngle(degrees - SunLongitude(near));
  const Instant guess =
      near + std::chrono::seconds(std::llround(away / kSunDegreesPerDay * kSecondsPerDay));
  return Solve(SunLongitude, degrees, guess);
}

}  // namespace sylvor
