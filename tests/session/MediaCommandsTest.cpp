// The waits and timers of the media and effect commands in whole sessions, in virtual time:
// the recording players play every file for 60 seconds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestSession.h"

namespace sylvor {
namespace {

// The time of the first event of a kind whose fields start with `fields`, or -1.
int64_t TimeOf(const test::TestSession& s, std::string_view kind, std::string_view fields = {}) {
  for (const std::string& event : s.EventsOf(kind)) {
    const size_t tab = event.find('\t');
    const std::string_view rest = std::string_view(event).substr(tab + 1 + kind.size());
    if (fields.empty() || rest.substr(std::min<size_t>(1, rest.size())).starts_with(fields)) {
      return std::stoll(event.substr(0, tab));
    }
  }
  return -1;
}

TEST(MediaCommands, WaitsLastAsLongAsTheirSoundOrTone) {
  struct Case {
    const char* line;
    int64_t lasts;
  };
  for (const Case& c : {Case{"<sound> bell.wav,1", 60000}, Case{"<sound> bell.wav", 0},
                        Case{"<sound> bell.wav,0,-100", 0}, Case{"<beep> 440,250", 250},
                        Case{"<beep> 20,250", 0}}) {
    test::TestSession s;
    s.folder.Write("sounds/bell.wav", "ding");
    s.UseScript(std::string("<chant> before\r\n") + c.line + "\r\n<chant> after\r\n");
    s.Run();
    const int64_t before = TimeOf(s, "clear");
    const int64_t after = TimeOf(s, "show", "after");
    ASSERT_GE(before, 0) << c.line;
    EXPECT_EQ(after - before, c.lasts) << c.line;
  }
}

TEST(MediaCommands, EscapeEndsTheWaitForASound) {
  test::TestSession s;
  s.folder.Write("sounds/bell.wav", "ding");
  s.UseScript("<sound> bell.wav,1\r\n<chant> after\r\n");
  s.PressKeyAt(2000, 27);
  s.Run();
  EXPECT_EQ(TimeOf(s, "show", "after"), -1);
  EXPECT_EQ(TimeOf(s, "main", "shown"), 2000);
}

TEST(MediaCommands, PictureGoesWhenItsTimeIsUp) {
  test::TestSession s;
  s.folder.Write("images/rose.png", "petals");
  s.UseScript("<showimage> rose.png,3000,25,75\r\n<pause> 5000\r\n");
  s.Run();
  const int64_t shown = TimeOf(s, "image", "rose.png");
  ASSERT_GE(shown, 0);
  // A 100-pixel picture centred at a quarter of the width and three quarters of the height.
  EXPECT_EQ(s.EventsOf("image")[0].substr(std::to_string(shown).size()),
            "\timage\trose.png\t3090,7890,1500,1500");
  EXPECT_EQ(TimeOf(s, "image", "hidden") - shown, 3000);
}

TEST(MediaCommands, PopupCycleFollowsTheScriptsTiming) {
  struct Case {
    const char* change;
    int64_t cycle;
  };
  for (const Case& c :
       {Case{"<subtime> +1000", 2000}, Case{"<subtime> -500", 500}, Case{"<subtime> 3000", 3000}}) {
    test::TestSession s;
    s.UseScript(std::string(c.change) + "\r\n<pause> 20000\r\n");
    Configuration& config = s.program.config;
    config.SubliminalsFile = "list.txt";
    s.folder.Write("subliminals/list.txt", "so mote it be");
    config.SetValue(Setting::chkEnableSubliminals, 1);
    config.SetValue(Setting::sliderCycleTime, 1000);
    config.SetValue(Setting::sliderCyclesPerMessage, 1);
    s.Run();
    const std::vector<std::string> popups = s.EventsOf("popup");
    ASSERT_GE(popups.size(), 3u) << c.change;
    EXPECT_EQ(std::stoll(popups[2]) - std::stoll(popups[1]), c.cycle) << c.change;
  }
}

}  // namespace
}  // namespace sylvor
