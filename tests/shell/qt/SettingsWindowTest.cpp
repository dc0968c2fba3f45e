// The Settings window as a user drives it (offscreen widgets), and each setting seen in the next
// ritual's session on the deterministic platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "headless/HeadlessDriver.h"
#include "platform/ErrorReporter.h"
#include "platform/virtual/VirtualNarrator.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "rituals/LoadRitualSession.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "settings/ConfigurationNames.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "shell/qt/SettingsWindow.h"
#include "support/SessionFileWriter.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

using Events = std::vector<std::string>;

// What a session of "Before sleep" showed: its events without times, and how its window was put.
struct Outcome {
  // One entry for each recorded line, holding the event without its time. times holds the time for
  // the same index.
  Events events;
  std::vector<int64_t> times;
  // The state the views recorded: the baseline expects 2 with the full-screen setting checked, and
  // the windowed case expects 0.
  int16_t windowState = 0;

  bool Has(std::string_view prefix) const { return Count(prefix) > 0; }
  // Counts the events that begin with prefix. "popup\t" counts every popup, while "popup\tslowly"
  // counts only those showing that word.
  size_t Count(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& e : events) n += e.starts_with(prefix) ? 1 : 0;
    return n;
  }
  // Time from the first `show` to the first `clear`: one piece faded in, held and faded out.
  int64_t FirstPiece() const {
    // shown stays -1 until the first show, and a clear before it is ignored. The result is -1 when
    // no clear follows a show.
    int64_t shown = -1;
    for (size_t i = 0; i < events.size(); ++i) {
      if (shown < 0 && events[i].starts_with("show\t")) shown = times[i];
      if (shown >= 0 && events[i] == "clear") return times[i] - shown;
    }
    return -1;
  }
};

// Each fixture has its own temporary folder, program and Settings window, so no case sees
// another's stored preferences.
struct SettingsFixture {
  SettingsFixture() {
    // These are the files the window lists and NextSession loads: a spell, two word lists, and
    // empty video and audio files that count only by name.
    folder.Write("spells/evening.txt", "<chant> Good evening\r\n<pause> 3000\r\n");
    folder.Write("subliminals/defaultsub.txt", "calm\r\npeace\r\n");
    folder.Write("subliminals/slow.txt", "slowly\r\n");
    folder.Write("videos/visualization.avi", "");
    folder.Write("audio/22.mp3", "");
    window.Refresh();  // as the program does each time it shows the window
  }

