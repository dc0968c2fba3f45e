// sylvor-cli calendar as a user runs it, in a time zone given to the process.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace sylvor {
namespace {

// status stays -1 when the pipe cannot be opened or the process does not exit normally.
struct Result {
  int status = -1;
  std::vector<std::string> lines;
};

// TZ is set for the child alone; stderr is discarded, so lines hold only printed output. The
// arguments are split by the shell.
Result RunCalendar(const std::string& zone, const std::string& arguments) {
  const std::string command =
      "TZ='" + zone + "' '" + std::string(SYLVOR_CLI) + "' calendar " + arguments + " 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  Result result;
  if (pipe == nullptr) return result;
  std::string output;
  char buffer[4096];
  // Reads to end of file before pclose, so the child never blocks on a full pipe.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = ::pclose(pipe);
  // pclose returns a wait status; only a normal exit gives its code.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) result.lines.push_back(line);
  return result;
}

// London: UTC in winter, an hour ahead from the last Sunday of March.
constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";

TEST(CliCalendar, PrintsPhasesAndSabbatsInLocalTime) {
  // The range spans 29 March 2026, London's change to summer time, so offsets go from +00:00 to
  // +01:00.
  const Result result = RunCalendar(kLondon, "--from 2026-03-18 --days 45");
  ASSERT_EQ(result.status, 0);
  const std::vector<std::string> expected = {
      "2026-03-19T01:24+00:00\tnew moon",      "2026-03-20T14:46+00:00\tOstara",
      "2026-03-25T19:18+00:00\tfirst quarter", "2026-04-02T03:12+01:00\tfull moon",
      "2026-04-10T05:52+01:00\tlast quarter",  "2026-04-17T12:52+01:00\tnew moon",
      "2026-04-24T03:32+01:00\tfirst quarter", "2026-05-01T00:00+01:00\tBeltane",
      "2026-05-01T18:23+01:00\tfull moon"};
  ASSERT_EQ(result.lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    // The sabbats' names and midnight exactly; the moments of the sky to within a minute.
    const std::string& line = result.lines[i];
    // From the tab on, names must match exactly.
    EXPECT_EQ(line.substr(line.find('\t')), expected[i].substr(expected[i].find('\t')));
    // In "2026-03-19T01:24+00:00", characters 0–12 are the date and hour and 16–21 the offset; the
    // minutes at 13–15 may differ.
    EXPECT_EQ(line.substr(0, 13), expected[i].substr(0, 13)) << line;
    EXPECT_EQ(line.substr(16, 6), expected[i].substr(16, 6)) << line;
  }
  // Beltane at local midnight must match whole, minute included.
  EXPECT_EQ(result.lines[7], expected[7]);
}

TEST(CliCalendar, SouthTurnsTheWheel) {
  const Result north = RunCalendar("UTC0", "--from 2026-06-01 --days 30");
  const Result south = RunCalendar("UTC0", "--from 2026-06-01 --days 30 --south");
  ASSERT_EQ(north.status, 0);
  ASSERT_EQ(south.status, 0);
  ASSERT_EQ(north.lines.size(), south.lines.size());
  // Checks the shape of every line: ISO minute, signed offset, a tab, then a name of letters and
  // spaces.
  const std::regex format(R"(\d{4}-\d\d-\d\dT\d\d:\d\d[+-]\d\d:\d\d\t[A-Za-z ]+)");
  int solstices = 0;
  for (size_t i = 0; i < north.lines.size(); ++i) {
    EXPECT_TRUE(std::regex_match(north.lines[i], format)) << north.lines[i];
    if (north.lines[i].ends_with("\tLitha")) {
      ++solstices;
      // The southern line keeps the solstice's time and is named Yule.
      EXPECT_EQ(south.lines[i].substr(0, 22) + "\tYule", south.lines[i]);
      EXPECT_EQ(north.lines[i].substr(0, 22), south.lines[i].substr(0, 22));
    } else {
      // Every other line, moon phases included, is the same in both hemispheres.
      EXPECT_EQ(north.lines[i], south.lines[i]);
    }
  }
  EXPECT_EQ(solstices, 1);
}

TEST(CliCalendar, RefusesBadOptions) {
  // Each case must exit with status 2 and print nothing: zero or non-numeric days, an impossible
  // date, a short year, a missing value and an unknown option.
  for (const char* arguments :
       {"--days 0", "--days x", "--from 2026-02-30", "--from 26-02-01", "--from", "--north"}) {
    const Result result = RunCalendar("UTC0", arguments);
    EXPECT_EQ(result.status, 2) << arguments;
    EXPECT_TRUE(result.lines.empty()) << arguments;
  }
}

// Without options the calendar starts today and covers 30 days, so the exact lines change from run
// to run and only their count is checked.
TEST(CliCalendar, StartsTodayForThirtyDays) {
  const Result result = RunCalendar("UTC0", "");
  ASSERT_EQ(result.status, 0);
  // Four phases a lunation: 30 days hold four or five, and perhaps a sabbat.
  EXPECT_GE(result.lines.size(), 4u);
  EXPECT_LE(result.lines.size(), 7u);
}

}  // namespace
}  // namespace sylvor
