/*
 * Keeps what the user chose in the Settings window as a map from a kRows name to its text, and
 * moves those values between sy.ini, the configuration and each session. ReadPreferences fills a
 * Preferences from the "preferences" section through Set, and WritePreferences rewrites only that
 * section's table keys. ApplyPreferences lays the stored configuration values over a loaded
 * ritual, and ApplySessionPreferences adds the session's own values. Values of the program's own
 * are read through range-checked helpers that fall back to defaults. The table's order decides the
 * order of display, application and reading.
 */
#include "settings/Preferences.h"

#include <charconv>

#include "base/ErrorInfo.h"
#include "base/TextCodec.h"
#include "platform/FileIo.h"
#include "settings/ConfigurationNames.h"
#include "settings/IniDocument.h"

namespace sylvor {

namespace {

using G = PreferenceGroup;
using C = PreferenceControl;

// The error number WritePreferences reports when the folder is missing or sy.ini cannot be read or
// written.
constexpr int32_t kPathFileAccessError = 75;

// The sizes the session's text may take, in points.
constexpr int32_t kMinTextSize = 8;
constexpr int32_t kMaxTextSize = 96;

// The rate and pitch of the voice, in percent of its normal.
constexpr int32_t kMinVoicePercent = 50;
constexpr int32_t kMaxVoicePercent = 200;

// Each row gives group, control, name and caption, then optionally unit, scale, own, min, max and
// initiallyOn. The order matters: FindPreference returns the first match, and ReadPreferences
// calls Set row by row, so when both optFullScreen and optWindowed are stored, the later
// optWindowed erases the other. Own rows carry the range NumberOr checks, such as 8 to 96 points
// for the text size. The network row ends with initiallyOn true, so the network counts as allowed
// until it is turned off.
constexpr PreferenceRow kRows[] = {
    {G::kReading, C::kNumber, "sliderTextSpeed", "Each piece stays", "ms"},
    {G::kReading, C::kNumber, "sliderTextFadeSpeed", "Fade speed (1 slow, 30 fast)"},
    {G::kReading, C::kNumber, kTextSizePreference, "Text size", "pt", 1, true, kMinTextSize,
     kMaxTextSize},
    {G::kReading, C::kColor, kTextColorPreference, "Text colour", {}, 1, true},
    {G::kReading, C::kColor, kTextBackColorPreference, "Text background", {}, 1, true},
    {G::kReading, C::kFontName, "lblTextOnlySample.FontName", "Font"},
    {G::kReading, C::kCheck, "lblTextOnlySample.FontBold", "Bold"},
    {G::kReading, C::kCheck, "lblTextOnlySample.FontItalic", "Italic"},
    {G::kReading, C::kCheck, "chkTextOnly", "Text only (each piece stays on screen)"},
    {G::kReading, C::kOption, "optFullScreen", "Full screen"},
    {G::kReading, C::kOption, "optWindowed", "Windowed"},

    {G::kVoice, C::kFlag, kReadAloudPreference, "Read the text aloud", {}, 1, true},
    {G::kVoice, C::kVoice, kVoicePreference, "Voice", {}, 1, true},
    {G::kVoice, C::kNumber, kVoiceRatePreference, "Rate", "%", 1, true, kMinVoicePercent,
     kMaxVoicePercent},
    {G::kVoice, C::kNumber, kVoicePitchPreference, "Pitch", "%", 1, true, kMinVoicePercent,
     kMaxVoicePercent},
    {G::kVoice, C::kNumber, kVoiceVolumePreference, "Volume", "%", 1, true, 0, 100},
    {G::kVoice, C::kPace, kVoicePacePreference, "Pace", {}, 1, true},

    {G::kSoundAndPicture, C::kCheck, "chkEnableAudio", "Background audio"},
    {G::kSoundAndPicture, C::kNumber, "volBackground", "Background audio volume", "dB", 100},
    {G::kSoundAndPicture, C::kNumber, "balBackground", "Background audio balance"},
    {G::kSoundAndPicture, C::kNumber, "volCustom", "Custom audio volume", "dB", 100},
    {G::kSoundAndPicture, C::kNumber, "balCustom", "Custom audio balance"},
    {G::kSoundAndPicture, C::kCheck, "chkEnableVideo", "Video"},
    {G::kSoundAndPicture, C::kNumber, "volVideo", "Video volume", "dB", 100},
    {G::kSoundAndPicture, C::kNumber, "balVideo", "Video balance"},
    {G::kSoundAndPicture, C::kNumber, "SliderVideoZoom", "Video size", "%"},

    {G::kSubliminals, C::kCheck, "chkEnableSubliminals", "Subliminals (popups and edge phrases)"},
    {G::kSubliminals, C::kFile, "SubliminalsFile", "Popup word list"},
    {G::kSubliminals, C::kNumber, "sliderCycleTime", "Popup cycle (0: no more popups)", "ms"},
    {G::kSubliminals, C::kNumber, "sliderCyclesPerMessage", "One popup in cycles"},
    {G::kSubliminals, C::kNumber, "sliderDuration", "Popup shows for", "ms"},
    {G::kSubliminals, C::kColor, "lblPopupSample.ForeColor", "Popup text colour"},
    {G::kSubliminals, C::kColor, "lblPopupSample.BackColor", "Popup background"},
    {G::kSubliminals, C::kCheck, "chkFlash1", "Edge phrase 1"},
    {G::kSubliminals, C::kText, "txtFlash1", "Edge phrase 1 text"},
    {G::kSubliminals, C::kCheck, "chkFlash2", "Edge phrase 2"},
    {G::kSubliminals, C::kText, "txtFlash2", "Edge phrase 2 text"},
    {G::kSubliminals, C::kCheck, "chkFlash3", "Edge phrase 3"},
    {G::kSubliminals, C::kText, "txtFlash3", "Edge phrase 3 text"},
    {G::kSubliminals, C::kCheck, "chkFlash4", "Edge phrase 4"},
    {G::kSubliminals, C::kText, "txtFlash4", "Edge phrase 4 text"},
    {G::kSubliminals, C::kCheck, "chkFlash5", "Edge phrase 5"},
    {G::kSubliminals, C::kText, "txtFlash5", "Edge phrase 5 text"},
    {G::kSubliminals, C::kCheck, "chkFlash6", "Edge phrase 6"},
    {G::kSubliminals, C::kText, "txtFlash6", "Edge phrase 6 text"},
    {G::kSubliminals, C::kCheck, "chkFlash7", "Edge phrase 7"},
    {G::kSubliminals, C::kText, "txtFlash7", "Edge phrase 7 text"},
    {G::kSubliminals, C::kCheck, "chkFlash8", "Edge phrase 8"},
    {G::kSubliminals, C::kText, "txtFlash8", "Edge phrase 8 text"},
    {G::kSubliminals, C::kNumber, "sliderMessageSpeed", "Edge phrases change every", "ms"},
    {G::kSubliminals, C::kColor, "lblFlasherSample.ForeColor", "Edge phrase colour"},
    {G::kSubliminals, C::kColor, "lblFlasherSample.BackColor", "Edge phrase background"},

    {G::kScreen, C::kMonitor, kMonitorPreference, "Screen for sessions", {}, 1, true},

    {G::kSafety, C::kFlag, kReduceFlashingPreference, "Reduce flashing", {}, 1, true},
    {G::kSafety,
     C::kFlag,
     kNetworkPreference,
     "Rituals may use the network",
     {},
     1,
     true,
     0,
     0,
     true},

    {G::kPractice, C::kFlag, kSouthernHemispherePreference, "Southern hemisphere", {}, 1, true},
    {G::kPractice,
     C::kFlag,
     kNoReflectionPreference,
     "Do not ask \"How was it?\" after a session",
     {},
     1,
     true},
};

// The option group of an option button's row.
std::optional<OptionGroup> GroupOf(std::string_view name) {
  // A name the configuration does not know as a setting gives no group.
  const std::optional<Setting> setting = Configuration::FindSetting(name);
  if (!setting) return std::nullopt;
  return Configuration::Spec(*setting).group;
}

// A whole number within its range, else the default.
int32_t NumberOr(const Preferences& preferences, std::string_view name, int32_t min, int32_t max,
                 int32_t fallback) {
  const std::optional<std::string> text = preferences.Value(name);
  if (!text) return fallback;
  int32_t value = 0;
  // from_chars must use up the whole text and takes no leading blank or plus sign, so "12pt", "
  // 12" and "+12" fall back, as does a number too large for int32_t. With min 8 and max 96, "120"
  // also returns the fallback.
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size() || value < min || value > max) {
    return fallback;
  }
  return value;
}

}  // namespace

