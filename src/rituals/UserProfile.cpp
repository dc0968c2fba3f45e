/*
 * Reads, applies and saves the user's name, trigger word and gender, all kept in section
 * "settings" of the settings file. Saving writes all three keys in a single call and updates the
 * run-time values only after that write succeeds. OfferProfileOnce records the first offer of the
 * profile window.
 */
#include "rituals/UserProfile.h"

#include "base/TextUtil.h"

namespace sylvor {

namespace {
constexpr int16_t kFile = SettingsStore::kSettingsFile;
std::string GenderText(bool male) {
  return male ? "Male" : "Female";
}
}  // namespace

UserProfile ReadUserProfile(SettingsStore& store) {
  UserProfile profile;
  profile.name = store.UserName();
  profile.trigger = store.ReadSetting(kFile, "settings", "trigger", "Sleep");
  // Any stored value other than "Male" exactly, including "male", reads as female.
  profile.male = store.ReadSetting(kFile, "settings", "gender", "Male") == "Male";
  return profile;
}

void ApplyUserProfile(const UserProfile& profile, UserValues& user) {
  user.name = NameOrUser(profile.name);
  user.trigger = profile.trigger;
  user.gender = GenderText(profile.male);
}

bool SaveUserProfile(const UserProfile& profile, SettingsStore& store, UserValues& user) {
  // One write: a profile is never left half saved.
  const bool saved = store.WriteSettings(
      kFile, "settings",
      {{"name", profile.name}, {"trigger", profile.trigger}, {"gender", GenderText(profile.male)}});
  // Only a successful save reaches the run-time values, so they never show a profile that the file
  // does not hold.
  if (saved) ApplyUserProfile(profile, user);
  return saved;
}

bool OfferProfileOnce(SettingsStore& store) {
  if (store.ReadSetting(kFile, "settings", "profileoffered", "") == "1") return false;
  if (!TrimBlanks(store.ReadSetting(kFile, "settings", "name", "")).empty()) return false;
  // When the note cannot be written the result is false, so the window is offered only once the
  // offer has been recorded.
  return store.WriteSetting(kFile, "settings", "profileoffered", "1");
}

}  // namespace sylvor