  template <typename Widget>
  Widget* Control(const char* name) {
    // A missing control fails the test under its name, yet the null pointer is still returned.
    auto* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  void SetNumber(const char* name, double value) { Control<QDoubleSpinBox>(name)->setValue(value); }
  void Click(const char* name) { Control<QAbstractButton>(name)->click(); }
  void Type(const char* name, const QString& text) {
    QLineEdit* edit = Control<QLineEdit>(name);
    // The old text is selected so that the typed keys replace it, and Return then ends the edit as
    // a user's would.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  void Choose(const char* name, const QString& text) {
    auto* list = Control<QComboBox>(name);
    // setCurrentIndex does not emit activated, which only a user's choice does, so the signal is
    // emitted by hand.
    list->setCurrentIndex(list->findText(text));
    emit list->activated(list->currentIndex());
  }

  // Turns the edge phrases on as a user does, whatever the box shows now.
  void EdgePhrasesOn() {
    auto* box = Control<QCheckBox>("edgePhrases");
    // A checkbox signals only when its state changes. Unchecking first makes the final check reach
    // the window even if the box already showed on.
    box->setChecked(false);
    box->setChecked(true);
  }

  // The program as it starts next: the stored preferences, then the ritual loaded from its page
  // with the preferences on top, then its session to the end.
  Outcome NextSession() {
    // The preferences are written to the folder, so the fresh Program below reads them as it would
    // at a real start.
    window.SavePreferences();
    VirtualPlatform nextPlatform;
    Program next(ProgramFolder(folder.Path()), nextPlatform.loop, nextPlatform.dialogs);
    // A fixed 1024 by 768 display is recorded, so every next session sees the same screen.
    RecordScreenSize(next.screen, FixedDisplay(1024, 768));
    next.ReadPreferences(false);
    LoadRitualSession(next.config, "evening.txt", "visualization.avi", "defaultsub.txt");
    // The ritual's own values are loaded first and the preferences are applied on top, so a user's
    // setting wins over the page's.
    ApplyPreferences(next.config, next.preferences);
    lastConfig = ValuesOf(next.config);
    lastTextStyle = {next.config.SessionTextSize, next.config.SessionTextColor,
                     next.config.SessionTextBackColor};
    VirtualSessionViewFactory views(nextPlatform.recorder, nextPlatform.loop);
    // Every utterance lasts 1000 on the platform clock, which is why the checks look for
    // "speak\tGood evening\t1000".
    views.ReadAloud([](const Utterance&) { return 1000; });  // heard only when it is on
    HeadlessDriver driver(nextPlatform, next.state);
    // The session is stopped at 60000 on the platform clock if it has not ended by then.
    driver.HaltAt(60000);
    SessionWindow session(next.ForSession(),
                          {next.config.Checked(Setting::optFullScreen) ? int16_t{2} : int16_t{0}},
                          views);
    session.Run();
    Outcome outcome;
    for (const std::string& line : nextPlatform.recorder.Lines()) {
      // Each line is a time, a tab and the event: "1234\tshow\tGood evening" becomes the time 1234
      // and the event "show\tGood evening".
      const size_t tab = line.find('\t');
      outcome.times.push_back(std::stoll(line.substr(0, tab)));
      outcome.events.push_back(line.substr(tab + 1));
    }
    outcome.windowState = views.WindowState();
    return outcome;
  }

  static std::map<std::string, std::string> ValuesOf(const Configuration& config) {
    // The configuration's name and value pairs go into a map, so checks can look a value up by its
    // setting name.
    std::map<std::string, std::string> values;
    for (auto& [name, value] : ConfigurationValues(config)) values[name] = value;
    return values;
  }

  test::TempFolder folder;
  VirtualPlatform platform;
  Program program{test::MakeProgramFolder(folder), platform.loop, platform.dialogs};
  SettingsWindow window{{program.folder, program.config, program.preferences, program.store,
                         program.reporter, platform.dialogs, program.screen}};
  std::map<std::string, std::string> lastConfig;
  // The defaulted == lets EXPECT_EQ compare size and both colours at once.
  struct TextLook {
    float size;
    int32_t color;
    int32_t back;
    bool operator==(const TextLook&) const = default;
  } lastTextStyle{};
};

TEST(SettingsWindow, EachSettingReachesTheNextRitualsSession) {
  SettingsFixture usual;
  const Outcome before = usual.NextSession();
  ASSERT_TRUE(before.Has("show\tGood evening"));
  // A ritual of a page runs without edge phrases unless the user turns them on.
  ASSERT_FALSE(before.Has("flash\t"));
  ASSERT_TRUE(before.Has("popup\t"));
  // With default settings the background volume is recorded as -600.
  ASSERT_TRUE(before.Has("media\tbackground\tvolume\t-600"));
  ASSERT_TRUE(before.Has("media\tvideo\tfile"));
  ASSERT_EQ(before.windowState, 2);

  struct Case {
    const char* what;
    std::function<void(SettingsFixture&)> drive;
    std::function<void(const Outcome&, SettingsFixture&)> check;
  };
  // A second baseline with edge phrases on, for the cases that compare flash counts.
  SettingsFixture withEdges;
  withEdges.EdgePhrasesOn();
  const Outcome edges = withEdges.NextSession();
  ASSERT_TRUE(edges.Has("flash\t"));

  // Each case drives one setting in a fresh fixture, then checks either the next session's events
  // or the configuration that session was built from.
  const Case cases[] = {
      {"slower reading", [](SettingsFixture& f) { f.SetNumber("sliderTextSpeed", 12000); },
       [&](const Outcome& o, SettingsFixture&) {
         // The default reading speed is 5000 (see UseDefaultsForgetsThePreferences). Setting 12000
         // lengthens the first piece by 12000 - 5000 = 7000.
         EXPECT_EQ(o.FirstPiece() - before.FirstPiece(), 7000);
       }},
      {"faster fades", [](SettingsFixture& f) { f.SetNumber("sliderTextFadeSpeed", 30); },
       [&](const Outcome& o, SettingsFixture&) {
         // A fade speed of 30 shortens the first piece by more than 1000.
         EXPECT_LT(o.FirstPiece(), before.FirstPiece() - 1000);
       }},
      {"text font",
       [](SettingsFixture& f) {
         f.Control<QFontComboBox>("lblTextOnlySample.FontName")
             ->setCurrentFont(QFont("DejaVu Serif"));
         f.Click("lblTextOnlySample.FontItalic");
       },
       [](const Outcome&, SettingsFixture& f) {
         EXPECT_EQ(f.lastConfig["lblTextOnlySample.FontName"], "DejaVu Serif");
         EXPECT_EQ(f.lastConfig["lblTextOnlySample.FontItalic"], "1");
       }},
      {"larger text in other colours",
       [](SettingsFixture& f) {
         f.SetNumber("textsize", 36);
         // The colour dialog is modal, so Click returns only once the dialog has closed. Posted
         // beforehand, this runs inside the dialog's loop, picks yellow and accepts.
         QTimer::singleShot(0, [] {
           for (QWidget* w : QApplication::topLevelWidgets()) {
             if (auto* dialog = qobject_cast<QColorDialog*>(w); dialog && dialog->isVisible()) {
               dialog->setCurrentColor(QColor(255, 255, 0));
               dialog->accept();
             }
           }
         });
         f.Click("textcolor");
       },
       [](const Outcome&, SettingsFixture& f) {
         // 255 + 256 * 255 puts red in the lowest byte and green in the next, as in the colour
         // test below. The back colour 128 is left as it was.
         EXPECT_EQ(f.lastTextStyle, (SettingsFixture::TextLook{36, 255 + 256 * 255, 128}));
       }},
      {"windowed", [](SettingsFixture& f) { f.Click("optWindowed"); },
       [](const Outcome& o, SettingsFixture&) { EXPECT_EQ(o.windowState, 0); }},
      {"no background audio", [](SettingsFixture& f) { f.Click("chkEnableAudio"); },
       [](const Outcome& o, SettingsFixture&) { EXPECT_FALSE(o.Has("media\tbackground\tfile")); }},
      {"quieter background",
       [](SettingsFixture& f) {
         // The spin box's -20 is recorded as a volume of -2000, and a balance of 20 as 720.
         f.SetNumber("volBackground", -20);
         f.SetNumber("balBackground", 20);
       },
       [](const Outcome& o, SettingsFixture&) {
         EXPECT_TRUE(o.Has("media\tbackground\tvolume\t-2000"));
         EXPECT_TRUE(o.Has("media\tbackground\tbalance\t720"));
       }},
      {"no video", [](SettingsFixture& f) { f.Click("chkEnableVideo"); },
       [](const Outcome& o, SettingsFixture&) { EXPECT_FALSE(o.Has("media\tvideo\tfile")); }},
      {"quieter, smaller video",
       [](SettingsFixture& f) {
         f.SetNumber("volVideo", -10);
         f.SetNumber("SliderVideoZoom", 50);
       },
       [&](const Outcome& o, SettingsFixture& f) {
         EXPECT_TRUE(o.Has("media\tvideo\tvolume\t-1000"));
         // Zoom is checked in the configuration, since the expected events are not checked for it.
         EXPECT_EQ(f.lastConfig["SliderVideoZoom"], "50");
       }},
      {"no subliminals", [](SettingsFixture& f) { f.Click("chkEnableSubliminals"); },
       [](const Outcome& o, SettingsFixture&) {
         EXPECT_FALSE(o.Has("popup\t"));
         EXPECT_FALSE(o.Has("flash\t"));
       }},
      {"another word list", [](SettingsFixture& f) { f.Choose("SubliminalsFile", "slow.txt"); },
       [](const Outcome& o, SettingsFixture&) {
         // Every popup shows the word from slow.txt.
         EXPECT_EQ(o.Count("popup\t"), o.Count("popup\tslowly"));
         EXPECT_TRUE(o.Has("popup\tslowly"));
       }},
      {"popups stopped", [](SettingsFixture& f) { f.SetNumber("sliderCycleTime", 0); },
       [](const Outcome& o, SettingsFixture&) { EXPECT_LE(o.Count("popup\t"), 1u); }},
      {"edge phrases on", [](SettingsFixture& f) { f.EdgePhrasesOn(); },
       [](const Outcome& o, SettingsFixture&) {
         // This phrase appears when edge phrases are on and the user has given none.
         EXPECT_TRUE(o.Has("flash\tRelaxed? Sink deep into hypnosis"));
         EXPECT_TRUE(o.Has("popup\t"));
       }},
      {"one phrase of the user's",
       [](SettingsFixture& f) {
         // One click turns edge phrases on from their default off. Then only phrase 6 gets a text
         // and is checked.
         f.Click("edgePhrases");
         f.Type("txtFlash6", "Rest now");
         f.Click("chkFlash6");
       },
       [](const Outcome& o, SettingsFixture&) {
         EXPECT_TRUE(o.Has("flash\tRest now\tRest now"));
         // Every flash shows the user's phrase and no other.
         EXPECT_EQ(o.Count("flash\t"), o.Count("flash\tRest now"));
       }},
      {"slower phrases",
       [](SettingsFixture& f) {
         f.EdgePhrasesOn();
         f.SetNumber("sliderMessageSpeed", 3000);
       },
       [&](const Outcome& o, SettingsFixture&) {
         EXPECT_TRUE(o.Has("flash\t"));
         // Fewer than a fifth of the flashes in the edges baseline.
         EXPECT_LT(o.Count("flash\t") * 5, edges.Count("flash\t"));
       }},
      {"reduce flashing",
       [](SettingsFixture& f) {
         f.EdgePhrasesOn();
         f.Click("reduceflashing");
       },
       [&](const Outcome& o, SettingsFixture&) {
         // Reduced flashing removes flashes entirely, even with edge phrases on, and cuts popups
         // to under a fifth of the baseline's.
         EXPECT_FALSE(o.Has("flash\t"));
         EXPECT_LT(o.Count("popup\t") * 5, before.Count("popup\t"));
       }},
  };
  for (const Case& c : cases) {
    SettingsFixture f;
    c.drive(f);
    const Outcome after = f.NextSession();
    // SCOPED_TRACE puts the case's name on every failure its check reports.
    SCOPED_TRACE(c.what);
    c.check(after, f);
  }
}

TEST(SettingsWindow, ChangesGoThroughTheRulesAndShowWhatHolds) {
  SettingsFixture f;
  Configuration& config = f.program.config;
  // The scroll effect is turned on so the windowed rule has something to undo, and Refresh shows
  // it in the window.
  config.SetValue(Setting::chkScroll, 1);
  f.window.Refresh();
  f.Click("optWindowed");  // its rule unchecks the scroll effect
  EXPECT_EQ(config.Value(Setting::chkScroll), 0);
  // Text-only cannot be switched off once it is on: the box shows it on again.
  f.Click("chkTextOnly");
  EXPECT_EQ(config.Value(Setting::chkTextOnly), 1);
  f.Click("chkTextOnly");
  EXPECT_EQ(config.Value(Setting::chkTextOnly), 1);
  EXPECT_TRUE(f.Control<QCheckBox>("chkTextOnly")->isChecked());
  // Out of range is refused by the configuration, never stored.
  f.Control<QDoubleSpinBox>("sliderTextSpeed")->setRange(0, 100000);
  f.SetNumber("sliderTextSpeed", 50000);
  EXPECT_EQ(config.Value(Setting::sliderTextSpeed), 5000);
  EXPECT_FALSE(f.program.preferences.Value("sliderTextSpeed"));
  EXPECT_EQ(f.Control<QDoubleSpinBox>("sliderTextSpeed")->value(), 5000);
}

TEST(SettingsWindow, ColoursAreChosenInTheColourDialog) {
  SettingsFixture f;
  // Posted before the click for the same modal reason as in the font and colour case above.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<QColorDialog*>(w); dialog && dialog->isVisible()) {
        dialog->setCurrentColor(QColor(200, 100, 50));
        dialog->accept();
      }
    }
  });
  f.Click("lblPopupSample.ForeColor");
  // 200 + 256 * 100 + 65536 * 50 = 200 + 25600 + 3276800 = 3302600, and the preference stores that
  // number as decimal text.
  EXPECT_EQ(f.program.config.Style(SampleLabel::lblPopupSample).foreColor,
            200 + 256 * 100 + 65536 * 50);
  EXPECT_EQ(f.program.preferences.Value("lblPopupSample.ForeColor"), "3302600");
}

