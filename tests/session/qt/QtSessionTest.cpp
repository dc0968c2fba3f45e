// A whole session in real Qt windows (offscreen): the pieces appear in the text window, then the
// main window comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <string>
#include <vector>

#include "app/Program.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtEventLoop.h"
#include "platform/qt/QtSessionViewFactory.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "session/SessionWindow.h"
#include "support/TempFolder.h"

namespace sylvor {
namespace {

class TestMainWindow : public MainWindowControl {
 public:
  explicit TestMainWindow(QWidget& window) : window_(window) {}
  void RequestClose() override {}
  void Restore() override { window_.show(); }
  void ExitProgram() override {}

 private:
  QWidget& window_;
};

QWidget* TopLevel(const char* name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name) return widget;
  }
  return nullptr;
}

TEST(QtSession, ShowsThePiecesInTheTextWindowThenBringsTheMainWindowBack) {
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
  Configuration& config = program.config;
  config.InductionFile =
      folder.Write("script.txt", "<chant> Hail, guardians\r\n<chant> Blessed be").string();
  for (Setting off :
       {Setting::chkEnableChar, Setting::chkEnableDeepener, Setting::chkEnableSuggestions,
        Setting::chkEnableWakener, Setting::chkEnableVideo, Setting::chkEnableAudio,
        Setting::chkEnableSubliminals}) {
    config.SetValue(off, 0);
  }
  config.SetValue(Setting::chkTextOnly, 1);
  config.SetValue(Setting::sliderTextSpeed, 100);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);

  QWidget mainWindow;
  TestMainWindow mainControl(mainWindow);
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });

  std::vector<std::string> seen;
  QTimer watcher;
  QObject::connect(&watcher, &QTimer::timeout, [&seen] {
    QWidget* textForm = TopLevel("TextForm");
    if (textForm == nullptr || !textForm->isVisible()) return;
    const std::string text = textForm->findChild<QLabel*>()->text().toStdString();
    if (seen.empty() || seen.back() != text) seen.push_back(text);
  });
  watcher.start(5);

  SessionWindow session(program.ForSession(), SessionLaunch{}, factory);
  session.Run();

  EXPECT_EQ(seen, (std::vector<std::string>{"Hail,", "guardians", "Blessed be"}));
  EXPECT_TRUE(mainWindow.isVisible());
  EXPECT_FALSE(TopLevel("frmHypno")->isVisible());
  EXPECT_FALSE(TopLevel("TextForm")->isVisible());
}

}  // namespace
}  // namespace sylvor