std::span<const PreferenceRow> PreferenceRows() {
  return kRows;
}

const PreferenceRow* FindPreference(std::string_view name) {
  // A linear scan in which the first match wins. A name in no row gives nullptr, and Set uses that
  // to ignore it, so values_ only ever holds table names.
  for (const PreferenceRow& row : kRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::optional<std::string> Preferences::Value(std::string_view name) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void Preferences::Set(std::string_view name, std::string value) {
  const PreferenceRow* row = FindPreference(name);
  if (row == nullptr) return;
  if (row->control == C::kOption) {
    // One button of a group is the choice; the others are no longer preferred.
    const std::optional<OptionGroup> group = GroupOf(name);
    for (const PreferenceRow& other : kRows) {
      if (other.control != C::kOption || other.name == name) continue;
      if (GroupOf(other.name) == group) values_.erase(std::string(other.name));
    }
  }
  values_[std::string(name)] = std::move(value);
}

bool IsUnsetSwitchValue(const PreferenceRow& row, std::string_view value) {
  // A kFlag row counts as unset when its value is empty or equals its starting state: for the
  // network row, which starts on, "1" is unset and "0" must be kept. Every other row treats empty
  // or "0" as unset, whatever initiallyOn says.
  if (row.control == C::kFlag) return value == (row.initiallyOn ? "1" : "0") || value.empty();
  return value.empty() || value == "0";
}

void ApplyPreferences(Configuration& config, const Preferences& preferences) {
  // Own rows are left to ApplySessionPreferences and the getters, and rows the user never set keep
  // the ritual's value.
  for (const PreferenceRow& row : kRows) {
    if (row.own) continue;
    const std::optional<std::string> value = preferences.Value(row.name);
    if (!value) continue;
    try {
      // The word list goes through SelectFile as the subliminals file kind instead of being set as
      // a value.
      if (row.control == C::kFile) {
        config.SelectFile(*value, Configuration::kSubliminalsFile);
      } else {
        SetConfigurationValue(config, row.name, *value);
      }
    } catch (const ErrorInfo&) {
      // A value edited by hand out of its range keeps what the ritual set.
    }
  }
}

void ApplySessionPreferences(Configuration& config, const Preferences& preferences) {
  // Unlike ApplyPreferences, this reads own rows and always writes all four fields, so a session
  // gets the defaults when nothing is stored.
  config.ReduceFlashing = preferences.ReduceFlashing();
  // A stored "120" is above kMaxTextSize and yields kDefaultTextSize. The whole number is then
  // widened to float.
  config.SessionTextSize = static_cast<float>(
      NumberOr(preferences, kTextSizePreference, kMinTextSize, kMaxTextSize, kDefaultTextSize));
  // Colours are accepted from 0 to 0xFFFFFF, so a negative or larger stored number gives the
  // default colour.
  config.SessionTextColor =
      NumberOr(preferences, kTextColorPreference, 0, 0xFFFFFF, kDefaultTextColor);
  config.SessionTextBackColor =
      NumberOr(preferences, kTextBackColorPreference, 0, 0xFFFFFF, kDefaultTextBackColor);
}

std::string OwnPreferenceValue(const Configuration& config, std::string_view name) {
  // The float size is truncated, not rounded: 12.7 points reads back as "12". Any name not matched
  // below gives an empty text.
  if (name == kTextSizePreference) {
    return std::to_string(static_cast<int32_t>(config.SessionTextSize));
  }
  if (name == kTextColorPreference) return std::to_string(config.SessionTextColor);
  if (name == kTextBackColorPreference) return std::to_string(config.SessionTextBackColor);
  if (name == kReduceFlashingPreference) return config.ReduceFlashing ? "1" : "0";
  if (name == kNetworkPreference) return config.NetworkAllowed ? "1" : "0";
  return {};
}

VoiceChoice Preferences::Voice() const {
  VoiceChoice choice;
  const std::string voice = Value(kVoicePreference).value_or("");
  // Only a value holding a tab names a voice: the engine before the first tab, the name after it.
  // An empty value, or one without a tab, leaves both fields as VoiceChoice constructs them.
  if (const size_t tab = voice.find('\t'); tab != std::string::npos) {
    choice.engine = voice.substr(0, tab);
    choice.name = voice.substr(tab + 1);
  }
  // Rate and pitch accept 50 to 200 percent and volume 0 to 100, each defaulting to 100, so a
  // stored rate of "300" gives 100.
  choice.settings.rate =
      NumberOr(*this, kVoiceRatePreference, kMinVoicePercent, kMaxVoicePercent, 100);
  choice.settings.pitch =
      NumberOr(*this, kVoicePitchPreference, kMinVoicePercent, kMaxVoicePercent, 100);
  choice.settings.volume = NumberOr(*this, kVoiceVolumePreference, 0, 100, 100);
  return choice;
}

std::string VoicePreferenceValue(const Preferences& preferences, std::string_view name) {
  // Builds the whole VoiceChoice so that the three numbers come back range-checked: a stored rate
  // of "30" reads as "100". Any other name, the voice itself included, gives the raw stored text
  // or an empty one.
  const VoiceChoice voice = preferences.Voice();
  if (name == kVoiceRatePreference) return std::to_string(voice.settings.rate);
  if (name == kVoicePitchPreference) return std::to_string(voice.settings.pitch);
  if (name == kVoiceVolumePreference) return std::to_string(voice.settings.volume);
  return preferences.Value(name).value_or("");
}

Preferences ReadPreferences(const SettingsStore& store) {
  Preferences preferences;
  const std::optional<std::string> bytes =
      ReadFileBytes(store.PathOf(SettingsStore::kSettingsFile));
  if (!bytes) return preferences;
  // Only the table's keys are taken from the section. Each goes through Set, so the option-group
  // rule applies while reading.
  const IniDocument doc = IniDocument::Parse(DecodeText(*bytes));
  for (const PreferenceRow& row : kRows) {
    if (std::optional<std::string> value = doc.Get(kPreferencesSection, row.name)) {
      preferences.Set(row.name, std::move(*value));
    }
  }
  return preferences;
}

bool WritePreferences(const SettingsStore& store, ErrorReporter& reporter,
                      const Preferences& preferences) {
  const std::filesystem::path path = store.PathOf(SettingsStore::kSettingsFile);
  std::error_code ec;
  // The error_code overloads keep the filesystem calls from throwing, so a missing parent folder
  // simply fails.
  bool ok = std::filesystem::is_directory(path.parent_path(), ec);
  if (ok) {
    std::string text;
    // Existing contents are kept so that other sections and keys survive. A file that does not
    // exist starts from empty text, while one that exists but cannot be read fails the whole
    // write.
    if (std::filesystem::exists(path, ec)) {
      std::optional<std::string> bytes = ReadFileBytes(path);
      ok = bytes.has_value();
      if (bytes) text = DecodeText(std::move(*bytes));
    }
    if (ok) {
      IniDocument doc = IniDocument::Parse(text);
      // Each table row is either set from the map or removed, so a preference the user cleared
      // also leaves the file.
      for (const PreferenceRow& row : kRows) {
        if (const std::optional<std::string> value = preferences.Value(row.name)) {
          doc.Set(kPreferencesSection, row.name, *value);
        } else {
          doc.Remove(kPreferencesSection, row.name);
        }
      }
      // The serialized document replaces sy.ini in one step with private permissions, and the
      // result becomes the return value.
      ok = WriteFileAtomically(path, doc.Serialize(), NewFileMode::kPrivate);
    }
  }
  if (!ok) {
    reporter.ReportError({kPathFileAccessError, "Settings - Preferences"},
                         "An error occurred while saving information to the sy.ini "
                         "configuration file.",
                         box::kCritical);
  }
  return ok;
}

}  // namespace sylvor
