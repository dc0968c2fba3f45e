/*
 * Exercises the Preferences store and the free functions around it. It checks how its rows match
 * the configuration's values, and how ApplyPreferences and ApplySessionPreferences push stored
 * text into a Configuration through its range checks and rules. It checks how Set handles option
 * groups and unknown names, and how WritePreferences and ReadPreferences round-trip the store
 * through the preferences section of sy.ini. It also checks how the reading-aloud and voice values
 * are clamped when read. Configuration values are compared as a name-to-text map built by
 * ValuesOf.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/Preferences.h"
#include "support/ConfigurationMap.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::ValuesOf;

TEST(Preferences, EveryRowNamesAValueTheConfigurationTakesOrOneOfTheProgramsOwn) {
  test::TestProgram t;
  const test::ValueMap values = ValuesOf(t.program.config);
  for (const PreferenceRow& row : PreferenceRows()) {
    // A row marked own must not be a configuration value and any other row must be one;
    // FindPreference must hand back the very row in the table.
    EXPECT_NE(row.own, values.contains(std::string(row.name))) << row.name;
    EXPECT_EQ(FindPreference(row.name), &row);
  }
}

TEST(Preferences, NoneLeaveARitualAsItWas) {
  test::TestProgram t;
  // Defaults for an older format give a configuration that an empty store must leave untouched,
  // reduce flashing included.
  t.program.config.LoadDefaults(3, true);
  const test::ValueMap before = ValuesOf(t.program.config);
  ApplyPreferences(t.program.config, Preferences{});
  ApplySessionPreferences(t.program.config, Preferences{});
  EXPECT_EQ(ValuesOf(t.program.config), before);
  EXPECT_FALSE(t.program.config.ReduceFlashing);
}

TEST(Preferences, ApplyThroughTheRulesAndSkipWhatTheConfigurationRefuses) {
  test::TestProgram t;
  t.folder.Write("subliminals/calm.txt", "calm\r\n");
  Configuration& config = t.program.config;
  // chkScroll starts checked so that the windowed rule unchecking it can be seen.
  config.SetValue(Setting::chkScroll, 1);
  Preferences preferences;
  preferences.Set("sliderTextSpeed", "12000");
  preferences.Set("optWindowed", "1");          // its rule unchecks the scroll effect
  preferences.Set("sliderCycleTime", "99999");  // out of range: skipped
  preferences.Set("lblTextOnlySample.FontName", "DejaVu Serif");
  preferences.Set("chkFlash2", "0");
  preferences.Set("txtFlash5", "Breathe");
  preferences.Set("SubliminalsFile", "CALM.TXT");  // chosen from its list, as the list spells it
  preferences.Set("unknown", "1");
  ApplyPreferences(config, preferences);
  EXPECT_EQ(config.Value(Setting::sliderTextSpeed), 12000);
  EXPECT_TRUE(config.Checked(Setting::optWindowed));
  EXPECT_FALSE(config.Checked(Setting::optFullScreen));
  EXPECT_EQ(config.Value(Setting::chkScroll), 0);
  // The out-of-range value is skipped, so the 1 the configuration already held stays.
  EXPECT_EQ(config.Value(Setting::sliderCycleTime), 1);
  EXPECT_EQ(config.Style(SampleLabel::lblTextOnlySample).fontName, "DejaVu Serif");
  EXPECT_EQ(config.Value(Setting::chkFlash2), 0);
  EXPECT_EQ(config.Text(TextSetting::txtFlash5), "Breathe");
  // Only calm.txt exists in the subliminals folder; the upper-case name matches it and the list's
  // own spelling is what gets stored.
  EXPECT_EQ(config.SubliminalsFile, "calm.txt");
  // Set keeps nothing under a name that has no preference row.
  EXPECT_FALSE(preferences.Value("unknown"));
}

TEST(Preferences, ChoosingAnOptionButtonForgetsTheOthersOfItsGroup) {
  Preferences preferences;
  preferences.Set("optWindowed", "1");
  preferences.Set("optFullScreen", "1");
  // optWindowed and optFullScreen share a group, so storing the second drops the first.
  EXPECT_FALSE(preferences.Value("optWindowed"));
  EXPECT_EQ(preferences.Value("optFullScreen"), "1");
}

TEST(Preferences, SessionPreferencesReachEverySessionWithinTheirRanges) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  Preferences preferences;
  preferences.Set(kReduceFlashingPreference, "1");
  preferences.Set(kTextSizePreference, "36");
  preferences.Set(kTextColorPreference, "65535");  // yellow
  preferences.Set(kTextBackColorPreference, "0");
  ApplySessionPreferences(config, preferences);
  EXPECT_TRUE(config.ReduceFlashing);
  EXPECT_EQ(config.SessionTextSize, 36.0f);
  EXPECT_EQ(config.SessionTextColor, 65535);
  EXPECT_EQ(config.SessionTextBackColor, 0);
  // The size, held as the float 36.0, is given back as the text 36.
  EXPECT_EQ(OwnPreferenceValue(config, kTextSizePreference), "36");

  // Values edited by hand out of range, or no number at all, are what the session always had.
  preferences.Set(kTextSizePreference, "4000");
  preferences.Set(kTextColorPreference, "-1");
  preferences.Set(kTextBackColorPreference, "dark");
  preferences.Remove(kReduceFlashingPreference);
  ApplySessionPreferences(config, preferences);
  // Each bad value falls back to the session default: size 18, text colour 0xFFFFFF, back colour
  // 128; removing reduce flashing turns it off.
  EXPECT_FALSE(config.ReduceFlashing);
  EXPECT_EQ(config.SessionTextSize, 18.0f);
  EXPECT_EQ(config.SessionTextColor, 0xFFFFFF);
  EXPECT_EQ(config.SessionTextBackColor, 128);
}

TEST(Preferences, StoredInTheirOwnSectionOfSyIniBesideWhatIsThere) {
  test::TestProgram t;
  t.folder.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\n[preferences]\r\nold=kept\r\n");
  Preferences preferences;
  preferences.Set("sliderTextSpeed", "9000");
  preferences.Set("txtFlash1", "Calm and slow");
  preferences.Set(kMonitorPreference, "HDMI-1");
  ASSERT_TRUE(WritePreferences(t.program.store, t.program.reporter, preferences));
  // New keys are appended after the existing old=kept line in the order they were set, with CRLF
  // endings, and the settings section stays as it was.
  EXPECT_EQ(t.folder.Read("notes/sy.ini"),
            "[settings]\r\nname=Morgana\r\n[preferences]\r\nold=kept\r\nsliderTextSpeed=9000\r\n"
            "txtFlash1=Calm and slow\r\nmonitor=HDMI-1\r\n");

  const Preferences read = ReadPreferences(t.program.store);
  // old=kept is in the file but not in what ReadPreferences returns, so only names with a row are
  // read back.
  EXPECT_EQ(read.Values(), preferences.Values());
  EXPECT_EQ(read.Monitor(), "HDMI-1");

  // A preference given up leaves the file.
  preferences.Remove("sliderTextSpeed");
  ASSERT_TRUE(WritePreferences(t.program.store, t.program.reporter, preferences));
  EXPECT_EQ(t.program.store.ReadSetting(SettingsStore::kSettingsFile, "preferences",
                                        "sliderTextSpeed", "gone"),
            "gone");
  // Rewriting the preferences section leaves the user name in the settings section readable.
  EXPECT_EQ(t.program.store.UserName(), "Morgana");
}

TEST(Preferences, NoneWithoutASettingsFileAndAFailedWriteIsReported) {
  test::TestProgram t;
  EXPECT_TRUE(ReadPreferences(t.program.store).Values().empty());
  // Removing the notes folder makes the write fail; exactly one event is expected, and it names
  // sy.ini.
  std::filesystem::remove_all(t.folder.Path() / "notes");
  Preferences preferences;
  preferences.Set("sliderTextSpeed", "9000");
  EXPECT_FALSE(WritePreferences(t.program.store, t.program.reporter, preferences));
  ASSERT_EQ(t.Events().size(), 1u);
  EXPECT_NE(t.Events()[0].find("sy.ini"), std::string::npos);
}

}  // namespace
}  // namespace sylvor

namespace sylvor {
namespace {

TEST(Preferences, ReadingAloudIsOffUntilChosenAndTheVoiceKeepsItsRanges) {
  Preferences preferences;
  EXPECT_FALSE(preferences.ReadAloud());
  EXPECT_FALSE(preferences.PaceByVoice());
  // Before anything is set there is no engine or voice name, and rate and volume are 100.
  VoiceChoice voice = preferences.Voice();
  EXPECT_EQ(voice.engine, "");
  EXPECT_EQ(voice.name, "");
  EXPECT_EQ(voice.settings.rate, 100);
  EXPECT_EQ(voice.settings.volume, 100);

  preferences.Set(kReadAloudPreference, "1");
  preferences.Set(kVoicePacePreference, "voice");
  // The voice is stored as the engine and the voice name joined by a tab.
  preferences.Set(kVoicePreference, "speechd\tEnglish (America)");
  preferences.Set(kVoiceRatePreference, "150");
  preferences.Set(kVoicePitchPreference, "20");    // below its range: the normal pitch
  preferences.Set(kVoiceVolumePreference, "80%");  // not a number: the full volume
  EXPECT_TRUE(preferences.ReadAloud());
  EXPECT_TRUE(preferences.PaceByVoice());
  voice = preferences.Voice();
  EXPECT_EQ(voice.engine, "speechd");
  EXPECT_EQ(voice.name, "English (America)");
  EXPECT_EQ(voice.settings.rate, 150);
  EXPECT_EQ(voice.settings.pitch, 100);
  EXPECT_EQ(voice.settings.volume, 100);
  // VoicePreferenceValue gives the clamped pitch, not the stored 20.
  EXPECT_EQ(VoicePreferenceValue(preferences, kVoicePitchPreference), "100");
}

}  // namespace
}  // namespace sylvor
