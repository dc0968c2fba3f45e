// sylvor-cli config and the configuration operations of sylvor-cli run, through the binary.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Cli.h"
#include "support/SessionFileWriter.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// Holds one run of the binary split into two kinds of output line. status stays -1 only if it is
// never filled from the run. values is keyed by setting name, while lines keeps the printed order,
// so a name printed twice leaves two lines but one value, the last.
struct CliResult {
  int status = -1;
  std::vector<std::string> messages;  // event lines, before the values
  std::vector<std::string> lines;     // NAME=VALUE lines in order
  std::map<std::string, std::string> values;
};

// Splits the output at each '\n'. A line is an event if it has a tab or no '='. Otherwise it is
// NAME=VALUE, split at its first '='. An error line such as "0\terror\t--set
// volBackground=1\t380\tvolBackground" has an '=' but also tabs, so it counts as an event. Printed
// values show a tab escaped, as "tab\\there", so a raw tab marks an event. An event seen after any
// value line fails the test.
CliResult RunCli(const std::vector<std::string>& args) {
  const test::CliOutput run = test::RunCli(args);
  CliResult result;
  const std::string& out = run.output;
  result.status = run.status;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = out.find('\n', start);
    std::string line = out.substr(start, end - start);
    // With no newline left, find gives npos: the substr above takes the rest of the output and
    // start jumps to the end. A trailing newline ends the loop without producing an empty line.
    start = end == std::string::npos ? out.size() : end + 1;
    const size_t eq = line.find('=');
    if (line.find('\t') != std::string::npos || eq == std::string::npos) {
      EXPECT_TRUE(result.lines.empty()) << "event after the values: " << line;
      result.messages.push_back(line);
    } else {
      result.values[line.substr(0, eq)] = line.substr(eq + 1);
      result.lines.push_back(std::move(line));
    }
  }
  return result;
}

using Changes = std::map<std::string, std::string>;

// A program folder with its data folders.
class ConfigCommandTest : public ::testing::Test {
 protected:
  // Each test starts with the seven data folders present and empty; a test that needs a file
  // writes it itself.
  ConfigCommandTest() {
    for (const char* name :
         {"spells", "subliminals", "audio", "videos", "sounds", "images", "notes"}) {
      std::filesystem::create_directories(folder.Path() / name);
    }
  }
  CliResult Config(std::vector<std::string> ops) {
    // ops is taken by value, so putting "config --home <folder>" in front leaves the caller's list
    // untouched and points every call at this test's folder.
    ops.insert(ops.begin(), {"config", "--home", folder.Path().string()});
    return RunCli(ops);
  }
  // The values that differ from a fresh configuration's.
  std::map<std::string, std::string> ChangesOf(const CliResult& result) {
    // Runs config with no operations on the same folder to get the baseline. at() throws for a
    // name the baseline lacks, and the size check catches a baseline with more settings, so both
    // runs must print the same set of names.
    const CliResult fresh = Config({});
    EXPECT_EQ(result.lines.size(), fresh.lines.size());
    std::map<std::string, std::string> changes;
    for (const auto& [name, value] : result.values) {
      if (fresh.values.at(name) != value) changes[name] = value;
    }
    return changes;
  }

  test::TempFolder folder;
};

