// A whole session in real Qt windows (offscreen): the pieces appear in the text window, then the
// main window comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTcpServer>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/Program.h"
#include "session/SessionWindow.h"
#include "support/SessionFixtures.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

// A main window control for the session: only Restore does anything, showing the given widget, so
// a test can tell from that widget's visibility that the session has handed the main window back.
class TestMainWindow : public MainWindowControl {
 public:
  explicit TestMainWindow(QWidget& window) : window_(window) {}
  void RequestClose() override {}
  void Restore() override { window_.show(); }
  void ExitProgram() override {}

 private:
  // Held by reference, so the widget must outlive this control; each test declares it first.
  QWidget& window_;
};

// Returns the top-level widget with this object name, or null when there is none; callers that
// dereference the result depend on the session having created that window.
QWidget* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

// A session of text only, with `script` as its induction.
void PrepareTextSession(Program& program, const test::TempFolder& folder, std::string_view script) {
  // Gives the session a fixed 1024 by 768 screen instead of the machine's.
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
  Configuration& config = program.config;
  config.InductionFile = folder.Write("script.txt", script).string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::chkTextOnly, 1);
  config.SetValue(Setting::sliderTextSpeed, 100);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
}

TEST(QtSession, ShowsThePiecesInTheTextWindowThenBringsTheMainWindowBack) {
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  PrepareTextSession(program, folder, "<chant> Hail, guardians\r\n<chant> Blessed be");

  QWidget mainWindow;
  TestMainWindow mainControl(mainWindow);
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });

  std::vector<std::string> seen;
  QTimer watcher;
  // Polls every 5 ms and records each text the label shows, skipping a repeat of the last one, so
  // a piece that stays on screen across many polls is recorded once.
  QObject::connect(&watcher, &QTimer::timeout, [&seen] {
    QWidget* textForm = TopLevel("TextForm");
    if (textForm == nullptr || !textForm->isVisible()) return;
    const std::string text = textForm->findChild<QLabel*>()->text().toStdString();
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  });
  watcher.start(5);

  // Run returns only when the session has ended, so the checks after it see the final state.
  SessionWindow session(program.ForSession(), SessionLaunch{}, factory);
  session.Run();

  // The first line is expected to appear as two pieces and the second as one.
  EXPECT_EQ(seen, (std::vector<std::string>{"Hail,", "guardians", "Blessed be"}));
  EXPECT_TRUE(mainWindow.isVisible());
  // Both session windows must still exist after the end, hidden, since TopLevel's result is
  // dereferenced here.
  EXPECT_FALSE(TopLevel("frmHypno")->isVisible());
  EXPECT_FALSE(TopLevel("TextForm")->isVisible());
}

// Escape while <showimage> fetches its picture from a server that never answers: the session
// ends then, long before the fetch's 10 s limit, and the script goes no further.
TEST(QtSession, EscapeEndsAPictureDownloadAtOnce) {
  // The server accepts the picture fetch's connection but never replies, so only the Escape can
  // end the wait.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  PrepareTextSession(program, folder,
                     "<showimage> http://127.0.0.1:" + std::to_string(silent.serverPort()) +
                         "/p.png,1000,50,50\r\n<set 1> reached\r\n");
  QWidget mainWindow;
  TestMainWindow mainControl(mainWindow);
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });
  bool connected = false;
  // The Escape goes to the frmHypno window 100 ms after the fetch connects, so it arrives while
  // the download is still pending.
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    connected = true;
    QTimer::singleShot(100, [] {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(TopLevel("frmHypno"), &escape);
    });
  });

  SessionWindow session(program.ForSession(), SessionLaunch{}, factory);
  QElapsedTimer clock;
  clock.start();
  session.Run();
  EXPECT_TRUE(connected);
  // Five seconds is well inside the fetch's 10 s limit, so finishing sooner shows it was the
  // Escape that ended the session.
  EXPECT_LT(clock.elapsed(), 5000);
  // Variable 1 stays empty because the script line after <showimage> never ran.
  EXPECT_EQ(program.state.variables[1], "");
  EXPECT_TRUE(mainWindow.isVisible());
}

}  // namespace
}  // namespace sylvor