TEST(SettingsWindow, ASessionFileKeepsItsOwnValuesButNotItsFlashing) {
  SettingsFixture f;
  // The preferred 12000 and reduced flashing are saved, then read by a second Program as at a new
  // start.
  f.SetNumber("sliderTextSpeed", 12000);
  f.Click("reduceflashing");
  f.window.SavePreferences();
  // As a start with "/load=": the file's values, and only what every session takes.
  VirtualPlatform platform;
  Program next(ProgramFolder(f.folder.Path()), platform.loop, platform.dialogs);
  next.ReadPreferences(false);
  SettingsWindow window({next.folder, next.config, next.preferences, next.store, next.reporter,
                         platform.dialogs, next.screen});
  window.OpenSessionFrom(QString::fromStdString(
      f.folder.Write("mine.syl", test::SessionFileWriter::Typical("5.7").Bytes(412)).string()));
  // The session file's speed replaces the preferred 12000 with 7000, while ReduceFlashing from the
  // preferences stays on.
  EXPECT_EQ(next.config.Value(Setting::sliderTextSpeed), 7000);
  EXPECT_TRUE(next.config.ReduceFlashing);
  EXPECT_EQ(window.findChild<QDoubleSpinBox*>("sliderTextSpeed")->value(), 7000);
}

