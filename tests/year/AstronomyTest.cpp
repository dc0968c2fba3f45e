// The moon's phases and the sun's turning points against published instants (UTC, to the
// minute, from the US Naval Observatory's tables of phases of the moon and of the seasons).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include "year/Astronomy.h"

namespace sylvor {
namespace {

using namespace std::chrono;

// Builds an instant from a UTC calendar date, hour and minute.
Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

struct Published {
  Instant when;
  PrincipalPhase phase;
};

// The published minute is rounded, so the true moment lies within half a minute of it; the
// computed one must lie within a minute.
constexpr seconds kTolerance{60};

// Each published phase must be reached within a minute, both from searches started three days off
// and from a forward search.
TEST(PrincipalPhases, MatchPublishedInstants) {
  const Published table[] = {
      {Utc(2017, 8, 21, 18, 30), PrincipalPhase::kNewMoon},
      {Utc(2019, 1, 21, 5, 16), PrincipalPhase::kFullMoon},
      {Utc(2023, 4, 20, 4, 12), PrincipalPhase::kNewMoon},
      {Utc(2023, 10, 14, 17, 55), PrincipalPhase::kNewMoon},
      {Utc(2023, 10, 28, 20, 24), PrincipalPhase::kFullMoon},
      {Utc(2024, 1, 4, 3, 30), PrincipalPhase::kLastQuarter},
      {Utc(2024, 1, 11, 11, 57), PrincipalPhase::kNewMoon},
      {Utc(2024, 1, 18, 3, 52), PrincipalPhase::kFirstQuarter},
      {Utc(2024, 1, 25, 17, 54), PrincipalPhase::kFullMoon},
      {Utc(2024, 4, 8, 18, 21), PrincipalPhase::kNewMoon},
      {Utc(2024, 9, 18, 2, 34), PrincipalPhase::kFullMoon},
      {Utc(2024, 10, 2, 18, 49), PrincipalPhase::kNewMoon},
      {Utc(2024, 12, 30, 22, 27), PrincipalPhase::kNewMoon},
      {Utc(2025, 3, 14, 6, 55), PrincipalPhase::kFullMoon},
      {Utc(2025, 3, 29, 10, 58), PrincipalPhase::kNewMoon},
      {Utc(2025, 9, 7, 18, 9), PrincipalPhase::kFullMoon},
      {Utc(2025, 9, 21, 19, 54), PrincipalPhase::kNewMoon},
      {Utc(2026, 2, 17, 12, 1), PrincipalPhase::kNewMoon},
      {Utc(2026, 3, 3, 11, 38), PrincipalPhase::kFullMoon},
      {Utc(2026, 8, 12, 17, 37), PrincipalPhase::kNewMoon},
      {Utc(2026, 8, 28, 4, 18), PrincipalPhase::kFullMoon},
  };
  for (const Published& p : table) {
    // Found from three days away on either side.
    for (const hours away : {hours(-72), hours(72)}) {
      // FindPrincipalPhase must land on the same published instant whether it starts three days
      // before or after it.
      const Instant found = FindPrincipalPhase(p.phase, p.when + away);
      EXPECT_LE(abs(found - p.when), kTolerance)
          << "phase " << static_cast<int>(p.phase) << " published at "
          << p.when.time_since_epoch().count() << ", found " << (found - p.when).count()
          << " s away";
    }
    // Twenty days is less than one lunation, so the next occurrence of this phase after that start
    // is the published one.
    EXPECT_LE(abs(NextPrincipalPhase(p.phase, p.when - days(20)) - p.when), kTolerance);
  }
}

// Longitudes 0, 90, 180 and 270 are the sun's places at the March equinox, June solstice,
// September equinox and December solstice.
TEST(Seasons, MatchPublishedInstants) {
  struct Season {
    Instant when;
    double longitude;
  };
  const Season table[] = {
      {Utc(2000, 3, 20, 7, 35), 0},    {Utc(2010, 6, 21, 11, 28), 90},
      {Utc(2023, 3, 20, 21, 24), 0},   {Utc(2023, 6, 21, 14, 57), 90},
      {Utc(2023, 9, 23, 6, 50), 180},  {Utc(2023, 12, 22, 3, 27), 270},
      {Utc(2024, 3, 20, 3, 6), 0},     {Utc(2024, 6, 20, 20, 51), 90},
      {Utc(2024, 9, 22, 12, 44), 180}, {Utc(2024, 12, 21, 9, 20), 270},
      {Utc(2025, 3, 20, 9, 1), 0},     {Utc(2025, 6, 21, 2, 42), 90},
      {Utc(2025, 9, 22, 18, 19), 180}, {Utc(2025, 12, 21, 15, 3), 270},
      {Utc(2026, 3, 20, 14, 46), 0},   {Utc(2026, 6, 21, 8, 24), 90},
      {Utc(2026, 9, 23, 0, 5), 180},   {Utc(2026, 12, 21, 20, 50), 270},
      {Utc(2027, 3, 20, 20, 24), 0},
  };
  for (const Season& s : table) {
    // The search starts ten days early and must land within a minute of the published moment.
    const Instant found = FindSunLongitude(s.longitude, s.when - days(10));
    EXPECT_LE(abs(found - s.when), kTolerance)
        << "longitude " << s.longitude << " published at " << s.when.time_since_epoch().count()
        << ", found " << (found - s.when).count() << " s away";
  }
}

// Elongation grows from 0 at new moon to 180 at full and nearly 360 just before the next new moon.
TEST(MoonElongation, GrowsThroughTheLunation) {
  const Instant newMoon = Utc(2024, 1, 11, 11, 57);
  // remainder around 360 maps 0.01 and 359.99 both near zero, so either value passes at the new
  // moon.
  EXPECT_LT(std::abs(std::remainder(MoonElongation(newMoon), 360.0)), 0.01);
  // First quarter came on 18 January 03:52, 6 days 16 hours after this new moon, so the value a
  // week on is near 90 but not exact, hence the 15-degree margin.
  EXPECT_NEAR(MoonElongation(newMoon + days(7)), 90, 15);
  EXPECT_NEAR(MoonElongation(Utc(2024, 1, 25, 17, 54)), 180, 0.1);
  // An hour before new moon the value stays just under 360 rather than going negative.
  EXPECT_GT(MoonElongation(newMoon - hours(1)), 359);
}

}  // namespace
}  // namespace sylvor
