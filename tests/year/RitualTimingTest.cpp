// When a ritual suits, as its notes say, at fixed instants.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "rituals/Catalogue.h"
#include "year/RitualTiming.h"
#include "year/Wheel.h"

namespace sylvor {
namespace {

using namespace std::chrono;

// Builds an instant from a UTC calendar date, hour and minute.
Instant Utc(int y, unsigned m, unsigned d, int h, int min) {
  return Instant(sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min));
}

// A zone with zero offset, so local days are UTC days.
const FixedTimeZone kUtc{seconds(0)};

TEST(RitualTiming, ReadsTheCataloguesNotes) {
  // The weekday and the moon come from one free-text note.
  const RitualTiming attract = ReadRitualTiming("Best on a Friday, while the moon is waxing.");
  EXPECT_EQ(attract.weekday, Friday);
  EXPECT_EQ(attract.moon, MoonCondition::kWaxing);
  EXPECT_EQ(ReadRitualTiming("Repeat it every evening of the waning moon.").moon,
            MoonCondition::kWaning);
  EXPECT_EQ(ReadRitualTiming("Perform the three parts on three evenings in a row, starting at "
                             "the new moon.")
                .moon,
            MoonCondition::kNew);
  // Capitals still match.
  EXPECT_EQ(ReadRitualTiming("Under the FULL MOON.").moon, MoonCondition::kFull);
  // A note naming neither a weekday nor a moon has no timing.
  EXPECT_FALSE(ReadRitualTiming("Make few times before starting ritual").Matters());
  EXPECT_FALSE(ReadRitualTiming("").Matters());

  // Of the shipped pages, just those whose notes name a moon or a day have a timing.
  int timed = 0;
  // Exactly three shipped pages have timings; the three named checks below show which ones.
  for (const RitualPageSpec& page : RitualPages()) {
    if (ReadRitualTiming(page.note).Matters()) ++timed;
  }
  EXPECT_EQ(timed, 3);
  EXPECT_TRUE(ReadRitualTiming(FindRitualPage("attractlove")->note).Matters());
  EXPECT_TRUE(ReadRitualTiming(FindRitualPage("weightloss")->note).Matters());
  EXPECT_TRUE(ReadRitualTiming(FindRitualPage("fertility1")->note).Matters());
}

// December 2026: new moon on the 9th at 00:52, full moon on the 24th at 01:28 (UTC).
TEST(RitualTiming, SaysWhetherNowSuitsOrWhenItNextDoes) {
  const RitualTiming fridayWaxing{Friday, MoonCondition::kWaxing};
  const RitualTiming waning{std::nullopt, MoonCondition::kWaning};
  const RitualTiming newMoon{std::nullopt, MoonCondition::kNew};
  const RitualTiming monday{Monday, MoonCondition::kAny};
  struct Case {
    RitualTiming timing;
    Instant now;
    const char* line;
  };
  // 11 December is a Friday while the moon is waxing; 4 December is a Friday while it is still
  // waning, so that case looks ahead a week; waning begins at the full moon at 01:28 on the 24th,
  // so 01:00 is not yet waning and 02:00 is; the new moon counts for its whole UTC day, the 9th;
  // 14 December is a Monday until 23:59.
  const Case cases[] = {
      {fridayWaxing, Utc(2026, 12, 12, 10, 0), "Next: Friday 18 December, waxing moon."},
      {fridayWaxing, Utc(2026, 12, 4, 10, 0), "Next: Friday 11 December, waxing moon."},
      {fridayWaxing, Utc(2026, 12, 11, 10, 0), "It is Friday, and the moon is waxing now."},
      {waning, Utc(2026, 12, 13, 10, 0), "Next: Thursday 24 December, waning moon."},
      {waning, Utc(2026, 12, 24, 2, 0), "The moon is waning now."},
      {waning, Utc(2026, 12, 24, 1, 0), "Next: Thursday 24 December, waning moon."},
      {newMoon, Utc(2026, 12, 9, 22, 0), "The moon is new today."},
      {newMoon, Utc(2026, 12, 10, 0, 0), "Next: Thursday 7 January, new moon."},
      {monday, Utc(2026, 12, 14, 23, 59), "Today is Monday."},
      {monday, Utc(2026, 12, 15, 0, 0), "Next: Monday 21 December."},
      {RitualTiming{}, Utc(2026, 12, 15, 0, 0), ""},
  };
  // The expected line is printed with a failure to show which case failed.
  for (const Case& c : cases) {
    EXPECT_EQ(TimingLine(c.timing, c.now, kUtc), c.line) << c.line;
  }
}

TEST(RitualTiming, TheDayOfANewMoonIsLocal) {
  const RitualTiming newMoon{std::nullopt, MoonCondition::kNew};
  // 00:52 UTC on the 9th is 21:52 on the 8th three hours west.
  const FixedTimeZone west{-hours(3)};
  EXPECT_TRUE(SuitsNow(newMoon, Utc(2026, 12, 8, 15, 0), west));
  EXPECT_FALSE(SuitsNow(newMoon, Utc(2026, 12, 9, 15, 0), west));
  EXPECT_FALSE(SuitsNow(newMoon, Utc(2026, 12, 8, 15, 0), kUtc));
  EXPECT_TRUE(SuitsNow(newMoon, Utc(2026, 12, 9, 15, 0), kUtc));

  // SuitsDay checks a calendar day against a list of phases computed beforehand for the month.
  const std::vector<YearEvent> phases =
      PrincipalPhasesBetween(Utc(2026, 12, 1, 0, 0), Utc(2027, 1, 1, 0, 0));
  EXPECT_TRUE(SuitsDay(newMoon, year(2026) / December / day(8), phases, west));
  EXPECT_FALSE(SuitsDay(newMoon, year(2026) / December / day(9), phases, west));
  const RitualTiming full{std::nullopt, MoonCondition::kFull};
  // The full moon at 01:28 UTC on the 24th makes that date suit in UTC and the 23rd not.
  EXPECT_TRUE(SuitsDay(full, year(2026) / December / day(24), phases, kUtc));
  EXPECT_FALSE(SuitsDay(full, year(2026) / December / day(23), phases, kUtc));
}

}  // namespace
}  // namespace sylvor
