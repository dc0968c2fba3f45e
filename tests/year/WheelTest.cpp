// The sabbats of both hemispheres, the moon's name and day, and the calendar's events.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "year/Wheel.h"

namespace sylvor {
namespace {

using namespace std::chrono;

// Builds an instant from a UTC calendar date, hour and minute.
Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

// A zone with zero offset, so local midnight is UTC midnight.
const FixedTimeZone kUtc{seconds(0)};

struct Expected {
  Instant when;  // published to the minute
  std::string_view name;
};

// The events' names in order, each within a minute of its published instant (exactly at
// midnight for the cross-quarter days).
void ExpectEvents(const std::vector<YearEvent>& events, const std::vector<Expected>& expected) {
  // The counts must agree before indexing; an ASSERT in a void helper ends only the helper, so the
  // test goes on after it.
  ASSERT_EQ(events.size(), expected.size());
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].Name(), expected[i].name) << "event " << i;
    EXPECT_LE(abs(events[i].when - expected[i].when), seconds(60)) << expected[i].name;
    // An expected instant equal to its own day's start is taken as a midnight sabbat and must
    // match exactly; sky events only need to be within 60 s.
    if (expected[i].when == floor<days>(expected[i].when)) {
      EXPECT_EQ(events[i].when, expected[i].when) << expected[i].name;
    }
  }
}

TEST(Sabbats, TurnTheWheelInTheNorth) {
  // The cross-quarter days fall at midnight on 1 February, 1 May, 1 August and 31 October; the
  // quarter days fall at the equinox and solstice moments.
  ExpectEvents(
      SabbatsBetween(Utc(2026, 1, 1, 0, 0), Utc(2027, 1, 1, 0, 0), Hemisphere::kNorthern, kUtc),
      {{Utc(2026, 2, 1, 0, 0), "Imbolc"},
       {Utc(2026, 3, 20, 14, 46), "Ostara"},
       {Utc(2026, 5, 1, 0, 0), "Beltane"},
       {Utc(2026, 6, 21, 8, 24), "Litha"},
       {Utc(2026, 8, 1, 0, 0), "Lughnasadh"},
       {Utc(2026, 9, 23, 0, 5), "Mabon"},
       {Utc(2026, 10, 31, 0, 0), "Samhain"},
       {Utc(2026, 12, 21, 20, 50), "Yule"}});
}

TEST(Sabbats, TurnTheWheelTheOtherWayInTheSouth) {
  // The instants are those of the north, each named four places further round the wheel: Imbolc
  // becomes Lughnasadh, Litha becomes Yule.
  ExpectEvents(
      SabbatsBetween(Utc(2026, 1, 1, 0, 0), Utc(2027, 1, 1, 0, 0), Hemisphere::kSouthern, kUtc),
      {{Utc(2026, 2, 1, 0, 0), "Lughnasadh"},
       {Utc(2026, 3, 20, 14, 46), "Mabon"},
       {Utc(2026, 5, 1, 0, 0), "Samhain"},
       {Utc(2026, 6, 21, 8, 24), "Yule"},
       {Utc(2026, 8, 1, 0, 0), "Imbolc"},
       {Utc(2026, 9, 23, 0, 5), "Ostara"},
       {Utc(2026, 10, 31, 0, 0), "Beltane"},
       {Utc(2026, 12, 21, 20, 50), "Litha"}});
}

TEST(Sabbats, CrossQuartersBeginAtLocalMidnight) {
  // Local midnight on 1 May at +10:00 is 14:00 UTC on 30 April, the only sabbat in this range.
  const FixedTimeZone sydney{hours(10)};
  const std::vector<YearEvent> events =
      SabbatsBetween(Utc(2026, 4, 25, 0, 0), Utc(2026, 5, 5, 0, 0), Hemisphere::kSouthern, sydney);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].when, Utc(2026, 4, 30, 14, 0));
  EXPECT_EQ(IsoLocalMinute(events[0].when, sydney), "2026-05-01T00:00+10:00");
}

TEST(Sabbats, NextCountsTodaysSabbatUntilTheDayEnds) {
  // At 22:00 on Samhain its day has not ended, so it is still the next sabbat; from midnight the
  // next is Yule.
  const YearEvent today = NextSabbat(Utc(2026, 10, 31, 22, 0), Hemisphere::kNorthern, kUtc);
  EXPECT_EQ(today.Name(), "Samhain");
  const YearEvent after = NextSabbat(Utc(2026, 11, 1, 0, 0), Hemisphere::kNorthern, kUtc);
  EXPECT_EQ(after.Name(), "Yule");
  // The solstice's whole day counts, after its moment too.
  EXPECT_EQ(NextSabbat(Utc(2026, 12, 21, 23, 0), Hemisphere::kNorthern, kUtc).Name(), "Yule");
  EXPECT_EQ(NextSabbat(Utc(2026, 12, 21, 23, 0), Hemisphere::kSouthern, kUtc).Name(), "Litha");
}

