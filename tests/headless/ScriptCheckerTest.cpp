// The script checker: every line that would fail, from runs that take every branch and from a
// look at the lines no run reaches.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "engine/CommandTable.h"
#include "engine/ScriptLint.h"
#include "engine/Sections.h"
#include "headless/ScriptChecker.h"
#include "support/Cli.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

// Each finding as "LINE NUMBER SOURCE".
std::vector<std::string> Check(const test::TempFolder& home, std::string_view script) {
  std::vector<std::string> found;
  for (const ScriptFinding& f : CheckScript(home.Path(), Lines(script))) {
    found.push_back(std::to_string(f.line) + " " + std::to_string(f.error.number) + " " +
                    f.error.source);
  }
  return found;
}

struct CheckCase {
  const char* name;
  const char* script;
  std::vector<std::string> findings;
};

class ScriptCheckerCases : public testing::TestWithParam<CheckCase> {};

TEST_P(ScriptCheckerCases, FindsTheFailingLines) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  EXPECT_EQ(Check(home, GetParam().script), GetParam().findings);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptCheckerCases,
    testing::Values(
        CheckCase{"SoundScriptHasNoFindings",
                  "# a comment\r\nstart:\r\n<chant> Hello <name>, (2 + 3) candles\r\n"
                  "<gotolabel> START\r\n",
                  {}},
        CheckCase{"FailingLinesOfARunWithTheirSources",
                  "<chant> fine\r\nplain text\r\n<pause> 0\r\n<end> now\r\n",
                  {"2 1000 Script Processor", "3 1006 Script Processor - Pause",
                   "4 1000 Script Processor - End"}},
        CheckCase{"ElseLineOfAnIfThatAlwaysHolds",
                  "<if> 1 = 1\r\n<chant> then\r\n<pause> 0\r\n",
                  {"3 1006 Script Processor - Pause"}},
        CheckCase{"ThenLineOfAnIfThatNeverHolds",
                  "<set 1> no\r\n<if> %1% = yes\r\n<set 300> x\r\n<chant> else\r\n",
                  {"3 1002 Script Processor - Set"}},
        CheckCase{"BranchesInsideABranch",
                  "<if> 1 = 2\r\n<goto> 4\r\n<end>\r\n<if> 2 = 3\r\n<pause> -1\r\n<end>\r\n",
                  {"5 1006 Script Processor - Pause"}},
        CheckCase{
            "LinesAfterAWaitForAKey",
            "<getkey>\r\n<if key=> space\r\n<goto> +2\r\n<gotolabel> nowhere\r\n<pause> 0\r\n",
            {"4 1000 Script Processor", "5 1006 Script Processor - Pause"}},
        CheckCase{"LoopThatNeverEndsIsCheckedAndLeft",
                  "again:\r\n<pause> 1000\r\n<gotolabel> again\r\n<chant> 50% off\r\n",
                  {"4 1000 Script Processor"}},
        CheckCase{"LinesNoRunReaches",
                  "<end>\r\nplain text\r\n<frobnicate> 3\r\n<gotolabel> nowhere\r\n"
                  "<chant> 50% off\r\n<chant> (open\r\n<chant> \\pit=50 high\r\n<set 1> %300%\r\n"
                  "<chant> fine (a) %1%\r\n<gotolabel> %1%\r\nlabel:\r\n<gotolabel> LABEL\r\n",
                  {"2 1000 Script Processor", "3 1000 Script Processor", "4 1000 Script Processor",
                   "5 1000 Script Processor", "6 1000 Script Processor", "7 5 Script Processor",
                   "8 1002 Script Processor"}}),
    [](const testing::TestParamInfo<CheckCase>& test) { return test.param.name; });

TEST(ScriptChecker, SavedVariablesNeverReachTheProgramFolder) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  home.Write("notes/vars.ini", "[suggestions\\x]\r\n1=kept\r\n");
  EXPECT_EQ(Check(home, "<loadvars>\r\n<set 2> new\r\n<savevars>\r\n"), std::vector<std::string>{});
  EXPECT_EQ(home.Read("notes/vars.ini"), "[suggestions\\x]\r\n1=kept\r\n");
  EXPECT_TRUE(std::filesystem::exists(home.Path() / "spells"));
}

