/*
 * Runs scripts through a test program to check the <load>, <loadrun> and <loadcall> commands. The
 * tests look at which section each command fills, what source it records, and that a script may
 * only read where the user keeps scripts. RunScript returns every event recorded so far as "show"
 * and "error" lines, so tests that run more than once drop the earlier events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TestProgram.h"

namespace sylvor {
namespace {

class LoadCommands : public ::testing::Test {
 protected:
  // Every test here runs with the chkEnableChar setting at 0.
  void SetUp() override { t.program.config.SetValue(Setting::chkEnableChar, 0); }
  test::TestProgram t;
};

TEST_F(LoadCommands, LoadingSection5ReplacesThePopupMessages) {
  // Section 5 reads from the subliminals folder. Its source is recorded with a backslash, and
  // subliminalCount follows the number of loaded lines.
  t.folder.Write("subliminals/list.txt", "first\r\nsecond\r\nthird");
  t.RunScript("<load 5> list.txt\n");
  const SectionTables& tables = t.program.state.sections;
  EXPECT_EQ(tables.subliminalCount, 3);
  EXPECT_EQ(tables.Line(5, 3), "third");
  EXPECT_EQ(tables.source[5], "subliminals\\list.txt");
}

TEST_F(LoadCommands, LoadRunMayReplaceTheRunningSection) {
  const std::string next = t.folder.Write("next.txt", "<chant> one\n<chant> two\n").string();
  const auto events = t.RunScript("<loadrun 1> " + next + ",2\n<chant> never\n");
  EXPECT_EQ(events, (std::vector<std::string>{"show\t two"}));
  EXPECT_EQ(t.program.state.sections.Line(1, 1), "<chant> one");
}

TEST_F(LoadCommands, CalledScriptsComeFromTheProgramFolderAndKeepTheirName) {
  t.folder.Write("rites/called.txt", "<chant> called\n");
  // When the called script ends, control returns to the caller's next line and callDepth is back
  // to 0. source[8] keeps the called file's name as written.
  const auto events = t.RunScript("<loadcall> rites\\called.txt\n<chant> back\n");
  EXPECT_EQ(events, (std::vector<std::string>{"show\t called", "show\t back"}));
  EXPECT_EQ(t.program.state.sections.source[8], "rites\\called.txt");
  EXPECT_EQ(t.program.state.sections.callDepth, 0);
}

// A ritual someone else wrote showed "..\\..\\secret.txt" and any file by its full path in its
// popups: a script now reads only where the user keeps scripts, and is told so (70).
TEST_F(LoadCommands, ScriptsReadScriptsOnlyWhereTheUserKeepsThem) {
  test::TempFolder outside;
  const std::string secret = outside.Write("secret.txt", "<chant> the user's secret\n").string();
  const std::string up = "..\\" + outside.Path().filename().string() + "\\secret.txt";
  // A link inside spells that points outside must be refused as well.
  std::filesystem::create_symlink(secret, t.folder.Path() / "spells" / "linked.txt");
  for (const std::string& line :
       {"<load 5> ..\\" + up, "<load 3> ..\\" + up, "<load 2> " + secret,
        "<loadrun 4> " + secret + ",1", "<loadcall> " + up, std::string("<load 3> linked.txt")}) {
    const size_t before = t.Events().size();
    std::vector<std::string> events = t.RunScript(line + "\n<chant> after\n");
    // Drops the events of earlier runs so only this line's two events remain.
    events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(events.size(), 2u) << line;
    EXPECT_TRUE(events[0].starts_with("error\t1\t1\t70\tScript Processor - Load")) << events[0];
    EXPECT_EQ(events[1], "show\t after") << line;
  }
  // No refused load changed the subliminal list or left a call open.
  EXPECT_EQ(t.program.state.sections.subliminalCount, 0);
  EXPECT_EQ(t.program.state.sections.callDepth, 0);

  // The folder of a session file the user opened is the user's choice.
  t.program.config.SessionFileFolder = outside.Path();
  // With the session file folder set to the outside folder, the same full path now loads and runs.
  const size_t before = t.Events().size();
  std::vector<std::string> events = t.RunScript("<loadrun 2> " + secret + ",1\n");
  events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(before));
  EXPECT_EQ(events, (std::vector<std::string>{"show\t the user's secret"}));
}

// The program folder's own top-level links (an installed program's shared media) are part of it.
TEST_F(LoadCommands, TheProgramFoldersOwnLinksArePartOfIt) {
  test::TempFolder shared;
  shared.Write("list.txt", "one\r\ntwo");
  std::filesystem::remove_all(t.folder.Path() / "subliminals");
  // Replacing the subliminals folder with a link to another folder must still load, with no event.
  std::filesystem::create_directory_symlink(shared.Path(), t.folder.Path() / "subliminals");
  EXPECT_TRUE(t.RunScript("<load 5> list.txt\n").empty());
  EXPECT_EQ(t.program.state.sections.subliminalCount, 2);
}

}  // namespace
}  // namespace sylvor
