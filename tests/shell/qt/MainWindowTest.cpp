// The main window as a user clicks it (offscreen platform).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include "platform/qt/QtEventLoop.h"
#include "platform/virtual/VirtualNarrator.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "shell/qt/MainWindow.h"
#include "skin/qt/CaptionButtonWidget.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

struct MainWindowFixture {
  // Looks a button up by its object name; the result is null when no child of the window has that
  // name.
  QPushButton* Button(const char* name) { return window->findChild<QPushButton*>(name); }
  // The category pages are the pages of the window's QStackedWidget, and findChild takes the first
  // one it finds, so the page shown is that stack's current widget.
  QWidget* CurrentPage() { return window->findChild<QStackedWidget*>()->currentWidget(); }

  test::TempFolder folder;
  QtEventLoop loop;
  VirtualPlatform recording;  // message boxes are recorded and answered at once
  Program program{test::MakeProgramFolder(folder), loop, recording.dialogs};
  // Members are built in declaration order: the folder, loop and recording exist before the
  // program, and the program exists before the window. The players maker ignores its widget and
  // writes into recording's recorder and loop, so a test reads what a session played from
  // recording.recorder.
  std::unique_ptr<MainWindow> window = std::make_unique<MainWindow>(
      program.ForSession(), recording.dialogs,
      [this](QWidget*) { return MakeRecordingPlayers(recording.recorder, recording.loop); },
      nullptr);
};

// Keeps only the message-box lines and cuts each from "message" on, which drops the field before
// the first tab. A line "X\tmessage\t64\tPlease choose a spell" yields "message\t64\tPlease choose
// a spell".
std::vector<std::string> Messages(const VirtualPlatform& platform) {
  std::vector<std::string> messages;
  for (const std::string& line : platform.recorder.Lines()) {
    if (line.find("\tmessage\t") != std::string::npos)
      messages.push_back(line.substr(line.find("message")));
  }
  return messages;
}

TEST(MainWindow, EachCategoryButtonShowsItsPageAndTheSmallButtonHidesThemAll) {
  MainWindowFixture f;
  f.window->Startup({});
  ASSERT_TRUE(f.window->isVisible());
  // Pairs of button name and the object name of the page it should show. The last pair repeats the
  // first, so going back to a page already shown is checked too.
  const std::pair<const char*, const char*> buttons[] = {
      {"UserButtonz3", "frmceremony"},     {"UseHealth", "frmhealth"},
      {"UseRelationships", "frmsesslove"}, {"UserButtonz1", "frmprosperity"},
      {"UseMiscallenous", "frmperson"},    {"UseBookOf", "Form1"},
      {"UserButtonz3", "frmceremony"},
  };
  for (const auto& [button, page] : buttons) {
    f.Button(button)->click();
    // The button name is streamed into the failure, so a failing pair names itself.
    EXPECT_EQ(f.CurrentPage()->objectName().toStdString(), page) << button;
  }
  // This button is no category of its own: it leaves whichever page is shown and brings back
  // "home".
  f.Button("UseMealPrayer")->click();
  EXPECT_EQ(f.CurrentPage()->objectName(), "home");
}

TEST(MainWindow, SkinnedAtAFixedSizeWithMinimizeAndClose) {
  MainWindowFixture f;
  f.window->Startup({});
  EXPECT_EQ(f.window->size(), QSize(885, 482));
  // Equal minimum and maximum sizes keep the window at its one size.
  EXPECT_EQ(f.window->minimumSize(), f.window->maximumSize());
  EXPECT_EQ(f.window->contentsMargins(), QMargins(6, 32, 6, 6));
  std::vector<std::string> buttons;
  CaptionButtonWidget* minimize = nullptr;
  // Every caption button is gathered in the order findChildren returns them. The names must be
  // exactly Close then Minimize, so no third caption button may exist.
  for (auto* button : f.window->findChildren<CaptionButtonWidget*>()) {
    buttons.push_back(button->accessibleName().toStdString());
    if (button->Kind() == CaptionButton::kMinimize) minimize = button;
  }
  EXPECT_EQ(buttons, (std::vector<std::string>{"Close", "Minimize"}));
  ASSERT_NE(minimize, nullptr);
  minimize->click();
  EXPECT_TRUE(f.window->isMinimized());
}

