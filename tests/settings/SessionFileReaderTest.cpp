/*
 * Tests SessionFileReader against session files built record by record with SessionFileWriter. The
 * files cover every format version the reader recognises, truncated and malformed files, missing
 * paths, very large files, single bad records, and old character positions and voice values that
 * need converting. Each case loads into its own Loader and compares the message events the load
 * raised, in order, with an exact expected list. It then checks chosen configuration values by
 * name, and ExpectRulesHold confirms that the configuration's rules still hold after any load,
 * good or bad.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/TextUtil.h"
#include "settings/SessionFileReader.h"
#include "support/ConfigurationMap.h"
#include "support/SessionFileWriter.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::SessionFileWriter;
using Values = test::ValueMap;
using test::ValuesOf;

// Builds the old-format notice, naming the version text exactly as found in record 1, empty or
// not.
std::string OldFormat(const std::string& version) {
  return "message\t64\tOlder file format found (version " + version +
         "). Saving will upgrade file to version 5.7 format";
}
const std::string kBetaFormat =
    "message\t64\tOlder file format found (version 5.0 Beta). Saving will upgrade file to "
    "version 5.7 format";
const std::string kCorruptedFrequencies =
    "message\t48\tCorrupted binaural frequencies found. Using defaults.";

// Builds the event for a failed record: ErrorReporter composes the error number with a source
// naming the file and record, and EscapeField makes the text fit a tab-separated event.
std::string LoadError(const std::string& file, int record, int number) {
  const ErrorInfo error{number,
                        "Session Loader - File \"" + file + "\", Record " + std::to_string(record)};
  return "message\t48\t" +
         EscapeField(ErrorReporter::ComposeMessage(
             error, "An error occurred while loading the file.  Continuing anyway..."));
}

// A fresh program whose folders hold the files the typical session file names.
struct Loader {
  // These are the spell, subliminal and audio files the typical file names, so those fields load
  // instead of being refused as missing.
  Loader() {
    t.folder.Write("spells/evening.txt", "<chant> Blessed be\n");
    t.folder.Write("subliminals/defaultsub.txt", "calm\n");
    t.folder.Write("audio/22.mp3", "");
  }

  // Loads the file and returns the events it caused.
  std::vector<std::string> LoadPath(const std::string& path, ScreenPixels screen = {}) {
    // Events raised before this load are cut off, so only this load's messages are compared.
    const size_t before = t.Events().size();
    SessionFileReader(t.program.config, t.program.reporter, t.program.dialogs, screen).Load(path);
    std::vector<std::string> events = t.Events();
    events.erase(events.begin(), events.begin() + static_cast<long>(before));
    return events;
  }
  std::vector<std::string> Load(const std::string& bytes, ScreenPixels screen = {}) {
    // Writes the bytes to session.syl in the program's folder and loads that path.
    return LoadPath(t.folder.Write("session.syl", bytes).string(), screen);
  }
  Values Current() const { return ValuesOf(t.program.config); }

  test::TestProgram t;
};

// A fresh configuration after the defaulting step alone.
Values DefaultsOf(float version) {
  // A separate program, so the defaults are not affected by anything the loader under test has
  // read.
  test::TestProgram reference;
  reference.program.config.LoadDefaults(version, false);
  return ValuesOf(reference.program.config);
}

// What the typical file sets, by record: a later record of the same name wins once read.
struct TypicalField {
  int record;
  const char* name;
  const char* value;
};
// Listed in record order so that, when both records are read, the later one replaces the earlier
// one's expected value.
constexpr TypicalField kTypicalFields[] = {
    {4, "SpellFile", "evening.txt"},
    {6, "VideoFile", "http://example.org/clip.avi"},
    {8, "SubliminalsFile", "defaultsub.txt"},
    {9, "AudioFile", "22.mp3"},
    {14, "chkEnableSubliminals", "0"},
    {15, "chkMonotone", "0"},
    {16, "chkWhisper", "1"},
    {17, "chkEnableVideo", "0"},
    {18, "chkEnableChar", "0"},
    {19, "chkEnableInduction", "1"},
    {20, "chkEnableDeepener", "0"},
    {21, "chkEnableSuggestions", "1"},
    {22, "chkEnableWakener", "0"},
    {23, "chkEnableAudio", "1"},
    {24, "sliderVoicePitch", "120"},
    {28, "SliderVideoZoom", "80"},
    {29, "optSessionPopup", "1"},
    {29, "optSessionStandard", "0"},
    {30, "optStartAtRandom", "1"},
    {31, "UpDownHours", "3"},
    {32, "UpDownMinutes", "45"},
    {33, "optFlashAutoHigh", "1"},
    {33, "optFlashHigh", "0"},
    {34, "sliderCycleTime", "500"},
    {35, "sliderCyclesPerMessage", "7"},
    {38, "chkEnableBinaural", "0"},
    {50, "chkScroll", "1"},
    {55, "SliderCustomZoom", "70"},
    {65, "opt800", "1"},
    {65, "optNoChange", "0"},
    {65, "ResolutionChoice", "3"},
    {66, "VidSpeedSlider", "150"},
    {67, "AudioSpeedSlider", "120"},
    {68, "txtFlash1", "Phrase 1"},
    {75, "txtFlash8", "Phrase 8"},
    {76, "chkFlash1", "0"},
    {77, "chkFlash2", "1"},
    {83, "chkFlash8", "1"},
    {84, "sliderMessageSpeed", "900"},
    {85, "lblPopupSample.ForeColor", "255"},
    {86, "lblPopupSample.BackColor", "65280"},
    {87, "lblFlasherSample.ForeColor", "16711680"},
    {88, "lblFlasherSample.BackColor", "8421504"},
    {103, "txtCustomAudio", "C:\\Music\\custom.mp3"},
    {104, "volBackground", "-1000"},
    {105, "volCustom", "-2000"},
    {106, "volVideo", "-3000"},
    {107, "optWindowed", "1"},
    {107, "optFullScreen", "0"},
    {107, "chkScroll", "0"},  // a windowed session does not scroll the screen
    {110, "chkTextOnly", "1"},
    {111, "lblTextOnlySample.ForeColor", "123456"},
    {112, "lblTextOnlySample.BackColor", "654321"},
    {113, "lblTextOnlySample.FontName", "Arial"},
    {115, "lblTextOnlySample.FontBold", "0"},
    {116, "lblTextOnlySample.FontItalic", "1"},
    {117, "sliderDuration", "40"},
    {122, "CustomVisualMode", "1"},
    {353, "sliderTextSpeed", "7000"},
    {354, "balBackground", "-50"},
    {355, "balCustom", "25"},
    {356, "balVideo", "75"},
    {357, "sliderTextFadeSpeed", "12"},
    {358, "lblPopupSample.FontName", "Tahoma"},
    {359, "lblPopupSample.FontSize", "9.75"},
    {360, "lblPopupSample.FontBold", "0"},
    {361, "lblPopupSample.FontItalic", "1"},
    {362, "lblFlasherSample.FontName", "Verdana"},
    {363, "lblFlasherSample.FontSize", "20.5"},
    {364, "lblFlasherSample.FontBold", "0"},
    {365, "lblFlasherSample.FontItalic", "1"},
    {366, "lblTextOnlySample.FontSize", "14.25"},
    {409, "chkEnableCustom", "0"},
};

struct Format {
  const char* version;    // record 1
  int records;            // in the file
  int lastRead;           // the last record the reader takes
  bool voiceFromEnd;      // the voice values are set after reading
  const char* message;    // "" none, "beta", else the version the old-format box names
  float defaultsVersion;  // what the defaulting step is called with
};
// The 5.0 beta files of 110 and 116 records are read only up to record 101 and defaulted as 4.99,
// and a 5.7 file of 380 records stops at 366.
constexpr Format kFormats[] = {
    {"3.0", 33, 33, false, "3.0", 3.0f},     {"3.1", 36, 36, false, "3.1", 3.1f},
    {"3.2", 37, 37, false, "3.2", 3.2f},     {"4.0", 54, 54, false, "4.0", 4.0f},
    {"4.2", 65, 65, false, "4.2", 4.2f},     {"4.3", 67, 67, false, "4.3", 4.3f},
    {"4.3", 412, 67, false, "4.3", 4.3f},  // later records are not read
    {"4.41", 88, 88, false, "4.41", 4.41f},  {"4.5", 101, 101, false, "4.5", 4.5f},
    {"5.0", 110, 101, false, "beta", 4.99f},  // 5.0 beta, whatever record 1 says
    {"5.7", 116, 101, false, "beta", 4.99f}, {"5.0", 121, 121, true, "5.0", 5.0f},
    {"5.0", 352, 352, false, "5.0", 5.0f},   {"5.2", 356, 356, true, "5.2", 5.2f},
    {"5.2", 357, 357, false, "5.2", 5.2f},   {"5.3", 366, 366, true, "5.3", 5.3f},
    {"5.3", 399, 399, false, "5.3", 5.3f},   {"5.61", 408, 408, false, "5.61", 5.61f},
    {"5.7", 380, 366, true, "", 5.7f},       {"5.7", 412, 412, true, "", 5.7f},
    {"5.7.1", 412, 412, true, "", 5.7f},
};

TEST(SessionFileReader, EveryFormatVersionLoadsWhatItCarriesAndDefaultsTheRest) {
  for (const Format& format : kFormats) {
    SCOPED_TRACE(std::string(format.version) + ", " + std::to_string(format.records) + " records");
    Loader loader;
    const std::vector<std::string> shown =
        loader.Load(SessionFileWriter::Typical(format.version).Bytes(format.records));

    std::vector<std::string> expected;
    // A beta row expects the beta notice, a version row its old-format notice, and an empty
    // message no event at all.
    if (std::string(format.message) == "beta") {
      expected.push_back(kBetaFormat);
    } else if (*format.message != '\0') {
      expected.push_back(OldFormat(format.message));
    }
    EXPECT_EQ(shown, expected);

    const Values values = loader.Current();
    const Values defaults = DefaultsOf(format.defaultsVersion);
    std::map<std::string, std::string> expectedValues;
    // A field whose record was read takes its typical value; an unread one takes the default
    // unless an earlier record of the same name already set it. So with lastRead 67, chkScroll
    // stays 1 from record 50 rather than returning to the default.
    for (const TypicalField& field : kTypicalFields) {
      if (field.record <= format.lastRead) {
        expectedValues[field.name] = field.value;
      } else if (!expectedValues.contains(field.name)) {
        expectedValues[field.name] = defaults.at(field.name);
      }
    }
    for (const auto& [name, value] : expectedValues) EXPECT_EQ(values.at(name), value) << name;

    // Old files measure the character's position in pixels from the centre of the screen.
    const bool pixels = format.records < 357;
    EXPECT_EQ(values.at("SliderCharHoriz"), pixels ? "60" : "100");
    EXPECT_EQ(values.at("SliderCharVert"), pixels ? "39" : "-84");
    // Files of fewer than 117 records set the voice as they read it.
    const bool voiceSet = format.voiceFromEnd || format.records < 117;
    EXPECT_EQ(values.at("sliderVoiceSpeed"), voiceSet ? "150" : "100");
    EXPECT_EQ(values.at("sliderVoiceVolume"), voiceSet ? "40000" : "32767");
  }
}

// The relations the rules keep, whatever was loaded.
void ExpectRulesHold(const Values& v) {
  // Custom audio excludes every script part, binaural is always off, text-only excludes the
  // character, monotone excludes whisper, and each option group has exactly one button chosen.
  for (const char* script :
       {"chkEnableInduction", "chkEnableDeepener", "chkEnableSuggestions", "chkEnableWakener"}) {
    EXPECT_FALSE(v.at("chkEnableCustom") == "1" && v.at(script) == "1") << script;
  }
  EXPECT_EQ(v.at("chkEnableBinaural"), "0");
  EXPECT_FALSE(v.at("chkTextOnly") == "1" && v.at("chkEnableChar") == "1");
  EXPECT_FALSE(v.at("chkMonotone") == "1" && v.at("chkWhisper") == "1");
  for (const auto& group : std::vector<std::vector<const char*>>{
           {"optSessionStandard", "optSessionPopup", "optSessionBackground",
            "optSessionSubliminal"},
           {"optStartInTime", "optStartAtRandom"},
           {"optFullScreen", "optWindowed"},
           {"optNoChange", "opt1024", "opt800", "opt640", "opt320"},
           {"optFlashLow", "optFlashAutoLow", "optFlashHigh", "optFlashAutoHigh"}}) {
    int selected = 0;
    for (const char* button : group) selected += v.at(button) == "1";
    EXPECT_EQ(selected, 1) << group.front();
  }
}

// An empty text or 0 in every record: four values out of their range.
std::vector<std::string> EmptyFileMessages(const std::string& file) {
  return {OldFormat(""), LoadError(file, 24, 380), LoadError(file, 25, 380),
          LoadError(file, 26, 380), LoadError(file, 28, 380)};
}

TEST(SessionFileReader, BadFilesAreReportedAndLeaveAConsistentConfiguration) {
  // A version text of 1 followed by 50 zeros, too large to read as a number.
  const std::string huge = "1" + std::string(50, '0');
  const std::string longLength = std::string("\xC8\x00", 2) + std::string(126, 'x');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> messages;
    std::vector<std::pair<const char*, const char*>> values;
  };
  // The truncated file ends inside record 75's text, so txtFlash8 keeps the partial Phras, records
  // 84 to 88 are reported, and later fields such as chkFlash2 and sliderMessageSpeed keep their
  // defaults. The too-long and huge versions are reported on record 1 before the notice, yet
  // fields such as SpellFile and UpDownHours still load.
  const std::vector<Case> cases = {
      {"empty", "", EmptyFileMessages("session.syl"), {{"SliderCharHoriz", "50"}}},
      {"one byte", "\x05", EmptyFileMessages("session.syl"), {{"sliderVoicePitch", "75"}}},
      {"truncated inside a string",
       SessionFileWriter::Typical("4.41").Bytes(75, 128 - 7),
       {OldFormat("4.41"), LoadError("session.syl", 84, 380), LoadError("session.syl", 85, 13),
        LoadError("session.syl", 86, 13), LoadError("session.syl", 87, 13),
        LoadError("session.syl", 88, 13)},
       {{"txtFlash7", "Phrase 7"},
        {"txtFlash8", "Phras"},
        {"chkFlash2", "0"},
        {"sliderMessageSpeed", "300"},
        {"lblPopupSample.ForeColor", "4210752"}}},
      {"version text too long",
       SessionFileWriter::Typical("5.7").SetRaw(1, longLength).Bytes(412),
       {LoadError("session.syl", 1, 59), OldFormat("")},
       {{"SpellFile", "evening.txt"}, {"sliderCycleTime", "1"}, {"chkTextOnly", "1"}}},
      {"abc",
       SessionFileWriter::Typical("abc").Bytes(412),
       {OldFormat("abc")},
       {{"sliderVoicePitch", "120"}, {"sliderCycleTime", "1"}, {"lblPopupSample.FontSize", "15"}}},
      {"leading blank",
       SessionFileWriter::Typical(" 4.41").Bytes(412),
       {OldFormat(" 4.41")},
       {{"txtFlash1", "Phrase 1"}, {"txtCustomAudio", ""}}},
      {"empty version",
       SessionFileWriter::Typical("").Bytes(412),
       {OldFormat("")},
       {{"UpDownMinutes", "45"}, {"chkScroll", "0"}}},
      {"huge version",
       SessionFileWriter::Typical(huge).Bytes(412),
       {LoadError("session.syl", 1, 6), OldFormat(huge)},
       {{"UpDownHours", "3"}, {"sliderCycleTime", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Loader for each case, so values from one bad file cannot hide a fault in another.
    Loader loader;
    EXPECT_EQ(loader.Load(c.bytes), c.messages);
    const Values values = loader.Current();
    for (const auto& [name, value] : c.values) EXPECT_EQ(values.at(name), value) << name;
    ExpectRulesHold(values);
  }
}

TEST(SessionFileReader, AMissingFileOrAFolderLoadsAsAnEmptyFile) {
  Loader loader;
  // A folder named like a session file must fail the same way as a missing path.
  std::filesystem::create_directories(loader.t.folder.Path() / "folder.syl");
  for (const char* name : {"missing.syl", "folder.syl"}) {
    SCOPED_TRACE(name);
    // Set before each load to show that the reader clears it even when the file cannot be opened.
    loader.t.program.config.LoadFromCommandLine = true;
    std::vector<std::string> expected = EmptyFileMessages(name);
    // The open failure is reported on record 0, ahead of the messages an empty file produces.
    expected.insert(expected.begin(), LoadError(name, 0, 53));
    EXPECT_EQ(loader.LoadPath((loader.t.folder.Path() / name).string()), expected);
    EXPECT_FALSE(loader.t.program.config.LoadFromCommandLine);
    const Values values = loader.Current();
    EXPECT_EQ(values.at("chkTextOnly"), "1");
    EXPECT_EQ(values.at("chkEnableSubliminals"), "0");
    EXPECT_EQ(values.at("SpellFile"), "");
    ExpectRulesHold(values);
  }
  // Loading a missing path must not create it.
  EXPECT_FALSE(std::filesystem::exists(loader.t.folder.Path() / "missing.syl"));
}

TEST(SessionFileReader, AHugeFileIsReadOnlyAsFarAsTheFormatGoes) {
  Loader loader;
  const auto path = loader.t.folder.Write("big.syl", SessionFileWriter::Typical("5.7").Bytes(412));
  std::filesystem::resize_file(path, 100u << 20);  // sparse: the reader must not read it all
  // No messages and the last font size loaded show that all 412 records were read without
  // complaint.
  EXPECT_EQ(loader.LoadPath(path.string()), std::vector<std::string>{});
  EXPECT_EQ(loader.Current().at("lblTextOnlySample.FontSize"), "14.25");
}

TEST(SessionFileReader, APathWithBackslashesNamesTheFileWithoutItsFolder) {
  Loader loader;
  std::string path =
      loader.t.folder.Write("session.syl", SessionFileWriter("5.7").Bytes(4)).string();
  // Every slash becomes a backslash, so the file name must still be found after the last
  // backslash.
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  // Four records of 0: out-of-range values are reported under the file's own name.
  const std::vector<std::string> events = loader.LoadPath(path);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), LoadError("session.syl", 24, 380));
}

TEST(SessionFileReader, OneBadRecordCostsOnlyItsOwnField) {
  struct Case {
    const char* name;
    int record;
    std::variant<int32_t, float, std::string> value;
    std::vector<std::string> messages;
    const char* setting;
    const char* expected;
  };
  // Each case overwrites one record of a typical 5.7 file of 412 records. Session type 7 and start
  // mode 0 raise no message and fall back to the first button of their group. A frequency in
  // record 40 of 0 or not a number raises the corrupted-frequencies notice, and one too large
  // raises a load error. SliderCustomZoom from record 55 is still read in all three. A spell that
  // is not found is named by its base name alone.
  const std::vector<Case> cases = {
      {"pitch out of range", 24, 10, {LoadError("session.syl", 24, 380)}, "sliderVoicePitch", "75"},
      {"session type 7", 29, 7, {}, "optSessionStandard", "1"},
      {"start mode 0", 30, 0, {}, "optStartInTime", "1"},
      {"colour not a number",
       85,
       std::string("abc"),
       {LoadError("session.syl", 85, 13)},
       "lblPopupSample.ForeColor",
       "4210752"},
      {"font size 0",
       359,
       0.0f,
       {LoadError("session.syl", 359, 380)},
       "lblPopupSample.FontSize",
       "8.25"},
      {"spell not found",
       4,
       std::string("C:\\x\\lost.txt"),
       {"message\t48\t" + EscapeField(ErrorReporter::ComposeMessage(
                              ErrorInfo{53, "SelectFile"},
                              "Spell file \"lost.txt\" not found. Please reload Sylvor"))},
       "SpellFile",
       ""},
      {"frequency 0", 40, std::string("0"), {kCorruptedFrequencies}, "SliderCustomZoom", "70"},
      {"frequency abc", 40, std::string("abc"), {kCorruptedFrequencies}, "SliderCustomZoom", "70"},
      {"frequency too large",
       40,
       std::string("40000"),
       {LoadError("session.syl", 40, 6)},
       "SliderCustomZoom",
       "70"},
      {"custom audio", 409, 1, {}, "chkEnableInduction", "0"},
      {"custom audio checked", 409, 1, {}, "chkEnableCustom", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loader loader;
    EXPECT_EQ(loader.Load(SessionFileWriter::Typical("5.7").Set(c.record, c.value).Bytes(412)),
              c.messages);
    const Values values = loader.Current();
    EXPECT_EQ(values.at(c.setting), c.expected);
    // Everything after the bad record is still read.
    EXPECT_EQ(values.at("lblTextOnlySample.FontSize"), "14.25");
    ExpectRulesHold(values);
  }
}

TEST(SessionFileReader, AStringLengthAbove126FailsOnlyItsRecord) {
  Loader loader;
  // Set before loading to show that the failed record leaves the earlier value in place.
  loader.t.program.config.SpellFile = "before.txt";
  const std::string bytes = SessionFileWriter::Typical("5.7")
                                .SetRaw(4, std::string("\x7F\x00", 2) + std::string(126, 'a'))
                                .Bytes(412);
  EXPECT_EQ(loader.Load(bytes), std::vector<std::string>{LoadError("session.syl", 4, 59)});
  EXPECT_EQ(loader.Current().at("SpellFile"), "before.txt");
  // Record 6 still loads, so the bad string does not shift the records after it.
  EXPECT_EQ(loader.Current().at("VideoFile"), "http://example.org/clip.avi");
}

TEST(SessionFileReader, OldCharacterPositionsAreConvertedWithTheScreenSize) {
  struct Case {
    int horizontal;
    int vertical;
    ScreenPixels screen;
    const char* expectedHorizontal;
    const char* expectedVertical;
  };
  // Halves go to the even neighbour: 12.5 to 12, 37.5 to 38.
  const Case cases[] = {
      {-384, -288, {1024, 768}, "12", "12"},
      {-128, 96, {1024, 768}, "38", "62"},
      {100, 100, {800, 600}, "62", "67"},
      {0, 0, {640, 480}, "50", "50"},
  };
  // The expected values match the offset plus half the screen, over the screen, as a percentage:
  // (-384 + 512) / 1024 * 100 = 12.5 becomes 12, and (100 + 300) / 600 * 100 = 66.7 becomes 67.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.horizontal) + "," + std::to_string(c.vertical));
    Loader loader;
    loader.Load(
        SessionFileWriter::Typical("5.7").Set(12, c.horizontal).Set(13, c.vertical).Bytes(356),
        c.screen);
    EXPECT_EQ(loader.Current().at("SliderCharHoriz"), c.expectedHorizontal);
    EXPECT_EQ(loader.Current().at("SliderCharVert"), c.expectedVertical);
  }
}

TEST(SessionFileReader, Sapi5VoiceValuesAreScaled) {
  Loader loader;
  // With record 121 set to -1, records 25 and 26 are scaled on load: 5 becomes speed 150 and 50
  // becomes volume 32750.
  loader.Load(SessionFileWriter::Typical("5.7").Set(121, -1).Set(25, 5).Set(26, 50).Bytes(412));
  EXPECT_EQ(loader.Current().at("sliderVoiceSpeed"), "150");
  EXPECT_EQ(loader.Current().at("sliderVoiceVolume"), "32750");
}

}  // namespace
}  // namespace sylvor
