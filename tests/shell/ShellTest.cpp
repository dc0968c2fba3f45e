/*
 * Covers the shell's rules on their own: switch parsing, the tray mode read from a settings
 * string, and the close action. It then drives RitualStarter through a test session.
 * RecordingShell turns each ShellView call into an event line "ms\tkind\twhat". Each test sets the
 * configuration, calls StartRitual, and reads the events afterwards. Timers posted beforehand fire
 * during that call, and events at 120000 ms are already present when it returns.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/KeyNames.h"
#include "shell/CommandLine.h"
#include "shell/RitualStarter.h"
#include "shell/Shell.h"
#include "shell/TrayMode.h"
#include "support/TestSession.h"

namespace sylvor {
namespace {

using Events = std::vector<std::string>;

// A switch matches when the argument begins with it in the same letter case. So "/gofast" and
// "/notrayiconplease" count, but "/GO", "-go" and "/load" without '=' do not. Unknown switches and
// stray words are ignored.
TEST(CommandLine, SwitchesMatchByTheirBeginningWithLetterCase) {
  const CommandLine line =
      ParseCommandLine({"/GO", "/gofast", "/load=C:\\My Rituals\\moon.syl", "/nosubwindow",
                        "/menuoff", "/exit", "/notrayiconplease", "stray"});
  EXPECT_TRUE(line.go);
  EXPECT_TRUE(line.exit);
  EXPECT_TRUE(line.noTrayIcon);
  EXPECT_EQ(line.loads, (std::vector<std::string>{"C:\\My Rituals\\moon.syl"}));

  const CommandLine none = ParseCommandLine({"/GO", "/EXIT", "-go", "/load"});
  EXPECT_FALSE(none.go || none.exit || none.noTrayIcon);
  EXPECT_TRUE(none.loads.empty());
}

TEST(TrayMode, IsTheWholePartOfTheSettingsNumber) {
  // Only the whole part of a leading number counts. "2.9" gives 2, and " 4 icons" gives 4. Text
  // with no number gives 0, and a number too large for int16_t clamps to 32767.
  const std::pair<const char*, int16_t> cases[] = {
      {"1", 1},   {"2", 2},        {"3", 3},
      {"2.9", 2}, {"", 0},         {"abc", 0},
      {"-5", -5}, {" 4 icons", 4}, {"99999999999", 32767},
  };
  for (const auto& [setting, mode] : cases) EXPECT_EQ(TrayModeOf(setting), mode) << setting;
}

TEST(TrayMode, CloseRule) {
  struct Case {
    int16_t mode;
    bool forceQuit;
    bool trayAvailable;
    CloseAction action;
  };
  // Mode 2 hides and adds the icon, while 3 and 4 only hide. Modes 0 and 1 end the program, and so
  // does any mode when quitting is forced or no tray is available.
  const Case cases[] = {
      {1, false, true, CloseAction::kEndProgram},     {0, false, true, CloseAction::kEndProgram},
      {2, false, true, CloseAction::kHideAndAddIcon}, {3, false, true, CloseAction::kHide},
      {4, false, true, CloseAction::kHide},           {2, true, true, CloseAction::kEndProgram},
      {2, false, false, CloseAction::kEndProgram},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CloseActionFor(c.mode, c.forceQuit, c.trayAvailable), c.action) << c.mode;
  }
}

// The main window and its icon as events.
class RecordingShell : public ShellView {
 public:
  explicit RecordingShell(EventRecorder& recorder) : recorder_(recorder) {}
  void RequestClose() override { recorder_.Record({"main", "close"}); }
  void Restore() override { recorder_.Record({"main", "shown"}); }
  void ExitProgram() override { recorder_.Record({"exit"}); }
  void HideMainWindow() override { recorder_.Record({"main", "hidden"}); }
  void AddTrayIcon() override { recorder_.Record({"tray", "added"}); }
  void SetStartPending(bool pending) override {
    recorder_.Record({"tray", pending ? "waiting" : "idle"});
  }
  void SetSubliminalsRunning(bool running) override {
    recorder_.Record({"tray", running ? "subliminals" : "no subliminals"});
  }

 private:
  EventRecorder& recorder_;
};

struct StartFixture {
  StartFixture() {
    t.UseScript("<chant> Hail");
    t.program.config.SetValue(Setting::chkEnableVideo, 0);
  }
  test::TestSession t;
  RecordingShell shell{t.platform.recorder};
  // Members are built in declaration order, so t comes first: shell and starter take references to
  // its parts.
  RitualStarter starter{t.program.ForSession(), t.platform.dialogs, shell, t.views};
};

TEST(StartRitual, ChecksRunInOrderAndOnlyTheFirstFailureIsShown) {
  struct Case {
    const char* name;
    void (*setup)(Configuration&);
    const char* message;
  };
  // Each case must show exactly one message. With both subliminals and audio enabled only the
  // subliminals message appears, so that check runs before the audio check.
  const Case cases[] = {
      {"NoRitualPrepared", [](Configuration& c) { c.SetValue(Setting::chkEnableVideo, 1); },
       "Please choose a spell"},
      {"SubliminalsBeforeAudio",
       [](Configuration& c) {
         c.SetValue(Setting::chkEnableSubliminals, 1);
         c.SetValue(Setting::chkEnableAudio, 1);
       },
       "Please choose a subliminals file"},
      {"Audio", [](Configuration& c) { c.SetValue(Setting::chkEnableAudio, 1); },
       "Please choose an audio file"},
      {"CustomAudio",
       [](Configuration& c) {
         c.SetValue(Setting::chkEnableInduction, 0);
         c.SetValue(Setting::chkEnableCustom, 1);
       },
       "Please choose a custom audio file by clicking the Session Types button"},
  };
  for (const Case& c : cases) {
    StartFixture f;
    c.setup(f.t.program.config);
    f.starter.StartRitual();
    EXPECT_EQ(f.t.platform.recorder.Lines(), (Events{std::string("0\tmessage\t64\t") + c.message}))
        << c.name;
  }
}

// A custom audio path of only spaces is not refused.
TEST(StartRitual, BlankCustomAudioPathCountsAsChosen) {
  StartFixture f;
  f.t.program.config.SetValue(Setting::chkEnableCustom, 1);
  f.t.program.config.SetText(TextSetting::txtCustomAudio, "   ");
  f.starter.StartRitual();
  EXPECT_TRUE(f.t.EventsOf("message").empty());
}

// Two minutes is 120000 ms. The program hides and adds its icon at 0, waits, and shows the text at
// 120000. The windowed session leaves WindowState 0, and no start stays busy.
TEST(StartRitual, PopUpSessionHidesTheProgramWaitsForItsTimeThenRuns) {
  StartFixture f;
  Configuration& config = f.t.program.config;
  config.SetValue(Setting::optSessionPopup, 1);
  config.SetValue(Setting::UpDownMinutes, 2);
  config.SetValue(Setting::optWindowed, 1);
  f.starter.StartRitual();
  EXPECT_EQ(f.t.EventsOf("main").front(), "0\tmain\thidden");
  EXPECT_EQ(f.t.EventsOf("tray"),
            (Events{"0\ttray\tadded", "0\ttray\twaiting", "120000\ttray\tidle"}));
  EXPECT_EQ(f.t.EventsOf("show").front(), "120000\tshow\tHail");
  EXPECT_EQ(f.t.views.WindowState(), 0);
  EXPECT_FALSE(f.starter.Busy());
}

// After a windowed session the configuration is switched back to full screen, so the second
// session runs with WindowState 2.
TEST(StartRitual, AWindowedSessionLeavesFullScreenForTheNextOne) {
  StartFixture f;
  f.t.program.config.SetValue(Setting::optWindowed, 1);
  f.starter.StartRitual();
  EXPECT_EQ(f.t.views.WindowState(), 0);
  EXPECT_TRUE(f.t.program.config.Checked(Setting::optFullScreen));
  EXPECT_FALSE(f.t.program.config.Checked(Setting::optWindowed));
  f.starter.StartRitual();
  EXPECT_EQ(f.t.views.WindowState(), 2);
  EXPECT_EQ(f.t.EventsOf("show").size(), 2u);
}

// Even a random start waits at least 1 ms before the text shows.
TEST(StartRitual, RandomStartWaitsAtLeastOneMillisecond) {
  StartFixture f;
  f.t.program.config.SetValue(Setting::optSessionPopup, 1);
  f.t.program.config.SetValue(Setting::optStartAtRandom, 1);
  f.starter.StartRitual();
  EXPECT_EQ(f.t.EventsOf("show").front(), "1\tshow\tHail");
  EXPECT_EQ(f.t.views.WindowState(), 2);
}

TEST(StartRitual, CancellingADelayedStartBringsTheProgramBack) {
  StartFixture f;
  f.t.program.config.SetValue(Setting::optSessionBackground, 1);
  f.t.program.config.SetValue(Setting::UpDownHours, 1);
  // The cancel fires 5000 ms into the hour's wait, so nothing is shown and the main window comes
  // back at 5000.
  f.t.platform.loop.Post(5000, [&f] { f.starter.CancelStart(); });
  f.starter.StartRitual();
  EXPECT_TRUE(f.t.EventsOf("show").empty());
  EXPECT_EQ(f.t.EventsOf("main"), (Events{"0\tmain\thidden", "5000\tmain\tshown"}));
}

TEST(StartRitual, ASecondStartWhileOneRunsDoesNothing) {
  StartFixture f;
  // This start comes 100 ms into the running session and is ignored, leaving a single show.
  f.t.platform.loop.Post(100, [&f] { f.starter.StartRitual(); });
  f.starter.StartRitual();
  EXPECT_EQ(f.t.EventsOf("show").size(), 1u);
}

TEST(StartRitual, SubliminalsOnlySessionCanBeStoppedFromTheIcon) {
  StartFixture f;
  Configuration& config = f.t.program.config;
  f.t.folder.Write("subliminals/list.txt", "calm");
  config.SubliminalsFile = "list.txt";
  config.SetValue(Setting::chkEnableSubliminals, 1);
  config.SetValue(Setting::chkEnableInduction, 0);
  config.SetValue(Setting::optSessionSubliminal, 1);
  f.starter.StartRitual();
  EXPECT_TRUE(f.starter.SessionRunning());
  // The wait state toggles at 0 before the icon is added. The icon then reports subliminals, and
  // StopSubliminals ends the session and shows the main window.
  EXPECT_EQ(f.t.EventsOf("tray"), (Events{"0\ttray\twaiting", "0\ttray\tidle", "0\ttray\tadded",
                                          "0\ttray\tsubliminals"}));
  f.starter.StopSubliminals();
  EXPECT_FALSE(f.starter.SessionRunning());
  EXPECT_FALSE(f.starter.Busy());
  EXPECT_EQ(f.t.EventsOf("main").back(), "0\tmain\tshown");
}

TEST(StartRitual, EachSessionThatRanIsRecordedWithHowItEnded) {
  struct Case {
    const char* script;
    // -1 means no key press.
    int64_t escapeAt;  // ms, or -1
    bool quit;
    SessionEnding ending;
  };
  const Case cases[] = {
      {"<chant> Hail", -1, false, SessionEnding::kEnd},
      {"<chant> Hail\r\n<wait 60>\r\n<chant> Farewell", 5000, false, SessionEnding::kEscape},
      {"<chant> Hail\r\n<wait 60>\r\n<chant> Farewell", -1, true, SessionEnding::kQuit},
  };
  for (const Case& c : cases) {
    StartFixture f;
    f.t.UseScript(c.script);
    if (c.escapeAt >= 0) f.t.PressKeyAt(c.escapeAt, kEscapeKey);
    if (c.quit) f.t.platform.loop.Post(7000, [&f] { f.t.program.state.RequestQuit(); });
    std::vector<SessionRecord> records;
    f.starter.sessionEnded = [&records](const SessionRecord& r) { records.push_back(r); };
    const auto before = std::chrono::system_clock::now();
    f.starter.StartRitual();
    ASSERT_EQ(records.size(), 1u) << c.script;
    EXPECT_EQ(records[0].ending, c.ending) << c.script;
    // The recorded start must lie within two seconds of the wall clock before the start.
    EXPECT_LE(abs(records[0].start - before), std::chrono::seconds(2));
    // Escape at 5000 ms must record 5 seconds and quit at 7000 ms must record 7. A session that
    // ends on its own is not checked against a figure.
    const int64_t seconds = c.escapeAt >= 0 ? 5 : c.quit ? 7 : records[0].seconds;
    EXPECT_EQ(records[0].seconds, seconds) << c.script;
  }
  // A start that a check refuses runs no session, and nothing is recorded.
  StartFixture refused;
  refused.t.program.config.SetValue(Setting::chkEnableVideo, 1);
  int recorded = 0;
  refused.starter.sessionEnded = [&recorded](const SessionRecord&) { ++recorded; };
  refused.starter.StartRitual();
  EXPECT_EQ(recorded, 0);
}

}  // namespace
}  // namespace sylvor
