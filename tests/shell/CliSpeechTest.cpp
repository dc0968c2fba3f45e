// Reading aloud from the headless tool: the voices, what a voice says for a text, the pieces a
// script has for an author to record, and a session read aloud in virtual time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/WavFile.h"
#include "support/Cli.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

using test::EventsOfKinds;
using test::RunCli;
using Lines = std::vector<std::string>;

// The fades of a piece at the default fade speed: 64 steps of 16 ms.
constexpr int64_t kFadeMs = 64 * 16;
constexpr int64_t kBreathMs = 400;

int64_t SaidMs(const test::TempFolder& folder, const std::string& text) {
  const std::filesystem::path out = folder.Path() / "said.wav";
  const test::CliOutput r = RunCli({"say", "--out", out.string(), text});
  EXPECT_EQ(r.status, 0) << text;
  return ReadWav(out).value_or(Sound{}).LengthMs();
}

// The speech service's address is a socket in a scratch folder that nobody serves, so that no
// service is reached or started: the built-in voices alone, and no failure.
TEST(CliSpeech, VoicesListTheBuiltInDefaultFirstAndOnlyThemWhenTheServiceDoesNotAnswer) {
  test::TempFolder folder;
  setenv("SPEECHD_ADDRESS", ("unix_socket:" + (folder.Path() / "none.sock").string()).c_str(), 1);
  const test::CliOutput r = RunCli({"voices"});
  unsetenv("SPEECHD_ADDRESS");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.output.starts_with("built-in\tslt\ten-US\n")) << r.output;
  size_t lines = 0;
  for (size_t at = 0; at < r.output.size(); at = r.output.find('\n', at) + 1) {
    EXPECT_EQ(r.output.compare(at, 9, "built-in\t"), 0) << r.output.substr(at);
    ++lines;
  }
  EXPECT_GE(lines, 2u);
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "none.sock"));
}

TEST(CliSpeech, SayAppliesTheSpeechTags) {
  test::TempFolder folder;
  const int64_t plain = SaidMs(folder, "Light the candle and breathe slowly.");
  EXPECT_GT(plain, 1000);
  // Twice the speed says the same words in about half the time.
  const int64_t fast = SaidMs(folder, "\\spd=200\\Light the candle and breathe slowly.");
  EXPECT_NEAR(fast, plain / 2, plain / 10);
  // A pause of a second is a second more.
  const int64_t paused = SaidMs(folder, "Light the candle \\pau=1000\\and breathe slowly.");
  EXPECT_NEAR(paused, plain + 1000, 400);
}

TEST(CliSpeech, SayRefusesBadUsage) {
  test::TempFolder folder;
  const std::string out = (folder.Path() / "x.wav").string();
  for (const std::vector<std::string>& args : {std::vector<std::string>{"say", "no out"},
                                               {"say", "--out", out},
                                               {"say", "--voice", "nobody", "--out", out, "hi"},
                                               {"say", "--rate", "20", "--out", out, "hi"},
                                               {"say", "--out", out, "\\pau=5 hi"}}) {
    EXPECT_EQ(RunCli(args).status, 2) << args.back();
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(CliSpeech, NarrationNamesARecordingForEachPieceShown) {
  test::TempFolder folder;
  const auto script =
      folder.Write("rite.txt",
                   "# opening\r\n<chant> Welcome, <name>.\r\n<getkey>\r\n<chant> \\pit=90\\Be "
                   "well.\r\n<chant> \\pau=5 broken\r\n");
  const test::CliOutput r = RunCli({"narration", script.string()});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "rite-2-1.wav\tWelcome,\nrite-2-2.wav\t<name>.\nrite-4-1.wav\tBe well.\n");
  EXPECT_EQ(RunCli({"narration", (folder.Path() / "none.txt").string()}).status, 1);
}

class CliReadAloud : public ::testing::Test {
 protected:
  test::CliOutput Run(std::vector<std::string> options) {
    test::MakeProgramFolder(home);
    const auto script = home.Write("spells/rite.txt", "<chant> Be still, be well.\r\n");
    options.insert(options.begin(), {"run", "--home", home.Path().string()});
    options.push_back(script.string());
    return RunCli(options);
  }
  test::TempFolder home;
};

TEST_F(CliReadAloud, EachPieceIsSpokenAsItAppearsAndThePaceFollowsTheVoice) {
  const test::CliOutput reading = Run({"--read-aloud"});
  const Lines spoken = EventsOfKinds(reading.output, {"speak"});
  ASSERT_EQ(spoken.size(), 2u) << reading.output;
  // By the reading time a piece stays 7048 ms, however long it is said.
  EXPECT_TRUE(spoken[0].starts_with("0\tspeak\tBe still,\t"));
  EXPECT_TRUE(spoken[1].starts_with("7048\tspeak\tbe well.\t"));

  const test::CliOutput voice = Run({"--read-aloud", "--pace", "voice"});
  const Lines paced = EventsOfKinds(voice.output, {"show", "speak", "clear"});
  ASSERT_EQ(paced.size(), 5u) << voice.output;
  const int64_t first = std::stoll(paced[1].substr(paced[1].rfind('\t') + 1));
  const int64_t second = std::stoll(paced[3].substr(paced[3].rfind('\t') + 1));
  // Each piece stays, faded in, until it has been said, then a breath, then it fades out.
  const int64_t secondAt = std::max(kFadeMs, first) + kBreathMs + kFadeMs;
  EXPECT_EQ(paced[2], std::to_string(secondAt) + "\tshow\tbe well.");
  EXPECT_EQ(paced[4],
            std::to_string(secondAt + std::max(kFadeMs, second) + kBreathMs + kFadeMs) + "\tclear");
  // The same run gives the same lengths.
  EXPECT_EQ(Run({"--read-aloud", "--pace", "voice"}).output, voice.output);
}

TEST_F(CliReadAloud, AnAuthorsRecordingIsHeardInsteadOfTheVoice) {
  Sound second;
  second.samples.assign(16000 * 3, 0);  // three seconds
  std::filesystem::create_directories(home.Path() / "voices");
  ASSERT_TRUE(WriteWav(home.Path() / "voices" / "rite-1-2.wav", second));
  const Lines spoken = EventsOfKinds(Run({"--read-aloud"}).output, {"speak"});
  ASSERT_EQ(spoken.size(), 2u);
  EXPECT_EQ(spoken[1], "7048\tspeak\tbe well.\t3000");
}

TEST_F(CliReadAloud, WithoutItNothingIsSpoken) {
  EXPECT_TRUE(EventsOfKinds(Run({}).output, {"speak"}).empty());
}

}  // namespace
}  // namespace sylvor