TEST(SettingsWindow, SaveSessionWritesAFileThatOpenSessionLoadsBack) {
  SettingsFixture f;
  f.SetNumber("sliderTextSpeed", 9000);
  f.Type("txtFlash2", "Quiet mind");
  const QString file = QString::fromStdString((f.folder.Path() / "evening").string());
  // The name is given without an extension, and the file written is "evening.syl".
  f.window.SaveSessionTo(file);
  ASSERT_TRUE(std::filesystem::exists(f.folder.Path() / "evening.syl"));
  // The speed is changed after saving, so loading back has to restore the 9000.
  f.SetNumber("sliderTextSpeed", 100);
  f.window.OpenSessionFrom(file + ".syl");
  EXPECT_EQ(f.program.config.Value(Setting::sliderTextSpeed), 9000);
  EXPECT_EQ(f.Control<QLineEdit>("txtFlash2")->text(), "Quiet mind");
}

TEST(SettingsWindow, UseDefaultsForgetsThePreferences) {
  SettingsFixture f;
  f.SetNumber("sliderTextSpeed", 12000);
  f.Click("chkEnableVideo");
  f.Click("reduceflashing");
  // Every stored preference is forgotten and the configuration returns to its defaults: speed
  // 5000, video on and no reduced flashing.
  f.Click("useDefaults");
  EXPECT_TRUE(f.program.preferences.Values().empty());
  EXPECT_EQ(f.program.config.Value(Setting::sliderTextSpeed), 5000);
  EXPECT_EQ(f.program.config.Value(Setting::chkEnableVideo), 1);
  EXPECT_FALSE(f.program.config.ReduceFlashing);
  const Outcome o = f.NextSession();
  EXPECT_TRUE(o.Has("media\tvideo\tfile"));
  EXPECT_TRUE(o.Has("popup\t"));
  EXPECT_FALSE(o.Has("flash\t"));
}

