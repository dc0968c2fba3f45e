// Pausing a session: everything stops where it stands and goes on with the time it had left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Events = std::vector<std::string>;

constexpr int kPauseKey = 19;

int64_t TimeOf(const std::string& event) {
  return std::stoll(event.substr(0, event.find('\t')));
}

// The event's fields after its time, with the test's own folder left out.
std::string Fields(const std::string& event, const test::TestSession& t) {
  std::string fields = event.substr(event.find('\t'));
  const std::string folder = t.folder.Path().string();
  if (const size_t at = fields.find(folder); at != std::string::npos) {
    fields.replace(at, folder.size(), "FOLDER");
  }
  return fields;
}

// A session with text that fades and holds, popups, edge phrases and background audio.
void UseBusySession(test::TestSession& t) {
  t.UseScript("<chant> First piece, second piece\r\n<pause> 2000\r\n<chant> Last piece");
  Configuration& config = t.program.config;
  t.folder.Write("subliminals/words.txt", "calm\r\nslow\r\n");
  config.SubliminalsFile = "words.txt";
  config.SetValue(Setting::chkEnableSubliminals, 1);
  // Cycles that never fall on the moments of the pause: a tick due just then would come a
  // millisecond after it, at the loop's next turn.
  config.SetValue(Setting::sliderCycleTime, 37);
  config.SetValue(Setting::chkEnableAudio, 1);
  config.AudioFile = "22.mp3";
}

TEST(Pause, EverythingResumesWithTheTimeItHadLeft) {
  test::TestSession plain;
  UseBusySession(plain);
  Events unpaused;
  for (const std::string& event : plain.Run()) {
    unpaused.push_back(std::to_string(TimeOf(event)) + Fields(event, plain));
  }

  // Paused by the Pause key at 2503 ms, continued by P 7 s later.
  test::TestSession paused;
  UseBusySession(paused);
  constexpr int64_t kAt = 2503;
  constexpr int64_t kFor = 7000;
  paused.PressKeyAt(kAt, kPauseKey);
  paused.PressKeyAt(kAt + kFor, 'P');
  const Events events = paused.Run();

  // Apart from the pause's own events, the paused run is the plain one with every event from
  // the pause on 7 s later: fades, holds, popups, edge phrases and the end alike.
  Events own;
  Events shifted;
  for (const std::string& event : events) {
    const std::string fields = Fields(event, paused);
    if (fields.starts_with("\tnote") || fields == "\tmedia\tbackground\tpause" ||
        (fields == "\tmedia\tbackground\tplay" && TimeOf(event) == kAt + kFor)) {
      own.push_back(event);
      continue;
    }
    const int64_t time = TimeOf(event);
    shifted.push_back(std::to_string(time >= kAt + kFor ? time - kFor : time) + fields);
    EXPECT_TRUE(time < kAt || time >= kAt + kFor) << "during the pause: " << event;
  }
  EXPECT_EQ(shifted, unpaused);
  EXPECT_EQ(own, (Events{"2503\tmedia\tbackground\tpause",
                         "2503\tnote\tPaused. Press P to continue, Escape to end.", "9503\tnote\t",
                         "9503\tmedia\tbackground\tplay"}));
  // The pause keys never reached the script.
  EXPECT_EQ(paused.program.state.keys.lastKey, "");
}

TEST(Pause, EscapeEndsAPausedSession) {
  test::TestSession t;
  t.UseScript("<chant> one\r\n<pause> 60000\r\n<chant> two");
  t.PressKeyAt(1000, 'P');
  t.PressKeyAt(4000, kEscapeKey);
  t.Run();
  EXPECT_EQ(t.EventsOf("main"), (Events{"4000\tmain\tshown"}));
  EXPECT_EQ(t.EventsOf("show").size(), 1u);
}

TEST(Pause, NoLineOfTheScriptRunsWhilePaused) {
  // The pause comes while the script runs lines that do not wait: the next line waits for
  // the pause to end.
  test::TestSession t;
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "<set 1> x\r\n";
  t.UseScript(script + "<chant> after");
  t.platform.loop.Post(0, [&t] {
    t.session->SetPaused(true);
    t.platform.loop.Post(3000, [&t] { t.session->SetPaused(false); });
  });
  t.Run();
  const Events shows = t.EventsOf("show");
  ASSERT_FALSE(shows.empty());
  EXPECT_GE(TimeOf(shows.front()), 3000);
}

}  // namespace
}  // namespace sylvor
