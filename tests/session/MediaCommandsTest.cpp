// The waits and timers of the media and effect commands in whole sessions, in virtual time:
// the recording players play every file for 60 seconds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestProgram.h"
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

// Any "://" address went to the players: a camera, a filter source, a raw connection to any
// host. Only files, and the web when the user allows it, are played now; the rest raise 70.
TEST(MediaCommands, OnlyFilesAndTheWebArePlayed) {
  struct Case {
    const char* line;
    bool network;
    const char* event;  // without its time
  };
  for (const Case& c : {
           Case{"<backfile> av://v4l2:/dev/video0", true,
                "error\t1\t1\t70\tScript Processor - BackFile"},
           Case{"<vidfile> av://lavfi:testsrc", true,
                "error\t1\t1\t70\tScript Processor - VidFile"},
           Case{"<custfile> tcp://192.168.1.1:22", true,
                "error\t1\t1\t70\tScript Processor - CustFile"},
           Case{"<sound> edl://%3%a.mp3", true, "error\t1\t1\t70\tScript Processor, Sound"},
           Case{"<backfile> file:///etc/passwd", true,
                "error\t1\t1\t70\tScript Processor - BackFile"},
           Case{"<backfile> HTTPS://example.org/a.mp3", true,
                "media\tbackground\tfile\tHTTPS://example.org/a.mp3"},
           Case{"<backfile> https://example.org/a.mp3", false,
                "error\t1\t1\t70\tScript Processor - BackFile"},
           Case{"<showimage> https://example.org/a.png,10,0,0", false,
                "error\t1\t1\t70\tScript Processor - ShowImage"},
       }) {
    test::TestProgram t;
    t.program.config.SetValue(Setting::chkEnableChar, 0);
    t.program.config.NetworkAllowed = c.network;
    const std::vector<std::string> events = t.RunScript(std::string(c.line) + "\n");
    EXPECT_NE(std::find(events.begin(), events.end(), c.event), events.end())
        << c.line << "\n"
        << testing::PrintToString(events);
  }
}

// A session file's video and audio follow the same rule: a refused address plays nothing.
TEST(MediaCommands, ASessionFilesAddressesFollowTheSameRule) {
  for (const bool network : {true, false}) {
    test::TestSession s;
    s.UseScript("<chant>");
    s.program.config.SetValue(Setting::chkEnableAudio, 1);
    s.program.config.AudioFile = "https://example.org/a.mp3";
    s.program.config.SetValue(Setting::chkEnableVideo, 1);
    s.program.config.VideoFile = "av://v4l2:/dev/video0";
    s.program.config.NetworkAllowed = network;
    s.Run();
    std::string files;
    for (const std::string& event : s.EventsOf("media")) {
      if (event.find("\tfile\t") != std::string::npos) files += event.substr(event.find('\t'));
    }
    EXPECT_EQ(files.find("v4l2"), std::string::npos) << files;
    EXPECT_EQ(files.find("example.org") != std::string::npos, network) << files;
  }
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
