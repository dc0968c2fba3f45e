// The headless tool as a user runs it: a process with arguments, output and exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/Cli.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

using test::EventsOfKinds;
using test::RunCli;
using Lines = std::vector<std::string>;

// A piece of text takes its fades and its hold: 64 + 64 fade steps of 16 ms and 5000 ms.
constexpr int kPieceMs = 7048;

// Each piece ends at 7048 ms, that is (64 + 64) × 16 = 2048 ms of fades plus the 5000 ms hold. In
// the printed text a backslash becomes "\\" and a tab becomes "\t". <name> comes from sy.ini.
// Error events appear only because of --errors. The last "<chant> no" is never shown, since an
// <end> comes before it.
TEST(CliRun, RunsTheScriptAsASessionAndPrintsEventsWithEscapedFields) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  home.Write("notes/sy.ini", "[settings]\r\nname=Morgana\r\n");
  const auto script = home.Write(
      "script.txt", "<chant> Hail\\ <name>\t!\r\nplain text\r\n<end> x\r\n<end>\r\n<chant> no");

  const test::CliOutput result =
      RunCli({"run", "--errors", "--home", home.Path().string(), script.string()});

  // Script errors do not change the exit status.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(EventsOfKinds(result.output, {"show", "clear", "error", "window", "main", "end"}),
            (Lines{"0\twindow\tshown", "0\tshow\tHail\\\\ Morgana\\t!", "7048\tclear",
                   "7048\terror\t1\t2\t1000\tScript Processor",
                   "7048\terror\t1\t3\t1000\tScript Processor - End", "7048\tmain\tshown",
                   "7048\twindow\thidden", "7048\tend"}));
}

// --set UserName supplies <name> without any sy.ini. Without --errors the bad second line prints
// nothing, and the run ends after its one piece at 7048.
TEST(CliRun, ValuesFromTheCommandLineAndErrorsOnlyWhenAsked) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const auto script = home.Write("script.txt", "<chant> <name>\r\nnot a command");
  const test::CliOutput result =
      RunCli({"run", "--set", "UserName=Ann", "--home", home.Path().string(), script.string()});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(EventsOfKinds(result.output, {"show", "error", "end"}),
            (Lines{"0\tshow\tAnn", "7048\tend"}));
}

// Status 1 is a script file that does not exist. Status 2 is bad usage: two scripts, an unknown
// option, a --set of an unknown name, or an unknown command.
TEST(CliRun, ExitStatusTellsMissingScriptFromBadUsage) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  const std::string homePath = home.Path().string();
  EXPECT_EQ(RunCli({"run", "--home", homePath, (home.Path() / "missing.txt").string()}).status, 1);
  EXPECT_EQ(RunCli({"run", "--home", homePath, "a.txt", "b.txt"}).status, 2);
  const std::string script = home.Write("s.txt", "<end>").string();
  EXPECT_EQ(RunCli({"run", "--bogus", script}).status, 2);
  EXPECT_EQ(RunCli({"run", "--set", "Nobody=1", "--home", homePath, script}).status, 2);
  EXPECT_EQ(RunCli({"frobnicate"}).status, 2);
}

// With no script, --defaults 3 and --preset set up a session, and --select names its background
// audio. The --set lines turn off the other parts, so the session runs until the scheduled Escape
// at 90000 ms.
TEST(CliRun, WithoutAScriptTheConfiguredSessionRunsUntilEscape) {
  test::TempFolder home;
  test::MakeProgramFolder(home);
  home.Write("audio/22.mp3", "");
  const test::CliOutput result = RunCli({"run",
                                         "--home",
                                         home.Path().string(),
                                         "--defaults",
                                         "3",
                                         "--preset",
                                         "--select",
                                         "audio:22.mp3",
                                         "--set",
                                         "chkEnableVideo=0",
                                         "--set",
                                         "chkEnableSubliminals=0",
                                         "--set",
                                         "chkEnableInduction=0",
                                         "--set",
                                         "chkEnableDeepener=0",
                                         "--set",
                                         "chkEnableSuggestions=0",
                                         "--set",
                                         "chkEnableWakener=0",
                                         "--keys",
                                         "90000:ESC"});
  EXPECT_EQ(result.status, 0);
  const Lines media = EventsOfKinds(result.output, {"media"});
  // The background media is reported at time 0 with the file's full path inside the home folder.
  EXPECT_NE(std::find(media.begin(), media.end(),
                      "0\tmedia\tbackground\tfile\t" + (home.Path() / "audio" / "22.mp3").string()),
            media.end());
  EXPECT_EQ(EventsOfKinds(result.output, {"main", "end"}),
            (Lines{"90000\tmain\tshown", "90000\tend"}));
}

