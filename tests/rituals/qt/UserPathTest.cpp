// A user's path through the real main window: "Ceremonies", "Before sleep", its start button,
// then "Start Ritual" plays the prayer's script, video, audio and subliminals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "platform/qt/QtEventLoop.h"
#include "platform/virtual/VirtualPlatform.h"
#include "platform/virtual/VirtualSessionViews.h"
#include "rituals/qt/RitualPage.h"
#include "rituals/qt/RitualsPages.h"
#include "session/Program.h"
#include "shell/qt/MainWindow.h"
#include "support/TempFolder.h"
#include "support/qt/PdfPrinters.h"

namespace sylvor {
namespace {

TEST(UserPath, BeforeSleepFromTheCeremoniesPlaysItsRitual) {
  test::TempFolder folder;
  QtEventLoop loop;
  VirtualPlatform recording;  // message boxes and media are recorded
  // The program and the rituals context share the recording dialogs, so any message box from
  // either ends up among the recorder's lines.
  Program program(test::MakeProgramFolder(folder), loop, recording.dialogs);
  folder.Write("spells/evening.txt", "<chant> Goodnight, Lady Moon\r\n");
  folder.Write("videos/visualization.avi", "");
  folder.Write("audio/22.mp3", "");
  folder.Write("subliminals/defaultsub.txt", "Blessed be\r\n");
  test::PdfPrinters printers;
  // The manual opener reports that it started, and the about box does nothing.
  RitualsContext context{program.folder, recording.dialogs, program.reporter,
                         program.config, printers,          [] { return true; },
                         [] {}};
  // The main window builds its media players from the recording platform and its ritual pages from
  // the context, so the session plays nothing for real.
  MainWindow window(
      program.ForSession(), recording.dialogs,
      [&recording](QWidget*) { return MakeRecordingPlayers(recording.recorder, recording.loop); },
      [&context](const std::string& page, QWidget* parent) {
        return MakeRitualsPage(page, context, parent);
      });
  window.Startup({});

  // This button must bring the ceremony catalogue to the front of the stacked widget.
  window.findChild<QPushButton*>("UserButtonz3")->click();
  QWidget* catalogue = window.findChild<QStackedWidget*>()->currentWidget();
  ASSERT_EQ(catalogue->objectName(), "frmceremony");
  QPushButton* beforeSleep = nullptr;
  // The whole list is scanned; if two buttons carry the caption, the last one wins.
  for (QPushButton* button : catalogue->findChildren<QPushButton*>()) {
    if (button->text() == "Before sleep") beforeSleep = button;
  }
  ASSERT_NE(beforeSleep, nullptr);
  beforeSleep->click();
  auto* page = catalogue->findChild<RitualPage*>("cersleep");
  ASSERT_NE(page, nullptr);
  // Starting the ritual hides its page, as the next check expects.
  page->findChild<QPushButton*>("start")->click();
  EXPECT_FALSE(page->isVisible());

  // Watch what the session shows while it runs.
  bool prayerShown = false;
  // The timer can fire only while the session keeps turning the Qt event loop, because the click
  // below returns only after the whole session.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&prayerShown] {
    for (QWidget* widget : QApplication::allWidgets()) {
      const auto* label = qobject_cast<QLabel*>(widget);
      if (label && label->isVisible() && label->text().contains("Goodnight")) prayerShown = true;
    }
  });
  watch.start(20);
  window.findChild<QPushButton*>("UserButtonz2")->click();  // runs the whole session
  watch.stop();

  EXPECT_TRUE(prayerShown);
  std::vector<std::string> files;
  // Only lines that play a file are kept, cut from "media" on, so what comes before it on the line
  // is left out; video comes before background audio.
  for (const std::string& line : recording.recorder.Lines()) {
    if (line.find("\tfile\t") != std::string::npos)
      files.push_back(line.substr(line.find("media")));
  }
  const std::string home = folder.Path().string();
  EXPECT_EQ(files,
            (std::vector<std::string>{"media\tvideo\tfile\t" + home + "/videos/visualization.avi",
                                      "media\tbackground\tfile\t" + home + "/audio/22.mp3"}));
  // A line with a message field anywhere would mean that the session raised a message box.
  for (const std::string& line : recording.recorder.Lines()) {
    EXPECT_EQ(line.find("\tmessage\t"), std::string::npos) << line;
  }
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace sylvor
