#pragma once

#include <string>

#include "settings/Configuration.h"
#include "settings/Preferences.h"

namespace sylvor {

// The rules of the Settings window, without the window: what a change of one preference does to
// the user's preferences and to the configuration, "Use defaults", the edge phrases all at once,
// and what the samples show. The window only draws the values and saves the preferences.
class PreferenceEditor {
 public:
  PreferenceEditor(Configuration& config, Preferences& preferences)
      : config_(config), preferences_(preferences) {}

  // Sets one preference: the program's own are kept as they are ("" and "0" forget a switch);
  // a configuration value goes through the configuration's rules and is kept only when they
  // take it (a refused value leaves both as they were). False when it was refused.
  bool Change(const PreferenceRow& row, const std::string& value);
  // Forgets every preference: the configuration gets what a ritual gets without them, and the
  // initial values of the rest of what the window changes.
  void UseDefaults();

  // The edge phrases as one switch: on turns on every phrase that has a text, off turns all off.
  void SetEdgePhrases(bool on);
  bool EdgePhrasesOn() const;
  // What the edge phrase sample shows: the first phrase that is on, or why none is.
  std::string EdgePhraseSample() const;

  // The range a number row edits: its own, or its setting's.
  static SettingSpec NumberRange(const PreferenceRow& row);

 private:
  Configuration& config_;
  Preferences& preferences_;
};

}  // namespace sylvor
