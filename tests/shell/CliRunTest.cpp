// The headless tool as a user runs it: a process with arguments, output and exit status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/CliProcess.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

using test::CliResult;
using test::RunCli;

TEST(CliRun, PrintsEventsWithEscapedFieldsAndEnds) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  home.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\n");
  const auto script = home.Write(
      "script.txt", "<chant> Hail\\ <name>\t!\r\nplain text\r\n<end> x\r\n<end>\r\n<chant> no");

  const CliResult result =
      RunCli("run --errors --home " + home.Path().string() + " " + script.string());

  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output,
            "0\tshow\t Hail\\\\ Morgana\\t!\n"
            "0\terror\t1\t2\t1000\tScript Processor\n"
            "0\terror\t1\t3\t1000\tScript Processor - End\n"
            "0\tend\n");
}

TEST(CliRun, ValuesFromTheCommandLineAndErrorsOnlyWhenAsked) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const auto script = home.Write("script.txt", "<chant> <name>\r\nnot a command");
  const CliResult result =
      RunCli("run --set UserName=Ann --home " + home.Path().string() + " " + script.string());
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.output, "0\tshow\t Ann\n0\tend\n");
}

TEST(CliRun, ExitStatusTellsMissingScriptFromBadUsage) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string homeOption = " --home " + home.Path().string();
  EXPECT_EQ(RunCli("run" + homeOption + " " + (home.Path() / "missing.txt").string()).status, 1);
  EXPECT_EQ(RunCli("run" + homeOption).status, 2);
  EXPECT_EQ(RunCli("run --bogus x.txt").status, 2);
  EXPECT_EQ(RunCli("run --set Nobody=1 x.txt").status, 2);
  EXPECT_EQ(RunCli("frobnicate").status, 2);
}

// Keys, halts and values of a run.
class CliRunSession : public ::testing::Test {
 protected:
  std::string Script(const char* text) {
    test::MakeProgramFolder(home);
    return "--home " + home.Path().string() + " " + home.Write("script.txt", text).string();
  }
  test::TempFolder home;
};

TEST_F(CliRunSession, KeysReachTheScriptInVirtualTime) {
  const CliResult r =
      RunCli("run --keys '250:a,400:#32:50,900:page down' " +
             Script("<getkey>\n<chant> %versionbuild%\n<watchkey> space\n<getkey>\n"
                    "<if keypressed=> true\n<chant> held\n<chant> not held\n<getkey>\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output,
            "250\tshow\t 25\n"
            "400\tshow\t held\n"
            "900\tend\n");
}

TEST_F(CliRunSession, VarsListTheVariablesAndTheUsersValues) {
  const CliResult r = RunCli("run --vars --set UserAge=30 " +
                             Script("<set 3> three\n<set 0> (2*21)\n<change name> Morgana\n"
                                    "<set 4> tab\there\n"));
  EXPECT_EQ(r.output,
            "0\tend\n"
            "var\t0\t42\n"
            "var\t3\tthree\n"
            "var\t4\ttab\\there\n"
            "user\tUserName\tMorgana\n"
            "user\tUserGender\t\n"
            "user\tUserTrigger\t\n"
            "user\tUserAge\t30\n");
}

TEST_F(CliRunSession, EveryRunEnds) {
  struct Case {
    const char* options;
    const char* script;
    const char* output;
  };
  const Case cases[] = {
      // A wait that no scheduled key can end.
      {"", "<getkey>\n<chant> never\n", "0\thalt\tidle\n0\tend\n"},
      // A loop that never waits, ended at a given time...
      {"--until 50", "start:\n<goto> 1\n", "50\thalt\tuntil\n50\tend\n"},
      // ...or when it has run too long without waiting.
      {"", "start:\n<gotolabel> start\n", "10000\thalt\tbusy\n10000\tend\n"},
      // A then-line that jumps back to its own IF repeats until Escape.
      {"--until 20", "<if> 1 = 1\n<goto> 1\n", "20\thalt\tuntil\n20\tend\n"},
      // A stop inside section 6 would end only that run: the halt holds for every run.
      {"--until 1000", "<load 6> {pause}\n<call> 6\n<goto> 2\n", "1000\thalt\tuntil\n1000\tend\n"},
  };
  for (const Case& c : cases) {
    std::string script = c.script;
    const std::string pause = home.Write("pause.txt", "<pause> 100\n").string();
    if (const size_t at = script.find("{pause}"); at != std::string::npos)
      script.replace(at, 7, pause);
    const CliResult r = RunCli("run " + std::string(c.options) + " " + Script(script.c_str()));
    EXPECT_EQ(r.output, c.output) << c.script;
  }
}

TEST_F(CliRunSession, BadKeyListsAreUsageErrors) {
  for (const char* keys : {"100", "x:A", "100:NoSuchKey", "100:A:x", "100:#300", ""}) {
    const CliResult r = RunCli(std::string("run --keys '") + keys + "' " + Script("<end>\n"));
    EXPECT_EQ(r.status, 2) << keys;
    EXPECT_EQ(r.output, "") << keys;
  }
}

}  // namespace
}  // namespace sylvor
