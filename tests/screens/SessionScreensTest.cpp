// Every window of a session lands on the chosen screen: by default the one that holds the main
// window, here the right-hand one of two side by side.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <map>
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

// Gives nullptr when no screen carries the name, for example when the screen configuration was not
// loaded.
QScreen* ScreenNamed(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  return nullptr;
}

// Where each window of a session was seen while it was shown, in desktop pixels.
using Places = std::map<std::string, std::vector<QRect>>;

Places RunSession(QScreen* mainScreen, QScreen* chosen) {
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  // The session's screen is the chosen one if given, else the main window's; its size is recorded
  // as the display size, so with "Right" the session lays out for 1280 x 1024.
  QScreen* sessionScreen = chosen != nullptr ? chosen : mainScreen;
  RecordScreenSize(program.screen, FixedDisplay(sessionScreen->geometry().width(),
                                                sessionScreen->geometry().height()));
  Configuration& config = program.config;
  config.InductionFile =
      folder.Write("script.txt", "<chant> Hail, guardians\r\n<pause> 1500\r\n").string();
  folder.Write("subliminals/words.txt", "calm\r\npeace\r\n");
  config.SubliminalsFile = "words.txt";
  test::OnlyTheInduction(config, {Setting::chkEnableCustom, Setting::chkEnableSubliminals});
  config.SetValue(Setting::chkTextOnly, 1);
  config.SetValue(Setting::sliderTextSpeed, 300);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);
  config.SetValue(Setting::sliderCycleTime, 20);
  config.SetValue(Setting::sliderCyclesPerMessage, 1);
  config.SetValue(Setting::sliderDuration, 30);
  config.SetValue(Setting::chkScroll, 1);

  QWidget mainWindow;
  // The main window sits 100 pixels in from its screen's corner; on "Right" that is QRect(1124,
  // 100, 400, 300).
  mainWindow.setScreen(mainScreen);
  mainWindow.setGeometry(
      QRect(mainScreen->geometry().topLeft() + QPoint(100, 100), QSize(400, 300)));
  mainWindow.show();
  test::NoMainWindow mainControl;
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });
  // Without a chooser the factory places windows by its own default, which the first test expects
  // to be the main window's screen.
  if (chosen != nullptr) factory.SetScreenChooser([chosen] { return chosen; });

  Places places;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&places] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      const std::string name = widget->objectName().toStdString();
      // Hidden windows, the load dialog and windows without an object name are left out of the
      // record.
      if (!widget->isVisible() || name == "LoadDialog" || name.empty()) continue;
      places[name].push_back(widget->geometry());
      if (name != "frmHypno") continue;
      for (QLabel* label : widget->findChildren<QLabel*>()) {
        // The text and popup windows are the session window's children too, windows of their own.
        if (label->window() != widget) continue;
        if (label->isVisible() && !label->text().isEmpty()) {
          places["edge phrase"].push_back(QRect(label->mapToGlobal(QPoint(0, 0)), label->size()));
        }
      }
    }
  });
  watcher.start(3);
  // Run returns only when the session ends, while the watcher keeps sampling.
  SessionWindow session(program.ForSession(), SessionLaunch{2, false, false}, factory);
  session.Run();
  return places;
}

// Each of the five windows must have been seen, and every rectangle it had must lie inside the
// screen's geometry.
void ExpectOn(const Places& places, QScreen* screen) {
  const QRect area = screen->geometry();
  for (const char* name : {"frmHypno", "TextForm", "frmSub", "ScreenCap", "edge phrase"}) {
    ASSERT_TRUE(places.contains(name)) << name << " was never seen";
    for (const QRect& place : places.at(name)) {
      // A popup put out of sight between two flashes lies outside every screen.
      const bool outOfSight =
          name == std::string("frmSub") && !place.intersects(screen->virtualGeometry());
      EXPECT_TRUE(area.contains(place) || outOfSight)
          << name << " at " << place.x() << "," << place.y() << " " << place.width() << "x"
          << place.height();
    }
  }
  // The session window's last place must be exactly the whole screen.
  EXPECT_EQ(places.at("frmHypno").back(), area);
}

TEST(SessionScreens, EveryWindowOfASessionLandsOnTheMainWindowsScreen) {
  QScreen* right = ScreenNamed("Right");
  ASSERT_NE(right, nullptr);
  // The main window is on "Right" and no screen is chosen.
  ExpectOn(RunSession(right, nullptr), right);
}

TEST(SessionScreens, TheChosenScreenWinsOverTheMainWindows) {
  QScreen* left = ScreenNamed("Left");
  QScreen* right = ScreenNamed("Right");
  ASSERT_NE(left, nullptr);
  // The main window stays on "Right", but "Left" is chosen, so every window must land on "Left".
  ExpectOn(RunSession(right, left), left);
}

}  // namespace
}  // namespace sylvor
