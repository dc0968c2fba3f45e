#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/ErrorReporter.h"
#include "platform/Narrator.h"
#include "settings/Configuration.h"
#include "settings/SettingsStore.h"

namespace sylvor {

// The groups of the Settings window, in the order it shows them.
enum class PreferenceGroup {
  kReading,
  kVoice,
  kSoundAndPicture,
  kSubliminals,
  kScreen,
  kSafety,
  kPractice
};

// How the Settings window edits a preference.
enum class PreferenceControl {
  kCheck,     // a check box of the configuration, or a sample label's FontBold / FontItalic
  kOption,    // one option button; the rows of one option group form a choice
  kNumber,    // a scroll bar or slider, shown divided by `scale`
  kText,      // a text of the configuration
  kFontName,  // a sample label's FontName
  kColor,     // a sample label's ForeColor / BackColor
  kFile,      // a selected file (SubliminalsFile), chosen from its name list
  kMonitor,   // the screen sessions use: its name, empty for the main window's screen
  kFlag,      // a switch of the program's own: 1 or 0
  kVoice,     // the voice that reads aloud: ENGINE<TAB>NAME, empty for the default built-in one
  kPace,      // "voice" when the voice sets how long a piece stays, empty for the reading time
};

// One thing the user may set in the Settings window. `name` is the configuration's name for it
// (as `sylvor-cli config` prints it) or, for kMonitor and kFlag, the key of its own.
struct PreferenceRow {
  PreferenceGroup group;
  PreferenceControl control;
  std::string_view name;
  std::string_view caption;
  std::string_view unit = {};
  int32_t scale = 1;
  // A preference of the program's own, not a configuration value; a number of its own has this
  // range.
  bool own = false;
  int32_t min = 0;
  int32_t max = 0;
  // A switch that is on until the user turns it off.
  bool initiallyOn = false;
};

// Every preference, in the order the Settings window shows them and the order they are applied.
std::span<const PreferenceRow> PreferenceRows();
const PreferenceRow* FindPreference(std::string_view name);

// The names of the preferences of the program's own.
inline constexpr std::string_view kMonitorPreference = "monitor";
inline constexpr std::string_view kReduceFlashingPreference = "reduceflashing";
inline constexpr std::string_view kNetworkPreference = "network";
inline constexpr std::string_view kTextSizePreference = "textsize";
inline constexpr std::string_view kTextColorPreference = "textcolor";
inline constexpr std::string_view kTextBackColorPreference = "textbackcolor";
inline constexpr std::string_view kReadAloudPreference = "readaloud";
inline constexpr std::string_view kVoicePreference = "voice";
inline constexpr std::string_view kVoiceRatePreference = "voicerate";
inline constexpr std::string_view kVoicePitchPreference = "voicepitch";
inline constexpr std::string_view kVoiceVolumePreference = "voicevolume";
inline constexpr std::string_view kVoicePacePreference = "voicepace";
// The Wheel of the Year turns for the Southern hemisphere (Yule at the June solstice).
inline constexpr std::string_view kSouthernHemispherePreference = "southernhemisphere";
// No "How was it?" after a session.
inline constexpr std::string_view kNoReflectionPreference = "noreflection";
// The section of sy.ini that holds them.
inline constexpr std::string_view kPreferencesSection = "preferences";

// What the user chose in the Settings window: only the preferences the user set, each as its
// text. An empty set is the program as it always was.
class Preferences {
 public:
  std::optional<std::string> Value(std::string_view name) const;
  // Sets a preference of the table; choosing an option button forgets the other buttons of its
  // group. A name outside the table is ignored.
  void Set(std::string_view name, std::string value);
  void Remove(std::string_view name) {
    if (const auto found = values_.find(name); found != values_.end()) values_.erase(found);
  }
  void Clear() { values_.clear(); }
  const std::map<std::string, std::string, std::less<>>& Values() const { return values_; }

  std::string Monitor() const { return Value(kMonitorPreference).value_or(""); }
  bool ReduceFlashing() const { return Value(kReduceFlashingPreference).value_or("0") == "1"; }
  // "Read the text aloud": off unless the user turned it on.
  bool ReadAloud() const { return Value(kReadAloudPreference).value_or("0") == "1"; }
  bool PaceByVoice() const { return Value(kVoicePacePreference).value_or("") == "voice"; }
  // The voice chosen, with its rate, pitch and volume (a value out of its range counts as none).
  VoiceChoice Voice() const;
  bool NetworkAllowed() const { return Value(kNetworkPreference).value_or("1") == "1"; }
  // Whether a switch of the program's own (a kFlag row) is on: as set, else as it starts.
  bool FlagOn(const PreferenceRow& row) const {
    return Value(row.name).value_or(row.initiallyOn ? "1" : "0") == "1";
  }
  bool SouthernHemisphere() const {
    return Value(kSouthernHemispherePreference).value_or("0") == "1";
  }
  bool AskReflection() const { return Value(kNoReflectionPreference).value_or("0") != "1"; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// True when `value` is what a switch of the program's own does without being set, so that it
// need not be kept.
bool IsUnsetSwitchValue(const PreferenceRow& row, std::string_view value);

// Applies the configuration's preferences on top of a ritual just loaded, in table order and
// through the configuration's rules. A stored value the configuration refuses is skipped; a
// word list that no longer exists is reported by the file selection.
void ApplyPreferences(Configuration& config, const Preferences& preferences);

// What every session takes from the preferences, whatever loaded it: "Reduce flashing" and the
// size and colours of the session's text (a value out of its range counts as none).
void ApplySessionPreferences(Configuration& config, const Preferences& preferences);
// The value a preference of the program's own has now in the configuration, as its text.
std::string OwnPreferenceValue(const Configuration& config, std::string_view name);

// The value a voice preference has, as its text: the user's, else its default.
std::string VoicePreferenceValue(const Preferences& preferences, std::string_view name);

// Reads the preferences from sy.ini's section "preferences"; none when the file is missing.
Preferences ReadPreferences(const SettingsStore& store);
// Writes them in one atomic replacement of sy.ini, keeping everything else in it. A failure is
// reported as the settings store reports one; false then.
bool WritePreferences(const SettingsStore& store, ErrorReporter& reporter,
                      const Preferences& preferences);

}  // namespace sylvor
