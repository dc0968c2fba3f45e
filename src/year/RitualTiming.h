#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "year/Astronomy.h"
#include "year/LocalTime.h"
#include "year/Wheel.h"

namespace sylvor {

// The moon a ritual asks for. New and full name the local day of the phase's moment; waxing
// and waning the half of the lunation.
enum class MoonCondition { kAny, kNew, kWaxing, kFull, kWaning };

// When a ritual is best performed, as its notes say: a weekday, a moon, or both.
struct RitualTiming {
  std::optional<std::chrono::weekday> weekday;
  MoonCondition moon = MoonCondition::kAny;

  bool Matters() const { return weekday.has_value() || moon != MoonCondition::kAny; }
};

// Reads a ritual's notes as written ("starting at the new moon", "every evening of the waning
// moon", "Best on a Friday, while the moon is waxing"); no timing when they name neither a moon
// phase nor a weekday.
RitualTiming ReadRitualTiming(std::string_view notes);

// Whether the ritual suits `now`: its weekday is today, and the moon is as it asks (for the
// new and full moon: the phase falls on today).
bool SuitsNow(const RitualTiming& timing, Instant now, const TimeZone& zone);

// Whether the ritual suits a local day: its weekday, and the moon as it asks at the day's noon
// (for the new and full moon: the phase falls on that day). `phases` holds the principal
// phases around the day (PrincipalPhasesBetween).
bool SuitsDay(const RitualTiming& timing, std::chrono::year_month_day date,
              const std::vector<YearEvent>& phases, const TimeZone& zone);

// The line a ritual page shows: "The moon is waxing now." when now suits it, else when it next
// does, "Next: Friday 18 December, waxing moon.". Empty when the timing does not matter.
std::string TimingLine(const RitualTiming& timing, Instant now, const TimeZone& zone);

}  // namespace sylvor
