#pragma once

#include <string>

#include "engine/EngineState.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// The user's name, trigger word and gender as the settings file keeps them.
struct UserProfile {
  std::string name;
  std::string trigger;
  bool male = true;
};

// Reads "name", "trigger" and "gender" of section "settings" ("User", "Sleep", "Male" when
// missing, "User" for a blank name too); only "Male" exactly means male.
UserProfile ReadUserProfile(SettingsStore& store);
// Puts the profile into the run-time values that scripts read.
void ApplyUserProfile(const UserProfile& profile, UserValues& user);
// Stores the profile and applies it; false after a failure, which the store has reported.
bool SaveUserProfile(const UserProfile& profile, SettingsStore& store, UserValues& user);
// True on the first start, once: no name is set and the profile window was never offered. Notes
// the offer in the settings ("profileoffered"), so that it is not made again.
bool OfferProfileOnce(SettingsStore& store);

}  // namespace sylvor
