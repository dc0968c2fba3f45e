/*
 * Drives the interpreter through TestProgram, which runs a script and collects its events as
 * tab-separated strings. The parameterized cases compare every event of a whole script. The
 * RunSection tests load files into numbered sections with the loader, call RunSection with a
 * section and a start line, and then inspect state such as stopRequested and callDepth. Some tests
 * post callbacks on the platform loop at a virtual tick to act during a run or a wait.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Interpreter.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

using test::TestProgram;
using Events = std::vector<std::string>;

// name becomes the gtest name through the lambda at the end, so it must be a valid identifier.
struct ScriptCase {
  const char* name;
  const char* script;
  Events events;
};

class Scripts : public testing::TestWithParam<ScriptCase> {};

TEST_P(Scripts, RunAsWritten) {
  TestProgram t;
  // Gives "<name>" a value to replace.
  t.program.state.user.name = "Morgana";
  EXPECT_EQ(t.RunScript(GetParam().script), GetParam().events);
}

// The show event keeps everything after the command, blank included: "<chant> Blessed be" gives
// "show\t Blessed be", and " # note" leaves "show\t a ". Errors read
// "error\t1\t<line>\t1000\t<source>". In the substitution case, %3% holds "d>", so "<en%3%"
// becomes "<end>" and the run ends before "never".
INSTANTIATE_TEST_SUITE_P(
    Interpreter, Scripts,
    testing::Values(ScriptCase{"ChantShowsEverythingAfterTheCommand",
                               "<chant> Blessed be\r\n<CHANT>x\r\n<chant>",
                               {"show\t Blessed be", "show\tx", "show\t"}},
                    ScriptCase{"BlanksCommentsAndLabelsAreSkipped",
                               "   \r\n# only a comment\r\nWelcome:\r\n  <chant> a # note",
                               {"show\t a "}},
                    ScriptCase{"EndBetweenBlanksBeforeACommentEndsTheRun",
                               "<chant> 1\r\n   <END>   # done\r\n<chant> 2",
                               {"show\t 1"}},
                    ScriptCase{"LabelWithCommandIsNoLabel",
                               "Welcome: <chant>",
                               {"error\t1\t1\t1000\tScript Processor"}},
                    ScriptCase{"LabelBeforeACommentIsNoLabel",
                               "Start: # here",
                               {"error\t1\t1\t1000\tScript Processor"}},
                    ScriptCase{"PlainTextFailsAndTheRunGoesOn",
                               "Light the candle\r\n<chant> lit",
                               {"error\t1\t1\t1000\tScript Processor", "show\t lit"}},
                    ScriptCase{"CommandsRefuseTrailingText",
                               "<end> now\r\n<stop> now\r\n<exit> now",
                               {"error\t1\t1\t1000\tScript Processor - End",
                                "error\t1\t2\t1000\tScript Processor - Stop",
                                "error\t1\t3\t1000\tScript Processor - Exit"}},
                    ScriptCase{"NameIsReplacedInItsExactCaseOnly",
                               "<chant> Hail <name>, not <Name>",
                               {"show\t Hail Morgana, not <Name>"}},
                    ScriptCase{"VersionBuildIsTheRevision",
                               "<chant> build %versionbuild%",
                               {"show\t build 25"}},
                    ScriptCase{"StopEndsTheRun", "<stop>\r\n<chant> never", {}},
                    // A line is parsed once, but its command is the one its text names after
                    // substitution.
                    ScriptCase{"TheCommandMayComeFromASubstitution",
                               "<set 1> chant\r\n<%1%> one\r\n<set 2> ant\r\n<ch%2%> two\r\n"
                               "<set 3> d>\r\n<chant> (3 + 4)\r\n<en%3%\r\n<chant> never",
                               {"show\t one", "show\t two", "show\t 7"}},
                    ScriptCase{"ExitEndsTheProgram", "<exit>\r\n<chant> never", {"exit"}}),
    [](const auto& test) { return test.param.name; });

// Names are replaced first, then variables, then expressions: what a step puts in is
// substituted by the later steps even where the line itself holds no "%" or "(".
TEST(RunSection, WhatANameOrVariableBringsIsSubstitutedByTheLaterSteps) {
  TestProgram t;
  // The third line becomes "%1% (2 + 3)(2 * 4)" after names, then "one (2 + 3)(2 * 4)" after
  // variables, then "one 58" after expressions.
  t.program.state.user.name = "%1% (2 + 3)";
  t.program.state.variables[2] = "(2 * 4)";
  EXPECT_EQ(t.RunScript("<set 1> one\r\n<chant> <name>\r\n<chant> %2%\r\n<chant> <name>%2%"),
            (Events{"show\t one 5", "show\t 8", "show\t one 58"}));

  TestProgram half;
  // "%version" plus the line's "build%" forms "%versionbuild%" only after the name is in, and it
  // gives 25.
  half.program.state.user.name = "%version";
  EXPECT_EQ(half.RunScript("<chant> <name>build%"), Events{"show\t 25"});
}

// stopRequested is cleared by hand before section 6 runs, so the false at the end shows that
// section 6's <stop> leaves it unset.
TEST(RunSection, StopEndsTheSessionButOnlyTheRunOfSectionSix) {
  TestProgram t;
  t.RunScript("<stop>");
  EXPECT_TRUE(t.program.state.stopRequested);
  // Later sections end at once while the stop is pending.
  const auto second = t.folder.Write("second.txt", "<chant> second");
  t.program.loader.LoadSection(2, second.string());
  t.interpreter.RunSection(2, 0);
  EXPECT_TRUE(t.Events().empty());

  t.program.state.stopRequested = false;
  const auto dynamic = t.folder.Write("dynamic.txt", "<stop>");
  t.program.loader.LoadSection(6, dynamic.string());
  t.interpreter.RunSection(6, 0);
  EXPECT_FALSE(t.program.state.stopRequested);
}

TEST(RunSection, StartLineIsHonouredUnlessTheCharacterStepFails) {
  const char* script = "<chant> 1\r\n<chant> 2\r\n<chant> 3";
  {
    TestProgram t;
    t.program.config.SetValue(Setting::chkEnableChar, 0);
    const auto path = t.folder.Write("s.txt", script);
    t.program.loader.LoadSection(1, path.string());
    t.interpreter.RunSection(1, 2);
    EXPECT_EQ(t.Events(), (Events{"show\t 2", "show\t 3"}));
  }
  {
    // With the character enabled its size cannot be read (there is none): the remaining start
    // steps are skipped and the run begins at line 1.
    TestProgram t;
    const auto path = t.folder.Write("s.txt", script);
    t.program.loader.LoadSection(1, path.string());
    t.interpreter.RunSection(1, 3);
    EXPECT_EQ(t.Events(), (Events{"show\t 1", "show\t 2", "show\t 3"}));
  }
}

TEST(RunSection, SubliminalSectionNeverRunsAndOnlyCalledScriptsLowerTheCallDepth) {
  TestProgram t;
  t.folder.Write("subliminals/list.txt", "<chant> popup");
  // Section 5 is loaded by bare name from the subliminals folder. Running it shows nothing, and
  // neither does section 1, which has nothing loaded. callDepth stays 2 through both runs and
  // drops to 1 only with section 8.
  t.program.loader.LoadSection(5, "list.txt");
  t.program.state.sections.callDepth = 2;
  t.interpreter.RunSection(5, 0);
  t.interpreter.RunSection(1, 0);
  EXPECT_TRUE(t.Events().empty());
  EXPECT_EQ(t.program.state.sections.callDepth, 2);
  t.interpreter.RunSection(8, 0);
  EXPECT_EQ(t.program.state.sections.callDepth, 1);
}

TEST(RunSection, BackgroundSessionsHideTheWindowBeforeEachLine) {
  TestProgram t;
  t.program.config.SetValue(Setting::optSessionBackground, 1);
  // The window starts visible, and a script of one comment line is enough to hide it.
  ASSERT_TRUE(t.host.SessionWindowVisible());
  t.RunScript("# one line");
  EXPECT_FALSE(t.host.SessionWindowVisible());
}

TEST(RunSection, AQuittingProgramEndsEveryWaitAndEveryRun) {
  TestProgram t;
  const auto dynamic =
      t.folder.Write("dynamic.txt", "<keybuffer>\r\n<getkey>\r\n<getkey>\r\n<chant> no");
  t.program.loader.LoadSection(6, dynamic.string());
  // Quit (the tray's, or the main window closed for good) comes while <getkey> waits for a key.
  t.platform.loop.Post(500, [&t] { t.program.state.RequestQuit(); });
  EXPECT_TRUE(t.RunScript("<call> 6\r\n<chant> after").empty());
  EXPECT_TRUE(t.program.state.stopRequested);
  EXPECT_EQ(t.platform.loop.TickCount(), 500);
}

TEST(RunSection, PendingEventsRunBetweenLinesSoEscapeEndsALongRun) {
  TestProgram t;
  std::string script;
  for (int i = 0; i < 100; ++i) script += "<chant> line\r\n";
  // The posted event runs before the first line is shown, so none of the 100 lines gives an event.
  t.platform.loop.Post(0, [&t] { t.program.state.stopRequested = true; });
  EXPECT_TRUE(t.RunScript(script).empty());
}

}  // namespace
}  // namespace sylvor