// The voices a test's speech library offers, and what "Try" made of them: the library's
// functions reach the one that lives now.
struct TriedVoices;
// Set by the constructor and cleared by the destructor, so only one TriedVoices may be alive at a
// time.
TriedVoices* tried = nullptr;
struct TriedVoices {
  TriedVoices() { tried = this; }
  ~TriedVoices() { tried = nullptr; }
  VirtualPlatform platform;
  std::vector<VoiceChoice> made;
  bool working = true;
};

// Its functions capture nothing and reach the test's state only through tried, so a TriedVoices
// must exist whenever they run.
const SpeechLibrary kTestSpeech{
    [] {
      return std::vector<VoiceInfo>{{"built-in", "kal", "en"}, {"speechd", "Alice", "en"}};
    },
    [](const VoiceChoice& choice, const NarratorNotices& notices) -> std::unique_ptr<Narrator> {
      tried->made.push_back(choice);
      // The choice is recorded even when making fails. In that case the failure goes through
      // notices.voiceFailed and no narrator is made.
      if (!tried->working) {
        notices.voiceFailed("the speech service does not answer");
        return nullptr;
      }
      // Speech goes to the TriedVoices platform's recorder, not the window's, so what was said and
      // what was reported are counted apart.
      return std::make_unique<VirtualNarrator>(tried->platform.recorder, tried->platform.loop,
                                               [](const Utterance&) { return 2000; });
    }};