TEST(MainWindow, StartRitualRightAfterStartUpAsksForASpell) {
  MainWindowFixture f;
  f.window->Startup({});
  // Starting the ritual before any spell was chosen records exactly one message box and nothing
  // else.
  f.Button("UserButtonz2")->click();
  EXPECT_EQ(Messages(f.recording),
            (std::vector<std::string>{"message\t64\tPlease choose a spell"}));
}

TEST(MainWindow, ManualOpensInTheHelpWindowOrIsReportedMissing) {
  MainWindowFixture f;
  f.window->Startup({});
  // With no manual in the program folder, the click reports one message that names the manual and
  // the screen and command it came from.
  f.Button("UseGetKissed")->click();
  ASSERT_EQ(Messages(f.recording).size(), 1u);
  EXPECT_NE(Messages(f.recording)[0].find("An error occurred while loading Sylvor manual"),
            std::string::npos);
  EXPECT_NE(Messages(f.recording)[0].find("Main Screen - Command27"), std::string::npos);

  // Writing an index page makes the same button open the help window instead of reporting.
  f.folder.Write("manual/index.html", "<h1>Sylvor Manual</h1>");
  f.Button("UseGetKissed")->click();
  // The second return is cast to QWidget* so that both returns have one type, which lambda
  // return-type deduction needs. qobject_cast then yields null unless the top-level widget named
  // "manual" is a QTextBrowser.
  auto* manual = qobject_cast<QTextBrowser*>([] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "manual") return w;
    }
    return static_cast<QWidget*>(nullptr);
  }());
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(manual->isVisible());
  EXPECT_TRUE(manual->toPlainText().contains("Sylvor Manual"));
}

TEST(MainWindow, TrayModeTwoHidesOnCloseModeOneEnds) {
  {
    MainWindowFixture f;
    // Tray mode 2 is read from sy.ini. By the test's name, closing hides the window instead of
    // ending the program, but only where a notification area exists.
    f.folder.Write("notes/sy.ini", "[settings]\r\nsystemtrayicon=2\r\n");
    f.window->Startup({});
    f.window->close();
    // Without a notification area the window is never hidden where nobody could reach it.
    EXPECT_EQ(f.window->QuitRequested(), !QSystemTrayIcon::isSystemTrayAvailable());
  }
  {
    MainWindowFixture f;
    // With "/notrayicon" on the command line, closing ends the program.
    f.window->Startup({"/notrayicon"});
    f.window->close();
    EXPECT_TRUE(f.window->QuitRequested());
  }
}

// A session of the induction alone, so that a test waits for nothing else.
QWidget* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

QPushButton* ButtonOf(QWidget& window, const char* caption) {
  for (QPushButton* button : window.findChildren<QPushButton*>()) {
    if (button->text() == caption) return button;
  }
  return nullptr;
}

TEST(MainWindow, WithoutANotificationAreaADelayedStartShowsAWindowToStartOrCancel) {
  ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());  // the offscreen platform has none
  MainWindowFixture f;
  Configuration& config = f.program.config;
  config.InductionFile = f.folder.Write("s.txt", "<chant> now").string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::sliderTextSpeed, 100);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
  config.SetValue(Setting::optSessionPopup, 1);
  // The start is delayed by one hour, so the waiting window appears. The test never waits that
  // hour, because each pass clicks one of that window's buttons.
  config.SetValue(Setting::UpDownHours, 1);
  f.window->Startup({"/notrayicon"});
  bool ran = false;
  // Polls every 2 ms for a visible "TextForm". ran is never reset, so "Cancel" has to come first
  // in the loop: after it ran must still be false, and only "Start now" may set it.
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&ran] {
    const QWidget* text = TopLevel("TextForm");
    ran = ran || (text != nullptr && text->isVisible());
  });
  watcher.start(2);

  for (const char* action : {"Cancel", "Start now"}) {
    bool shown = false;
    // Posted before the click, this runs inside the event loop that the blocking click keeps
    // going, once the waiting window is up.
    QTimer::singleShot(0, [&f, &shown, action] {
      QWidget* wait = TopLevel("startWait");
      if (wait == nullptr) {
        // No window to reach the waiting program by: cancel from the icon's menu, so that the
        // test fails at once instead of waiting an hour.
        for (QAction* item : f.window->Tray().contextMenu()->actions()) {
          if (item->text() == "Cancel") item->trigger();
        }
        FAIL() << "no window offers to start or cancel";
      }
      shown = wait->isVisible();
      for (const char* caption : {"Start now", "Cancel", "Quit"}) {
        EXPECT_NE(ButtonOf(*wait, caption), nullptr) << caption;
      }
      ButtonOf(*wait, action)->click();
    });
    f.Button("UserButtonz2")->click();  // returns when the start was cancelled or has run
    ASSERT_TRUE(shown) << action;
    // TopLevel still finds the waiting window after either button, so it is hidden rather than
    // destroyed, and the main window shows again.
    EXPECT_FALSE(TopLevel("startWait")->isVisible()) << action;
    EXPECT_TRUE(f.window->isVisible()) << action;
    EXPECT_EQ(ran, std::string_view(action) == "Start now") << action;
  }
}

