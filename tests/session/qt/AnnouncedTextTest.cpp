// Screen readers follow the focused window: each piece of session text becomes the session
// window's accessible name as it appears, which raises the event they speak. Accessibility is
// active only where a bridge to assistive technology runs: the test "a11y.announced_text" runs
// this one on X11 with the AT-SPI bus, and requires it there; elsewhere it is skipped.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <cstdlib>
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

std::vector<std::string>* announced = nullptr;

void ListenToAccessibility(QAccessibleEvent* event) {
  if (event->type() != QAccessible::NameChanged || event->object() == nullptr) return;
  auto* widget = qobject_cast<QWidget*>(event->object());
  if (widget == nullptr || widget->objectName() != "frmHypno") return;
  announced->push_back(widget->accessibleName().toStdString());
}

TEST(AnnouncedText, EachPieceIsAnnouncedOnTheFocusedSessionWindow) {
  if (std::getenv("SYLVOR_REQUIRE_A11Y") != nullptr) {
    // The bridge connects to the accessibility bus a moment after start-up.
    for (int i = 0; i < 250 && !QAccessible::isActive(); ++i) QTest::qWait(20);
    ASSERT_TRUE(QAccessible::isActive()) << "no AT-SPI bridge: is the accessibility bus running?";
  } else if (!QAccessible::isActive()) {
    GTEST_SKIP() << "no bridge to assistive technology on this platform";
  }
  test::TempFolder folder;
  QtEventLoop loop;
  QtDialogs dialogs;
  Program program(test::MakeProgramFolder(folder), loop, dialogs);
  RecordScreenSize(program.screen, FixedDisplay(1024, 768));
  Configuration& config = program.config;
  config.InductionFile = folder
                             .Write("script.txt",
                                    "<chant> Hail, guardians\r\n<chant> Blessed be\r\n"
                                    "<chant> Blessed be\r\n")
                             .string();
  test::OnlyTheInduction(config);
  config.SetValue(Setting::chkTextOnly, 1);
  config.SetValue(Setting::sliderTextSpeed, 100);
  config.SetValue(Setting::sliderTextFadeSpeed, 30);

  QWidget mainWindow;
  test::NoMainWindow mainControl;
  VirtualPlatform recording;
  QtSessionViewFactory factory(&mainWindow, mainControl, [&recording](QWidget*) {
    return MakeRecordingPlayers(recording.recorder, recording.loop);
  });

  std::vector<std::string> names;
  announced = &names;
  QAccessible::installUpdateHandler(&ListenToAccessibility);
  SessionWindow session(program.ForSession(), SessionLaunch{}, factory);
  session.Run();
  QAccessible::installUpdateHandler(nullptr);
  announced = nullptr;

  // The same text twice is announced twice: the name is emptied when the text goes.
  std::vector<std::string> spoken;
  for (const std::string& name : names) {
    if (!name.empty()) spoken.push_back(name);
  }
  EXPECT_EQ(spoken, (std::vector<std::string>{"Hail,", "guardians", "Blessed be", "Blessed be"}));
}

}  // namespace
}  // namespace sylvor