// Keys, halts and values of a run.
class CliRunSession : public ::testing::Test {
 protected:
  // Builds the argument list and does not run it: "run" comes first, then the caller's options,
  // then two settings that shorten each piece, and --home and the script path last. script.txt is
  // rewritten on every call.
  std::vector<std::string> Run(std::vector<std::string> options, const std::string& text) {
    test::MakeProgramFolder(home);
    options.insert(options.begin(), "run");
    for (const char* speedUp : {"sliderTextSpeed=100", "sliderTextFadeSpeed=30"}) {
      options.insert(options.end(), {"--set", speedUp});
    }
    options.insert(options.end(),
                   {"--home", home.Path().string(), home.Write("script.txt", text).string()});
    return options;
  }
  test::TempFolder home;
};

// Each piece takes (9 + 9) × 16 + 100 = 388 ms. The first <getkey> waits for "a" at 250, and the
// re-shown piece appears at 250 + 388 = 638. "held" at 1000 and again at 1388 shows the <if> took
// its true branch. The key at 2000 ends the last <getkey>, and with it the run.
TEST_F(CliRunSession, KeysReachTheScriptInVirtualTime) {
  // Each piece takes 9 + 9 fade steps of 16 ms and a 100 ms hold; while a <getkey> waits, the
  // piece before it is shown again, to stay readable until the key comes.
  const test::CliOutput r =
      RunCli(Run({"--keys", "250:a,1000:#32:2000,2000:page down"},
                 "<getkey>\n<chant> %versionbuild%\n<watchkey> space\n<getkey>\n"
                 "<if keypressed=> true\n<chant> held\n<chant> not held\n<getkey>\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(EventsOfKinds(r.output, {"show", "end"}),
            (Lines{"250\tshow\t25", "638\tshow\t25", "1000\tshow\theld", "1388\tshow\theld",
                   "2000\tend"}));
}

TEST_F(CliRunSession, VarsListTheVariablesAndTheUsersValues) {
  const test::CliOutput r =
      RunCli(Run({"--vars", "--set", "UserAge=30"},
                 "<set 3> three\n<set 0> (2*21)\n<change name> Morgana\n<set 4> tab\there\n"));
  // The values follow the "\tend\n" line, whose five characters are skipped.
  const std::string values = r.output.substr(r.output.find("\tend\n") + 5);
  // Variables are listed by number, with "(2*21)" evaluated and the tab escaped. The four user
  // values come in a fixed order, empty when unset.
  EXPECT_EQ(values,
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
    std::vector<std::string> options;
    const char* script;
    Lines events;
  };
  // The halt reasons: "idle" when nothing scheduled can end a wait, "until" at the --until time,
  // and "busy" after 10000 virtual ms without a wait.
  const Case cases[] = {
      // A wait that no scheduled key can end.
      {{}, "<getkey>\n<chant> never\n", {"0\thalt\tidle", "0\tend"}},
      // A loop that never waits, ended at a given time...
      {{"--until", "50"}, "start:\n<goto> 1\n", {"50\thalt\tuntil", "50\tend"}},
      // ...or when it has run too long without waiting.
      {{}, "start:\n<gotolabel> start\n", {"10000\thalt\tbusy", "10000\tend"}},
      // A then-line that jumps back to its own IF repeats until Escape.
      {{"--until", "20"}, "<if> 1 = 1\n<goto> 1\n", {"20\thalt\tuntil", "20\tend"}},
      // A stop inside section 6 would end only that run: the halt holds for every run.
      {{"--until", "1000"},
       "<load 6> {pause}\n<call> 6\n<goto> 2\n",
       {"1000\thalt\tuntil", "1000\tend"}},
  };
  for (const Case& c : cases) {
    std::string script = c.script;
    const std::string pause = home.Write("pause.txt", "<pause> 100\n").string();
    if (const size_t at = script.find("{pause}"); at != std::string::npos) {
      // 7 is the length of "{pause}", which is replaced by the pause script's path.
      script.replace(at, 7, pause);
    }
    const test::CliOutput r = RunCli(Run(c.options, script));
    EXPECT_EQ(EventsOfKinds(r.output, {"halt", "end"}), c.events) << c.script;
  }
}

TEST_F(CliRunSession, BadKeyListsAreUsageErrors) {
  // A missing key, a time that is not a number, an unknown key name, a third field that is not a
  // number, "#300" and an empty list are each refused with status 2 and no output at all.
  for (const char* keys : {"100", "x:A", "100:NoSuchKey", "100:A:x", "100:#300", ""}) {
    const test::CliOutput r = RunCli(Run({"--keys", keys}, "<end>\n"));
    EXPECT_EQ(r.status, 2) << keys;
    EXPECT_EQ(r.output, "") << keys;
  }
}

}  // namespace
}  // namespace sylvor
