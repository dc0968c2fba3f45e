/*
 * Tests of the session window, each run on a deterministic test session: a test sets a script and
 * configuration, schedules key presses at virtual times, runs the session, then checks the
 * recorded events, whose lines start with the time in milliseconds, then a tab and the event kind.
 * The tests cover progress steps, media-only and subliminal-only sessions that wait to be ended, a
 * stop in the induction, the order of sections, the loading window, restoring the screen size, the
 * scrolling cover, popups and flashers, and keys reaching the script.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "session/SessionWindow.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using test::TestSession;
using Events = std::vector<std::string>;

// Reads the milliseconds before the first tab, so "1160\tcover\tclosed" gives 1160.
int64_t TimeOf(const std::string& event) {
  return std::stoll(event.substr(0, event.find('\t')));
}

TEST(Session, ProgressNeverPassesOneHundredForAnyComponentMix) {
  // Each of the five low bits of mix turns one component on, so the 32 values cover every mix; mix
  // 5, binary 00101, enables the induction and video only.
  for (int mix = 0; mix < 32; ++mix) {
    TestSession t;
    t.UseScript("<chant>");
    Configuration& config = t.program.config;
    config.SetValue(Setting::chkEnableInduction, mix & 1);
    config.SetValue(Setting::chkEnableSubliminals, (mix >> 1) & 1);
    config.SetValue(Setting::chkEnableVideo, (mix >> 2) & 1);
    config.SetValue(Setting::chkEnableAudio, (mix >> 3) & 1);
    config.SetValue(Setting::chkEnableCustom, (mix >> 4) & 1);
    // Custom audio unchecks the script, and a session without one lasts until Escape.
    if (!config.Checked(Setting::chkEnableInduction)) t.PressKeyAt(1000, kEscapeKey);
    t.Run();
    const Events progress = t.EventsOf("progress");
    ASSERT_FALSE(progress.empty()) << mix;
    for (const std::string& event : progress) {
      // The progress value is the last tab-separated field of each event.
      EXPECT_LE(std::stoi(event.substr(event.rfind('\t') + 1)), 100) << mix << ": " << event;
    }
  }
}

TEST(Session, AdvancesInStepsOfTheNearestWholeHundredthPerStage) {
  // Scripts and video: 7 + 1 stages, 100 / 8 = 12.5, which rounds to 12.
  TestSession t;
  t.UseScript("<chant>");
  t.program.config.SetValue(Setting::chkEnableVideo, 1);
  t.program.config.VideoFile = "space.avi";
  t.Run();
  Events values;
  for (const std::string& e : t.EventsOf("progress")) values.push_back(e.substr(e.rfind('\t') + 1));
  // Nine values, 0 up to 8 × 12 = 96: the step is rounded down from 12.5, so progress ends at 96
  // rather than 100.
  EXPECT_EQ(values, (Events{"0", "12", "24", "36", "48", "60", "72", "84", "96"}));
}

TEST(Session, MediaOnlySessionLastsUntilEscapeThenTheMainWindowReturns) {
  TestSession t;
  t.UseScript("");
  t.program.config.SetValue(Setting::chkEnableInduction, 0);
  t.program.config.SetValue(Setting::chkEnableAudio, 1);
  t.program.config.AudioFile = "22.mp3";
  t.PressKeyAt(90000, kEscapeKey);
  t.Run();
  // The audio name is looked up in the program folder's audio subfolder, and the exact line
  // recorded at time 0 must name that full path.
  const std::string audioPath = (t.folder.Path() / "audio" / "22.mp3").string();
  EXPECT_EQ(t.EventsOf("media").front().substr(0, 2), "0\t");
  EXPECT_NE(std::find(t.platform.recorder.Lines().begin(), t.platform.recorder.Lines().end(),
                      "0\tmedia\tbackground\tfile\t" + audioPath),
            t.platform.recorder.Lines().end());
  // Escape at 90000 ms ends the session and brings the main window back at that moment, and the
  // state's stop request is false after it.
  EXPECT_EQ(t.EventsOf("main"), (Events{"90000\tmain\tshown"}));
  EXPECT_FALSE(t.program.state.stopRequested);
}

TEST(Session, StopInTheInductionEndsTheSessionBeforeTheOtherSections) {
  TestSession t;
  // A <stop> in the induction means no text is shown and the suggestions never run, even though
  // they are enabled.
  t.UseScript("<stop>");
  t.folder.Write("spells/spell.txt", "<chant> spell");
  t.program.config.SpellFile = "spell.txt";
  t.program.config.SetValue(Setting::chkEnableSuggestions, 1);
  t.Run();
  EXPECT_TRUE(t.EventsOf("show").empty());
  EXPECT_EQ(t.EventsOf("window"), (Events{"0\twindow\tshown", "0\twindow\thidden"}));
  EXPECT_EQ(t.EventsOf("main"), (Events{"0\tmain\tshown"}));
}

TEST(Session, SectionsRunInOrderFromTheirFolders) {
  TestSession t;
  t.UseScript("<chant> induction");
  t.folder.Write("spells/spell.txt", "<chant> spell");
  t.program.config.SpellFile = "spell.txt";
  t.program.config.SetValue(Setting::chkEnableSuggestions, 1);
  // Write returns the file's path, so the wakener is given as a full path, while the spell is a
  // bare name looked up in the spells folder.
  t.program.config.WakenerFile = t.folder.Write("wake.txt", "<chant> wakener").string();
  t.program.config.SetValue(Setting::chkEnableWakener, 1);
  t.Run();
  const Events shows = t.EventsOf("show");
  ASSERT_EQ(shows.size(), 3u);
  EXPECT_NE(shows[0].find("induction"), std::string::npos);
  EXPECT_NE(shows[1].find("spell"), std::string::npos);
  EXPECT_NE(shows[2].find("wakener"), std::string::npos);
}

TEST(Session, LoadingWindowIsShownUnlessStartedFromTheCommandLine) {
  TestSession shown;
  shown.UseScript("");
  shown.Run();
  EXPECT_EQ(shown.EventsOf("loading"), (Events{"0\tloading\tshown", "0\tloading\thidden"}));

  TestSession go;
  go.UseScript("");
  // These launch flags skip the loading window and close the main window at the start; both main
  // events fall at 0 because the empty script takes no time.
  go.launch.showLoadingWindow = false;
  go.launch.closeMainWindowAtEnd = true;
  go.Run();
  EXPECT_TRUE(go.EventsOf("loading").empty());
  EXPECT_EQ(go.EventsOf("main"), (Events{"0\tmain\tclose", "0\tmain\tshown"}));
}

TEST(Session, TheStartUpScreenSizeComesBack) {
  TestSession t;
  t.UseScript("");
  t.launch.windowState = 2;
  t.program.config.ResolutionChoice = 3;
  ChangeRes(t.program.screen, 800, 600);
  t.Run();
  // The screen ends at its start-up size in twips, not at the 800 × 600 set just before the run.
  EXPECT_EQ(t.program.screen.width, 15360);
  EXPECT_EQ(t.program.screen.height, 11520);
}

TEST(Session, ScreenCoverScrollsAwayBeforeTheScriptsRun) {
  TestSession t;
  t.UseScript("<chant> after the cover");
  t.program.config.SetValue(Setting::chkScroll, 1);
  t.Run();
  // 100 twips every 10 ms until the top is above -11520.
  EXPECT_EQ(t.EventsOf("cover"), (Events{"0\tcover\tshown", "1160\tcover\tclosed"}));
  // 11520 / 100 = 115.2, so the cover needs 116 steps of 10 ms, 1160 ms; the first text appears
  // only then.
  EXPECT_EQ(TimeOf(t.EventsOf("show").front()), 1160);
}

TEST(Session, PopupsAndFlashersRunWhileTheTextShows) {
  TestSession t;
  t.UseScript("<chant> watch");
  // The blank middle line is there to check that an empty line is never popped up.
  t.folder.Write("subliminals/list.txt", "I am calm\r\n\r\nI am strong");
  Configuration& config = t.program.config;
  config.SubliminalsFile = "list.txt";
  config.SetValue(Setting::chkEnableSubliminals, 1);
  config.SetValue(Setting::sliderCycleTime, 50);
  config.SetValue(Setting::sliderCyclesPerMessage, 1);
  for (Setting s : {Setting::chkFlash1, Setting::chkFlash3}) config.SetValue(s, 0);
  t.Run();

  const Events popups = t.EventsOf("popup");
  ASSERT_GT(popups.size(), 50u);
  // The first popup comes at 100 ms, as in the zero cycle time test below.
  EXPECT_EQ(TimeOf(popups.front()), 100);
  int calm = 0;
  for (const std::string& p : popups) {
    const std::string text = p.substr(p.rfind('\t') + 1);
    EXPECT_TRUE(text == "I am calm" || text == "I am strong") << p;  // the empty line never shows
    calm += text == "I am calm";
  }
  EXPECT_GT(calm, 0);
  EXPECT_LT(calm, static_cast<int>(popups.size()));

  // Only phrases 2 and 4 are checked: each appears, about half of the time.
  const Events flashes = t.EventsOf("flash");
  ASSERT_GT(flashes.size(), 15u);
  int worried = 0;
  for (const std::string& f : flashes) {
    // The phrase lies between "flash\t", six characters, and the next tab.
    const size_t top = f.find("flash\t") + 6;
    const std::string phrase = f.substr(top, f.find('\t', top) - top);
    EXPECT_TRUE(phrase == config.Text(TextSetting::txtFlash2) ||
                phrase == config.Text(TextSetting::txtFlash4))
        << f;
    worried += phrase == config.Text(TextSetting::txtFlash2);
  }
  // The bounds leave room for chance: with 20 flashes, worried must be over 4 and under 16.
  EXPECT_GT(worried, static_cast<int>(flashes.size()) / 5);
  EXPECT_LT(worried, static_cast<int>(flashes.size()) * 4 / 5);
}

TEST(Session, CycleTimeOfZeroShowsTheFirstPopupOnly) {
  TestSession t;
  t.UseScript("<chant> x");
  t.folder.Write("subliminals/list.txt", "only line");
  t.program.config.SubliminalsFile = "list.txt";
  t.program.config.SetValue(Setting::chkEnableSubliminals, 1);
  t.program.config.SetValue(Setting::sliderCycleTime, 0);
  t.program.config.SetValue(Setting::sliderCyclesPerMessage, 1);
  t.Run();
  // With a cycle time of 0 the first popup still shows at 100 ms, and no other follows it.
  EXPECT_EQ(t.EventsOf("popup"), (Events{"100\tpopup\tonly line"}));
}

TEST(Session, SubliminalsOnlySessionGoesOnUntilEnded) {
  TestSession t;
  t.UseScript("");
  t.folder.Write("subliminals/list.txt", "calm");
  Configuration& config = t.program.config;
  config.SubliminalsFile = "list.txt";
  for (Setting s :
       {Setting::chkEnableInduction, Setting::chkEnableVideo, Setting::chkEnableAudio}) {
    config.SetValue(s, 0);
  }
  config.SetValue(Setting::chkEnableSubliminals, 1);
  config.SetValue(Setting::sliderCyclesPerMessage, 1);
  config.SetValue(Setting::optSessionSubliminal, 1);
  t.Run();
  // With optSessionSubliminal set, Run returns while the session goes on, and the main window is
  // not shown.
  ASSERT_TRUE(t.session->Lingering());
  EXPECT_TRUE(t.EventsOf("main").empty());

  bool stop = false;
  t.platform.loop.Post(5000, [&stop] { stop = true; });
  while (!stop) t.platform.loop.WaitForEvents(1000000);
  EXPECT_GT(t.EventsOf("popup").size(), 100u);

  t.session->EndSubliminalSession();
  EXPECT_FALSE(t.session->Lingering());
  // Ending the session at virtual time 5000 brings the main window back at that time.
  EXPECT_EQ(t.EventsOf("main"), (Events{"5000\tmain\tshown"}));
}

TEST(Session, KeysReachTheScriptFromTheSessionWindow) {
  TestSession t;
  t.UseScript("<chant> a\r\n<chant> b");
  // Q comes at 10 ms while the first piece shows, and the state keeps it as the key name "Q".
  t.PressKeyAt(10, 'Q');
  t.Run();
  EXPECT_EQ(t.program.state.keys.lastKey, "Q");
}

}  // namespace
}  // namespace sylvor
