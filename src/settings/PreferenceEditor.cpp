/*
 * Applies Settings-window edits to the Configuration and Preferences it is given. After every
 * change it calls ApplySessionPreferences so that the configuration reflects the stored
 * preferences.
 */
#include "settings/PreferenceEditor.h"

#include "base/ErrorInfo.h"
#include "settings/ConfigurationNames.h"

namespace sylvor {

namespace {

using C = PreferenceControl;

struct EdgePhrase {
  Setting check;
  TextSetting text;
};
// Pairs each edge-phrase check box with its text, in order; the sample shows the first checked
// one.
constexpr EdgePhrase kEdgePhrases[] = {
    {Setting::chkFlash1, TextSetting::txtFlash1}, {Setting::chkFlash2, TextSetting::txtFlash2},
    {Setting::chkFlash3, TextSetting::txtFlash3}, {Setting::chkFlash4, TextSetting::txtFlash4},
    {Setting::chkFlash5, TextSetting::txtFlash5}, {Setting::chkFlash6, TextSetting::txtFlash6},
    {Setting::chkFlash7, TextSetting::txtFlash7}, {Setting::chkFlash8, TextSetting::txtFlash8},
};

}  // namespace

bool PreferenceEditor::Change(const PreferenceRow& row, const std::string& value) {
  bool taken = true;
  if (row.own) {
    // The program's own switches: what they do without being set is not kept.
    const bool isSwitch = row.control == C::kMonitor || row.control == C::kFlag ||
                          row.control == C::kVoice || row.control == C::kPace;
    // An unset switch value removes the entry instead of storing it.
    if (isSwitch && IsUnsetSwitchValue(row, value)) {
      preferences_.Remove(row.name);
    } else {
      preferences_.Set(row.name, value);
    }
  } else {
    try {
      if (row.control == C::kFile) {
        // Every file row is selected as the subliminals file, whatever the row's name.
        config_.SelectFile(value, Configuration::kSubliminalsFile);
      } else {
        taken = SetConfigurationValue(config_, row.name, value);
      }
    } catch (const ErrorInfo&) {
      taken = false;
    }
    // A value the configuration refused, by returning false or by throwing ErrorInfo, is not
    // stored.
    if (taken) preferences_.Set(row.name, value);
  }
  // Runs even after a refusal.
  ApplySessionPreferences(config_, preferences_);
  return taken;
}

void PreferenceEditor::UseDefaults() {
  preferences_.Clear();
  // Defaults are loaded first and the four window values are reset next, which may run their
  // rules. RunComponentRules runs last, so the rules see the final values.
  config_.LoadRitualDefaults();
  for (Setting s : {Setting::chkEnableAudio, Setting::chkEnableVideo, Setting::chkEnableSubliminals,
                    Setting::SliderVideoZoom}) {
    config_.SetValue(s, Configuration::Spec(s).initial);
  }
  TextStyle& text = config_.Style(SampleLabel::lblTextOnlySample);
  text.fontName = "MS Sans Serif";
  text.fontBold = true;
  text.fontItalic = false;
  config_.RunComponentRules();
  ApplySessionPreferences(config_, preferences_);
}

void PreferenceEditor::SetEdgePhrases(bool on) {
  for (const EdgePhrase& phrase : kEdgePhrases) {
    // A phrase with empty text stays off even when all are turned on, and "0" is stored too, so
    // off is remembered.
    const bool use = on && !config_.Text(phrase.text).empty();
    config_.SetValue(phrase.check, use ? 1 : 0);
    preferences_.Set(Configuration::Spec(phrase.check).name, use ? "1" : "0");
  }
  ApplySessionPreferences(config_, preferences_);
}

bool PreferenceEditor::EdgePhrasesOn() const {
  for (const EdgePhrase& phrase : kEdgePhrases) {
    if (config_.Value(phrase.check) == 1) return true;
  }
  return false;
}

std::string PreferenceEditor::EdgePhraseSample() const {
  // Reduce flashing is checked first, since it hides phrases even when they are checked.
  if (config_.ReduceFlashing) return "(no edge phrases: Reduce flashing)";
  for (const EdgePhrase& phrase : kEdgePhrases) {
    if (config_.Checked(phrase.check)) return config_.Text(phrase.text);
  }
  return "(no edge phrases)";
}

SettingSpec PreferenceEditor::NumberRange(const PreferenceRow& row) {
  if (!row.own) {
    if (const std::optional<Setting> setting = Configuration::FindSetting(row.name)) {
      return Configuration::Spec(*setting);
    }
  }
  // Own rows and unknown names get a slider range from the row, starting at its minimum.
  return SettingSpec{row.name, SettingKind::kSlider, row.min, row.max,
                     row.min,  OptionGroup::kNoGroup};
}

}  // namespace sylvor
