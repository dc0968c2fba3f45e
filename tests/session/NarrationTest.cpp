// What is said for a text read aloud: one utterance per piece shown, the speech tags shaping
// the voice and never said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/Narration.h"

namespace sylvor {
namespace {

// An utterance as "[pause]words@rate,pitch,volume | ..." for comparison.
std::string Describe(const Utterance& utterance) {
  std::string out;
  for (const SpeechPart& part : utterance.parts) {
    if (!out.empty()) out += " | ";
    if (part.pauseMs > 0) out += "[" + std::to_string(part.pauseMs) + "]";
    char voice[64];
    std::snprintf(voice, sizeof voice, "@%g,%g,%g", part.rate, part.pitch, part.volume);
    out += part.words + voice;
  }
  return out;
}

std::vector<std::string> Said(std::string_view text, VoiceValues start = kNormalVoice) {
  std::vector<std::string> pieces;
  for (const Utterance& u : SpokenPieces(text, start)) pieces.push_back(Describe(u));
  return pieces;
}

using Pieces = std::vector<std::string>;

TEST(SpokenPieces, OneUtterancePerPieceWithTheTagsShapingTheVoice) {
  const std::pair<const char*, Pieces> cases[] = {
      {"Light the candle, press Space.", {"Light the candle,@1,1,1", "press Space.@1,1,1"}},
      // A pause is silence inside the piece; the tag itself is never said.
      {"Breathe \\pau=1000\\out.", {"Breathe@1,1,1 | [1000]out.@1,1,1"}},
      // Speed, pitch and volume relative to the voice's normal (100, 75, 32767), kept on into
      // the next piece.
      {"\\spd=200\\Quick, \\pit=150\\high", {"Quick,@2,1,1", "high@2,2,1"}},
      {"\\vol=16383\\soft", {"soft@1,1,0.499985"}},
      // A pause between pieces opens the next one; one at the very end closes the last.
      {"One.\\pau=500\\ Two.\\pau=700\\", {"One.@1,1,1", "[500]Two.@1,1,1 | [700]@1,1,1"}},
      // Tags the voice has no use for are dropped; reset goes back to the starting voice.
      {"\\emp\\Now \\spd=50\\slow \\rst\\back", {"Now@1,1,1 | slow@0.5,1,1 | back@1,1,1"}},
  };
  for (const auto& [text, pieces] : cases) EXPECT_EQ(Said(text), pieces) << text;
}

TEST(SpokenPieces, StartsFromTheSessionsVoiceValues) {
  EXPECT_EQ(Said("Hello", {150, 50, 32767}), (Pieces{"Hello@0.5,2,1"}));
}

TEST(SpokenPieces, ATextTheDisplayWouldNotShowIsNotSaidAndOddTagsFallBackToPlainWords) {
  // No closing backslash: the display shows nothing.
  EXPECT_TRUE(SpokenPieces("\\pau=100 never", kNormalVoice).empty());
  // An unterminated context tag stays in the displayed text, and is said as it is shown.
  EXPECT_EQ(Said("Hello \\ctx left"), (Pieces{"Hello \\ctx left@1,1,1"}));
}

TEST(RecordingName, ScriptLineAndPiece) {
  EXPECT_EQ(RecordingName("evening.txt", 7, 2), "evening-7-2.wav");
  EXPECT_EQ(RecordingName("spells\\candle blessing.txt", 12, 1), "candle blessing-12-1.wav");
  EXPECT_EQ(RecordingName("", 1, 1), "");
}

}  // namespace
}  // namespace sylvor