// Each case lists the only settings that may differ from the baseline. For example "--defaults
// 5.7" changes nothing. "opt1024=1" also turns optNoChange to 0 and ResolutionChoice to 2. A tab
// in txtFlash8 comes back escaped.
TEST_F(ConfigCommandTest, OperationsChangeWhatTheirRulesSay) {
  struct Case {
    std::vector<std::string> ops;
    Changes changes;
  };
  const std::vector<Case> cases = {
      {{"--defaults", "0"},
       {{"chkTextOnly", "1"}, {"chkEnableChar", "0"}, {"lblPopupSample.FontSize", "15"}}},
      {{"--defaults", "5.7"}, {}},
      {{"--defaults", "5.61", "--set", "chkEnableCustom=1", "--defaults", "5.61"},
       {{"chkEnableInduction", "0"},
        {"chkEnableDeepener", "0"},
        {"chkEnableSuggestions", "0"},
        {"chkEnableWakener", "0"}}},
      {{"--set", "chkEnableCustom=1", "--set", "chkEnableSuggestions=1"},
       {{"chkEnableInduction", "0"}, {"chkEnableDeepener", "0"}, {"chkEnableWakener", "0"}}},
      {{"--defaults", "3", "--preset", "--set", "chkTextOnly=0", "--set", "chkEnableChar=1"},
       {{"chkTextOnly", "1"}, {"chkEnableChar", "0"}, {"lblPopupSample.FontSize", "15"}}},
      {{"--defaults", "3", "--preset", "--set", "optSessionSubliminal=1"},
       {{"optSessionStandard", "0"},
        {"optSessionSubliminal", "1"},
        {"chkEnableInduction", "0"},
        {"chkEnableDeepener", "0"},
        {"chkEnableSuggestions", "0"},
        {"chkEnableWakener", "0"},
        {"chkEnableVideo", "0"},
        {"chkEnableChar", "0"},
        {"chkEnableAudio", "0"},
        {"chkTextOnly", "1"},
        {"lblPopupSample.FontSize", "15"}}},
      {{"--set", "lblFlasherSample.FontSize=9.1", "--set", "txtFlash8=tab\there", "--set",
        "opt1024=1", "--set", "SpellFile=http://x.org/s.txt"},
       {{"lblFlasherSample.FontSize", "9.1"},
        {"txtFlash8", "tab\\there"},
        {"optNoChange", "0"},
        {"opt1024", "1"},
        {"ResolutionChoice", "2"},
        {"SpellFile", "http://x.org/s.txt"}}},
      {{"--set", "chkMonotone=1", "--rules"}, {{"chkMonotone", "1"}}},
  };
  for (const Case& c : cases) {
    // Every case has at least two operations, so ops[1] exists; the trace names the case by its
    // first two.
    SCOPED_TRACE(c.ops.front() + " " + c.ops[1]);
    const CliResult result = Config(c.ops);
    EXPECT_EQ(result.status, 0);
    // None of these operations may print a message or error.
    EXPECT_EQ(result.messages, std::vector<std::string>{});
    EXPECT_EQ(ChangesOf(result), c.changes);
  }
}

