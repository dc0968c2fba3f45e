// The session's text in the size and colours the user chose: a piece fades from black up to the
// text colour over its background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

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

// What the watcher saw of the text window; brightest keeps the colour with the highest HSV value
// across all polls, so it holds the peak of the fade.
struct Seen {
  qreal pointSize = 0;
  QColor brightest;
  QColor background;
};

// Runs a session with a one-line script, using the given text size, text colour and background
// colour, and returns what its text window showed.
Seen RunWithLook(float size, int32_t color, int32_t back) {
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
  Configuration& config = program.config;
  config.InductionFile = folder.Write("script.txt", "<chant> Blessed be\r\n").string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::chkTextOnly, 1);
  config.SetValue(Setting::sliderTextSpeed, 200);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
  config.SessionTextSize = size;
  config.SessionTextColor = color;
  config.SessionTextBackColor = back;

  QWidget mainWindow;
  test::NoMainWindow mainControl;
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });
  Seen seen;
  QTimer watcher;
  // Polls every 2 ms; point size and background keep only the last sample, while the text colour
  // keeps its brightest.
  QObject::connect(&watcher, &QTimer::timeout, [&seen] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() != "TextForm" || !w->isVisible()) continue;
      const QLabel* label = w->findChild<QLabel*>();
      seen.pointSize = label->font().pointSizeF();
      const QColor text = label->palette().color(QPalette::WindowText);
      // Comparing by HSV value: a fading piece is brightest at its full colour.
      if (text.value() > seen.brightest.value()) seen.brightest = text;
      seen.background = w->palette().color(QPalette::Window);
    }
  });
  watcher.start(2);
  SessionWindow session(program.ForSession(), SessionLaunch{}, factory);
  session.Run();
  return seen;
}

// A piece fades out from level 255, the full colour.
TEST(SessionTextStyle, TheChosenSizeAndColoursOrTheUsualOnes) {
  // A background of 128 is shown as QColor(128, 0, 0), so the packed colour holds red in its
  // lowest byte.
  const Seen usual = RunWithLook(18, 0xFFFFFF, 128);
  EXPECT_EQ(usual.pointSize, 18);
  EXPECT_EQ(usual.brightest, QColor(255, 255, 255));
  EXPECT_EQ(usual.background, QColor(128, 0, 0));

  // 255 + 256 * 255 puts 255 in both the red byte and the green byte, with blue 0.
  const Seen chosen = RunWithLook(36, 255 + 256 * 255, 0);  // yellow on black
  EXPECT_EQ(chosen.pointSize, 36);
  EXPECT_EQ(chosen.brightest, QColor(255, 255, 0));
  EXPECT_EQ(chosen.background, QColor(0, 0, 0));
}

}  // namespace
}  // namespace sylvor
