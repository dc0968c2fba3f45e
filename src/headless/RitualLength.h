#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "headless/RunBudget.h"
#include "settings/Configuration.h"

namespace sylvor {

// How long a ritual takes, in milliseconds of virtual time. A session with the settings that
// `prepare` leaves on a fresh configuration (a ritual loaded as a page loads it, with the
// user's preferences on top) runs its scripts, as `sylvor-cli check` runs one, against a scratch
// copy of the program folder at `programRoot`; media and subliminals are left out, since they
// never end a session. A wait for a key gets one a second later; a run past six hours is cut
// there. 0 when no scratch copy could be made.
int64_t RitualLengthMs(const std::filesystem::path& programRoot,
                       const std::function<void(Configuration&)>& prepare,
                       const std::string& userName);
// The same within a real-time budget (see RunBudget): nothing when it ran out or was cancelled
// (or no scratch copy could be made), since the length is unknown then.
std::optional<int64_t> RitualLengthWithin(const std::filesystem::path& programRoot,
                                          const std::function<void(Configuration&)>& prepare,
                                          const std::string& userName, RunBudget& budget);

// The length as "about N min" counts it: whole minutes, to the nearest, at least 1.
int32_t AboutMinutes(int64_t milliseconds);

}  // namespace sylvor