// A refused value still exits with 0. It prints an error line naming the operation and the
// setting, and the setting keeps its old value. volVideo=-700 is accepted and is the only change.
TEST_F(ConfigCommandTest, ARefusedValueIsAnErrorLineAndTheValueStays) {
  const CliResult result = Config({"--set", "volBackground=1", "--set", "sliderTextSpeed=fast",
                                   "--set", "sliderCycleTime=2001", "--set", "volVideo=-700"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.messages, (std::vector<std::string>{
                                 "0\terror\t--set volBackground=1\t380\tvolBackground",
                                 "0\terror\t--set sliderTextSpeed=fast\t13\tsliderTextSpeed",
                                 "0\terror\t--set sliderCycleTime=2001\t380\tsliderCycleTime"}));
  EXPECT_EQ(ChangesOf(result), (Changes{{"volVideo", "-700"}}));
}

TEST_F(ConfigCommandTest, SelectAndLoadShowTheirMessagesBeforeTheValues) {
  // The spell is selected as "Evening.txt" but the file is "evening.txt", and SpellFile ends up
  // "evening.txt", so the lookup ignores letter case.
  folder.Write("spells/evening.txt", "");
  folder.Write("subliminals/defaultsub.txt", "");
  folder.Write("audio/22.mp3", "");
  const auto session = folder.Write(
      "old.syl", test::SessionFileWriter::Typical("4.3").Set(4, std::string("lost.txt")).Bytes(67));
  // Messages come out in the order of the operations: first the one from the second --select, then
  // the two from --load, and none from --screen.
  const CliResult result = Config({"--select", "spell:Evening.txt", "--select", "3:none.txt",
                                   "--screen", "2048x1536", "--load", session.string()});
  EXPECT_EQ(result.status, 0);
  ASSERT_EQ(result.messages.size(), 3u);
  EXPECT_TRUE(result.messages[0].starts_with("0\tmessage\t48\tSpell file \"none.txt\" not found."));
  EXPECT_EQ(result.messages[1],
            "0\tmessage\t64\tOlder file format found (version 4.3). Saving will upgrade file to "
            "version 5.7 format");
  EXPECT_TRUE(result.messages[2].starts_with("0\tmessage\t48\tSpell file \"lost.txt\" not found."));
  EXPECT_EQ(result.values.at("SpellFile"), "evening.txt");
  // 100 pixels right of the centre of a screen 2048 pixels wide.
  EXPECT_EQ(result.values.at("SliderCharHoriz"), "55");
  EXPECT_EQ(result.values.at("VidSpeedSlider"), "150");
  EXPECT_EQ(result.values.at("txtFlash1"), "Relaxed? Sink deep into hypnosis");
}

TEST_F(ConfigCommandTest, PrintsEverySettingInAStableOrder) {
  const CliResult result = Config({});
  // At least four lines are required, so indexing lines.size() - 2 below stays in range.
  ASSERT_GE(result.lines.size(), 4u);
  EXPECT_EQ(result.lines.front(), "optSessionStandard=1");
  EXPECT_EQ(result.values.at("lblPopupSample.FontSize"), "8.25");
  EXPECT_EQ(result.values.at("lblTextOnlySample.ForeColor"), "16777215");
  EXPECT_EQ(result.lines[result.lines.size() - 2], "ResolutionChoice=0");
  EXPECT_EQ(result.lines.back(), "CustomVisualMode=0");
  // A second run must print the same lines in the same order.
  EXPECT_EQ(Config({}).lines, result.lines);
}

// Each of these is malformed: an unknown setting, no '=', a version that is not a number, no ':',
// an unknown kind, a zero width, --load without a path, and an unknown option. Each must exit with
// 2 rather than print an error line.
TEST_F(ConfigCommandTest, BadUsageExitsWith2) {
  for (const std::vector<std::string>& ops :
       std::vector<std::vector<std::string>>{{"--set", "chkNothing=1"},
                                             {"--set", "chkEnableVideo"},
                                             {"--defaults", "five"},
                                             {"--select", "spell"},
                                             {"--select", "poem:a.txt"},
                                             {"--screen", "0x768"},
                                             {"--load"},
                                             {"--frobnicate"}}) {
    EXPECT_EQ(Config(ops).status, 2) << ops.front();
  }
}

// run prints the operations' message and error before the script's events. The end event comes at
// 7048 on the program's clock. A bad --set given to run must exit with 2.
TEST_F(ConfigCommandTest, RunAppliesTheOperationsBeforeItsScript) {
  const auto script = folder.Write("script.txt", "<chant> Blessed be\n");
  const CliResult result =
      RunCli({"run", "--home", folder.Path().string(), "--set", "UserName=Morgana", "--select",
              "spell:none.txt", "--set", "volBackground=1", script.string()});
  EXPECT_EQ(result.status, 0);
  std::string output;
  // The newlines are put back so that EventsOfKinds can read the events as one output and keep
  // only the four kinds checked.
  for (const std::string& line : result.messages) output += line + "\n";
  const std::vector<std::string> events =
      test::EventsOfKinds(output, {"message", "error", "show", "end"});
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[0].starts_with("0\tmessage\t48\tSpell file \"none.txt\""));
  EXPECT_EQ(events[1], "0\terror\t--set volBackground=1\t380\tvolBackground");
  EXPECT_EQ(events[2], "0\tshow\tBlessed be");
  EXPECT_EQ(events[3], "7048\tend");
  EXPECT_EQ(
      RunCli({"run", "--home", folder.Path().string(), "--set", "UserAge=old", script.string()})
          .status,
      2);
}

}  // namespace
}  // namespace sylvor
