/*
 * Checks how PreferenceEditor turns an edit of one preference row into a change of the shared
 * Configuration and of a Preferences store. It covers whether the configuration accepts the value,
 * which values the store keeps, and how UseDefaults clears both. It also covers how the edge
 * phrase switches and their sample text follow the phrase texts and the reduce-flashing
 * preference. Each test builds its own TestProgram, Preferences and editor, so no edit carries
 * over from another test.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/PreferenceEditor.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// Looks a row up by name and records a failure naming it when the lookup comes back empty.
const PreferenceRow& Row(std::string_view name) {
  const PreferenceRow* row = FindPreference(name);
  EXPECT_NE(row, nullptr) << name;
  return *row;
}

TEST(PreferenceEditor, KeepsWhatTheConfigurationTakesAndNothingItRefuses) {
  struct Case {
    const char* name;
    std::string value;
    bool taken;
    std::optional<std::string> kept;
  };
  // taken is what Change returns; kept is what the store holds afterwards, with nullopt meaning
  // nothing is stored under that name.
  const Case cases[] = {
      {"sliderTextSpeed", "12000", true, "12000"},
      {"sliderCycleTime", "99999", false, std::nullopt},  // out of its range
      {"sliderTextSpeed", "fast", false, std::nullopt},   // no number
      {"SubliminalsFile", "missing.txt", true, "missing.txt"},
      {"reduceflashing", "1", true, "1"},
      {"reduceflashing", "0", true, std::nullopt},  // a switch of its own is forgotten when off
      {"monitor", "", true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + (" = " + c.value));
    // A fresh program and store for each case, so a value left by an earlier case cannot satisfy a
    // later one.
    test::TestProgram t;
    Preferences preferences;
    PreferenceEditor editor(t.program.config, preferences);
    EXPECT_EQ(editor.Change(Row(c.name), c.value), c.taken);
    EXPECT_EQ(preferences.Value(c.name), c.kept);
  }
}

TEST(PreferenceEditor, ReachesEverySessionAtOnceAndUseDefaultsForgetsAll) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  Preferences preferences;
  PreferenceEditor editor(config, preferences);
  editor.Change(Row(kReduceFlashingPreference), "1");
  editor.Change(Row(kTextBackColorPreference), "255");
  editor.Change(Row("sliderTextSpeed"), "12000");
  EXPECT_TRUE(config.ReduceFlashing);
  EXPECT_EQ(config.SessionTextBackColor, 255);

  // UseDefaults must empty the store and restore both the session values and the slider's initial
  // value from its spec.
  editor.UseDefaults();
  EXPECT_TRUE(preferences.Values().empty());
  EXPECT_FALSE(config.ReduceFlashing);
  EXPECT_EQ(config.SessionTextBackColor, kDefaultTextBackColor);
  EXPECT_EQ(config.Value(Setting::sliderTextSpeed),
            Configuration::Spec(Setting::sliderTextSpeed).initial);
}

TEST(PreferenceEditor, EdgePhrasesTurnOnTogetherWhereTheyHaveATextAndTheSampleShowsTheFirst) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  Preferences preferences;
  PreferenceEditor editor(config, preferences);
  editor.SetEdgePhrases(false);
  EXPECT_FALSE(editor.EdgePhrasesOn());
  EXPECT_EQ(editor.EdgePhraseSample(), "(no edge phrases)");

  // With txtFlash2 empty and txtFlash3 set, turning phrases on checks only the phrases that have
  // text, and stores each switch as 0 or 1.
  config.SetText(TextSetting::txtFlash2, "");
  config.SetText(TextSetting::txtFlash3, "Breathe");
  editor.SetEdgePhrases(true);
  EXPECT_TRUE(editor.EdgePhrasesOn());
  EXPECT_FALSE(config.Checked(Setting::chkFlash2));
  EXPECT_EQ(preferences.Value("chkFlash2"), "0");
  EXPECT_EQ(preferences.Value("chkFlash3"), "1");
  // The sample is the first phrase with text: txtFlash1 when it has any, else Breathe, since
  // txtFlash2 is empty.
  if (config.Text(TextSetting::txtFlash1).empty()) {
    EXPECT_EQ(editor.EdgePhraseSample(), "Breathe");
  } else {
    EXPECT_EQ(editor.EdgePhraseSample(), config.Text(TextSetting::txtFlash1));
  }

  editor.Change(Row(kReduceFlashingPreference), "1");
  EXPECT_EQ(editor.EdgePhraseSample(), "(no edge phrases: Reduce flashing)");
}

}  // namespace
}  // namespace sylvor
