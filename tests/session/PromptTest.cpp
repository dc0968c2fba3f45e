// Waiting for the user: the prompt stays readable while the script waits, and a key pressed
// while the prompt still shows is the answer to the wait after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "session/TextDisplay.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Events = std::vector<std::string>;

constexpr int kSpace = 32;
// One piece: fade in, hold, fade out.
constexpr int64_t kPieceMs = 64 * kFadeStepMs + 5000 + 64 * kFadeStepMs;

std::string At(int64_t ms, const std::string& event) {
  return std::to_string(ms) + "\t" + event;
}

// The text window's events and the halts, in order.
Events TextEvents(const test::TestSession& t) {
  Events events;
  for (const std::string& line : t.platform.recorder.Lines()) {
    const std::string kind = line.substr(line.find('\t') + 1);
    if (kind.starts_with("show") || kind.starts_with("clear") || kind.starts_with("halt")) {
      events.push_back(line);
    }
  }
  return events;
}

TEST(Prompt, TheLastPieceStaysReadableWhileTheScriptWaitsForAKey) {
  test::TestSession t;
  t.UseScript(
      "<chant> Light the candle, press Space when it burns.\r\n<getkey>\r\n<chant> Blessed be.");
  constexpr int64_t kKeyAt = 60000;
  t.PressKeyAt(kKeyAt, kSpace);
  t.Run();
  EXPECT_EQ(TextEvents(t),
            (Events{At(0, "show\tLight the candle,"),
                    At(kPieceMs, "show\tpress Space when it burns."), At(2 * kPieceMs, "clear"),
                    // kept, dimmed, until the key comes
                    At(2 * kPieceMs, "show\tpress Space when it burns."), At(kKeyAt, "clear"),
                    At(kKeyAt, "show\tBlessed be."), At(kKeyAt + kPieceMs, "clear")}));
}

// Keys at 1000 ms fall inside the prompt (0 to kPieceMs); the script shows the key it got.
TEST(Prompt, AKeyPressedWhileThePromptShowsAnswersTheWaitAfterIt) {
  struct Case {
    const char* name;
    const char* script;
    int64_t keyAt;
    Events expected;
  };
  const std::string answered = At(kPieceMs, "show\t[Space]");
  const Case cases[] = {
      {"the wait right after the prompt",
       "<chant> Press Space.\r\n<getkey>",
       1000,
       {At(0, "show\tPress Space."), At(kPieceMs, "clear"), answered}},
      {"a wait after a pause that follows the prompt",
       "<chant> Press Space.\r\n<pause> 500\r\n<getkey>",
       kPieceMs + 200,
       {At(0, "show\tPress Space."), At(kPieceMs, "clear"), At(kPieceMs + 500, "show\t[Space]")}},
      {"a key before the prompt answers nothing",
       "<chant> One.\r\n<chant> Press.\r\n<getkey>",
       1000,
       {At(0, "show\tOne."), At(kPieceMs, "clear"), At(kPieceMs, "show\tPress."),
        At(2 * kPieceMs, "clear"), At(2 * kPieceMs, "show\tPress."), At(2 * kPieceMs, "halt\tidle"),
        At(2 * kPieceMs, "clear")}},
      // Emptying the key buffer on purpose keeps its meaning: what came before is gone, and
      // the <getkey> after it reads the empty buffer without waiting.
      {"<keybuffer> after the prompt throws the key away",
       "<chant> Press Space.\r\n<keybuffer>\r\n<getkey>",
       1000,
       {At(0, "show\tPress Space."), At(kPieceMs, "clear"), At(kPieceMs, "show\t[]")}},
  };
  for (const Case& c : cases) {
    test::TestSession t;
    t.UseScript(std::string(c.script) + "\r\n<store key> 1\r\n<chant> [%1%]");
    t.PressKeyAt(c.keyAt, kSpace);
    t.Run();
    Events events = TextEvents(t);
    if (events.size() > c.expected.size()) events.resize(c.expected.size());  // the last clear
    EXPECT_EQ(events, c.expected) << c.name;
  }
}

TEST(Prompt, EscapeDuringTheWaitEndsItAndTheKeptPiece) {
  test::TestSession t;
  t.UseScript("<chant> Press Space.\r\n<getkey>\r\n<chant> never");
  t.PressKeyAt(2 * kPieceMs, kEscapeKey);
  t.Run();
  EXPECT_EQ(TextEvents(t), (Events{At(0, "show\tPress Space."), At(kPieceMs, "clear"),
                                   At(kPieceMs, "show\tPress Space."), At(2 * kPieceMs, "clear")}));
  EXPECT_EQ(t.EventsOf("main"), (Events{At(2 * kPieceMs, "main\tshown")}));
}

// A loop that polls a watched key with short pauses waits for the user as <getkey> does.
TEST(Prompt, ALoopPollingAWatchedKeyKeepsThePromptUntilTheKeyIsDown) {
  test::TestSession t;
  t.UseScript(
      "<chant> Hold Space.\r\n<watchkey> space\r\nwait:\r\n<if keypressed=> true\r\n"
      "<gotolabel> held\r\n<pause> 100\r\n<gotolabel> wait\r\nheld:\r\n<pause> 1000\r\n"
      "<chant> Held.");
  constexpr int64_t kKeyAt = 20000;
  t.PressKeyAt(kKeyAt, kSpace, 2000);
  t.Run();
  // The key is found down at the first poll after it goes down.
  const int64_t found = kPieceMs + (kKeyAt - kPieceMs + 99) / 100 * 100;
  EXPECT_EQ(TextEvents(t),
            (Events{At(0, "show\tHold Space."), At(kPieceMs, "clear"),
                    At(kPieceMs, "show\tHold Space."), At(found, "clear"),
                    At(found + 1000, "show\tHeld."), At(found + 1000 + kPieceMs, "clear")}));
}

}  // namespace
}  // namespace sylvor
