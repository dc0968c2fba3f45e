// The built-in voice as it is heard: played through a sound server of the test's own and
// recorded from its output. Skipped where pulseaudio is not installed.
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>
#include <memory>

#include "platform/qt/speech/BuiltInNarrator.h"
#include "support/qt/SoundServer.h"

namespace sylvor {
namespace {

using Clock = test::SoundRecorder::Clock;
using std::chrono::milliseconds;

constexpr char kSentence[] = "Light the candle and breathe slowly, for the night is long.";

int64_t Ms(Clock::duration d) {
  return std::chrono::duration_cast<milliseconds>(d).count();
}

class NarratorSound : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server_.Running()) GTEST_SKIP() << server_.Error();
    recorder_ = std::make_unique<test::SoundRecorder>();
    ASSERT_TRUE(recorder_->Recording());
    narrator_ = std::make_unique<BuiltInNarrator>(
        BuiltInVoice::Open(""), VoiceSettings{},
        NarratorNotices{[this](const std::string& why) { failures_.push_back(why); }});
  }

  static Utterance Words(const char* words) { return Utterance{{SpeechPart{0, words}}, {}}; }

  // Waits, letting the narrator's calls in, until it has said everything (at most `ms`).
  void WaitUntilSaid(int ms = 15000) {
    const Clock::time_point end = Clock::now() + milliseconds(ms);
    while (narrator_->Speaking() && Clock::now() < end) QTest::qWait(10);
    QTest::qWait(200);  // what the server still held
  }

  // The span from the first loud slice after `from` to the last one.
  int64_t HeardMs(Clock::time_point from) {
    const auto slices = recorder_->Slices();
    Clock::time_point first = Clock::time_point::max();
    Clock::time_point last{};
    for (const auto& s : slices) {
      if (s.at < from || s.peak <= test::SoundRecorder::kLoud) continue;
      first = std::min(first, s.at);
      last = s.at;
    }
    return first == Clock::time_point::max() ? 0 : Ms(last - first);
  }

  test::SoundServer server_;
  std::unique_ptr<test::SoundRecorder> recorder_;
  std::unique_ptr<BuiltInNarrator> narrator_;
  std::vector<std::string> failures_;
};

TEST_F(NarratorSound, TheWordsAreHeardAsLongAsTheVoiceSaysThem) {
  const Clock::time_point start = Clock::now();
  narrator_->Speak(Words(kSentence));
  WaitUntilSaid();
  const int64_t expected = BuiltInVoice::Open("")->LengthMs(Words(kSentence));
  EXPECT_NEAR(HeardMs(start), expected, 400);
  EXPECT_TRUE(failures_.empty());
}

TEST_F(NarratorSound, PauseSilencesTheVoiceAndItGoesOnFromThereStopSilencesIt) {
  const Clock::time_point start = Clock::now();
  narrator_->Speak(Words(kSentence));
  // Half a second into the words, however long the voice took to begin.
  while (test::SoundRecorder::FirstLoud(recorder_->Slices(), start) == Clock::time_point::max() &&
         Clock::now() - start < std::chrono::seconds(10)) {
    QTest::qWait(10);
  }
  QTest::qWait(500);
  const Clock::time_point paused = Clock::now();
  narrator_->Pause();
  QTest::qWait(1500);
  const Clock::time_point resumed = Clock::now();
  narrator_->Resume();
  QTest::qWait(600);
  const Clock::time_point stopped = Clock::now();
  narrator_->Stop();
  EXPECT_FALSE(narrator_->Speaking());
  QTest::qWait(800);
  const auto slices = recorder_->Slices();

  ASSERT_LT(test::SoundRecorder::FirstLoud(slices, start), paused);
  // Silent within 100 ms of the pause, and for the whole of it.
  EXPECT_LE(Ms(test::SoundRecorder::FirstQuiet(slices, paused, 1000) - paused), 100);
  EXPECT_EQ(test::SoundRecorder::LoudMs(slices, paused + milliseconds(100), resumed), 0);
  // Heard again after it, until the stop silences it within 100 ms.
  EXPECT_GT(test::SoundRecorder::LoudMs(slices, resumed, stopped), 100);
  EXPECT_LE(Ms(test::SoundRecorder::FirstQuiet(slices, stopped, 500) - stopped), 100);
  EXPECT_EQ(test::SoundRecorder::LoudMs(slices, stopped + milliseconds(100), Clock::now()), 0);
}

TEST_F(NarratorSound, TagsChangeWhatIsHeard) {
  Clock::time_point start = Clock::now();
  narrator_->Speak(Words(kSentence));
  WaitUntilSaid();
  const int64_t normal = HeardMs(start);

  start = Clock::now();
  Utterance fast = Words(kSentence);
  fast.parts[0].rate = 2;
  narrator_->Speak(fast);
  WaitUntilSaid();
  EXPECT_NEAR(HeardMs(start), normal / 2, normal / 8);

  // A second's pause in the middle: a silence of about a second, and the words a second longer.
  start = Clock::now();
  narrator_->Speak(Utterance{{SpeechPart{0, "Light the candle"},
                              SpeechPart{1000, "and breathe slowly, for the night is long."}},
                             {}});
  WaitUntilSaid();
  EXPECT_NEAR(HeardMs(start), normal + 1000, 400);
}

}  // namespace
}  // namespace sylvor
