#pragma once

#include <chrono>

namespace sylvor {

// An instant in UTC, to the second.
using Instant = std::chrono::sys_seconds;

// The four principal phases of the moon. ORDER: the moon's elongation from the sun, 0, 90, 180
// and 270 degrees.
enum class PrincipalPhase { kNewMoon, kFirstQuarter, kFullMoon, kLastQuarter };

// The moon's apparent elongation east of the sun along the ecliptic, in [0, 360): 0 at the new
// moon, 180 at the full moon. Waxing below 180, waning above.
double MoonElongation(Instant when);

// The sun's apparent ecliptic longitude of the date, in [0, 360): 0 at the March equinox, 90 at
// the June solstice, 180 at the September equinox, 270 at the December solstice.
double SunLongitude(Instant when);

// The instant of `phase` nearest to `near` (which must lie within about a week of it).
Instant FindPrincipalPhase(PrincipalPhase phase, Instant near);

// The first instant of `phase` at or after `from`.
Instant NextPrincipalPhase(PrincipalPhase phase, Instant from);

// The instant when the sun's apparent longitude reaches `degrees` (a multiple of 90 for the
// equinoxes and solstices) nearest to `near` (within about a month of it).
Instant FindSunLongitude(double degrees, Instant near);

}  // namespace sylvor
