/*
 * Tests the configuration's version defaulting, its range checks, its file selection and its
 * folder lists, each against a fresh program whose events record the messages shown. LoadDefaults
 * is checked by changing every setting it may reset, plus some it must leave alone, and then
 * comparing every value by name against a table of settings and the version below which each is
 * reset. SelectFile is checked for where each file kind looks, how names match regardless of case,
 * and the exact not-found message. The list tests check which folder each name list reads and that
 * a missing folder gives one message.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "base/TextUtil.h"
#include "settings/Configuration.h"
#include "support/ConfigurationMap.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using Values = test::ValueMap;
using test::ValuesOf;

// The event line expected for a not-found message: the text, composed with error number 53 and the
// source SelectFile, then escaped as a field after the message prefix.
std::string NotFound(const std::string& text) {
  return "message\t48\t" +
         EscapeField(ErrorReporter::ComposeMessage(ErrorInfo{53, "SelectFile"}, text));
}

// The settings the defaulting step resets: below which version, a value that differs from the
// default, and the default.
struct Defaulted {
  // The setting is reset only when the loaded version, compared as a float, is below this.
  float below;
  const char* name;
  const char* changed;
  const char* reset;
};
// An entry reset below one version is also reset at every lower version, since each entry whose
// bound is above the loaded version is reset.
constexpr Defaulted kDefaulted[] = {
    {5.7f, "chkEnableCustom", "1", "0"},
    {5.3f, "lblPopupSample.FontName", "Arial", "MS Sans Serif"},
    {5.3f, "lblPopupSample.FontSize", "20", "15"},
    {5.3f, "lblPopupSample.FontBold", "0", "1"},
    {5.3f, "lblPopupSample.FontItalic", "1", "0"},
    {5.3f, "lblFlasherSample.FontName", "Arial", "MS Sans Serif"},
    {5.3f, "lblFlasherSample.FontSize", "30", "12"},
    {5.3f, "lblFlasherSample.FontBold", "0", "1"},
    {5.3f, "lblFlasherSample.FontItalic", "1", "0"},
    {5.2f, "balBackground", "10", "0"},
    {5.2f, "balCustom", "-10", "0"},
    {5.2f, "balVideo", "20", "0"},
    {5.2f, "sliderTextSpeed", "700", "5000"},
    {5.2f, "sliderTextFadeSpeed", "9", "4"},
    {5.0f, "txtCustomAudio", "x.mp3", ""},
    {5.0f, "volBackground", "-10", "-600"},
    {5.0f, "volCustom", "-20", "-600"},
    {5.0f, "volVideo", "-30", "-600"},
    {5.0f, "optWindowed", "1", "0"},
    {5.0f, "optFullScreen", "0", "1"},
    {5.0f, "chkTextOnly", "0", "1"},
    {5.0f, "chkEnableChar", "1", "0"},  // by the text-only rule
    {5.0f, "sliderDuration", "99", "10"},
    {4.41f, "txtFlash1", "a", "Relaxed? Sink deep into hypnosis"},
    {4.41f, "txtFlash4", "d", "Nervous? Feel calm and relaxed"},
    {4.41f, "txtFlash5", "e", ""},
    {4.41f, "txtFlash8", "h", ""},
    {4.41f, "chkFlash1", "0", "1"},
    {4.41f, "chkFlash4", "0", "1"},
    {4.41f, "chkFlash5", "1", "0"},
    {4.41f, "chkFlash8", "1", "0"},
    {4.41f, "sliderMessageSpeed", "77", "300"},
    {4.41f, "lblPopupSample.ForeColor", "1", "4210752"},
    {4.41f, "lblPopupSample.BackColor", "2", "0"},
    {4.41f, "lblFlasherSample.ForeColor", "3", "394758"},
    {4.41f, "lblFlasherSample.BackColor", "4", "0"},
    {4.3f, "VidSpeedSlider", "500", "100"},
    {4.3f, "AudioSpeedSlider", "50", "100"},
    {4.0f, "chkScroll", "1", "0"},
    {3.1f, "sliderCycleTime", "0", "1"},
    {3.1f, "sliderCyclesPerMessage", "5", "100"},
};

// Changes every defaulted setting, and some that the defaulting step never touches.
void Prepare(Configuration& config) {
  // Every changed value differs from its reset value, so a reset that fails to happen shows up in
  // the comparison.
  for (const Defaulted& d : kDefaulted) {
    ASSERT_TRUE(SetConfigurationValue(config, d.name, d.changed)) << d.name;
  }
  for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
           {"optSessionPopup", "1"},
           {"chkEnableVideo", "0"},
           {"SliderVideoZoom", "33"},
           {"opt640", "1"},
           {"chkScroll", "1"},  // after the windowed option, which unchecks it
           {"sliderVoicePitch", "200"}}) {
    ASSERT_TRUE(SetConfigurationValue(config, name, value)) << name;
  }
}

TEST(LoadDefaults, ResetsExactlyTheSettingsAboveTheVersion) {
  // The comparison is made in single precision: exactly 5.7 is not below 5.7.
  for (const float version : {0.0f, 3.0f, 3.1f, 4.0f, 4.3f, 4.41f, std::nextafter(5.0f, 0.0f), 5.0f,
                              5.2f, 5.3f, 5.61f, std::nextafter(5.7f, 0.0f), 5.7f, 6.0f}) {
    SCOPED_TRACE(version);
    test::TestProgram t;
    Configuration& config = t.program.config;
    Prepare(config);
    const Values before = ValuesOf(config);
    // Only version 3.0 passes true as the second argument, and its expected values follow the same
    // table, so that argument must not change which settings are reset.
    config.LoadDefaults(version, version == 3.0f);
    Values expected = before;
    for (const Defaulted& d : kDefaulted) {
      // For example, at version 5.2 the entries bounded by 5.3 and 5.7 are reset, while those
      // bounded by 5.2 and below are kept, because 5.2 is not below 5.2.
      if (version < d.below) expected[d.name] = d.reset;
    }
    EXPECT_EQ(ValuesOf(config), expected);
    // Defaulting must show no message at any version.
    EXPECT_TRUE(t.Events().empty());
  }
}

TEST(LoadDefaults, OnAFreshConfiguration) {
  struct Case {
    float version;
    Values changes;
  };
  // On a fresh configuration most defaults already hold, so version 0 changes only these three
  // values, and versions at or above the highest bound change nothing.
  const Case cases[] = {
      {0.0f, {{"chkTextOnly", "1"}, {"chkEnableChar", "0"}, {"lblPopupSample.FontSize", "15"}}},
      {5.61f, {}},
      {5.7f, {}},
  };
  for (const Case& c : cases) {
    test::TestProgram t;
    Values expected = ValuesOf(t.program.config);
    for (const auto& [name, value] : c.changes) expected[name] = value;
    t.program.config.LoadDefaults(c.version, false);
    EXPECT_EQ(ValuesOf(t.program.config), expected) << c.version;
  }
}

// Each value lies outside the range of its kind of control; SetValue must throw an ErrorInfo
// numbered 380 with the setting's name as its source, and the stored value must stay as before.
TEST(Configuration, AValueOutOfRangeIsRefusedAndKept) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  for (const auto& [setting, value] :
       std::vector<std::pair<Setting, int32_t>>{{Setting::volBackground, 1},          // scroll bar
                                                {Setting::SliderCharHoriz, -101},     // scroll bar
                                                {Setting::sliderVoiceVolume, 65536},  // slider
                                                {Setting::sliderCycleTime, -1},       // slider
                                                {Setting::chkEnableVideo, 3},         // check box
                                                {Setting::optWindowed, 2}}) {
    const int32_t before = config.Value(setting);
    try {
      config.SetValue(setting, value);
      // Reached only if SetValue returned without throwing.
      ADD_FAILURE() << Configuration::Spec(setting).name << " took " << value;
    } catch (const ErrorInfo& e) {
      EXPECT_EQ(e.number, 380);
      EXPECT_EQ(e.source, Configuration::Spec(setting).name);
    }
    EXPECT_EQ(config.Value(setting), before);
  }
}

TEST(SelectFile, FindsNamesInTheFoldersListedNow) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  t.folder.Write("spells/evening.txt", "");
  t.folder.Write("spells/Evening.TXT", "");  // sorted first
  t.folder.Write("spells/.hidden.txt", "");
  // A folder with a text file's name, which must not be taken for a file.
  std::filesystem::create_directories(t.folder.Path() / "spells" / "folder.txt");
  t.folder.Write("audio/22.mp3", "");
  t.folder.Write("videos/visualization.avi", "");
  t.folder.Write("subliminals/defaultsub.txt", "");
  t.folder.Write("spells/ängste.txt", "");

  struct Case {
    const char* name;
    int16_t kind;
    std::string Configuration::*global;
    const char* expected;
    const char* message;  // the not-found text, or nothing
  };
  // Here kind 3 fills SpellFile, 5 AudioFile, 6 VideoFile, 8 SubliminalsFile and 1 InductionFile.
  // Names match regardless of case, including non-ASCII letters; names with a URL scheme are
  // stored unchanged; a blank name stores an empty string without a message; and a leading space
  // is not trimmed, so that name is not found.
  const Case cases[] = {
      {"evening.txt", 3, &Configuration::SpellFile, "Evening.TXT", nullptr},
      {"EVENING.txt", 3, &Configuration::SpellFile, "Evening.TXT", nullptr},
      {"22.MP3", 5, &Configuration::AudioFile, "22.mp3", nullptr},
      {"ÄNGSTE.txt", 3, &Configuration::SpellFile, "ängste.txt", nullptr},
      {"visualization.avi", 6, &Configuration::VideoFile, "visualization.avi", nullptr},
      {"defaultsub.txt", 8, &Configuration::SubliminalsFile, "defaultsub.txt", nullptr},
      {"http://x.org/a b.txt", 3, &Configuration::SpellFile, "http://x.org/a b.txt", nullptr},
      {"ftp://x.org/i.txt", 1, &Configuration::InductionFile, "ftp://x.org/i.txt", nullptr},
      {"   ", 3, &Configuration::SpellFile, "", nullptr},
      {" 22.mp3", 5, &Configuration::AudioFile, "",
       "Audio file \" 22.mp3\" not found. Please reload Sylvor"},
      {".hidden.txt", 3, &Configuration::SpellFile, "",
       "Spell file \".hidden.txt\" not found. Please reload Sylvor"},
      {"folder.txt", 3, &Configuration::SpellFile, "",
       "Spell file \"folder.txt\" not found. Please reload Sylvor"},
      {"evening.txt", 6, &Configuration::VideoFile, "",
       "Video file \"evening.txt\" not found. Please reload Sylvor"},
      {"morning.txt", 8, &Configuration::SubliminalsFile, "",
       "Subliminals file \"morning.txt\" not found. Please reload Sylvor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::string Configuration::*global :
         {&Configuration::InductionFile, &Configuration::SpellFile, &Configuration::AudioFile,
          &Configuration::VideoFile, &Configuration::SubliminalsFile}) {
      // Each global is cleared first, so an earlier case's value cannot pass for this case's
      // expected one.
      config.*global = "";
    }
    // Only the events added by this case's SelectFile call are compared.
    const size_t before = t.Events().size();
    config.SelectFile(c.name, c.kind);
    EXPECT_EQ(config.*c.global, c.expected);
    const std::vector<std::string> events = t.Events();
    const std::vector<std::string> shown(events.begin() + static_cast<long>(before), events.end());
    EXPECT_EQ(shown, c.message ? std::vector<std::string>{NotFound(c.message)}
                               : std::vector<std::string>{});
  }

  // A ritual saved while the program runs is found.
  t.folder.Write("spells/new ritual.txt", "");
  // The folder is read again on this call, so a file written after the earlier lookups is found.
  config.SelectFile("new ritual.txt", 3);
  EXPECT_EQ(config.SpellFile, "new ritual.txt");
}

TEST(SelectFile, InductionDeepenerAndWakenerAreFoundInTheCurrentFolder) {
  test::TestProgram t;
  Configuration& config = t.program.config;
  const std::filesystem::path previous = std::filesystem::current_path();
  // Kinds 1, 2 and 4 look in the process's current folder; it is changed here and restored before
  // any expectation runs.
  std::filesystem::current_path(t.folder.Path() / "notes");
  t.folder.Write("notes/deep.txt", "");
  // "DEEP.TXT" is matched regardless of case and stored under the file's own name, deep.txt.
  config.SelectFile("DEEP.TXT", 1);
  config.SelectFile("deep.txt", 2);
  config.SelectFile("deep.txt", 4);
  // Neither a character nor a voice can be chosen, even by a name that exists.
  config.SelectFile("deep.txt", 7);
  config.SelectFile("http://x.org/voice", 9);
  std::filesystem::current_path(previous);
  EXPECT_EQ(config.InductionFile, "deep.txt");
  EXPECT_EQ(config.DeepenerFile, "deep.txt");
  EXPECT_EQ(config.WakenerFile, "deep.txt");
  // No message at all, even for kinds 7 and 9.
  EXPECT_TRUE(t.Events().empty());
}

TEST(NameLists, AMissingFolderIsReportedOnceAndTheListsAfterItUseTheCurrentFolder) {
  test::TempFolder folder;
  // Suggestions and induction have no folder here, while videos, subliminals and audio do.
  for (const char* name : {"videos", "subliminals", "audio"}) {
    std::filesystem::create_directories(folder.Path() / name);
  }
  VirtualPlatform platform;
  ErrorReporter reporter(platform.dialogs);
  Configuration config(ProgramFolder(folder.Path()), reporter);
  const std::vector<std::string> expected = {
      "0\tmessage\t48\t" + EscapeField(ErrorReporter::ComposeMessage(
                               ErrorInfo{76, "Session Config Window Loader"},
                               "An error occurred while setting up the session configuration."))};
  // Exactly one message, and it comes from the Configuration constructor, before any list is read.
  EXPECT_EQ(platform.recorder.Lines(), expected);
  for (NameList list : {NameList::fileSuggestions, NameList::fileVideo, NameList::fileSubliminals,
                        NameList::fileAudio, NameList::fileInduction}) {
    // Each of these lists, including those whose folders exist, returns the empty path.
    EXPECT_EQ(config.ListFolder(list), std::filesystem::path()) << ListSpec(list).name;
  }
}

TEST(NameLists, EachListReadsItsFolder) {
  test::TestProgram t;
  // Walks every list by index up to kCount; a list whose spec names no folder returns the empty
  // path, and every other list returns the program folder joined with its folder name.
  for (int i = 0; i < static_cast<int>(NameList::kCount); ++i) {
    const auto list = static_cast<NameList>(i);
    const std::string_view folder = ListSpec(list).folder;
    EXPECT_EQ(t.program.config.ListFolder(list),
              folder.empty() ? std::filesystem::path() : t.folder.Path() / folder);
  }
  EXPECT_TRUE(t.Events().empty());
}

}  // namespace
}  // namespace sylvor
