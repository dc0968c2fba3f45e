#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "year/Astronomy.h"
#include "year/LocalTime.h"

namespace sylvor {

enum class Hemisphere { kNorthern, kSouthern };

// The eight sabbats, in the order the Wheel turns from the new year of the witches.
enum class Sabbat { kSamhain, kYule, kImbolc, kOstara, kBeltane, kLitha, kLughnasadh, kMabon };

std::string_view SabbatName(Sabbat sabbat);
// "new moon", "first quarter", "full moon", "last quarter".
std::string_view PrincipalPhaseName(PrincipalPhase phase);

// One event of the calendar: a principal phase of the moon at its moment, or a sabbat, at its
// astronomical moment (solstices and equinoxes) or at the local midnight starting its day (the
// cross-quarter days).
struct YearEvent {
  Instant when;
  std::optional<PrincipalPhase> phase;  // else a sabbat
  Sabbat sabbat = Sabbat::kSamhain;

  std::string_view Name() const { return phase ? PrincipalPhaseName(*phase) : SabbatName(sabbat); }
};

// The sabbats in [from, to), in time order. In the south the Wheel is turned half a year: Yule
// at the June solstice, Samhain on 1 May, and so on.
std::vector<YearEvent> SabbatsBetween(Instant from, Instant to, Hemisphere hemisphere,
                                      const TimeZone& zone);
// The principal phases of the moon in [from, to), in time order.
std::vector<YearEvent> PrincipalPhasesBetween(Instant from, Instant to);
// Both, in time order (a phase before a sabbat at the same instant).
std::vector<YearEvent> YearEventsBetween(Instant from, Instant to, Hemisphere hemisphere,
                                         const TimeZone& zone);
// The first sabbat whose local day has not ended at `now` (today's sabbat counts).
YearEvent NextSabbat(Instant now, Hemisphere hemisphere, const TimeZone& zone);

// Where the moon is at an instant.
struct MoonState {
  double elongation = 0;   // degrees east of the sun, [0, 360)
  std::string name;        // "Waxing crescent", "Full moon"...
  int day = 1;             // the day of the lunation, 1 on the day of the new moon's moment
  bool waxing = true;      // elongation below 180 degrees
  double illuminated = 0;  // the lit fraction of the disc, 0 to 1
};
MoonState MoonAt(Instant when);
// "Waxing crescent, day 5".
std::string DescribeMoon(const MoonState& moon);

}  // namespace sylvor