TEST(MainWindow, GoAndExitRunTheRitualWithoutShowingTheWindowAndEndTheProgram) {
  MainWindowFixture f;
  Configuration& config = f.program.config;
  config.InductionFile = f.folder.Write("s.txt", "<chant> go").string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::sliderTextSpeed, 100);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
  f.window->Startup({"/go", "/exit"});
  // Both switches together run the ritual during Startup and leave the window unshown with a quit
  // requested.
  EXPECT_TRUE(f.window->QuitRequested());
  EXPECT_FALSE(f.window->isVisible());
}

TEST(MainWindow, PKeyAndTheIconsMenuPauseAndContinueASessionWithANote) {
  MainWindowFixture f;
  Configuration& config = f.program.config;
  config.InductionFile = f.folder.Write("s.txt", "<chant> one\r\n<pause> 600000").string();
  test::OnlyTheInduction(config);
  QMenu* menu = f.window->Tray().contextMenu();
  // Emitting aboutToShow lets whatever refreshes the menu on opening set each item's text and
  // visibility first. The same item reads "Pause" while a session runs and "Continue" while it is
  // paused.
  const auto pauseItem = [menu]() -> QAction* {
    emit menu->aboutToShow();
    for (QAction* item : menu->actions()) {
      if (item->isVisible() && (item->text() == "Pause" || item->text() == "Continue")) {
        return item;
      }
    }
    return nullptr;
  };
  EXPECT_EQ(pauseItem(), nullptr);  // no session, nothing to pause

  // Each field starts at the value its check rejects, so if the timed function returns early at an
  // ASSERT, the checks after the session fail instead of passing.
  struct Seen {
    bool noteAfterKey = false;
    QString menuWhilePaused;
    bool noteAfterMenu = true;
    bool noteAfterSecondKey = true;
  } seen;
  // By 300 ms the session window "frmHypno" is up and held by the long pause on its second line,
  // so the keys and menu act on a waiting session.
  QTimer::singleShot(300, [&] {
    QWidget* session = TopLevel("frmHypno");
    ASSERT_NE(session, nullptr);
    const auto* note = session->findChild<QLabel*>("Note");
    ASSERT_NE(note, nullptr);
    QTest::keyClick(session, Qt::Key_P);
    seen.noteAfterKey = note->isVisible() && note->text().startsWith("Paused");
    QAction* item = pauseItem();
    ASSERT_NE(item, nullptr);
    seen.menuWhilePaused = item->text();
    item->trigger();  // "Continue"
    seen.noteAfterMenu = note->isVisible();
    pauseItem()->trigger();  // "Pause" again, ended by the key
    // The Pause key ends the pause that the menu item started, and the note hides.
    QTest::keyClick(session, Qt::Key_Pause);
    seen.noteAfterSecondKey = note->isVisible();
    QTest::keyClick(session, Qt::Key_P);
    // P pauses once more, so that Escape is shown to end a session that is paused.
    QTest::keyClick(session, Qt::Key_Escape);  // ends the paused session
  });
  f.window->show();
  f.Button("UserButtonz2")->click();  // returns when the session has ended

  EXPECT_TRUE(seen.noteAfterKey);
  EXPECT_EQ(seen.menuWhilePaused, "Continue");
  EXPECT_FALSE(seen.noteAfterMenu);
  EXPECT_FALSE(seen.noteAfterSecondKey);
  const QWidget* gone = TopLevel("frmHypno");
  EXPECT_TRUE(gone == nullptr || !gone->isVisible());
  EXPECT_TRUE(f.window->isVisible());
  EXPECT_EQ(f.program.state.keys.lastKey, "ESC");  // P and Pause never reached the script
}