TEST(SettingsWindow, TheVoiceTabIsSavedAndTriesTheVoiceAsItIsSet) {
  TriedVoices voices;
  test::TempFolder folder;
  folder.Write("spells/evening.txt", "<chant> Good evening\r\n<pause> 3000\r\n");
  VirtualPlatform platform;
  Program program{test::MakeProgramFolder(folder), platform.loop, platform.dialogs};
  SettingsWindow window{{program.folder, program.config, program.preferences, program.store,
                         program.reporter, platform.dialogs, program.screen,
                         [] { return &kTestSpeech; }}};
  window.Refresh();
  auto* voice = window.findChild<QComboBox*>("voice");
  ASSERT_NE(voice, nullptr);
  // The library's voices join the list when it has listed them, away from this thread.
  EXPECT_TRUE(QTest::qWaitFor([voice] { return voice->count() == 3; }, 5000));
  QStringList listed;
  for (int i = 0; i < voice->count(); ++i) listed << voice->itemText(i);
  // The built-in entry comes first, then one entry for each listed voice, written as "name
  // (engine, language)".
  EXPECT_EQ(listed,
            (QStringList{"The built-in voice", "kal (built-in, en)", "Alice (speechd, en)"}));

  window.findChild<QCheckBox*>("readaloud")->click();
  voice->setCurrentIndex(voice->findText("Alice (speechd, en)"));
  // Emitted by hand as a user's choice, as Choose does.
  emit voice->activated(voice->currentIndex());
  window.findChild<QDoubleSpinBox*>("voicerate")->setValue(150);
  auto* pace = window.findChild<QComboBox*>("voicepace");
  pace->setCurrentIndex(pace->findText("by the voice"));
  emit pace->activated(pace->currentIndex());
  window.findChild<QPushButton*>("tryVoice")->click();

  // "Try" says its sentence in the voice as it is set now.
  ASSERT_EQ(voices.made.size(), 1u);
  // Try used the voice as set just before it: the engine, the name and the rate.
  EXPECT_EQ(voices.made[0].engine, "speechd");
  EXPECT_EQ(voices.made[0].name, "Alice");
  EXPECT_EQ(voices.made[0].settings.rate, 150);
  const std::vector<std::string> said = voices.platform.recorder.Lines();
  // Only one line: the Try sentence.
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find("speak\tBlessed be. This is the voice that reads your rituals to you."),
            std::string::npos);

  // Saved as the preferences, which the program reads at its next start.
  window.SavePreferences();
  ErrorReporter reporter(platform.dialogs);
  // Read back through a fresh store from the folder, as the next start would.
  const Preferences saved = ReadPreferences(SettingsStore(program.folder, reporter));
  EXPECT_TRUE(saved.ReadAloud());
  EXPECT_TRUE(saved.PaceByVoice());
  EXPECT_EQ(saved.Voice().engine, "speechd");
  EXPECT_EQ(saved.Voice().name, "Alice");
  EXPECT_EQ(saved.Voice().settings.rate, 150);

  // Off again: saved too, and the box shows it.
  window.findChild<QCheckBox*>("readaloud")->click();
  window.SavePreferences();
  EXPECT_FALSE(ReadPreferences(SettingsStore(program.folder, reporter)).ReadAloud());
  EXPECT_FALSE(window.findChild<QCheckBox*>("readaloud")->isChecked());

  // A voice that does not work says so, and nothing is said.
  voices.working = false;
  window.findChild<QPushButton*>("tryVoice")->click();
  QTest::qWait(20);  // the notice is posted
  // The count is still the one earlier Try sentence, so the failed voice said nothing.
  EXPECT_EQ(voices.platform.recorder.Lines().size(), 1u);
  std::vector<std::string> messages;
  // The failure reaches the window's own platform as a message box.
  for (const std::string& line : platform.recorder.Lines()) {
    if (line.find("\tmessage\t") != std::string::npos) messages.push_back(line);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("This voice does not work on this computer: the speech service "
                             "does not answer."),
            std::string::npos);
}