TEST(Moon, IsNamedWithItsDay) {
  const Instant newMoon = Utc(2024, 1, 11, 11, 57);
  struct Case {
    Instant when;
    const char* described;
    bool waxing;
  };
  // Day number is the whole days since the new moon plus one: 21 January 12:00 is 10 days and 3
  // minutes after 11 January 11:57, so day 11. Two hours before a new moon belongs to the lunation
  // that began 30 days earlier. One hour past the full moon already reads waning.
  const Case cases[] = {
      {newMoon + minutes(5), "New moon, day 1", true},
      {newMoon - hours(2), "New moon, day 30", false},  // after 12 December 23:32
      {newMoon + days(4) + hours(7), "Waxing crescent, day 5", true},
      {Utc(2024, 1, 18, 3, 52), "First quarter, day 7", true},
      {Utc(2024, 1, 21, 12, 0), "Waxing gibbous, day 11", true},
      {Utc(2024, 1, 25, 18, 54), "Full moon, day 15", false},
      {Utc(2024, 1, 29, 0, 0), "Waning gibbous, day 18", false},
      {Utc(2024, 2, 2, 23, 18), "Last quarter, day 23", false},
      {Utc(2024, 2, 6, 0, 0), "Waning crescent, day 26", false},
  };
  for (const Case& c : cases) {
    const MoonState moon = MoonAt(c.when);
    EXPECT_EQ(DescribeMoon(moon), c.described);
    EXPECT_EQ(moon.waxing, c.waxing) << c.described;
  }
  // The lit fraction is near 0 at the new moon and near 1 at the full moon.
  EXPECT_LT(MoonAt(newMoon).illuminated, 0.01);
  EXPECT_GT(MoonAt(Utc(2024, 1, 25, 17, 54)).illuminated, 0.99);
}

TEST(YearEvents, FollowEachOtherInOrder) {
  // The range ends a minute after midnight, so Imbolc at 00:00 lies inside whether or not the end
  // itself is included.
  ExpectEvents(
      YearEventsBetween(Utc(2024, 1, 1, 0, 0), Utc(2024, 2, 1, 0, 1), Hemisphere::kNorthern, kUtc),
      {{Utc(2024, 1, 4, 3, 30), "last quarter"},
       {Utc(2024, 1, 11, 11, 57), "new moon"},
       {Utc(2024, 1, 18, 3, 52), "first quarter"},
       {Utc(2024, 1, 25, 17, 54), "full moon"},
       {Utc(2024, 2, 1, 0, 0), "Imbolc"}});
}

TEST(YearEvents, AYearHasItsLunations) {
  const std::vector<YearEvent> phases =
      PrincipalPhasesBetween(Utc(2024, 1, 1, 0, 0), Utc(2025, 1, 1, 0, 0));
  int newMoons = 0;
  for (size_t i = 0; i < phases.size(); ++i) {
    // Phase events carry a phase, which is dereferenced without a check.
    if (*phases[i].phase == PrincipalPhase::kNewMoon) ++newMoons;
    if (i == 0) continue;
    // Each phase follows the one before in enum order, wrapping with % 4 back to the start.
    EXPECT_EQ(static_cast<int>(*phases[i].phase), (static_cast<int>(*phases[i - 1].phase) + 1) % 4);
    const auto gap = phases[i].when - phases[i - 1].when;
    EXPECT_GT(gap, days(6));
    EXPECT_LT(gap, days(9));
  }
  EXPECT_EQ(newMoons, 13);  // 11 January to 30 December
  // The first event of the year is the 4 January last quarter, found the same way as by
  // FindPrincipalPhase.
  EXPECT_EQ(phases.front().when,
            FindPrincipalPhase(PrincipalPhase::kLastQuarter, Utc(2024, 1, 4, 3, 30)));
}

TEST(LocalTime, WritesTheOffset) {
  // Seconds are rounded to the nearest minute: 29 s stays on 20:24 and 30 s goes to 20:25.
  EXPECT_EQ(IsoLocalMinute(Utc(2027, 3, 20, 20, 24) + seconds(29), kUtc), "2027-03-20T20:24+00:00");
  EXPECT_EQ(IsoLocalMinute(Utc(2027, 3, 20, 20, 24) + seconds(30), kUtc), "2027-03-20T20:25+00:00");
  // -210 minutes prints as -03:30, and 02:00 UTC on 1 January becomes 22:30 the day before.
  EXPECT_EQ(IsoLocalMinute(Utc(2027, 1, 1, 2, 0), FixedTimeZone(-minutes(210))),
            "2026-12-31T22:30-03:30");
  EXPECT_EQ(LongDayName(year(2026) / December / day(18)), "Friday 18 December");
}

}  // namespace
}  // namespace sylvor