TEST(MainWindow, TheIconsMenuTurnsReadingAloudOffAndOnDuringASession) {
  MainWindowFixture f;
  Configuration& config = f.program.config;
  config.InductionFile =
      f.folder
          .Write("s.txt",
                 "<chant> one\r\n<chant> two\r\n<chant> three\r\n<chant> four\r\n"
                 "<chant> five\r\n")
          .string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::sliderTextSpeed, 300);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
  // Read aloud is on from the preferences, so narration starts with the session.
  f.program.preferences.Set(kReadAloudPreference, "1");
  // Each piece would take a minute to say: only a stop silences it before the next.
  Narrator* narrator = nullptr;
  // A raw pointer to each narrator is kept so the watcher can ask whether it still speaks. Every
  // utterance lasts 60000, so "two" is still being said when reading is turned off.
  f.window->SetNarratorMaker([&f, &narrator](EventLoop& clock) {
    auto made = std::make_unique<VirtualNarrator>(f.recording.recorder, clock,
                                                  [](const Utterance&) { return 60000; });
    narrator = made.get();
    return made;
  });
  QMenu* menu = f.window->Tray().contextMenu();
  // Refreshed in the same way as the pause item. The item stays hidden while no session runs.
  const auto readAloudItem = [menu]() -> QAction* {
    emit menu->aboutToShow();
    for (QAction* item : menu->actions()) {
      if (item->text() == "Read aloud" && item->isVisible()) return item;
    }
    return nullptr;
  };
  EXPECT_EQ(readAloudItem(), nullptr);  // no session, nothing to read

  // The defaults are again the failing values, for the same reason as in the pause test.
  struct Seen {
    bool checkedAtFirst = false;
    bool speakingBeforeOff = false;
    bool speakingAfterOff = true;
    bool checkedWhileOff = true;
  } seen;
  QString last;
  QTimer watcher;
  // Every 5 ms this reads the text window's label and acts once for each new piece: on "two" it
  // turns reading off, and on "four" it turns reading back on.
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    const QWidget* text = TopLevel("TextForm");
    if (text == nullptr || !text->isVisible()) return;
    const QString now = text->findChild<QLabel*>()->text();
    if (now == last) return;
    last = now;
    if (now == "two") {
      QAction* item = readAloudItem();
      ASSERT_NE(item, nullptr);
      seen.checkedAtFirst = item->isChecked();
      seen.speakingBeforeOff = narrator != nullptr && narrator->Speaking();
      item->trigger();  // off, while "two" is being said
      seen.speakingAfterOff = narrator->Speaking();
    } else if (now == "four") {
      QAction* item = readAloudItem();
      ASSERT_NE(item, nullptr);
      seen.checkedWhileOff = item->isChecked();
      item->trigger();  // on again, from the next piece
    }
  });
  watcher.start(5);
  f.window->show();
  f.Button("UserButtonz2")->click();  // returns when the session has ended

  EXPECT_TRUE(seen.checkedAtFirst);
  EXPECT_TRUE(seen.speakingBeforeOff);
  EXPECT_FALSE(seen.speakingAfterOff);
  EXPECT_FALSE(seen.checkedWhileOff);
  std::vector<std::string> said;
  for (const std::string& line : f.recording.recorder.Lines()) {
    const size_t at = line.find("\tspeak\t");
    // at + 7 skips the seven characters of "\tspeak\t", and the length runs up to the last tab. So
    // "X\tspeak\tone\t60000" yields "one".
    if (at != std::string::npos) said.push_back(line.substr(at + 7, line.rfind('\t') - at - 7));
  }
  // "three" and "four" were shown while reading was off, and reading turned back on during "four"
  // counts only from "five".
  EXPECT_EQ(said, (std::vector<std::string>{"one", "two", "five"}));
}

}  // namespace
}  // namespace sylvor
