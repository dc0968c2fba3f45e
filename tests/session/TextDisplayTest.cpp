#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "session/TextDisplay.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Pieces = std::vector<std::string>;

TEST(CutPieces, CutsAfterEllipsisFullStopAndCommaKeepingThePunctuation) {
  const std::pair<const char*, Pieces> cases[] = {
      {"Well... I see, you know. Fine", {"Well...", "I see,", "you know.", "Fine"}},
      // While a "... " lies ahead, ". " is no cut point.
      {"Yes. Well... ok", {"Yes. Well...", "ok"}},
      {"Blessed be. ", {"Blessed be."}},
      {"no cut at all", {"no cut at all"}},
      {"", {""}},
      {"a,b.c", {"a,b.c"}},
      {"One, , two", {"One,", ",", "two"}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(CutPieces(text), pieces) << text;
}

// One piece takes its fade in (64 steps of 16 ms at fade speed 4), its hold (5000 ms) and its
// fade out (64 steps).
constexpr int64_t kPieceMs = 64 * kFadeStepMs + 5000 + 64 * kFadeStepMs;

TEST(ShowText, ShowsEachPieceWhenItsTurnComesAndClearsAtTheEnd) {
  test::TestSession t;
  t.UseScript("<chant> Well... I see, you know. Fine");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{
                                    "0\tshow\tWell...", std::to_string(kPieceMs) + "\tshow\tI see,",
                                    std::to_string(2 * kPieceMs) + "\tshow\tyou know.",
                                    std::to_string(3 * kPieceMs) + "\tshow\tFine"}));
  EXPECT_EQ(t.EventsOf("clear").front(), std::to_string(4 * kPieceMs) + "\tclear");
}

TEST(ShowText, BlankPiecesShowNothingButTakeTheirTimeAndWithoutTextOnlyTextDoesNotHold) {
  test::TestSession t;
  t.UseScript("<chant>\r\n<chant> after");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"),
            (std::vector<std::string>{std::to_string(kPieceMs) + "\tshow\tafter"}));

  // Text-only is never grayed: its rule turns any change into 1, so only a fresh 0 is not 1.
  test::TestSession plain;
  plain.UseScript("<chant> one\r\n<chant> two", false);
  plain.Run();
  EXPECT_EQ(plain.EventsOf("show").back(), std::to_string(2 * 64 * kFadeStepMs) + "\tshow\ttwo");
}

TEST(ShowText, TagsAreNotShown) {
  test::TestSession t;
  t.UseScript("<chant> \\PIT=120\\Breathe \\emp\\deeply \\spd=+20\\now");
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{"0\tshow\tBreathe deeply now"}));
}

TEST(ShowText, EscapeDuringAFadeEndsTheTextAtOnceAndTheSession) {
  test::TestSession t;
  t.UseScript("<chant> first, second\r\n<chant> never");
  t.PressKeyAt(500, kEscapeKey);
  t.Run();
  EXPECT_EQ(t.EventsOf("show"), (std::vector<std::string>{"0\tshow\tfirst,"}));
  EXPECT_EQ(t.EventsOf("clear"), (std::vector<std::string>{"500\tclear"}));
  EXPECT_EQ(t.EventsOf("main"), (std::vector<std::string>{"500\tmain\tshown"}));
}

}  // namespace
}  // namespace sylvor