// A loop that grows a text and shows it, run up to the busy limit: what the runs show is not
// kept, so the check needs little memory (it kept every text shown, gigabytes for these four
// lines). The check runs in a child whose address space has a few hundred megabytes to spare.
TEST(ScriptChecker, ALoopThatGrowsAShownTextNeedsLittleMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator holds on to what is freed";
#endif
  test::TempFolder home;
  const std::vector<std::string> lines =
      Lines("loop:\n<set 1> %1%x\n<chant> %1%\n<gotolabel> loop");
  const pid_t child = ::fork();
  if (child == 0) {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t spare = 256 << 20;
    const rlimit limit{pages * ::sysconf(_SC_PAGESIZE) + spare, RLIM_INFINITY};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(2);
    try {
      // Nothing fails in the script: memory running out would show as a finding.
      ::_exit(CheckScript(home.Path(), lines).empty() ? 0 : 1);
    } catch (const std::bad_alloc&) {
      ::_exit(1);
    }
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ScriptChecker, ReportLineNamesFileLineNumberTextAndSource) {
  EXPECT_EQ(FormatFinding("spells/a.txt", {7, {1006, "Script Processor - Pause"}}),
            "spells/a.txt:7: error 1006: Invalid value (Script Processor - Pause)");
}

TEST(CliCheck, PrintsFindingsOfEveryFileAndTellsByItsStatus) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string good = home.Write("good.txt", "<chant> Blessed be\r\n").string();
  const std::string bad =
      home.Write("bad.txt", "<chant> ok\r\n<pause> 0\r\n<end>\r\nnot a command\r\n").string();
  const std::string folder = home.Path().string();

  const test::CliOutput clean = test::RunCli({"check", "--home", folder, good});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.output, "");

  const test::CliOutput found = test::RunCli({"check", "--home", folder, good, bad});
  EXPECT_EQ(found.status, 1);
  EXPECT_EQ(found.output, bad + ":2: error 1006: Invalid value (Script Processor - Pause)\n" + bad +
                              ":4: error 1000: Syntax error (Script Processor)\n");

  EXPECT_EQ(test::RunCli({"check", "--home", folder, folder + "/missing.txt"}).status, 2);
  EXPECT_EQ(test::RunCli({"check", "--home", folder}).status, 2);
}

// With TMPDIR naming no folder, check threw out of its scratch folder and aborted (134); the
// editors' Check and Load threw out of a Qt slot. The scratch copy goes to /tmp now.
TEST(CliCheck, AMissingTemporaryFolderIsNoCrash) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string bad = home.Write("bad.txt", "<pause> 0\r\n").string();
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old != nullptr ? old : "";
  ::setenv("TMPDIR", (home.Path() / "gone").c_str(), 1);
  const test::CliOutput found = test::RunCli({"check", "--home", home.Path().string(), bad});
  const std::vector<ScriptFinding> findings = CheckScript(home.Path(), Lines("<pause> 0\r\n"));
  if (old != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(found.status, 1);
  EXPECT_EQ(found.output, bad + ":1: error 1006: Invalid value (Script Processor - Pause)\n");
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].error.number, 1006);
}

// A loop that crawls through virtual time ran a check for days: it would take six hours of
// virtual time in steps of a millisecond, once for each way of each IF. Within its budget the
// check stops, says how far it got, and still reads the lines no run reached.
constexpr const char* kCrawl =
    "<if> 1 = 1\r\n<chant> yes\r\ntop:\r\n<pause> 1\r\n<gotolabel> top\r\nnot a command\r\n";

TEST(CheckBudget, ACheckPastItsBudgetSaysHowFarItGot) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  RunBudget budget(std::chrono::milliseconds(300));
  const CheckOutcome outcome = CheckScriptWithin(home.Path(), Lines(kCrawl), budget);
  EXPECT_FALSE(outcome.complete);
  EXPECT_EQ(outcome.lines, 6);
  EXPECT_EQ(outcome.linesReached, 4);      // a label is not run
  ASSERT_EQ(outcome.findings.size(), 1u);  // the unreached last line, read
  EXPECT_EQ(outcome.findings[0].line, 6);
  const std::string text = IncompleteCheckText(outcome, budget);
  EXPECT_TRUE(text.starts_with("The check stopped after 0.")) << text;
  EXPECT_NE(text.find("having run 4 of 6 lines"), std::string::npos) << text;

  RunBudget cancelled = RunBudget::Unlimited();
  cancelled.Cancel();
  EXPECT_FALSE(CheckScriptWithin(home.Path(), Lines(kCrawl), cancelled).complete);
  RunBudget ample(std::chrono::seconds(60));
  const CheckOutcome quick = CheckScriptWithin(home.Path(), Lines("<chant> hi\r\n"), ample);
  EXPECT_TRUE(quick.complete);
  EXPECT_EQ(IncompleteCheckText(quick, ample), "");
}

TEST(CheckBudget, TheToolHasTheSameBudgetAndAnOptionRaisesIt) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string crawl = home.Write("crawl.txt", kCrawl).string();
  const std::string folder = home.Path().string();
  const test::CliOutput cut = test::RunCli({"check", "--home", folder, "--budget", "0.2", crawl});
  EXPECT_EQ(cut.status, 3);
  EXPECT_EQ(cut.output, crawl + ":6: error 1000: Syntax error (Script Processor)\n");
  EXPECT_EQ(test::RunCli({"check", "--home", folder, "--budget", "x", crawl}).status, 2);
}

}  // namespace
}  // namespace sylvor
