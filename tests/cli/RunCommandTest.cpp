// The headless tool's keys, time limit and values, run as a user runs it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace sylvor {
namespace {

struct CliResult {
  std::string output;
  int status;
};

// Runs the tool's run command through the shell with stderr folded into the output, so callers
// must quote their own arguments, as the --keys lists do; reading stops when fread returns 0.
CliResult RunCli(const std::string& arguments) {
  const std::string command = std::string(SYLVOR_CLI) + " run " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), n);
  const int status = pclose(pipe);
  // WEXITSTATUS takes the exit code out of the wait status that pclose returns.
  return {output, WEXITSTATUS(status)};
}

class RunCommandTest : public ::testing::Test {
 protected:
  // Creates the spells and notes folders under the temporary home, then writes script.txt there;
  // each call overwrites it. Returns "--home <home> <script path>" for RunCli.
  std::string Script(const char* text) {
    for (const char* name : {"spells", "notes"})
      std::filesystem::create_directories(home.Path() / name);
    return "--home " + home.Path().string() + " " + home.Write("script.txt", text).string();
  }
  test::TempFolder home;
};

TEST_F(RunCommandTest, KeysReachTheScriptInVirtualTime) {
  // Each line of output is a virtual time, a tab and an event kind. The times follow the --keys
  // schedule, not the wall clock.
  const CliResult r =
      RunCli("--keys '250:a,400:#32:50,900:page down' " +
             Script("<getkey>\n<chant> %versionbuild%\n<watchkey> space\n<getkey>\n"
                    "<if keypressed=> true\n<chant> held\n<chant> not held\n<getkey>\n"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output,
            "250\tshow\t 25\n"
            "400\tshow\t held\n"
            "900\tend\n");
}

TEST_F(RunCommandTest, VarsListTheVariablesAndTheUsersValues) {
  const CliResult r = RunCli("--vars --set UserAge=30 " +
                             Script("<set 3> three\n<set 0> (2*21)\n<change name> Morgana\n"
                                    "<set 4> tab\there\n"));
  // Variables come after the end event in index order. A tab inside a value is written as a
  // backslash and t. The user fields follow in a fixed order, empty ones included.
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

TEST_F(RunCommandTest, EveryRunEnds) {
  struct Case {
    const char* options;
    const char* script;
    const char* output;
  };
  // Every case ends with a halt reason and then end, both at the same time. With no --until, a
  // loop that never waits halts as busy at 10000.
  const Case cases[] = {
      // A wait that no scheduled key can end.
      {"", "<getkey>\n<chant> never\n", "0\thalt\tidle\n0\tend\n"},
      // A loop that never waits, ended at a given time...
      {"--until 50", "start:\n<goto> 1\n", "50\thalt\tuntil\n50\tend\n"},
      // ...or when it has run too long without waiting.
      {"", "start:\n<gotolabel> start\n", "10000\thalt\tbusy\n10000\tend\n"},
      // A stop inside section 6 would end only that run: the halt holds for every run.
      {"--until 1000", "<load 6> {pause}\n<call> 6\n<goto> 2\n", "1000\thalt\tuntil\n1000\tend\n"},
  };
  for (const Case& c : cases) {
    std::string script = c.script;
    const std::string pause = home.Write("pause.txt", "<pause> 100\n").string();
    // The placeholder is swapped for the path of pause.txt; 7 is the length of "{pause}".
    if (const size_t at = script.find("{pause}"); at != std::string::npos)
      script.replace(at, 7, pause);
    const CliResult r = RunCli(std::string(c.options) + " " + Script(script.c_str()));
    EXPECT_EQ(r.output, c.output) << c.script;
  }
}

TEST_F(RunCommandTest, BadKeyListsAreUsageErrors) {
  // Every malformed list, the empty one included, must exit with status 2 and print the --keys
  // usage message.
  for (const char* keys : {"100", "x:A", "100:NoSuchKey", "100:A:x", "100:#300", ""}) {
    const CliResult r = RunCli(std::string("--keys '") + keys + "' " + Script("<end>\n"));
    EXPECT_EQ(r.status, 2) << keys;
    EXPECT_NE(r.output.find("--keys needs"), std::string::npos) << keys;
  }
}

}  // namespace
}  // namespace sylvor
