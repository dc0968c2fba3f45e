// Runs each script of tests/golden with the expectations written in its own comments:
//   # expect: show Blessed be      an event, its fields separated by blanks (ends trimmed)
//   # expect error 1006            this line fails with that error number (and source, if given)
// and set-up lines before the script runs:
//   # config: chkEnableAudio=0     a session setting
//   # user: age=30                 a user value (name, gender, trigger, age)
//   # keys: 100:A,300:Space:50     keys pressed in virtual time
// "{home}" in a script stands for the program folder; the files of tests/golden/home are in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/TextUtil.h"
#include "engine/Sections.h"
#include "headless/KeyList.h"
#include "support/TestProgram.h"

namespace sylvor {
namespace {

// Holds the golden scripts; its "home" subfolder is copied into each test's program folder.
const std::filesystem::path kGoldenFolder =
    std::filesystem::path(SYLVOR_TEST_SOURCE_DIR) / "golden";

// Only .txt files directly in the folder count, since directory_iterator does not recurse. They
// are sorted because directory order is unspecified, and the sort keeps test order and names
// stable.
std::vector<std::string> GoldenScripts() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kGoldenFolder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt") {
      names.push_back(entry.path().filename().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps the script's CR LF line ends exactly as written.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// An event with its fields trimmed and joined by one blank.
std::string Normalized(std::string_view event) {
  std::string out;
  size_t start = 0;
  // Using <= lets a trailing tab yield one last empty field. Example: "error\t1\t1\t1000\tScript
  // Processor" becomes "error 1 1 1000 Script Processor". Blanks inside a field stay, and the
  // final trim drops the blank an empty first or last field leaves.
  while (start <= event.size()) {
    // find gives npos when no tab is left; clamping to the size makes the last field run to the
    // end.
    const size_t tab = std::min(event.find('\t', start), event.size());
    if (!out.empty()) out += ' ';
    out += TrimBlanks(event.substr(start, tab - start));
    start = tab + 1;
  }
  return std::string(TrimBlanks(out));
}

struct Expectation {
  std::string event;
  // When set, the event also matches if it is followed by a blank and more text.
  bool prefixOnly = false;  // an error expected without its source
};

// Everything read from the script's comments: the events in the order they must occur, settings,
// user values and scheduled keys.
struct GoldenScript {
  std::vector<Expectation> expected;
  std::vector<std::pair<std::string, std::string>> config;
  std::vector<std::pair<std::string, std::string>> user;
  std::vector<ScheduledKey> keys;
};

// The prefix check ignores case. An absent prefix, or one with nothing after it, gives an empty
// view, so a bare "expect:" falls through every check and is ignored.
std::string_view AfterPrefix(std::string_view comment, std::string_view prefix) {
  return StartsWithIgnoreCase(comment, prefix) ? TrimBlanks(comment.substr(prefix.size()))
                                               : std::string_view();
}

std::pair<std::string, std::string> NameAndValue(std::string_view text) {
  const size_t eq = text.find('=');
  return {std::string(TrimBlanks(text.substr(0, eq))), std::string(text.substr(eq + 1))};
}

// A '#' anywhere on a line starts a comment, so a directive may follow a command on the same line.
// lineNumber counts from 1.
GoldenScript ReadExpectations(std::string_view script) {
  GoldenScript golden;
  int32_t lineNumber = 0;
  for (std::string_view line : SplitLines(script)) {
    ++lineNumber;
    const size_t hash = line.find('#');
    if (hash == std::string_view::npos) continue;
    const std::string_view comment = TrimBlanks(line.substr(hash + 1));
    if (const auto event = AfterPrefix(comment, "expect:"); !event.empty()) {
      golden.expected.push_back({Normalized(event)});
    } else if (const auto error = AfterPrefix(comment, "expect error"); !error.empty()) {
      const bool withSource = error.find(' ') != std::string_view::npos;
      golden.expected.push_back(
          {"error 1 " + std::to_string(lineNumber) + " " + std::string(error), !withSource});
    } else if (const auto setting = AfterPrefix(comment, "config:"); !setting.empty()) {
      golden.config.push_back(NameAndValue(setting));
    } else if (const auto value = AfterPrefix(comment, "user:"); !value.empty()) {
      golden.user.push_back(NameAndValue(value));
    } else if (const auto keys = AfterPrefix(comment, "keys:"); !keys.empty()) {
      // value() throws if the list does not parse, which fails the test. A later keys line
      // replaces an earlier one.
      golden.keys = ParseKeyList(keys).value();
    }
  }
  return golden;
}

// Unknown names are ignored; age is parsed with stoi and narrowed to int16_t.
void SetUser(UserValues& user, const std::string& name, const std::string& value) {
  if (name == "name") user.name = value;
  if (name == "gender") user.gender = value;
  if (name == "trigger") user.trigger = value;
  if (name == "age") user.age = static_cast<int16_t>(std::stoi(value));
}

bool Matches(const std::string& actual, const Expectation& expected) {
  if (!expected.prefixOnly) return actual == expected.event;
  return actual == expected.event || actual.starts_with(expected.event + " ");
}

class GoldenScriptsTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenScriptsTest, RunsAsItsCommentsSay) {
  test::TestProgram t;
  std::filesystem::copy(
      kGoldenFolder / "home", t.folder.Path(),
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  std::string script = ReadText(kGoldenFolder / GetParam());
  // {home} is replaced before the expectations are read, so directives may use it too.
  ReplaceAll(script, "{home}", t.folder.Path().string());
  const GoldenScript golden = ReadExpectations(script);

  // A prepared ritual: no character.
  t.program.config.SetValue(Setting::chkEnableChar, 0);
  for (const auto& [name, value] : golden.config) {
    // Config lines come after the character is turned off, so a script can turn it back on. An
    // unknown setting name makes value() throw.
    t.program.config.SetValue(Configuration::FindSetting(name).value(), std::stoi(value));
  }
  for (const auto& [name, value] : golden.user) SetUser(t.program.state.user, name, value);
  for (const ScheduledKey& key : golden.keys) t.driver.PressKey(key.at, key.code, key.hold);

  std::vector<std::string> actual;
  // Actual events are normalized like the expectations, so tabs and edge blanks do not matter.
  for (const std::string& event : t.RunScript(script)) actual.push_back(Normalized(event));

  std::ostringstream report;
  report << "expected:\n";
  for (const Expectation& e : golden.expected) report << "  " << e.event << "\n";
  report << "actual:\n";
  for (const std::string& a : actual) report << "  " << a << "\n";
  // The report lists both runs in full. The ASSERT stops before the loop could index past the
  // shorter list.
  ASSERT_EQ(actual.size(), golden.expected.size()) << report.str();
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_TRUE(Matches(actual[i], golden.expected[i])) << "event " << i + 1 << "\n"
                                                        << report.str();
  }
}

// Drops the 4-character ".txt" and turns every other non-alphanumeric into '_', since test names
// allow only those. Example: "get-key.v2.txt" becomes "get_key_v2".
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param.substr(0, info.param.size() - 4);
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The folder is listed when the suite is instantiated, so a new script runs without any change to
// this file.
INSTANTIATE_TEST_SUITE_P(Golden, GoldenScriptsTest, ::testing::ValuesIn(GoldenScripts()), TestName);

}  // namespace
}  // namespace sylvor