TEST(SettingsWindow, ReadingAloudReachesTheNextRitualsSession) {
  SettingsFixture f;
  // Reading aloud is off by default.
  EXPECT_FALSE(f.NextSession().Has("speak\t"));
  f.Click("readaloud");
  const Outcome read = f.NextSession();
  EXPECT_TRUE(read.Has("speak\tGood evening\t1000"));
  // By the voice, the piece stays for the voice's second instead of the reading time's five.
  f.Choose("voicepace", "by the voice");
  const Outcome paced = f.NextSession();
  EXPECT_TRUE(paced.Has("speak\tGood evening\t1000"));
  // Going from five seconds to one would save 4000, and more than 3000 is required.
  EXPECT_LT(paced.FirstPiece(), read.FirstPiece() - 3000);
}

TEST(SettingsWindow, EveryControlIsNamedTakesTheKeyboardAndEscapeCloses) {
  SettingsFixture f;
  f.window.show();
  // Every preference row must have a control with the same object name, an accessible name and Tab
  // focus.
  for (const PreferenceRow& row : PreferenceRows()) {
    QWidget* control =
        f.window.findChild<QWidget*>(QString::fromUtf8(row.name.data(), row.name.size()));
    ASSERT_NE(control, nullptr) << row.name;
    EXPECT_FALSE(control->accessibleName().isEmpty()) << row.name;
    // A set TabFocus bit means the control is reached with the Tab key.
    EXPECT_NE(control->focusPolicy() & Qt::TabFocus, 0) << row.name;
  }
  // Escape closes the window, as a dialog's.
  QTest::keyClick(&f.window, Qt::Key_Escape);
  EXPECT_FALSE(f.window.isVisible());
}

}  // namespace
}  // namespace sylvor
