/*
 * Tests the INI handling under the settings store: IniDocument parses, looks up, edits and
 * serializes text, and SettingsStore reads and writes keys of the sy.ini and vars.ini files in a
 * TestProgram's notes folder. Reads fall back to the caller's default when the file, section or
 * key is missing, and return at most 255 characters. Writes rewrite the whole file with CRLF line
 * ends, keep everything they do not touch, and leave no other file behind. A failed read or write
 * adds exactly one "message" event to t.Events() and leaves the old file as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "settings/IniDocument.h"
#include "settings/SettingsStore.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::TestProgram;

// Short names for the two file ids that every SettingsStore read and write takes first.
constexpr int16_t kSettings = SettingsStore::kSettingsFile;
constexpr int16_t kVariables = SettingsStore::kVariablesFile;

// The parse skips lines without '=' and lines starting with ';', and trims spaces around names and
// values. Of two "name" keys the first wins, and the keys under a second header of the same
// section, here "[settings]", are not read, so "trigger" is missing.
TEST(IniDocument, NamesIgnoreLetterCaseAndTheFirstOfDuplicatesCounts) {
  const IniDocument doc = IniDocument::Parse(
      "junk line without equals\r\n"
      "[Settings]\r\n"
      "; name=commented\r\n"
      "  Name =  Morgana  \r\n"
      "name=Second\r\n"
      "[settings]\r\n"
      "trigger=Later section\r\n"
      "[other]\r\n"
      "trigger=Other");
  EXPECT_EQ(doc.Get("SETTINGS", "NAME"), "Morgana");
  EXPECT_EQ(doc.Get("settings", "trigger"), std::nullopt);
  EXPECT_EQ(doc.Get("OTHER", "Trigger"), "Other");
  EXPECT_EQ(doc.Get("missing", "name"), std::nullopt);
  // All values at once give what Get gives, by their keys in lower case.
  const std::unordered_map<std::string, std::string> settings{{"name", "Morgana"}};
  // Values gives the map with keys in lower case, as the expected {"name", "Morgana"} shows, and
  // an empty map for a section that is absent.
  EXPECT_EQ(doc.Values("SETTINGS"), settings);
  EXPECT_TRUE(doc.Values("missing").empty());
}

// <loadvars> reads a section straight from the text, as a document would give it.
TEST(IniDocument, ASectionReadFromTheTextIsTheDocumentsSection) {
  // The text mixes "\r\n", "\n" and lone "\r" line ends, and has "[B]" and "[b]" as the same
  // section, so both parsers must split lines and compare names alike.
  const std::string_view text =
      "[a]\r\n1=x\n[B]\r1 = first \r\n; 2=comment\r\n3\r\n2=two\r\n1=second\r\n[b]\r\n4=later\r\n";
  // The sections "c" and "" are absent, so both calls must agree on an empty map for them too.
  for (const char* section : {"a", "b", "B", "c", ""}) {
    EXPECT_EQ(IniDocument::SectionValues(text, section), IniDocument::Parse(text).Values(section))
        << section;
  }
  // "b" gives the trimmed first value under "[B]", not "second" under the same header or "4=later"
  // under the repeated header.
  EXPECT_EQ(IniDocument::SectionValues(text, "b").at("1"), "first");
}

TEST(IniDocument, SetReplacesInPlaceOrAddsAtTheEndOfItsSection) {
  // Set keeps the key's own spelling "Spells" but drops the spaces around '='. It appends a new
  // key to the end of its section and a new section to the end of the document.
  IniDocument doc = IniDocument::Parse("[data]\r\nSpells = 0\r\n[List]\r\n");
  doc.Set("LIST", "list0", "Moon");
  doc.Set("DATA", "Spells", "1");
  doc.Set("new", "key", "value");
  EXPECT_EQ(doc.Serialize(),
            "[data]\r\nSpells=1\r\n[List]\r\nlist0=Moon\r\n[new]\r\nkey=value\r\n");
}

// sy.ini holds the user's name and answers: made readable by the user alone (it was 0644).
TEST(SettingsStore, ItsFilesAreMadePrivate) {
  TestProgram t;
  // The file is removed first, so the write below has to create it and set its mode to read and
  // write for the owner alone.
  std::filesystem::remove(t.folder.Path() / "notes/sy.ini");
  ASSERT_TRUE(t.program.store.WriteSetting(SettingsStore::kSettingsFile, "settings", "name", "Mo"));
  EXPECT_EQ(std::filesystem::status(t.folder.Path() / "notes/sy.ini").permissions() &
                std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Each of the three cases is checked in turn: no file, an empty file, and a section without the
// key. None of them reports anything.
TEST(SettingsStore, ReadGivesTheDefaultWhenFileSectionOrKeyIsMissing) {
  TestProgram t;
  SettingsStore& store = t.program.store;
  EXPECT_EQ(store.ReadSetting(kSettings, "settings", "name", "User"), "User");
  t.folder.Write("notes/sy.ini", "");
  EXPECT_EQ(store.ReadSetting(kSettings, "settings", "name", "User"), "User");
  t.folder.Write("notes/vars.ini", "[suggestions\\moon.txt]\r\n3=x");
  EXPECT_EQ(store.ReadSetting(kVariables, "suggestions\\moon.txt", "7", ""), "");
  EXPECT_TRUE(t.Events().empty());
}

// 300 'a' become the first 255. 300 two-byte letters are 600 bytes, and 255 letters of them are
// 510 bytes.
TEST(SettingsStore, ReadReturnsAtMost255Characters) {
  TestProgram t;
  const std::string ascii(300, 'a');
  std::string accented;
  for (int i = 0; i < 300; ++i) accented += "\xC3\xA9";
  t.folder.Write("notes/sy.ini", "[settings]\nname=" + ascii + "\ntrigger=" + accented);
  EXPECT_EQ(t.program.store.ReadSetting(kSettings, "settings", "name", ""), ascii.substr(0, 255));
  // Characters, not bytes: a two-byte letter is never cut in half.
  EXPECT_EQ(t.program.store.ReadSetting(kSettings, "settings", "trigger", ""),
            accented.substr(0, 510));
}

// Two writes in a row create the file, then the section, then keep the keys in the order written.
// A read with other letter case finds them.
TEST(SettingsStore, WriteCreatesFileSectionAndKeyAndReadsBackInAnyCase) {
  TestProgram t;
  SettingsStore& store = t.program.store;
  ASSERT_TRUE(store.WriteSetting(kSettings, "settings", "exitmessage", "0"));
  ASSERT_TRUE(store.WriteSetting(kSettings, "settings", "name", "Morgana"));
  EXPECT_EQ(store.ReadSetting(kSettings, "Settings", "EXITMESSAGE", "1"), "0");
  EXPECT_EQ(t.folder.Read("notes/sy.ini"), "[settings]\r\nexitmessage=0\r\nname=Morgana\r\n");
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.folder.Path() / "notes"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SettingsStore, WriteKeepsEverythingElseOfTheFile) {
  TestProgram t;
  // Every line end becomes CRLF. The comment and the "garbage" line are kept, and the new key goes
  // after the last line of [settings], before [x].
  t.folder.Write("notes/sy.ini", "; my notes\n[settings]\nname=Ann\ngarbage\n[x]\ny=1");
  ASSERT_TRUE(t.program.store.WriteSetting(kSettings, "settings", "trigger", "Moon"));
  EXPECT_EQ(t.folder.Read("notes/sy.ini"),
            "; my notes\r\n[settings]\r\nname=Ann\r\ngarbage\r\ntrigger=Moon\r\n[x]\r\ny=1\r\n");
}

TEST(SettingsStore, SeveralKeysOfASectionGoInOneWrite) {
  TestProgram t;
  t.folder.Write("notes/vars.ini", "[a]\r\n2=old\r\n[b]\r\n1=other\r\n");
  // "2" is replaced where it stands, while "1" and "3" are appended in the order given; section
  // [b] is untouched.
  const SettingsStore::KeyValue values[] = {{"1", "one"}, {"2", "two"}, {"3", "three"}};
  ASSERT_TRUE(t.program.store.WriteSettings(kVariables, "a", values));
  EXPECT_EQ(t.folder.Read("notes/vars.ini"),
            "[a]\r\n2=two\r\n1=one\r\n3=three\r\n[b]\r\n1=other\r\n");
  // An empty list for a new section still succeeds and writes no key, so the read gives the
  // default.
  ASSERT_TRUE(t.program.store.WriteSettings(kVariables, "new", {}));
  EXPECT_EQ(t.program.store.ReadSetting(kVariables, "new", "1", "none"), "none");
  EXPECT_TRUE(t.Events().empty());
}

TEST(SettingsStore, FailedWriteIsReportedAndLeavesTheOldFileWhole) {
  TestProgram t;
  const auto path = t.folder.Write("notes/sy.ini", "[settings]\r\nname=Ann\r\n");
  // A read-only file makes the write fail.
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

  EXPECT_FALSE(t.program.store.WriteSetting(kSettings, "settings", "name", "Bob"));

  EXPECT_EQ(t.folder.Read("notes/sy.ini"), "[settings]\r\nname=Ann\r\n");
  ASSERT_EQ(t.Events().size(), 1u);
  // The event is "message", a tab, 16, then the text with each CR and LF written as a literal
  // backslash escape. It names the file, key, section, the failing call, error number 75 and its
  // description.
  EXPECT_EQ(t.Events()[0],
            "message\t16\tAn error occurred while saving information to the sy.ini configuration "
            "file.\\r\\nThe key that failed was titled 'name' in the 'settings' "
            "section.\\r\\n\\r\\nError source: VEZ Subsystem - WriteINIString\\r\\nError number: "
            "75\\r\\nDescription: Path/File access error\\r\\n");
}

TEST(SettingsStore, SeveralKeysAreWrittenTogetherAndAFailureIsReportedOnce) {
  TestProgram t;
  const auto path = t.folder.Write("notes/vars.ini", "[s]\r\n1=old\r\n");
  // "S" matches the existing "[s]" regardless of case, and the header keeps its own spelling.
  ASSERT_TRUE(t.program.store.WriteSettings(kVariables, "S", {{"1", "one"}, {"2", "two"}}));
  EXPECT_EQ(t.folder.Read("notes/vars.ini"), "[s]\r\n1=one\r\n2=two\r\n");

  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  // Only the first key of the failed batch, '3', is named, in a single event, and neither key
  // reaches the file.
  EXPECT_FALSE(t.program.store.WriteSettings(kVariables, "s", {{"3", "x"}, {"4", "y"}}));
  EXPECT_EQ(t.folder.Read("notes/vars.ini"), "[s]\r\n1=one\r\n2=two\r\n");
  ASSERT_EQ(t.Events().size(), 1u);
  EXPECT_NE(t.Events()[0].find("titled '3' in the 's' section"), std::string::npos);
}

TEST(SettingsStore, MissingNotesFolderReadsDefaultsAndReportsWrites) {
  TestProgram t;
  // With no notes folder a read is silent and gives the default, while a write fails, is reported
  // and does not create the folder.
  std::filesystem::remove_all(t.folder.Path() / "notes");
  EXPECT_EQ(t.program.store.ReadSetting(kVariables, "s", "1", "d"), "d");
  EXPECT_TRUE(t.Events().empty());
  EXPECT_FALSE(t.program.store.WriteSetting(kVariables, "s", "1", "x"));
  EXPECT_FALSE(std::filesystem::exists(t.folder.Path() / "notes"));
  ASSERT_EQ(t.Events().size(), 1u);
  EXPECT_NE(t.Events()[0].find("VEZ Subsystem - WriteINIString"), std::string::npos);
}

TEST(SettingsStore, UnreadableFileIsReportedAndReadsEmpty) {
  TestProgram t;
  // A folder in place of sy.ini makes the read fail. It returns an empty string, not the default
  // "User", and reports a load error from GetINIString.
  std::filesystem::create_directories(t.folder.Path() / "notes" / "sy.ini");
  EXPECT_EQ(t.program.store.ReadSetting(kSettings, "settings", "name", "User"), "");
  ASSERT_EQ(t.Events().size(), 1u);
  EXPECT_NE(t.Events()[0].find("An error occurred while loading information from the sy.ini "
                               "configuration file.\\r\\nThe key that failed was titled 'name' in "
                               "the 'settings' section."),
            std::string::npos);
  EXPECT_NE(t.Events()[0].find("VEZ Subsystem - GetINIString"), std::string::npos);
}

}  // namespace
}  // namespace sylvor
