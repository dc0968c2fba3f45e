// A session read aloud on the deterministic platform: each piece is said as it appears, its
// time follows the voice when the voice sets the pace, and pausing stops the voice's time too.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session/TextDisplay.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Events = std::vector<std::string>;

constexpr int64_t kFadeMs = 64 * kFadeStepMs;
constexpr int64_t kBreathMs = 400;
constexpr int kPauseKey = 19;

// Each word takes 500 ms to say.
int64_t HalfASecondAWord(const Utterance& utterance) {
  const std::string words = utterance.Words();
  return 500 * (1 + static_cast<int64_t>(std::count(words.begin(), words.end(), ' ')));
}

Events TextAndSpeech(const test::TestSession& t) {
  Events events;
  for (const char* kind : {"show", "speak", "clear"}) {
    for (const std::string& e : t.EventsOf(kind)) events.push_back(e);
  }
  std::stable_sort(events.begin(), events.end(), [](const std::string& a, const std::string& b) {
    return std::stoll(a) < std::stoll(b);
  });
  return events;
}

TEST(ReadAloud, PacedByTheVoiceAPieceStaysUntilItIsSaidAndABreath) {
  test::TestSession t;
  t.UseScript("<chant> One two three four, five.");
  t.views.ReadAloud(HalfASecondAWord);
  t.program.preferences.Set(kReadAloudPreference, "1");
  t.program.preferences.Set(kVoicePacePreference, "voice");
  t.Run();
  const int64_t second = 2000 + kBreathMs + kFadeMs;
  EXPECT_EQ(TextAndSpeech(t),
            (Events{"0\tshow\tOne two three four,", "0\tspeak\tOne two three four,\t2000",
                    std::to_string(second) + "\tshow\tfive.",
                    std::to_string(second) + "\tspeak\tfive.\t500",
                    // a short piece still takes its fades
                    std::to_string(second + kFadeMs + kBreathMs + kFadeMs) + "\tclear"}));
}

TEST(ReadAloud, APauseHoldsTheVoiceAndThePieceWithIt) {
  test::TestSession t;
  t.UseScript("<chant> One two three four, five.");
  t.views.ReadAloud(HalfASecondAWord);
  t.program.preferences.Set(kReadAloudPreference, "1");
  t.program.preferences.Set(kVoicePacePreference, "voice");
  constexpr int64_t kFor = 5000;
  t.PressKeyAt(1500, kPauseKey);
  t.PressKeyAt(1500 + kFor, 'P');
  t.Run();
  EXPECT_EQ(t.EventsOf("show").back(),
            std::to_string(2000 + kBreathMs + kFadeMs + kFor) + "\tshow\tfive.");
}

TEST(ReadAloud, OffItSaysNothingAndTheReadingTimeSetsThePace) {
  test::TestSession t;
  t.UseScript("<chant> One, two.\r\n<chant> Three.");
  t.views.ReadAloud(HalfASecondAWord);
  t.program.preferences.Set(kReadAloudPreference, "1");
  t.program.preferences.Set(kVoicePacePreference, "voice");
  // Switched off while the first piece is said, as the tray does.
  t.platform.loop.Post(100, [&t] { t.session->SetReadAloud(false); });
  t.Run();
  EXPECT_EQ(t.EventsOf("speak"), (Events{"0\tspeak\tOne,\t500"}));
  constexpr int64_t kPieceMs = kFadeMs + 5000 + kFadeMs;
  EXPECT_EQ(t.EventsOf("show"), (Events{"0\tshow\tOne,", std::to_string(kPieceMs) + "\tshow\ttwo.",
                                        std::to_string(2 * kPieceMs) + "\tshow\tThree."}));
}

}  // namespace
}  // namespace sylvor
